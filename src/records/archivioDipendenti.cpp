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
    // A file that does not open has said why in the record layer's box; its records then read as
    // not read (leggiDipendente).
    if (!apriArchivio(m)) m.file[canaleDipendenti].reset();
}

long long capacitaDaTabella(Modulo& m, const Campo& campo) {
    constexpr int canale = canaleTabellaArchivi;
    impostaCanale(m, canale, m.nomefile + "\\FCU" + m.codcu + m.estensione, lunghezzaFrontespizio);
    m.numrec = recordTabellaArchivi;
    const bool letta = apriArchivio(m) && leggiRecord(m);
    const double capacita =
        letta ? std::floor(val(estrai(m.bufrec[static_cast<std::size_t>(canale)], campo))) : 0;
    chiudiCanale(m, canale);
    if (!letta) return capacitaNonLetta;
    return static_cast<long long>(std::clamp(capacita, 0.0, static_cast<double>(capacitaPiuAlta)));
}

long long capacitaDipendenti(Modulo& m) {
    return capacitaDaTabella(m, capacitaDCU);
}

void avvisaArchivioSenzaRecord(Modulo& m, const char* archivio, const std::string& conseguenza) {
    m.desktop.msgBox("La CU " + m.codcu + " non ha record nell'archivio " + archivio +
                         " (capacita' 0 nella Tabella archivi): " + conseguenza,
                     ui::mb::OKOnly, ui::mb::Exclamation, titoloDipendenti);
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
