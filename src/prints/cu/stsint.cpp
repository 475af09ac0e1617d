#include "prints/cu/stsint.h"

#include "payees/recordDipendente.h"
#include "prints/cu/pagineCU.h"

namespace {

constexpr DescrizioneStampaCU descrizione{
    "stsint",
    "Stampa Certificazione dipendenti",
    9600,
    "\\DCU",
    lunghezzaDipendente,
    2,
    nullptr,
    nullptr,
    "\\cus2021-",
    " Digitare n.record del 1^ dipendente ",
    "Stampa scelte ",
    "N",
    " N = No     S = Si",
};

}  // namespace

stsint::stsint(Modulo& m) : finestraStampaCU(m, descrizione) {}

bool stsint::certificato() {
    campiDaDipendente(m_.bufrec[m_.canale], m_.campo, m_.campo2);
    documento().pagina(stampaCU::primaPagina, valori());
    return true;
}
