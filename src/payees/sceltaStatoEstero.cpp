#include "payees/sceltaStatoEstero.h"

#include <string>

#include "payees/tabStatiEsteri.h"
#include "shell/scrol.h"

std::string_view scegliStatoEstero(Modulo& m) {
    for (std::size_t i = 0; i < tabStatiEsteri.size(); ++i) m.elenco[i + 1] = std::string(tabStatiEsteri[i]);
    m.nelenco = static_cast<int>(tabStatiEsteri.size());
    scrol lista(m);
    m.desktop.showModal(lista);
    // The pick list can confirm without a line selected (nscelta 0): that is no country.
    if (m.esito != 0 || m.nscelta < 1 || m.nscelta > m.nelenco) return {};
    return tabStatiEsteri[static_cast<std::size_t>(m.nscelta - 1)];
}
