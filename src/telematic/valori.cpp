/*
 * Builds the 16-character values of the supply file's blocks from stored texts and rounded
 * amounts. Each builder starts from an all-blank value, or calls one that does, and writes
 * characters at fixed places, so whatever it leaves alone stays blank. Texts are cut to the room
 * they have, while numbers too large for theirs are refused. An empty optional, or a list of no
 * values, tells the caller that there is nothing to write. Nothing is kept between calls.
 */
#include "telematic/valori.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace telematico {

namespace {

constexpr std::size_t larghezza = lunghezzaValore;

Valore vuoto() {
    Valore v;
    v.fill(' ');
    return v;
}

// Writes the text right-aligned in the first `campo` characters of the value's tail: the text
// ends at position `fine` (exclusive).
void allaFine(Valore& v, std::size_t fine, std::string_view t) {
    // The text must not be longer than `fine`, or the copy would start before the array; the
    // callers cut the text or bound the number first.
    std::copy(t.begin(), t.end(), v.begin() + static_cast<std::ptrdiff_t>(fine - t.size()));
}

// The decimal digits of a whole number (at most 19).
std::string_view cifre(unsigned long long n, std::array<char, 20>& buffer) {
    // Twenty characters hold the largest 64-bit number, so the conversion cannot run out of room.
    // The view returned points into the caller's buffer, which must outlive it.
    const auto r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    return {buffer.data(), static_cast<std::size_t>(r.ptr - buffer.data())};
}

// The trimmed text cut to n and filled on the left with `riempimento` to n, right-aligned.
Valore allineato(std::string_view t, int n, char riempimento) {
    Valore v = vuoto();
    const auto w = static_cast<std::size_t>(std::clamp(n, 0, lunghezzaValore));
    const std::string_view s = senzaSpazi(t).substr(0, w);
    // The whole width is filled before the text goes over its end, so an empty text filled with
    // "0" gives n zeros.
    std::fill(v.end() - static_cast<std::ptrdiff_t>(w), v.end(), riempimento);
    allaFine(v, larghezza, s);
    return v;
}

// "+" and the given characters, left-aligned.
Valore piu(std::string_view t) {
    Valore v = vuoto();
    v[0] = '+';
    const std::size_t n = std::min(t.size(), larghezza - 1);
    std::copy_n(t.begin(), n, v.begin() + 1);
    return v;
}

}  // namespace

std::string_view senzaSpazi(std::string_view t) {
    const std::size_t a = t.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

Valore valoreTesto(std::string_view t) {
    Valore v = vuoto();
    std::copy_n(t.begin(), std::min(t.size(), larghezza), v.begin());
    return v;
}

Valore valoreADestra(std::string_view t, int n) {
    Valore v = vuoto();
    const auto w = static_cast<std::size_t>(std::clamp(n, 0, lunghezzaValore));
    const std::string_view s = t.substr(0, w);
    std::copy(s.begin(), s.end(), v.end() - static_cast<std::ptrdiff_t>(w));
    return v;
}

Valore valoreZeri(std::string_view t, int n) {
    return allineato(t, n, '0');
}

Valore valoreSpazi(std::string_view t, int n) {
    return allineato(t, n, ' ');
}

Valore valoreMesi(const Serie& mesi) {
    Valore v = vuoto();
    // A Serie reads as the empty text past its end, so a month it does not hold gives "0".
    for (int i = 0; i < 12; ++i) v[static_cast<std::size_t>(4 + i)] = mesi[i] == "X" ? '1' : '0';
    return v;
}

std::optional<Valore> valoreImporto(double arrotondato) {
    // The negated comparison also turns away NaN, which is not above 0.
    if (!(arrotondato > 0) || !std::isfinite(arrotondato)) return std::nullopt;
    const double parteIntera = std::floor(arrotondato);
    if (parteIntera >= 1e13) return std::nullopt;
    // The cents as the supply file has always had them: the fraction times 100, plus 0.499,
    // rounded down (0.07 is 7.000000000000001 cents, 0.29 is 28.999999999999996).
    const double centesimi = std::floor((arrotondato - parteIntera) * 100 + 0.499);
    Valore v = vuoto();
    std::array<char, 20> b;
    const auto intero = static_cast<unsigned long long>(parteIntera);
    if (intero == 0)
        std::fill_n(v.begin(), 13, '0');
    else
        allaFine(v, 13, cifre(intero, b));
    v[13] = ',';
    // The clamp keeps the cents to two digits: an unrounded fraction of 0.996 comes to 100 and is
    // written as 99, with no carry into the integer part. 12.5 gives 11 blanks and "12,50".
    const int c = static_cast<int>(std::clamp(centesimi, 0.0, 99.0));
    v[14] = static_cast<char>('0' + c / 10);
    v[15] = static_cast<char>('0' + c % 10);
    return v;
}

std::optional<Valore> valoreIntero(double arrotondato) {
    if (!(arrotondato > 0) || !std::isfinite(arrotondato)) return std::nullopt;
    const double parteIntera = std::floor(arrotondato);
    if (parteIntera >= 1e16) return std::nullopt;
    Valore v = vuoto();
    const auto intero = static_cast<unsigned long long>(parteIntera);
    std::array<char, 20> b;
    // Below 1 no digit is written, yet the blank value is still returned, so the caller gets a
    // value here and not the empty result.
    if (intero > 0) allaFine(v, larghezza, cifre(intero, b));
    return v;
}

std::optional<Valore> valoreCodiceFiscale(std::string_view t) {
    const std::string_view s = senzaSpazi(t);
    if (s.size() != 11 && s.size() != 16) return std::nullopt;
    return valoreTesto(s);
}

ValoriTesto valoriDueBlocchi(std::string_view campo) {
    ValoriTesto r;
    r.valori[r.quanti++] = valoreTesto(campo);
    if (auto p = bloccoPiu(campo)) r.valori[r.quanti++] = *p;
    return r;
}

std::optional<Valore> bloccoPiu(std::string_view campo) {
    const std::string_view t = senzaSpazi(campo);
    if (t.size() <= larghezza) return std::nullopt;
    // The "+" takes one of the 16 places, which leaves 15 for the text.
    return piu(t.substr(larghezza, 15));
}

ValoriTesto valoriTreBlocchi(std::string_view campo) {
    ValoriTesto r;
    const std::string_view t = senzaSpazi(campo);
    if (t.empty()) return r;
    r.valori[r.quanti++] = valoreTesto(t);
    if (t.size() <= larghezza) return r;
    r.valori[r.quanti++] = piu(t.substr(larghezza, 15));
    // The first two blocks take 16 + 15 = 31 characters; a trimmed text of 45 leaves 14 for the
    // third.
    if (t.size() > 31) {
        const std::string_view resto = senzaSpazi(t.substr(31));
        if (!resto.empty()) r.valori[r.quanti++] = piu(resto);
    }
    return r;
}

}  // namespace telematico
