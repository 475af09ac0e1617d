#pragma once
// The print frame that every print of the system shares: one PDF document per run, written over the
// pages of the official models (one-page PDF files in `cartellaModelli`), and each page a table of
// rows walked by one loop.
//
// A run opens its document with `Documento::apri` (the set-up every print makes on its Marlpen),
// draws its pages with `Documento::pagina` and ends with `Documento::termina`, which closes the
// document and shows it in the viewer. What can go wrong is told to the user here, once:
// - a model page that is missing or cannot be read is found the first time a run asks for it and
//   never looked for again in that run; its pages are drawn without background, with all their
//   texts, and one box after the close lists the missing files and their folder;
// - a model page that was there at that first look and then cannot be read when a page is drawn
//   over it (the reader opens the file again to copy the page): the page would pass for one over
//   its model, so the run stops there. Nothing more is drawn, the document is dropped (an earlier
//   print of that name stays as it was), and `termina` names the model and says that nothing was
//   printed;
// - an output file that cannot be created or written: a box names it, with the cause the host
//   gave (a full disk, a read-only disk), and says that nothing was printed, and no viewer is
//   started;
// - a file that took its name but whose folder could not then be flushed: a box says that the new
//   print is in the file and that a power cut may yet bring back the earlier one; it is shown;
// - a viewer that cannot be started: a box gives the path of the finished file.
//
// A row of a page table is a text drawn left-aligned at x, its baseline at y (centimetres from the
// top-left corner of the sheet), in bold CourierNew at the row's size: a field of one of the print's
// field arrays or a literal, turned into text by the row's rule, and drawn always or only when the
// row's condition holds (the marks that an "X" puts in one of several boxes).
//
// A text never runs into the next one: a row that has another row of its table on its line, to its
// right (a row whose glyphs would share the height of its own: Courier rises 0.629 of its size above
// the baseline and falls 0.157 below), has the room up to that row's x, less a hair
// (`distacco`), whether that row is drawn or not. A text wider than its room (its blanks at the end
// aside, which draw nothing) first loses as many of the blanks before it as the room wants (they
// only push it right: an amount aligned at the end of its text then ends at its room); still too
// wide, it is drawn smaller, as the model's long fields are, at the size that fits it, in tenths of
// a point; one that would need a size below `corpoMinimo` is drawn at that size and cut where its
// room ends.

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/core/Marlpen.h"
#include "platform/files.h"
#include "recordfiles/modulo.h"

