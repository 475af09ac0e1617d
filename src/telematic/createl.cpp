#include "telematic/createl.h"

#include "records/archivioDipendenti.h"
#include "records/recordDipendente.h"
#include "telematic/cicloDipendenti.h"
#include "telematic/reportDipendenti.h"

namespace {

constexpr DescrizioneTelematico descrizione{
    .nome = "createl",
    .etichettaCertificazione = "Certificazione",
    .etichettaRecord = "Rk Archivio CU Lav.Dipendente",
    .etichettaTotale = "N.totale dipendenti",
    .aiutoRecord = "N.Record del Dipendente all'interno della C.U.",
    .recordMancante = "Manca il numero di Record del dipendente da Annullare o Sostituire ",
    .campoTotale = 14,  // number of employee certifications
    .prefissoFile = "TCU",
    .suffissoFile = "",
    .tipoDalFrontespizio = true,
    .recordSempreAttivo = false,  // tx 4 only for a cancellation, a replacement or a single supply
    .valoreSingola = 1,
    .singolaAbilitaBox = true,
    .campoCapienza = 2,  // the employee file's capacity
    .archivio = fileDipendenti,
    .lunghezzaArchivio = lunghezzaDipendente,
    .daCertificare = telematico::dipendenteDaCertificare,
    .ultimoMaiuscolo = telematico::ultimoMaiuscoloDipendenti,
    .tipologiaRifiutata = 2,
    .tipologiaErrata = "La CU deve essere per LD, quella selezionata e' per LA ",
    .certificazioniAssenti = "Grave !! Numero dipendenti pari a zero ",
    .singolaNeAnnunciaUna = false,
    .quadroCT = true,
    .posizione310 = '0',
    .archivioMancante = "Archivio Dipendenti inesistente ",
    .certificazioni = telematico::scriviCertificazioni,
};

}  // namespace

createl::createl(Modulo& m) : finestraTelematico(m, descrizione) {}

// The report reads the run's frontispiece copy: the agent, and the protocol texts the certifications
// put into `campi` 42 and 43.
telematico::EsitoReport createl::scriviReportQuadratura() {
    return scriviReport(telematico::reportDipendenti, valoriDelReport());
}
