#include "telematic/createl2.h"

#include "recordfiles/testo.h"
#include "records/archivioAutonomi.h"
#include "records/recordAutonomo.h"
#include "telematic/cicloAutonomi.h"
#include "telematic/reportAutonomi.h"

namespace {

constexpr DescrizioneTelematico descrizione{
    .nome = "createl2",
    .etichettaCertificazione = "Certificazione lavoro autonomo",
    .etichettaRecord = "Rk Archivio CU Lav.Autonomo",
    .etichettaTotale = "N.totale autonomi",
    .aiutoRecord = "N.Record dell'autonomo all'interno della C.U.",
    .recordMancante = "Manca il numero di Record del percettore da Annullare o Sostituire ",
    .campoTotale = 15,  // number of self-employed certifications
    .prefissoFile = "CUA",
    .suffissoFile = "21",
    .tipoDalFrontespizio = false,  // the supply type always opens as "N"
    .recordSempreAttivo = true,
    .valoreSingola = 9,
    .singolaAbilitaBox = false,  // "T=Normale SINGOLA" enables no box
    .campoCapienza = 3,          // the self-employed file's capacity
    .archivio = fileAutonomi,
    .lunghezzaArchivio = lunghezzaAutonomo,
    .daCertificare = telematico::autonomoDaInviare,
    .ultimoMaiuscolo = telematico::ultimoMaiuscoloAutonomi,
    .tipologiaRifiutata = 1,
    .tipologiaErrata = "La CU deve essere per LA, quella selezionata e' per LD ",
    .certificazioniAssenti = "Grave !! Numero percettori pari a zero ",
    .singolaNeAnnunciaUna = true,
    .quadroCT = false,
    .posizione310 = ' ',
    .archivioMancante = "Archivio Autonomi inesistente ",
    .certificazioni = telematico::scriviCertificazioniAutonomi,
};

}  // namespace

createl2::createl2(Modulo& m) : finestraTelematico(m, descrizione) {}

// The report names the agent by the shared state's name, and the protocol texts of the run: tx 2
// cut or filled to 17 characters, tx 3 to 6.
telematico::EsitoReport createl2::scriviReportQuadratura() {
    auto valori = valoriDelReport();
    valori[telematico::denominazioneReport] = m_.denominazione;
    valori[telematico::protocollo1Report] = pad(tx(2).text(), 17);
    valori[telematico::protocollo2Report] = pad(tx(3).text(), 6);
    return scriviReport(telematico::reportAutonomi, valori);
}
