#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

bool ignorato(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool cifra(char c) {
    return c >= '0' && c <= '9';
}

// The value of one digit in the given base, or -1 when c is not one.
int valoreCifra(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    return v < base ? v : -1;
}

// A whole number after "&H" or "&O", up to the first character that is not a digit of the base;
// `cifre` is how many digits it took.
double intero(std::string_view s, int base, std::size_t& cifre) {
    double v = 0;
    cifre = 0;
    for (char c : s) {
        const int d = valoreCifra(c, base);
        if (d < 0) break;
        v = v * base + d;
        ++cifre;
    }
    return v;
}

// Where the reading of a text ends that took `presi` of its characters that count (those that are
// not blanks, tabs or line feeds): after the last of them, and after the blanks that follow it.
std::size_t fineLettura(std::string_view text, std::size_t presi) {
    std::size_t k = 0;
    while (k < text.size() && (presi > 0 || ignorato(text[k]))) {
        if (!ignorato(text[k])) --presi;
        ++k;
    }
    return k;
}

// The reading of any text: the number is read from a copy of the text without its blanks, tabs and
// line feeds.
NumeroLetto valSenzaBlanchi(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!ignorato(c)) s += c;
    const auto letto = [text](double v, std::size_t presi) {
        return NumeroLetto{v, fineLettura(text, presi)};
    };

    if (s.size() >= 2 && s[0] == '&') {
        const int base = s[1] == 'H' || s[1] == 'h' ? 16 : s[1] == 'O' || s[1] == 'o' ? 8 : 0;
        if (base == 0) return letto(0, 0);
        std::size_t cifre = 0;
        const double v = intero(std::string_view(s).substr(2), base, cifre);
        return letto(v, cifre > 0 ? 2 + cifre : 0);
    }

    // The decimal form, rebuilt as "[-]digits[.digits][e[-]digits]" for a locale-free conversion.
    std::size_t i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    std::string numero;
    bool cifre = false, punto = false;
    for (; i < s.size(); ++i) {
        if (cifra(s[i])) {
            numero += s[i];
            cifre = true;
        } else if (s[i] == '.' && !punto) {
            numero += '.';
            punto = true;
        } else {
            break;
        }
    }
    if (!cifre) return letto(0, 0);
    std::size_t presi = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string esponente = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) esponente += s[j++];
        const std::size_t inizio = j;
        while (j < s.size() && cifra(s[j])) esponente += s[j++];
        if (j > inizio) {  // an exponent letter without digits adds nothing
            numero += esponente;
            presi = j;
        }
    }

    double v = 0;
    const auto r = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the written exponent tells which.
        const bool piccolo = numero.find("e-") != std::string::npos;
        v = piccolo ? 0.0 : HUGE_VAL;
    }
    if (v == 0) return letto(0, presi);  // "-0" reads as a plain 0
    return letto(negativo ? -v : v, presi);
}

