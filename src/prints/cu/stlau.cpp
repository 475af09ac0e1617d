#include "prints/cu/stlau.h"

#include "prints/cu/pagineCU.h"
#include "recordfiles/testo.h"
#include "records/recordAutonomo.h"
#include "telematic/recordH.h"

namespace {

constexpr DescrizioneStampaCU descrizione{
    "stlau",
    "Stampa Certificazione Autonomi",
    9105,
    "\\ACU",
    lunghezzaAutonomo,
    3,
    15,
    "1",
    "Certificazione incoerente : e' di lavoro dipendente",
    "\\rp2021-",
    " Digitare n.record del 1^ percipiente ",
    "Tipologia",
    "0",
    " 0 = Modello Sintetico    1 = Modello Ordinario",
    "01",
};

}  // namespace

stlau::stlau(Modulo& m) : finestraStampaCU(m, descrizione) {}

void stlau::certificato() {
    // The record the loop read and checked, not a second read of it: a read that failed there has
    // stopped the print, and what is printed is what passed the checks.
    campiDaAutonomo(m_.bufrec[m_.canale], m_.campo);
    if (!stampabile(telematico::importoNonCertificabileAutonomo(campiFrontespizio(), m_.campo))) return;
    const stampa::Valori v = valori();
    if (val(Tx(4).text()) != 0) documento().pagina(stampaCU::frontespizioAutonomi, v);
    documento().pagina(stampaCU::primaPagina, v);
    documento().pagina(stampaCU::paginaAutonomi, v);
}
