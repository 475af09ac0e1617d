#include "recordfiles/avvio.h"

#include "recordfiles/archivi.h"

void leggiDisco(Modulo& m, int canale) {
    impostaCanale(m, canale, "c:\\disco.ute", 10);
    apriArchivio(m);
    m.numrec = 1;
    m.disco = leggiRecord(m) ? m.bufrec[static_cast<std::size_t>(canale)].substr(0, 2) : std::string();
    chiudiCanale(m, canale);
}

// A year shorter than two characters gives "." alone, as characters 2 to 4 of it are none.
void estensioneDaAnno(Modulo& m) {
    m.estensione = "." + (m.anno.size() > 1 ? m.anno.substr(1, 3) : std::string());
}
