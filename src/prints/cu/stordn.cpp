/*
 * Prints the ordinary CU one employee record at a time. certificato unpacks the record into campo
 * and campo2, lets stampabile refuse it, then sends the pages in a fixed order.
 * frontespizioStampato outlives the single record, so iniziaStampa zeroes it for a new print.
 */
#include "prints/cu/stordn.h"

#include "prints/cu/pagineCU.h"
#include "prints/cu/pagineOrdinaria.h"
#include "recordfiles/testo.h"
#include "records/recordDipendente.h"
#include "telematic/recordG.h"

namespace {

constexpr DescrizioneStampaCU descrizione{
    "stordn",
    "Stampa Certificazione Ordinaria",
    8385,
    "\\DCU",
    lunghezzaDipendente,
    2,
    14,
    "2",
    "Certificazione incoerente : e' di lavoro autonomo",
    "\\cuo2020-",
    " Digitare n.record del 1^ dipendente ",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

constexpr int campoQuadroCT = 16;

}  // namespace

stordn::stordn(Modulo& m) : finestraStampaCU(m, descrizione) {}

void stordn::certificato() {
    campiDaDipendente(m_.bufrec[m_.canale], m_.campo, m_.campo2);
    m_.campo[27] = giorniDetrazioni(m_.campo[27]);  // the days the supply sends
    if (!stampabile(telematico::importoNonCertificabile(campiFrontespizio(), m_.campo, m_.campo2))) return;
    const stampa::Valori v = valori();
    // Reached only after stampabile has passed, so a refused first record leaves the frontispiece
    // to the next one printed.
    if (frontespizioStampato != 1) {
        documento().pagina(stampaCU::frontespizioDipendenti, v);
        frontespizioStampato = 1;
    }
    if (maiuscolo(v.campi[campoQuadroCT]) == "X") documento().pagina(stampaCU::quadroCT, v);
    documento().pagina(stampaCU::primaPagina, v);
    documento().pagina(stampaCU::fiscale1, v);
    documento().pagina(stampaCU::fiscale2, v);
    documento().pagina(stampaCU::fiscale3, v);
    // The two tests are independent: with campo2 110 at 0 and 117 at 5, module 3 is printed
    // without module 2.
    if (val(m_.campo2[stampaCU::campoModulo2]) > 0) documento().pagina(stampaCU::modulo2, v);
    if (val(m_.campo2[stampaCU::campoModulo3]) > 0) documento().pagina(stampaCU::modulo3, v);
    for (const stampa::Pagina* p : {&stampaCU::familiari, &stampaCU::intestazione, &stampaCU::previdenziali,
                                    &stampaCU::tfr1, &stampaCU::tfr2, &stampaCU::annotazioni})
        documento().pagina(*p, v);
}
