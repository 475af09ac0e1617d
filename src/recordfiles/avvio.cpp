#include "recordfiles/avvio.h"

#include <cstdint>

#include "recordfiles/archivi.h"
#include "ui/keys.h"

namespace {

constexpr int lunghezzaDisco = 10;

}  // namespace

std::string testoDiscoIlleggibile(const platform::FileError& e) {
    return std::string("Il file ") + fileDisco +
           " dell'unita' dei dati non puo' essere letto (errore tipo  " + std::to_string(e.number) +
           causaErrore(e) + "): il programma non puo' essere avviato.";
}

bool leggiDiscoAvvio(Modulo& m) {
    // Read as it is, changing nothing: a pipe is never waited for, and only a regular file is read.
    std::string letto;
    std::int64_t lunghezza = -1;
    const platform::FileError e = m.host.files.readStart(fileDisco, lunghezzaDisco, letto, lunghezza);
    // Missing, or its folder: the main window's read makes it as every later read would (leggiDisco).
    if (e.number == platform::err::fileNotFound || e.number == platform::err::pathNotFound) return true;
    if (e) {
        m.desktop.msgBox(testoDiscoIlleggibile(e), ui::mb::OKOnly, ui::mb::Critical, titoloApplicazione);
        return false;
    }
    m.disco = letto.substr(0, 2);
    return true;
}

void leggiDisco(Modulo& m, int canale) {
    impostaCanale(m, canale, fileDisco, lunghezzaDisco);
    m.numrec = 1;
    // A drive file that cannot be opened or read (the record layer has said why) keeps the drive
    // the run has.
    if (apriArchivio(m) && leggiRecord(m)) m.disco = m.bufrec[static_cast<std::size_t>(canale)].substr(0, 2);
    chiudiCanale(m, canale);
}

// A year shorter than two characters gives "." alone, as characters 2 to 4 of it are none.
void estensioneDaAnno(Modulo& m) {
    m.estensione = "." + (m.anno.size() > 1 ? m.anno.substr(1, 3) : std::string());
}