namespace stampa {

// ---- The formatting rules

// spaziaCaratteri n: characters 1 to n of the value, each followed by one blank (a position past the
// end of the value gives the blank alone), so that each character falls into one box of the model;
// with `blanchi`, that many blanks after each character.
std::string spaziaCaratteri(std::string_view valore, int n, int blanchi = 1);
// dataStampa a b: a ggmmaaaa date as day, a blanks, month, b blanks, year; a part past the end of a
// shorter value is empty, the blanks are always there.
std::string dataStampa(std::string_view valore, int a, int b);
// Str(Val()): the number text (testoNumero) of the numeric value of the text; a blank field gives
// " 0", "0012" gives " 12".
std::string strVal(std::string_view valore);

enum class Regola : unsigned char { comeSta, spazia, data, strVal, carattere, unisci, parte, cifra };
struct Formato {
    Regola regola = Regola::comeSta;
    // spazia: the number of characters and the blanks after each (0: one); data: the two runs of
    // blanks; carattere and cifra: the
    // position (from 1); unisci: the number of the second field, in the same array as the first;
    // parte: the first position (from 1) and the number of characters.
    int a = 0, b = 0;
};
inline constexpr Formato comeSta{};
constexpr Formato spazia(int n, int blanchi = 1) {
    return {Regola::spazia, n, blanchi};
}
constexpr Formato data(int a, int b) {
    return {Regola::data, a, b};
}
inline constexpr Formato numero{Regola::strVal, 0, 0};
// The single character at position n (nothing past the end of the value).
constexpr Formato carattere(int n) {
    return {Regola::carattere, n, 0};
}
// The value, one blank, and the field `secondo` of the same array as stored.
constexpr Formato unisci(int secondo) {
    return {Regola::unisci, secondo, 0};
}
// Characters da to da+n-1 of the value, as far as it reaches.
constexpr Formato parte(int da, int n) {
    return {Regola::parte, da, n};
}
// The character at position n when it is a digit 1 to 9, one blank otherwise (a box that takes
// only a significant digit).
constexpr Formato cifra(int n) {
    return {Regola::cifra, n, 0};
}

// The text of a value by a rule (unisci joins the value with nothing: see testoDaDisegnare).
std::string formatta(std::string_view valore, const Formato& f);
// The same into `out`, replacing what it held (its room is kept: a page's rows reuse one text).
void formattaIn(std::string& out, std::string_view valore, const Formato& f);

// ---- Where a row's value comes from

enum class Fonte : unsigned char { testo, campi, campo, campo2 };
struct Sorgente {
    Fonte fonte = Fonte::testo;
    int numero = 0;               // the field number in its array
    const char* testo = nullptr;  // the literal of Fonte::testo
};
constexpr Sorgente testo(const char* t) {
    return {Fonte::testo, 0, t};
}
// The window's frontispiece array, and the shared arrays of the record being printed.
constexpr Sorgente campi(int n) {
    return {Fonte::campi, n, nullptr};
}
constexpr Sorgente campo(int n) {
    return {Fonte::campo, n, nullptr};
}
constexpr Sorgente campo2(int n) {
    return {Fonte::campo2, n, nullptr};
}

// The arrays a page reads, by field number.
struct Valori {
    const std::vector<std::string>& campi;
    const std::vector<std::string>& campo;
    const std::vector<std::string>& campo2;
    // The text of a source: a field as stored ("" for a number outside its array), or the literal.
    std::string_view di(const Sorgente& s) const;
};

// ---- When a row is drawn

enum class Quando : unsigned char { sempre, valUguale, valMaggiore, uguale, maiuscoloUguale };
struct Condizione {
    Quando quando = Quando::sempre;
    Sorgente su{};
    double valore = 0;
    const char* testo = nullptr;  // the text of uguale and maiuscoloUguale
    // And, when set, the numeric value of this source above 0 as well (a mark that stands only
    // beside a date that was drawn).
    bool conPositivo = false;
    Sorgente positivo{};
};
// Only when the numeric value of the source is exactly v.
constexpr Condizione seVal(Sorgente s, double v) {
    return {Quando::valUguale, s, v};
}
// Only when the numeric value of the source is above v.
constexpr Condizione seValOltre(Sorgente s, double v) {
    return {Quando::valMaggiore, s, v};
}
// Only when the source is exactly the text t, letter case included.
constexpr Condizione seUguale(Sorgente s, const char* t) {
    return {Quando::uguale, s, 0, t};
}
// Only when the source in capitals is exactly the text t.
constexpr Condizione seMaiuscolo(Sorgente s, const char* t) {
    return {Quando::maiuscoloUguale, s, 0, t};
}
// The condition c, and the numeric value of `s` above 0.
constexpr Condizione ePositivo(Condizione c, Sorgente s) {
    c.conPositivo = true;
    c.positivo = s;
    return c;
}

bool vale(const Condizione& c, const Valori& v);

// ---- Pages

struct Riga {
    float y = 0, x = 0;
    float corpo = 0;  // font size in points; 0: the page's size
    Sorgente da{};
    Formato formato{};
    Condizione se{};
};

struct Pagina {
    const char* modello;  // the model's file name without ".pdf": "cus1021"
    float corpo;          // the page's font size
    std::span<const Riga> righe;
};

// A ggmmaaaa date in three boxes on one baseline: day, month and year each at its own x, drawn
// when the condition holds.
constexpr std::array<Riga, 3> dataInTre(float y, float xGiorno, float xMese, float xAnno, Sorgente s,
                                        Condizione se = {}) {
    return {Riga{y, xGiorno, 0, s, parte(1, 2), se}, Riga{y, xMese, 0, s, parte(3, 2), se},
            Riga{y, xAnno, 0, s, parte(5, 4), se}};
}

// A page table built piece by piece at compile time, for tables with runs of rows: rows and tables
// appended in order, and runs of consecutive fields at evenly spaced boxes.
template <std::size_t N>
struct Righe {
    std::array<Riga, N> riga{};
    std::size_t n = 0;

