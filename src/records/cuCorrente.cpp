#include "records/cuCorrente.h"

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

void scriviCUCorrente(Modulo& m) {
    impostaCanale(m, 10, fileCUCorrente(m), lunghezzaCUCorrente);
    creaArchivio(m);
    apriArchivio(m);
    // The record layer writes the buffer with its own length: "$7" is two characters, no line end.
    m.numrec = 1;
    m.bufscr[10] = "$" + m.codcu;
    scriviRecord(m);
    chiudiCanale(m, 10);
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
