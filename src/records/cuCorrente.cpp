#include "records/cuCorrente.h"

#include <memory>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"

namespace {

// The current-CU file, in the maker's folder of the data drive, not in the year folder.
std::string fileCUCorrente(const Modulo& m) {
    return m.disco + "\\vrel\\dcu.dat";
}
constexpr int lunghezzaCUCorrente = 8;

}  // namespace

std::string fileCU(const Modulo& m, const std::string& prefisso, const std::string& codice) {
    return m.cartellaDati() + "\\" + prefisso + codice + m.estensione;
}

bool scriviCUCorrente(Modulo& m) {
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
    if (!e) e = lavoro->openRandom(file);
    if (!e) e = file->writeAt(0, record);
    file.reset();
    if (!e) e = lavoro->commit();
    // One box, as the record layer's for a file it cannot create, with the file and the cause: the
    // earlier file stays as it was.
    if (e)
        m.desktop.msgBox("Errore tipo  " + std::to_string(e.number) + " nella creazione del file " +
                             percorso + causaErrore(e),
                         ui::mb::OKOnly, ui::mb::NoIcon, titoloApplicazione);
    return !e;
}

bool codiceCUValido(const std::string& codice) {
    if (codice.empty() || codice.size() > static_cast<std::size_t>(cifreCodiceCU) || codice.front() == '0')
        return false;
    for (char c : codice)
        if (c < '0' || c > '9') return false;
    return std::stoi(codice) <= ultimoCodiceCU;
}

void leggiCUCorrente(Modulo& m) {
    impostaCanale(m, 6, fileCUCorrente(m), lunghezzaCUCorrente);
    m.numrec = 1;
    // A file that cannot be opened or read names no CU: never the record channel 6 read before,
    // which may be another file's.
    const bool letto = apriArchivio(m) && leggiRecord(m);
    const std::string r = letto ? m.bufrec[6] : std::string();
    // Characters 2 to 4, which must be a code of a CU.
    const std::string codice = r.size() > 1 ? trim(r.substr(1, 3)) : std::string();
    m.codcu = codiceCUValido(codice) ? codice : std::string();
    chiudiCanale(m, 6);
}