    constexpr Righe& operator+=(const Riga& r) {
        riga[n++] = r;
        return *this;
    }
    constexpr Righe& operator+=(std::span<const Riga> rr) {
        for (const Riga& r : rr) *this += r;
        return *this;
    }
    // Field primo.numero + i for i from `da` to `a`, each at x0 + dx * i: computed in double
    // precision and drawn at the single-precision value, as the model's boxes were measured.
    constexpr Righe& serie(float y, double x0, double dx, int da, int a, Sorgente primo) {
        for (int i = da; i <= a; ++i) {
            Sorgente s = primo;
            s.numero += i;
            *this += Riga{y, static_cast<float>(x0 + dx * i), 0, s};
        }
        return *this;
    }
    constexpr std::span<const Riga> righe() const { return {riga.data(), n}; }
};

// The text one row draws, without copying a field drawn as stored: that field in its array, or
// `out` holding the text built by the row's rule; nullptr when the row's condition does not hold.
const std::string* testoDaDisegnare(const Riga& r, const Valori& v, std::string& out);

// The room that no text runs over: the smallest size a text is drawn at to fit it, and the gap it
// leaves before the next text on its line (centimetres).
inline constexpr float corpoMinimo = 6;
inline constexpr float distacco = 0.05f;

// ---- The document of one run

class Documento {
public:
    explicit Documento(Modulo& m);
    ~Documento();
    Documento(const Documento&) = delete;
    Documento& operator=(const Documento&) = delete;

    // The folder of the model pages of the next runs, when it is not `cartellaModelli` (a print of
    // another year's models).
    void modelliIn(std::string cartella) { cartella_ = std::move(cartella); }

    // Creates the document in filePdf and sets it up as every print does: page view 0, CourierNew
    // 8 bold, centimetres, A4 portrait, no margins with the content clipped to the sheet, no viewer
    // preference. False when the file cannot be created: the box has said so, and the run prints
    // nothing.
    [[nodiscard]] bool apri(const std::string& filePdf);
    // Appends a page over its model and draws the rows of its table in order. A page left open
    // (chiudi false) is closed by the next page or by `termina`. The table is a constant of the
    // program (the rooms of its rows are found once a run, by where it lies).
    void pagina(const Pagina& p, const Valori& v, bool chiudi = true);
    // More rows on the open page, in order, at the size of the page unless a row has its own.
    void righe(std::span<const Riga> righe, const Valori& v);
    // One more text on the open page, left-aligned at x on the baseline y, at `corpo` points.
    void testo(float x, float y, float corpo, const std::string& t);
    // Ends the open page, if any.
    void chiudiPagina();
    // Drops the document begun: nothing takes the file's name, and an earlier file of that name
    // stays as it was (a run that could not read what it prints).
    void abbandona();
    // Whether the run was stopped by a model page that could not be read when its page was drawn:
    // the pages that follow draw nothing, and a print need read no further.
    bool fermato() const { return !illeggibile_.empty(); }
    // Closes the document (a document without pages gets one blank page) and, when it was written
    // whole, lists the missing models and shows it in the viewer. True when the file is complete.
    // A run that was stopped is dropped instead, with its box: false. A document that took its
    // name but whose folder could not be flushed is shown too, after the box that says so
    // (testoNomeNonRegistrato): false, since its name may not survive a power cut.
    [[nodiscard]] bool termina();

