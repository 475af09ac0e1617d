#include "telematic/createl.h"

#include <algorithm>
#include <array>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "records/archivioDipendenti.h"
#include "records/recordDipendente.h"
#include "telematic/cicloDipendenti.h"
#include "telematic/fileTelematico.h"
#include "telematic/recordAB.h"
#include "telematic/recordC.h"
#include "telematic/reportDipendenti.h"
#include "ui/keys.h"

namespace {

constexpr DescrizioneTelematico descrizione{
    "createl",
    "Certificazione",
    "Rk Archivio CU Lav.Dipendente",
    "N.totale dipendenti",
    "N.Record del Dipendente all'interno della C.U.",
    "Manca il numero di Record del dipendente da Annullare o Sostituire ",
    14,  // number of employee certifications
    "TCU",
    "",
    true,   // the supply type of frontispiece field 1
    false,  // tx 4 only for a cancellation, a replacement or a single supply
    1,
    true,
    2,  // the employee file's capacity
    fileDipendenti,
    lunghezzaDipendente,
    telematico::dipendenteDaCertificare,
};

}  // namespace

createl::createl(Modulo& m) : finestraTelematico(m, descrizione) {}

// Every stop shows its message and ends the run with the window open. A stop after the supply file
// was begun leaves no file under its name: the writer removes its work file when it goes.
void createl::creaTelematicoDipendenti() {
    chiudiArchivi(m_);
    const std::string tipo = tx(1).text();
    if (mancaDatoScelto(tipo)) return;
    std::fill(totaliQuadratura.begin() + 1, totaliQuadratura.end(), 0.0);

    capienzaDipendenti_ = leggiDatiFornitura(telematico::ultimoMaiuscoloDipendenti, 2,
                                             "La CU deve essere per LD, quella selezionata e' per LA ");
    if (capienzaDipendenti_ < 0) return;

    telematico::FileTelematico file(m_);
    if (!iniziaFornitura(file)) return;
    const std::string certificazioni = trim(campi[14]);
    if (certificazioni.empty()) return ferma("Grave !! Numero dipendenti pari a zero ");
    const bool quadroCT = telematico::quadroCTRichiesto(campi);
    telematico::scriviRecordB(file, campi, {tipo, certificazioni, quadroCT, '0'});
    if (quadroCT) telematico::scriviRecordC(file, campi);
    if (!file.ok()) return;

    // The employee file of the CU, for the certifications.
    if (!apriPercipienti(telematico::canaleDipendentiFornitura, fileDipendenti(m_), lunghezzaDipendente,
                         "Archivio Dipendenti inesistente "))
        return;
    const telematico::DatiCiclo dati{.tipoFornitura = tipo,
                                     .singola = fornituraSingola != 0,
                                     .recordScelto = tx(4).text(),
                                     .protocollo1 = tx(2).text(),
                                     .protocollo2 = tx(3).text(),
                                     .capienza = capienzaDipendenti_};
    certificaEConcludi(file, dati, telematico::scriviCertificazioni);
}

// The report reads the run's frontispiece copy: the agent, and the protocol texts the certifications
// put into `campi` 42 and 43.
void createl::scriviReportQuadratura() {
    scriviReport(telematico::reportDipendenti, valoriDelReport());
}
