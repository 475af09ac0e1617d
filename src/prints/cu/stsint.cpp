#include "prints/cu/stsint.h"

#include "prints/cu/annotazioniCU.h"
#include "prints/cu/pagineCU.h"
#include "prints/cu/pagineSintetica.h"
#include "recordfiles/testo.h"
#include "records/recordDipendente.h"
#include "telematic/recordG.h"

namespace {

constexpr DescrizioneStampaCU descrizione{
    "stsint",
    "Stampa Certificazione dipendenti",
    9600,
    "\\DCU",
    lunghezzaDipendente,
    2,
    0,
    nullptr,
    nullptr,
    "\\cus2021-",
    " Digitare n.record del 1^ dipendente ",
    "Stampa scelte ",
    "N",
    " N = No     S = Si",
    "NS",
};

}  // namespace

stsint::stsint(Modulo& m) : finestraStampaCU(m, descrizione) {}

namespace {

// The annotation lines: x 5.1 cm, y 2 + 0.5 n cm for line n (from 1), CourierNew 6.
constexpr float xNote = 5.1f, yNote = 2, passoNote = 0.5f, corpoNote = 6;
constexpr int campoFineRapporto = 30;

}  // namespace

void stsint::certificato() {
    campiDaDipendente(m_.bufrec[m_.canale], m_.campo, m_.campo2);
    m_.campo[27] = giorniDetrazioni(m_.campo[27]);  // the days the supply sends
    if (!stampabile(telematico::importoNonCertificabile(campiFrontespizio(), m_.campo, m_.campo2))) return;
    const stampa::Valori v = valori();
    stampa::Documento& d = documento();
    d.pagina(stampaCU::primaPagina, v);
    // A stored end date of zeros is no end date: point 9 and the annotations read blanks.
    std::string& fine = m_.campo[campoFineRapporto];
    if (fine == "00000000") fine = std::string(8, ' ');
    for (const stampa::Pagina* p : {&stampaCU::datiFiscali, &stampaCU::datiFiscali2, &stampaCU::familiariSint,
                                    &stampaCU::previdenzaTfr})
        d.pagina(*p, v);

    // The annotations page stays open: the closing pages' BeginPage, or the last EndPage, ends it.
    d.pagina(stampaCU::paginaNote, v, false);
    int n = 0;
    for (const std::string& riga : stampaCU::righeAnnotazioni(m_.campo, m_.campo2)) {
        ++n;
        d.testo(xNote, yNote + passoNote * static_cast<float>(n), corpoNote, riga);
    }
    if (maiuscolo(Tx(4).text()) == "S") {
        d.pagina(stampaCU::identita, v);
        d.pagina(stampaCU::chiusura, v, false);
    }
    d.chiudiPagina();
}
