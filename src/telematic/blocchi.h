#pragma once
// The field blocks of records C, D, G and H as data: each record's blocks are a table of rows
// (code, source, value form, conditions, totals), in the order of the file, walked by one loop.
// A row is written when its conditions hold and its value form gives a value; the amount forms
// round with `arrotondaImporto` and raise the run totals by the rounded value whether or not the
// block is written. Odd conditions that no test below names are a function of the sources
// (`anche`), and a row that gates a group passes over the rows of the group when it writes nothing
// (`salta`).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "telematic/fileTelematico.h"
#include "telematic/tracciato.h"
#include "telematic/valori.h"

namespace telematico {

// How a row turns its source into blocks (valori.h gives each value).
enum class Forma : std::uint8_t {
    comeRegistrato,  // the text as stored, left-aligned
    ridotto,         // the text trimmed, left-aligned
    aDestra,         // 16 - n blanks, then the first n characters as stored
    casella,         // 15 blanks and "1"
    zeri,            // trimmed, filled with "0" on the left to n, right-aligned
    spazi,           // trimmed, filled with blanks on the left to n, right-aligned
    mesi,            // 4 blanks and twelve "1"/"0" from the source field and the 11 after it
    importo,         // valoreImporto of the text read as a number and rounded to cents
    intero,          // valoreIntero of the text read as a number and rounded to cents
    codiceFiscale,   // valoreCodiceFiscale of the text; a supply refuses one that is no code
    dueBlocchi,      // first 16 as stored, then "+" 17-31 of the trimmed text when longer than 16
    primoBlocco,     // the first block of the two-block form alone
    bloccoPiu,       // its "+" block alone (when the trimmed text is longer than 16)
    treBlocchi,      // the three-block form of the trimmed text
};

// A test on a text.
enum class Prova : std::uint8_t {
    sempre,
    nonVuoto,         // not empty once trimmed
    positivo,         // read as a number, above 0
    ugualeX,          // exactly "X"
    diversoDaX,       // anything but exactly "X"
    inizioX,          // first character "X"
    inizioNonBianco,  // a first character that is not a blank
    almenoDue,        // two characters or more once trimmed
    unCarattere,      // exactly one character once trimmed
    unoODue,          // exactly "1" or "2"
    letteraAoB,       // "A" or "B" once trimmed
    letteraABC,       // exactly "A", "B" or "C"
    dueCaratteri,     // exactly two characters once trimmed
    inizioC,          // first character "C"
    nonInizioC,       // a first character that is not "C"
};

// A test on a source; without a source of its own, on the row's source.
struct Condizione {
    Prova prova = Prova::sempre;
    Sorgente su = {};
};

struct Blocco {
    const char* codice;
    Sorgente sorgente;
    Forma forma;
    int n = 0;  // the width of aDestra, zeri and spazi
    Condizione quando = {};
    Condizione eQuando = {};
    bool (*anche)(const Fonti&) = nullptr;   // a further condition, when the tests above do not say it
    int salta = 0;                           // rows passed over when this one writes no block
    std::array<std::int8_t, 2> totali = {};  // slots of the run totals raised by the amount (0: none)
};

bool verifica(Prova p, std::string_view t);

// The run totals (totaliQuadratura, slots by number) as the records raise them: added in place,
// or noted in order, to be added later in the same order (a certification built apart, on another
// thread, adds into the run's totals only when its records are taken: the sums are then the same
// to the last digit). A slot outside the totals is not raised.
class Totali {
public:
    struct Aggiunta {
        int slot;
        double valore;
    };
    Totali() = default;
    Totali(std::span<double> somme) : somme_(somme) {}
    template <std::size_t N>
    Totali(std::array<double, N>& somme) : somme_(somme) {}
    explicit Totali(std::vector<Aggiunta>& nota) : nota_(&nota) {}

    void aggiungi(int slot, double valore) {
        if (nota_ != nullptr) {
            nota_->push_back({slot, valore});
        } else if (slot >= 0 && static_cast<std::size_t>(slot) < somme_.size()) {
            somme_[static_cast<std::size_t>(slot)] += valore;
        }
    }
    // Adds what was noted, in order, and forgets it.
    void aggiungi(std::vector<Aggiunta>& nota) {
        for (const Aggiunta& a : nota) aggiungi(a.slot, a.valore);
        nota.clear();
    }

private:
    std::span<double> somme_;
    std::vector<Aggiunta>* nota_ = nullptr;
};

// The blocks of the table, in order, appended to the record being built of `f`, raising `totali`.
// `importi`, when given, receives the amount rows (Forma::importo) that wrote a block.
void accodaBlocchi(RecordTelematici& f, std::span<const Blocco> tabella, const Fonti& fonti,
                   Totali totali = {}, std::vector<const Blocco*>* importi = nullptr);

// The amount rows of `tabella` that would write a block for `fonti`, in order: the amounts a record
// built from them carries. Nothing is written anywhere.
std::vector<const Blocco*> importiScritti(std::span<const Blocco> tabella, const Fonti& fonti);

// The amount rows named for a box, each as its code, its field and the field as stored, trimmed:
// "DB001003 (campo 24: 20000.00), DB001021 (campo 33: 4000.00)".
std::string nomiImporti(std::span<const Blocco* const> righe, const Fonti& fonti);

// Every value of a text form under one code.
void accodaTesto(RecordTelematici& f, std::string_view codice, const ValoriTesto& valori);

}  // namespace telematico
