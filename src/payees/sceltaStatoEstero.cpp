/*
 * Offers the country table as a pick list and hands back the chosen row.
 */
#include "payees/sceltaStatoEstero.h"

#include <string>

#include "payees/tabStatiEsteri.h"
#include "shell/scrol.h"

std::string_view scegliStatoEstero(Modulo& m) {
    for (std::size_t i = 0; i < tabStatiEsteri.size(); ++i) m.elenco[i + 1] = std::string(tabStatiEsteri[i]);
    m.nelenco = static_cast<int>(tabStatiEsteri.size());
    const std::optional<int> n = scegliDallElenco(m);
    if (!n) return {};
    // The list counts from 1, the table from 0: pick 1 is entry 0.
    return tabStatiEsteri[static_cast<std::size_t>(*n - 1)];
}
