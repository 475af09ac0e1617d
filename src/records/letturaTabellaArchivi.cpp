/*
 * Turns the archive table record of a CU's frontispiece file into capacities: a channel gives the
 * record, the record its fields, a field its number. An unread table and a field that is no whole
 * number stay separate results down to the caller.
 */
#include "records/letturaTabellaArchivi.h"

#include "recordfiles/archivi.h"
#include "records/frontespizioCU.h"

TabellaArchivi tabellaDaRecord(std::string_view record) {
    TabellaArchivi t;
    t.letta = true;
    campiDaTabellaArchivi(record, t.campi);
    return t;
}

TabellaArchivi leggiTabellaArchivi(Modulo& m, int canale) {
    const auto c = static_cast<std::size_t>(canale);
    m.canale = canale;
    m.numrec = recordTabellaArchivi;
    m.bufrec[c].clear();
    // Without an open file on the channel no read is tried, and the table returned was never
    // marked as read.
    if (!m.file[c] || !leggiRecord(m)) return {};
    return tabellaDaRecord(m.bufrec[c]);
}

TabellaArchivi tabellaArchiviDellaCU(Modulo& m) {
    constexpr int canale = canaleTabellaArchivi;
    // Here m.nomefile must hold the folder, not the full path apriFrontespizio leaves in it.
    impostaCanale(m, canale, m.nomefile + "\\FCU" + m.codcu + m.estensione, lunghezzaFrontespizio);
    TabellaArchivi t;
    if (apriArchivio(m)) t = leggiTabellaArchivi(m, canale);
    chiudiCanale(m, canale);
    return t;
}

long long capacitaTabella(const TabellaArchivi& t, int campo) {
    // Tested first, so that fields never read are not taken for a capacity.
    if (!t.letta) return capacitaNonLetta;
    return valoreCapacita(t.campi.at(static_cast<std::size_t>(campo)));
}

std::string capacitaNonNumero(const Modulo& m, int campo) {
    // Field campoCapacitaDCU gives entry 0, the next one entry 1; a lower field would index before
    // the array.
    return "Tabella archivi della CU " + m.codcu + " non valida: il numero di records per " +
           archiviTabella[campo - campoCapacitaDCU] + " non e' un numero";
}

void avvisaCapacitaNonValida(Modulo& m, int campo) {
    m.desktop.msgBox(capacitaNonNumero(m, campo), ui::mb::OKOnly, ui::mb::Exclamation, titoloTabellaArchivi);
}

long long capacitaDellaCU(Modulo& m, int campo) {
    const long long capacita = capacitaTabella(tabellaArchiviDellaCU(m), campo);
    if (capacita == capacitaNonIntera) avvisaCapacitaNonValida(m, campo);
    return capacita;
}

void avvisaArchivioSenzaRecord(Modulo& m, const char* archivio, const std::string& conseguenza) {
    m.desktop.msgBox("La CU " + m.codcu + " non ha record nell'archivio " + archivio +
                         " (capacita' 0 nella Tabella archivi): " + conseguenza,
                     ui::mb::OKOnly, ui::mb::Exclamation, titoloTabellaArchivi);
}
