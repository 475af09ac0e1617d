#include "telematic/createl2.h"

#include <algorithm>
#include <array>
#include <functional>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/archivioAutonomi.h"
#include "records/recordAutonomo.h"
#include "telematic/cicloAutonomi.h"
#include "telematic/fileTelematico.h"
#include "telematic/recordAB.h"
#include "telematic/reportAutonomi.h"
#include "ui/keys.h"

namespace {

constexpr DescrizioneTelematico descrizione{
    "createl2",
    "Certificazione lavoro autonomo",
    "Rk Archivio CU Lav.Autonomo",
    "N.totale autonomi",
    "N.Record dell'autonomo all'interno della C.U.",
    "Manca il numero di Record del percettore da Annullare o Sostituire ",
    15,  // number of self-employed certifications
    "CUA",
    "21",
    false,  // the supply type always opens as "N"
    true,   // tx 4 is never disabled
    9,
    false,  // "T=Normale SINGOLA" enables no box
    3,      // the self-employed file's capacity
    fileAutonomi,
    lunghezzaAutonomo,
    telematico::autonomoDaInviare,
};

constexpr std::int16_t singolaAutonomi = 9;

}  // namespace

createl2::createl2(Modulo& m) : finestraTelematico(m, descrizione) {}

// Every stop shows its message and ends the run with the window open. A stop after the supply file
// was begun leaves no file under its name: the writer removes its work file when it goes.
void createl2::creaTelematicoAutonomi() {
    chiudiArchivi(m_);
    const std::string tipo = tx(1).text();
    const bool singola = fornituraSingola == singolaAutonomi;
    if (mancaDatoScelto(tipo)) return;
    std::fill(totaliQuadratura.begin() + 1, totaliQuadratura.end(), 0.0);

    const long long capienza = leggiDatiFornitura(telematico::ultimoMaiuscoloAutonomi, 1,
                                                  "La CU deve essere per LA, quella selezionata e' per LD ");
    if (capienza < 0) return;

    telematico::FileTelematico file(m_);
    if (!iniziaFornitura(file)) return;
    const telematico::DatiCiclo dati{tipo, singola, tx(4).text(), tx(2).text(), tx(3).text(), capienza};
    if (singola) campi[15].assign(1, '1');
    const std::string certificazioni = trim(campi[15]);
    if (certificazioni.empty()) return ferma("Grave !! Numero percettori pari a zero ");
    telematico::scriviRecordB(file, campi, {tipo, certificazioni, false, ' '});
    protocolloSost1 = pad(tx(2).text(), 17);
    protocolloSost2 = pad(tx(3).text(), 6);
    if (!file.ok()) return;

    // The self-employed file of the CU, for the certifications.
    if (!apriPercipienti(telematico::canaleAutonomiFornitura, fileAutonomi(m_), lunghezzaAutonomo,
                         "Archivio Autonomi inesistente "))
        return;
    certificaEConcludi(file, dati, telematico::scriviCertificazioniAutonomi);
}

void createl2::scriviReportQuadratura() {
    auto valori = valoriDelReport();
    valori[telematico::denominazioneReport] = m_.denominazione;
    valori[telematico::protocollo1Report] = protocolloSost1;
    valori[telematico::protocollo2Report] = protocolloSost2;
    scriviReport(telematico::reportAutonomi, valori);
}
