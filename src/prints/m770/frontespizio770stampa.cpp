#include "prints/m770/pagine770.h"
#include "prints/m770/sezioni770.h"
#include "recordfiles/testo.h"

namespace {

// The legal representative's fields of page fr0221 as the CU frontispiece holds them (record 1)
// and as the 770 representative page holds them (record 3), pair by pair, each pair of one width:
// fiscal code, role, surname, first name.
constexpr struct {
    int cu, rappresentante770;
} campiRappresentante[] = {{9, 92}, {10, 95}, {12, 93}, {13, 94}};

// The representative is one person on the page: the 770 page's whole when that page holds one (any
// of its fields 92 to 95 not blank), else the CU frontispiece's. The rest of the representative
// (sex, birth, residence) comes from the 770 page in either case.
Campi770 conRappresentante(const Campi770& campi) {
    Campi770 c = campi;
    bool sulla770 = false;
    for (const auto& r : campiRappresentante)
        sulla770 = sulla770 || !trim(campi[static_cast<std::size_t>(r.rappresentante770)]).empty();
    if (sulla770)
        for (const auto& r : campiRappresentante)
            poniCampo770(c, r.cu, campi[static_cast<std::size_t>(r.rappresentante770)]);
    return c;
}

}  // namespace

void stampaFrontespizio770(Stampa770& s) {
    const Campi770 campi = conRappresentante(s.campi);
    const stampa::Valori v = s.valori(campi);
    for (const stampa::Pagina* p :
         {&stampa770::frontespizio1, &stampa770::frontespizio2, &stampa770::frontespizio3})
        s.documento.pagina(*p, v);
}
