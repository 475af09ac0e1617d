#include "records/archivioAutonomi.h"

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/letturaTabellaArchivi.h"

std::string fileAutonomi(const Modulo& m) {
    return m.nomefile + "\\ACU" + m.codcu + m.estensione;
}

void apriAutonomi(Modulo& m) {
    impostaCanale(m, canaleAutonomi, fileAutonomi(m), lunghezzaAutonomo);
    // A file that does not open has said why in the record layer's box; its records then read as
    // not read (scomponiACU).
    if (!apriArchivio(m)) m.file[canaleAutonomi].reset();
}

long long capacitaAutonomi(Modulo& m) {
    return capacitaDellaCU(m, campoCapacitaACU);
}

bool scomponiACU(Modulo& m, long long numero) {
    m.canale = canaleAutonomi;
    m.numrec = numero;
    // A file that is not open (its open has said why) is not read: the record layer would only add
    // its box of a read on no file.
    if (m.file[canaleAutonomi] && leggiRecord(m)) {
        campiDaAutonomo(m.bufrec[canaleAutonomi], m.campo);
        return true;
    }
    campiDaAutonomo("", m.campo);
    m.desktop.msgBox(
        "Impossibile leggere il record " + std::to_string(numero) + " dell'archivio lavoratori autonomi",
        ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
    return false;
}

bool componiACU(Modulo& m, long long numero) {
    m.canale = canaleAutonomi;
    m.bufscr[canaleAutonomi] = autonomoDaCampi(m.campo);
    m.numrec = numero;
    return scriviRecord(m);
}

bool cancellaACU(Modulo& m, long long numero) {
    m.canale = canaleAutonomi;
    m.numrec = numero;
    m.bufscr[canaleAutonomi] = autonomoCancellato();
    return scriviRecord(m);
}
