/*
 * Finds the data folder, then reads, writes and blanks employee records through the channel
 * buffers and field arrays held in Modulo. The folder path must be built first, since both the
 * employee file and the capacity file are named from it. Reads that must tell failure from success
 * go through one sentinel-based helper.
 */
#include "payees/archivioDipendenti.h"

#include <algorithm>
#include <cmath>

#include "frontispiece/frontespizioCU.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "shell/tabellaArchivi.h"

namespace {

// The DCU capacity: field 2 of the archive table, four digits at most.
constexpr const Campo& capacitaDCU = campiTabellaArchivi[1];
constexpr double capacitaMassima = 9999;

}  // namespace

void cartellaDatiDaDisco(Modulo& m) {
    impostaCanale(m, 10, "c:\\disco.ute", 10);
    apriArchivio(m);
    m.numrec = 1;
    // The first two characters are the drive, so "C:" gives "C:\vrel\vr770\..."; a failed read
    // leaves the path without a drive.
    m.disco = leggiRecordRiuscito(m) ? m.bufrec[10].substr(0, 2) : std::string();
    chiudiCanale(m, 10);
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
    // A failed read leaves 0; the clamp comes before the cast, so -3 gives 0 and 12000 gives 9999.
    if (leggiRecordRiuscito(m)) capacita = std::floor(val(estrai(m.bufrec[2], capacitaDCU)));
    chiudiCanale(m, 2);
    return static_cast<long long>(std::clamp(capacita, 0.0, capacitaMassima));
}

bool leggiRecordRiuscito(Modulo& m) {
    const int c = m.canale;
    if (c < 0 || c >= Modulo::canali - 1) {
        leggiRecord(m);  // its own box for a channel outside the table
        return false;
    }
    // A read gives at most the record length; a buffer one longer is left only by a failed read.
    const std::size_t segnale = static_cast<std::size_t>(std::max<int>(m.lunrec[c], 0)) + 1;
    std::string prima = std::move(m.bufrec[c]);
    // Plants an impossible length: with records of 10 characters the buffer holds 11, so finding
    // 11 afterwards means nothing was read, and the earlier contents are put back.
    m.bufrec[c] = std::string(segnale, '\0');
    leggiRecord(m);
    if (m.bufrec[c].size() != segnale) return true;
    m.bufrec[c] = std::move(prima);
    return false;
}

// The caller sets numrec beforehand; only the channel is chosen here.
bool leggiDipendente(Modulo& m, std::span<const Campo> campi) {
    m.canale = canaleDipendenti;
    if (leggiRecordRiuscito(m)) {
        campiDaDipendente(m.bufrec[canaleDipendenti], m.campo, m.campo2, campi);
        return true;
    }
    // Unpacking an empty record keeps the previous employee's values from passing for this one's.
    campiDaDipendente("", m.campo, m.campo2, campi);
    m.desktop.msgBox(
        "Impossibile leggere il record " + std::to_string(m.numrec) + " dell'archivio dipendenti",
        ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
    return false;
}

void scriviDipendente(Modulo& m, long long numero, int lunghezza) {
    m.canale = canaleDipendenti;
    m.bufscr[canaleDipendenti] = dipendenteDaCampi(m.campo, m.campo2, lunghezza);
    m.numrec = numero;
    scriviRecord(m);
}

// Deleting overwrites the record with blanks at full length, so the other records keep their
// numbers.
void cancellaDipendente(Modulo& m, long long numero) {
    m.numrec = numero;
    m.canale = canaleDipendenti;
    m.bufscr[canaleDipendenti] = std::string(lunghezzaDipendente, ' ');
    scriviRecord(m);
}

void avvisaRecordNonLetto(Modulo& m, long long numero) {
    m.desktop.msgBox("Il record " + std::to_string(numero) + " non e' stato letto: nessun dato memorizzato",
                     ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
}
