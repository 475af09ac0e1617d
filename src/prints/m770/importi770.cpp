#include "prints/m770/importi770.h"

#include <cmath>

#include "fiscal/importi.h"
#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"

namespace {

constexpr std::size_t larghezzaImporto = 12;

}  // namespace

std::string testoImporto(double arrotondato) {
    const double assoluto = std::fabs(arrotondato);
    // Ten integer digits and more no longer fit with the point and the cents.
    if (!(assoluto < 1e9)) return {};
    const double intero = std::floor(assoluto);
    const auto centesimi = static_cast<long long>(std::floor((assoluto - intero) * 100 + 0.499));
    std::string testo = (arrotondato < 0 ? "-" : "") + std::to_string(static_cast<long long>(intero)) + "." +
                        (centesimi < 10 ? "0" : "") + std::to_string(centesimi);
    if (testo.size() > larghezzaImporto) return {};
    return testo;
}

std::optional<ImportoArrotondato> importoArrotondato(std::string_view campo) {
    // The one reading of a stored amount, that of the supply and the CU prints.
    const std::optional<double> letto = importi::registrato(campo, true);
    if (!letto) return std::nullopt;
    const double importo = arrotondaImporto(*letto);
    return ImportoArrotondato{importo, testoImporto(importo)};
}

Importo formattaImporto(std::string_view campo) {
    const std::string comeSta(campo);
    // A text the one reading does not take whole would print as another figure, and prints and
    // stays as stored.
    const std::optional<ImportoArrotondato> importo = importoArrotondato(campo);
    if (!importo) return {comeSta, comeSta, false};
    std::string testo;
    if (importo->valore != 0) {
        testo = importo->testo;
        if (testo.empty()) return {comeSta, comeSta};
    }
    std::string stampato = std::string(larghezzaImporto - testo.size(), ' ') + testo;
    return {stampato, stampato};
}

Importo formattaImportoSegnalato(std::string_view campo, const std::string& etichetta,
                                 std::string& nonValido) {
    Importo importo = formattaImporto(campo);
    if (!importo.letto && nonValido.empty()) nonValido = importi::registratoNonValido(etichetta, campo);
    return importo;
}
