#include "fiscal/totaliDetrazioni.h"

#include <cmath>

#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"

bool TotaliDetrazioni::entrano(int larghezza) const {
    const auto misura = static_cast<std::size_t>(larghezza);
    return std::isfinite(totale) && std::isfinite(netta) && !testoTotale.empty() && !testoNetta.empty() &&
           testoTotale.size() <= misura && testoNetta.size() <= misura;
}

TotaliDetrazioni totaliDetrazioni(std::string_view lorda, std::span<const std::string> detrazioni) {
    TotaliDetrazioni t;
    double totale = 0;
    for (const std::string& d : detrazioni) totale += val(d);
    const double imposta = val(lorda);
    if (imposta < totale) totale = imposta;
    t.totale = arrotondaImporto(totale);
    double netta = imposta - t.totale;
    if (netta < 0) netta = 0;
    t.netta = arrotondaImporto(netta);
    t.testoTotale = trim(testoNumero(t.totale));
    t.testoNetta = trim(testoNumero(t.netta));
    return t;
}

bool importoLetto(std::string_view testo) {
    std::string t;
    for (char c : testo)
        if (c != ' ' && c != '\t' && c != '\n') t += c;
    const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    const auto cifre = [&] {
        const std::size_t da = i;
        while (i < t.size() && cifra(t[i])) ++i;
        return i - da;
    };
    if (t.empty()) return true;
    if (t[i] == '+' || t[i] == '-') ++i;
    std::size_t n = cifre();
    if (i < t.size() && t[i] == '.') {
        ++i;
        n += cifre();
    }
    if (n == 0) return false;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (cifre() == 0) return false;
    }
    return i == t.size();
}
