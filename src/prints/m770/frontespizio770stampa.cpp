#include "prints/m770/pagine770.h"
#include "prints/m770/sezioni770.h"

void stampaFrontespizio770(Stampa770& s) {
    const stampa::Valori v = s.valori();
    for (const stampa::Pagina* p :
         {&stampa770::frontespizio1, &stampa770::frontespizio2, &stampa770::frontespizio3})
        s.documento.pagina(*p, v);
}
