#include "payees/cercaComune.h"

#include <vector>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/comuni.h"
#include "shell/scrol.h"

namespace {

constexpr int canaleComuni = 10;

// One municipality found, as the table stores it.
struct Trovato {
    std::string codice, nome, provincia, cap;
};

// Reads the municipalities in use whose name begins with the key, from the table open on its
// channel (the current one, as impostaCanale left it), into `trovati`; stops after `limite` of
// them and tells, in `oltre`, whether more would have followed. False, after the record layer's
// box, when the table's length could not be learnt: nothing of it is listed.
bool trova(Modulo& m, const std::string& chiave, std::size_t limite, bool& oltre,
           std::vector<Trovato>& trovati) {
    trovati.clear();
    oltre = false;
    long long lunghezza = 0;
    if (!lunghezzaArchivio(m, lunghezza)) {
        chiudiCanale(m, canaleComuni);
        return false;
    }
    const long long n = lunghezza / lunghezzaRecordComune;
    for (m.numrec = 1; m.numrec <= n; ++m.numrec) {
        if (!leggiRecord(m)) continue;
        const std::string& r = m.bufrec[canaleComuni];
        if (campoComune(r, Comune::inUso) != "$") continue;
        const std::string nome = campoComune(r, Comune::nome);
        if (nome.compare(0, chiave.size(), chiave) != 0) continue;
        if (trovati.size() == limite) {
            oltre = true;
            break;
        }
        trovati.push_back({campoComune(r, Comune::codice), nome, campoComune(r, Comune::provincia),
                           campoComune(r, Comune::cap)});
    }
    chiudiCanale(m, canaleComuni);
    return true;
}

}  // namespace

bool cercaComune(Modulo& m, const std::string& testo) {
    const int canale = m.canale;
    const long long numrec = m.numrec;
    const std::string chiave = maiuscolo(trim(testo));

    // A missing table is named, and not made: there is nothing to list.
    impostaCanale(m, canaleComuni, m.cartellaTabelle() + "comici.dat", lunghezzaRecordComune);
    bool oltre = false;
    std::vector<Trovato> trovati;
    const bool letta = apriTabella(m, true) && trova(m, chiave, Modulo::maxElenco, oltre, trovati);
    m.canale = canale;
    m.numrec = numrec;
    if (!letta) return false;
    if (oltre)
        m.desktop.msgBox("Trovati piu' di " + std::to_string(Modulo::maxElenco) +
                             " comuni: la lista mostra i primi " + std::to_string(Modulo::maxElenco) +
                             ". Precisare il nome per restringere la ricerca.",
                         ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);

    for (std::size_t i = 0; i < trovati.size(); ++i) {
        const Trovato& c = trovati[i];
        m.elenco[i + 1] = c.nome + " " + c.provincia + " " + c.cap + " " + c.codice;
    }
    m.nelenco = static_cast<int>(trovati.size());
    const std::optional<int> n = scegliDallElenco(m);
    if (!n) return false;

    const Trovato& scelto = trovati[static_cast<std::size_t>(*n - 1)];
    m.codiceComune = scelto.codice;
    m.nomeComune = scelto.nome;
    m.provinciaComune = scelto.provincia;
    m.capComune = scelto.cap;
    return true;
}
