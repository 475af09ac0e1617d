#include "records/archivioDipendenti.h"

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/testo.h"
#include "records/letturaTabellaArchivi.h"

void cartellaDatiDaDisco(Modulo& m) {
    leggiDisco(m);
    m.nomefile = m.disco + "\\vrel\\vr770\\" + m.anno + "\\dati";
}

std::string fileDipendenti(const Modulo& m) {
    return m.nomefile + "\\DCU" + m.codcu + m.estensione;
}

void apriDipendenti(Modulo& m) {
    impostaCanale(m, canaleDipendenti, fileDipendenti(m), lunghezzaDipendente);
    // A file that does not open has said why in the record layer's box; its records then read as
    // not read (leggiDipendente).
    if (!apriArchivio(m)) m.file[canaleDipendenti].reset();
}

long long capacitaDipendenti(Modulo& m) {
    return capacitaDellaCU(m, campoCapacitaDCU);
}

bool leggiDipendente(Modulo& m, long long numero, std::span<const Campo> campi) {
    m.canale = canaleDipendenti;
    m.numrec = numero;
    // A file that is not open (its open has said why) is not read: the record layer would only
    // add its box of a read on no file.
    if (m.file[canaleDipendenti] && leggiRecord(m)) {
        // A record never written (the NULs of a gap a save opened past the end of the file) reads
        // as a blank one, so that a save over it starts from blanks in the fields no page shows.
        const std::string& r = m.bufrec[canaleDipendenti];
        const bool maiScritto = r.find_first_not_of('\0') == std::string::npos;
        campiDaDipendente(maiScritto ? std::string_view() : std::string_view(r), m.campo, m.campo2, campi);
        return true;
    }
    campiDaDipendente("", m.campo, m.campo2, campi);
    m.desktop.msgBox("Impossibile leggere il record " + std::to_string(numero) + " dell'archivio dipendenti",
                     ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
    return false;
}

bool scriviDipendente(Modulo& m, long long numero, int lunghezza) {
    m.canale = canaleDipendenti;
    m.bufscr[canaleDipendenti] = dipendenteDaCampi(m.campo, m.campo2, lunghezza);
    m.numrec = numero;
    return scriviRecord(m);
}

bool cancellaDipendente(Modulo& m, long long numero) {
    m.numrec = numero;
    m.canale = canaleDipendenti;
    m.bufscr[canaleDipendenti] = std::string(lunghezzaDipendente, ' ');
    return scriviRecord(m);
}
