#include "prints/m770/importi770.h"

#include <cmath>

#include "recordfiles/controlli.h"
#include "recordfiles/testo.h"

namespace {

constexpr std::size_t larghezzaImporto = 12;

bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// Whether the numeric reading of the text takes all of it: blanks anywhere, then an optional sign,
// digits with at most one point, an optional exponent, and nothing after them. A text that goes on
// (a comma, a letter, a NUL) means more than the number read from it.
bool soloNumero(std::string_view testo) {
    std::string t;
    for (char c : testo)
        if (c != ' ' && c != '\t' && c != '\n') t += c;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    bool cifre = false, punto = false;
    for (; i < t.size(); ++i) {
        if (cifra(t[i]))
            cifre = true;
        else if (t[i] == '.' && !punto)
            punto = true;
        else
            break;
    }
    if (i == t.size()) return cifre || t.empty();
    if (!cifre || (t[i] != 'E' && t[i] != 'e' && t[i] != 'D' && t[i] != 'd')) return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t primaCifra = i;
    while (i < t.size() && cifra(t[i])) ++i;
    return i == t.size() && i > primaCifra;
}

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

Importo formattaImporto(Modulo& m, std::string_view campo) {
    const double importo = arrotondaImporto(val(campo));
    const std::string comeSta(campo);
    std::string testo;
    if (importo != 0) {
        testo = testoImporto(importo);
        if (testo.empty()) return {comeSta, comeSta};
    }
    std::string stampato = std::string(larghezzaImporto - testo.size(), ' ') + testo;
    if (!soloNumero(campo)) return {std::move(stampato), comeSta};
    return {stampato, stampato};
}
