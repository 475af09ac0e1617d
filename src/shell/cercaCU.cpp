#include "shell/cercaCU.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "frontispiece/frontespizioCU.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "shell/scrol.h"

namespace {

// The current-CU file, in the maker's folder of the data drive, not in the year folder.
std::string fileCUCorrente(const Modulo& m) {
    return m.disco + "\\vrel\\dcu.dat";
}
constexpr int lunghezzaCUCorrente = 8;

// One line of the pick list, 53 characters: the code left-aligned in three, a blank, the agent's
// surname or company name and a blank and the first name, both as stored in record 1.
std::string rigaElenco(int codice, std::string_view record) {
    return pad(std::to_string(codice), 3) + " " + estrai(record, campoFrontespizio(5)) + " " +
           estrai(record, campoFrontespizio(6));
}

}  // namespace

std::string fileCU(const Modulo& m, const std::string& prefisso, const std::string& codice) {
    return m.cartellaDati() + "\\" + prefisso + codice + m.estensione;
}

bool cercaCU(Modulo& m, bool rendiCorrente) {
    // The scan: every code whose frontispiece file exists and whose record 1 is in use ("$"). A
    // missing code costs a directory look-up only; the scan keeps its own counter, not `codcu`.
    m.nelenco = 0;
    std::vector<std::string> codici;  // the first three characters of each line listed
    for (int n = 1; n <= ultimoCodiceCU; ++n) {
        m.nomefile = fileCU(m, "FCU", std::to_string(n));
        if (!m.host.files.isFile(m.nomefile)) continue;
        impostaCanale(m, 1, m.nomefile, lunghezzaFrontespizio);
        apriArchivio(m);
        m.bufrec[1].clear();
        m.numrec = 1;
        leggiRecord(m);
        if (m.bufrec[1].empty() || m.bufrec[1][0] != '$') continue;
        m.elenco[static_cast<std::size_t>(++m.nelenco)] = rigaElenco(n, m.bufrec[1]);
        codici.push_back(pad(std::to_string(n), 3));
    }
    chiudiCanale(m, 1);

    scrol lista(m);
    m.desktop.showModal(lista);
    if (m.esito != 0) return false;

    // The pick list may report a pick that is no line of this list (a confirmation that returns
    // the text of an earlier use): only a code this scan listed counts as a pick.
    const std::string testa = m.scelta.substr(0, 3);
    if (std::find(codici.begin(), codici.end(), testa) == codici.end()) return false;
    if (rendiCorrente) m.codcu = std::to_string(static_cast<int>(val(testa)));
    return true;
}

void scriviCUCorrente(Modulo& m) {
    // Channel 10 names the file, as every writer of it does; the bytes go under a work name beside
    // it, which takes the file's name only when they are on the disk: a run stopped on the way
    // keeps the earlier current CU, never an empty file.
    const std::string percorso = fileCUCorrente(m);
    impostaCanale(m, 10, percorso, lunghezzaCUCorrente);
    chiudiCanale(m, 10);
    std::unique_ptr<platform::WorkFile> lavoro;
    std::unique_ptr<platform::RandomFile> file;
    // "$7" is two characters, no line end.
    const std::string record = "$" + m.codcu;
    platform::FileError e = m.host.files.createWork(percorso, lavoro);
    if (!e) e = m.host.files.openRandom(lavoro->path(), file);
    if (!e) e = file->writeAt(0, record);
    file.reset();
    if (!e) e = lavoro->commit();
    // One box, the record layer's for a file it cannot create: the earlier file stays as it was.
    if (e)
        m.desktop.msgBox("Errore tipo  " + std::to_string(e.number) + " nella creazione del file ",
                         ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
}

void leggiCUCorrente(Modulo& m) {
    impostaCanale(m, 6, fileCUCorrente(m), lunghezzaCUCorrente);
    apriArchivio(m);
    m.numrec = 1;
    leggiRecord(m);
    // Characters 2 to 4; a failed read leaves the record channel 6 last read.
    const std::string& r = m.bufrec[6];
    m.codcu = r.size() > 1 ? trim(r.substr(1, 3)) : std::string();
    chiudiCanale(m, 6);
}

bool richiediCU(Modulo& m) {
    if (val(m.codcu) > 0) return true;
    m.desktop.msgBox("Devi prima selezionare la CU su cui lavorare", ui::mb::OKOnly, ui::mb::NoIcon,
                     titoloApplicazione);
    return false;
}
