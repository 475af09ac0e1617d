#include "recordfiles/testo.h"

#include <charconv>
#include <cmath>

#include "platform/cp1252.h"

std::string testoNumero(double valore) {
    if (!std::isfinite(valore)) return {};
    if (valore == 0) return " 0";  // -0 too
    // 15 significant digits in the shortest of the plain and the exponent forms, as printf's %.15G
    // chooses them (exponent form below 1E-4 and from 1E+15 on), without trailing zeros; to_chars
    // does not depend on the locale, which the screen layer may have set.
    char cifre[64];
    const auto r =
        std::to_chars(cifre, cifre + sizeof cifre, std::fabs(valore), std::chars_format::general, 15);
    std::string corpo(cifre, r.ptr);
    if (const auto e = corpo.find('e'); e != std::string::npos) corpo[e] = 'E';
    if (corpo.size() > 1 && corpo[0] == '0' && corpo[1] == '.') corpo.erase(0, 1);  // ".3"
    return (valore < 0 ? "-" : " ") + corpo;
}

std::string maiuscolo(std::string_view text) {
    return platform::cp1252::upper(text);
}

void campoComeLetto(std::span<char> campo) {
    if (std::all_of(campo.begin(), campo.end(), [](char c) { return c == '\0'; }))
        std::fill(campo.begin(), campo.end(), ' ');
    for (char& c : campo) c = static_cast<char>(platform::cp1252::toUpper(static_cast<unsigned char>(c)));
}

std::string pad(std::string_view text, int width) {
    if (width <= 0) return {};
    const auto larghezza = static_cast<std::size_t>(width);
    const auto testo = text.substr(0, larghezza);
    std::string out;
    out.reserve(larghezza);
    out.append(testo);
    out.append(larghezza - testo.size(), ' ');
    return out;
}