    Marlpen& pdf() { return *pdf_; }

private:
    // A model of the run: its path, and whether it can be imported (looked up once per run).
    struct Modello {
        std::string percorso;
        std::string file;  // its name in the folder, as the boxes list it
        bool presente = false;
    };
    const Modello& modello(const char* nome);
    // Draws the model on the open page. False when it could not be read (the run is then stopped).
    bool importa(const Modello& m);
    std::string cartella() const;
    // The room of each row of a table into `stanze_`, in centimetres: from its x to the x of the
    // nearest row of the table on its line to its right, less `distacco`; 0 for a row without one
    // (it runs as far as it is long). The rows without a size of their own are at the page's.
    void stanze(std::span<const Riga> righe);
    // The rows of a table in order, each in its room (`stanze`, one per row).
    void disegnaRighe(std::span<const Riga> righe, const std::vector<float>& stanze, const Valori& v);
    // Draws one text on the open page, setting the size first when it differs; a text wider than
    // `stanza` (centimetres, 0: any width) smaller, or cut, to fit it.
    void disegna(float x, float y, float corpo, const std::string& t, float stanza = 0);
    void box(const std::string& testo, int icona);

    Modulo& m_;
    std::unique_ptr<Marlpen> pdf_;
    std::string file_;
    std::string cartella_;                                 // the models' folder; empty: cartellaModelli
    float corpoPagina_ = 0;                                // the size of the open page's table
    std::map<std::string, Modello, std::less<>> modelli_;  // by the model's name
    std::vector<std::string> mancanti_;  // files of the missing models, in the order they were asked for
    std::string illeggibile_;            // the model's file that stopped the run, if any
    std::string testo_;                  // the text of the row being drawn
    std::vector<float> stanze_;          // the room of each row of the table being drawn
    std::map<const Riga*, std::vector<float>> stanzePagine_;  // the rooms of the page tables, by table
    std::vector<std::size_t> ordine_;  // its rows by their baselines, to find the rooms
    // The pen's font and text colour carry over from one page to the next: the size of the last
    // SetFont made here (CourierNew bold, always), and whether the text colour was set black.
    float corpo_ = 0;
    bool nero_ = false;
};

// The words that close the box of a print that printed nothing.
inline constexpr const char* stampaNonEseguita = ": la stampa non e' stata eseguita";

// The texts of the boxes, kept here to be the same in every print. `causa` is the host's cause of
// the file error that stopped the document, named in the record layer's words ("disco pieno"),
// with `voci`, the entries an ambiguous name matched; without a cause the box says what most often
// keeps a file from being written.
std::string testoFileNonScritto(const std::string& filePdf, platform::Cause causa = platform::Cause::unknown,
                                const std::vector<std::string>& voci = {});
// The whole new print took its file's name, but the flush of the folder failed with `e`: the new
// file is there, and a power cut may yet bring back the file that had the name before.
std::string testoNomeNonRegistrato(const std::string& filePdf, const platform::FileError& e);
// A range of records from `primo` to `ultimo` that holds no certificate to print: nothing was printed.
std::string testoNessunaCertificazione(long long primo, long long ultimo);
// An archive the print needs that cannot be opened or read: nothing was printed.
std::string testoArchivioIlleggibile(const std::string& archivio);
// Shows that box (a print stopped before it printed anything, or that dropped what it had begun).
void avvisaArchivioIlleggibile(Modulo& m, const std::string& archivio);
// Shows `motivo` and that nothing was printed (stampaNonEseguita), in a critical box.
void avvisaStampaNonEseguita(Modulo& m, const std::string& motivo);
std::string testoModelliMancanti(const std::string& cartella, const std::vector<std::string>& files);
// A model page that could not be read when its page was drawn: nothing was printed.
std::string testoModelloIlleggibile(const std::string& cartella, const std::string& file);
// The viewer could not open the print: the file by its path in the system, and where it lies on
// this machine's disk (`sulDisco`, empty when it cannot be said).
std::string testoVisualizzatore(const std::string& filePdf, const std::string& sulDisco);

}  // namespace stampa
