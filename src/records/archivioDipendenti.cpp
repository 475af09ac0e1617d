#include "records/archivioDipendenti.h"

#include <algorithm>
#include <cmath>

#include "recordfiles/archivi.h"
#include "recordfiles/avvio.h"
#include "recordfiles/testo.h"
#include "records/frontespizioCU.h"
#include "records/tabellaArchivi.h"

namespace {

// The DCU capacity: field 2 of the archive table, four digits at most.
constexpr const Campo& capacitaDCU = campiTabellaArchivi[1];

}  // namespace

void cartellaDatiDaDisco(Modulo& m) {
    leggiDisco(m);
    m.nomefile = m.disco + "\\vrel\\vr770\\" + m.anno + "\\dati";
}

std::string fileDipendenti(const Modulo& m) {
    return m.nomefile + "\\DCU" + m.codcu + m.estensione;
}

void apriDipendenti(Modulo& m) {
    impostaCanale(m, canaleDipendenti, fileDipendenti(m), lunghezzaDipendente);
    apriArchivio(m);
}

long long capacitaDipendenti(Modulo& m) {
    impostaCanale(m, 2, m.nomefile + "\\FCU" + m.codcu + m.estensione, lunghezzaFrontespizio);
    apriArchivio(m);
    m.numrec = recordTabellaArchivi;
    double capacita = 0;
    if (leggiRecord(m)) capacita = std::floor(val(estrai(m.bufrec[2], capacitaDCU)));
    chiudiCanale(m, 2);
    return static_cast<long long>(std::clamp(capacita, 0.0, static_cast<double>(capacitaPiuAlta)));
}

void avvisaSenzaDipendenti(Modulo& m) {
    m.desktop.msgBox("La CU " + m.codcu +
                         " non ha record di lavoro dipendente: la capacita' dell'archivio dipendenti "
                         "nella Tabella archivi e' 0",
                     ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
}

bool leggiDipendente(Modulo& m, std::span<const Campo> campi) {
    m.canale = canaleDipendenti;
    if (leggiRecord(m)) {
        campiDaDipendente(m.bufrec[canaleDipendenti], m.campo, m.campo2, campi);
        return true;
    }
    campiDaDipendente("", m.campo, m.campo2, campi);
    m.desktop.msgBox(
        "Impossibile leggere il record " + std::to_string(m.numrec) + " dell'archivio dipendenti",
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

void avvisaSenzaDipendenti(Modulo& m, const std::string& conseguenza) {
    m.desktop.msgBox(
        "La CU " + m.codcu +
            " non ha record di lavoro dipendente (capacita' 0 nella Tabella archivi): " + conseguenza,
        ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
}
