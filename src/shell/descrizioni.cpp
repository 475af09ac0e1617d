/*
 * Ties a display to a box that holds a code, and looks up a code's text in a list, both
 * testoDelCodice overloads sharing the one search in cerca.
 */
#include "shell/descrizioni.h"

#include "recordfiles/testo.h"

void segueIlCodice(ui::TextBox& codice, std::function<void(const std::string& testo)> mostra) {
    // The handler already on the box is moved into the new one and runs first, so several
    // followers can be chained on one box, in the order they were added.
    codice.Change = [&codice, mostra, proprio = std::move(codice.Change)] {
        if (proprio) proprio();
        mostra(codice.text());
    };
    mostra(codice.text());
}

namespace {

template <class Voci>
std::string cerca(const Voci& voci, std::string_view codice, std::size_t larghezza, std::size_t da,
                  std::size_t quanti) {
    const std::string senzaBianchi = trim(codice);
    if (senzaBianchi.size() > larghezza) return {};
    const std::string cercato = pad(senzaBianchi, static_cast<int>(larghezza));
    for (const auto& v : voci) {
        const std::string_view voce(v);
        // The bound on `da` matters: substr throws for a start past the end, so an entry shorter
        // than that gives an empty text.
        if (voce.substr(0, larghezza) == cercato)
            return da < voce.size() ? std::string(voce.substr(da, quanti)) : std::string();
    }
    return {};
}

}  // namespace

std::string testoDelCodice(std::span<const char* const> voci, std::string_view codice, std::size_t larghezza,
                           std::size_t da, std::size_t quanti) {
    return cerca(voci, codice, larghezza, da, quanti);
}

std::string testoDelCodice(const std::vector<std::string>& voci, std::string_view codice,
                           std::size_t larghezza, std::size_t da, std::size_t quanti) {
    return cerca(voci, codice, larghezza, da, quanti);
}
