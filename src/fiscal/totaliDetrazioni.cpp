/*
 * Turns the gross tax and the deductions from text into two rounded amounts and their texts, which
 * entrano then measures against a field's width.
 */
#include "fiscal/totaliDetrazioni.h"

#include <cmath>

#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"

bool TotaliDetrazioni::entrano(int larghezza) const {
    const auto misura = static_cast<std::size_t>(larghezza);
    return std::isfinite(totale) && std::isfinite(netta) && !testoTotale.empty() && !testoNetta.empty() &&
           testoTotale.size() <= misura && testoNetta.size() <= misura;
}

// The net is taken from the total already capped and rounded: gross 1000 with deductions 700 and
// 500 gives total 1000, net 0.
TotaliDetrazioni totaliDetrazioni(std::string_view lorda, std::span<const std::string> detrazioni) {
    TotaliDetrazioni t;
    double totale = 0;
    for (const std::string& d : detrazioni) totale += val(d);
    const double imposta = val(lorda);
    if (imposta < totale) totale = imposta;
    t.totale = arrotondaImporto(totale);
    double netta = imposta - t.totale;
    // Still needed after the cap: a gross tax of -5 without deductions gives total -5.
    if (netta < 0) netta = 0;
    t.netta = arrotondaImporto(netta);
    t.testoTotale = trim(testoNumero(t.totale));
    t.testoNetta = trim(testoNumero(t.netta));
    return t;
}

bool importoLetto(std::string_view testo) {
    // "&H10" reads whole too, but as 16: a figure other than the one shown.
    return valLetto(testo).letti == testo.size() && testo.find('&') == std::string_view::npos;
}