// The ten powers that scale a whole number of digits to its decimals: each one an exact double.
constexpr double potenzeDi10[] = {1e0, 1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                  1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

// The usual number field, read in one pass: blanks, up to 15 digits with at most one point among
// or after them, blanks. The digits as a whole number and the power of ten of the decimals are
// both exact doubles, so one division gives the correctly rounded value. False for any other text.
bool numeroSemplice(std::string_view t, double& v) {
    const std::size_t n = t.size();
    std::size_t i = 0;
    while (i < n && t[i] == ' ') ++i;
    unsigned long long intero = 0;
    int cifreLette = 0, decimali = 0;
    bool punto = false;
    for (; i < n; ++i) {
        const char c = t[i];
        if (cifra(c)) {
            intero = intero * 10 + static_cast<unsigned>(c - '0');
            ++cifreLette;
            decimali += punto ? 1 : 0;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (cifreLette == 0 || cifreLette > 15) return false;
    for (; i < n; ++i)
        if (t[i] != ' ') return false;
    v = static_cast<double>(intero);
    if (decimali > 0) v /= potenzeDi10[decimali];
    return true;
}

}  // namespace

double val(std::string_view text) {
    return valLetto(text).valore;
}

NumeroLetto valLetto(std::string_view text) {
    if (double v; numeroSemplice(text, v)) return {v, text.size()};
    // Blanks, tabs and line feeds do not count anywhere. A number field is mostly the number with
    // blanks before or after it: that text is read where it stands, without a copy; any other
    // blank (one inside the number, or before what follows it) goes through the copy without them.
    std::size_t a = 0;
    while (a < text.size() && ignorato(text[a])) ++a;
    std::size_t b = a;
    while (b < text.size() && !ignorato(text[b])) ++b;
    for (std::size_t k = b; k < text.size(); ++k)
        if (!ignorato(text[k])) return valSenzaBlanchi(text);
    const std::string_view s = text.substr(a, b - a);  // the text without its blanks
    if (s.size() >= 2 && s[0] == '&') return valSenzaBlanchi(text);
    // The characters taken when the number ends at s[fine]: all of them, blanks after it included,
    // when it ends with s.
    const auto letto = [&](double v, std::size_t fine) {
        return NumeroLetto{v, fine == s.size() ? text.size() : a + fine};
    };

    // "[-]digits[.digits][e[-]digits]" as it stands in the text, read locale-free.
    std::size_t i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    const std::size_t inizioNumero = i;
    bool cifre = false, punto = false;
    for (; i < s.size(); ++i) {
        if (cifra(s[i]))
            cifre = true;
        else if (s[i] == '.' && !punto)
            punto = true;
        else
            break;
    }
    if (!cifre) return letto(0, 0);
    std::size_t fineNumero = i;
    bool piccolo = false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool meno = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) meno = s[j++] == '-';
        const std::size_t inizio = j;
        while (j < s.size() && cifra(s[j])) ++j;
        if (j > inizio) {  // an exponent letter without digits adds nothing
            if (s[i] == 'D' || s[i] == 'd') return valSenzaBlanchi(text);
            fineNumero = j;
            piccolo = meno;
        }
    }

    double v = 0;
    if (const auto n = fineNumero - inizioNumero; n <= 16 && fineNumero == i) {
        // No exponent and at most 15 digits: the digits as a whole number and the power of ten of
        // the decimals are both exact doubles, so one division gives the correctly rounded value,
        // the one from_chars gives.
        long long intero = 0;
        int cifreLette = 0, decimali = 0;
        bool dopoPunto = false;
        for (std::size_t k = inizioNumero; k < fineNumero; ++k) {
            if (s[k] == '.') {
                dopoPunto = true;
                continue;
            }
            intero = intero * 10 + (s[k] - '0');
            ++cifreLette;
            if (dopoPunto) ++decimali;
        }
        if (cifreLette <= 15) {
            v = static_cast<double>(intero);
            if (decimali > 0) v /= potenzeDi10[decimali];
            if (v == 0) return letto(0, fineNumero);
            return letto(negativo ? -v : v, fineNumero);
        }
    }
    const auto r = std::from_chars(s.data() + inizioNumero, s.data() + fineNumero, v);
    if (r.ec == std::errc::result_out_of_range) v = piccolo ? 0.0 : HUGE_VAL;
    if (v == 0) return letto(0, fineNumero);  // "-0" reads as a plain 0
    return letto(negativo ? -v : v, fineNumero);
}

std::string trim(std::string_view text) {
    const auto inizio = text.find_first_not_of(' ');
    if (inizio == std::string_view::npos) return {};
    const auto fine = text.find_last_not_of(' ');
    return std::string(text.substr(inizio, fine - inizio + 1));
}

std::string trimRight(std::string_view text) {
    const auto fine = text.find_last_not_of(' ');
    return fine == std::string_view::npos ? std::string() : std::string(text.substr(0, fine + 1));
}

std::string trimLeft(std::string_view text) {
    const auto inizio = text.find_first_not_of(' ');
    return inizio == std::string_view::npos ? std::string() : std::string(text.substr(inizio));
}
