#pragma once
// Small text helpers shared by every window and routine: the numeric value of a text and the text
// of a number, upper casing, trimming and fitting a text to a field's width. Texts are
// Windows-1252 bytes.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

// The number text of a value, the one number-to-text conversion of the whole system: plain decimal
// with "." as the decimal point, "-" before a negative value and one blank in its place otherwise,
// no thousands separator, no trailing zeros after the point and no point for a whole number, no 0
// before the point between -1 and 1 (0.3 gives " .3", -0.25 gives "-.25"). At most 15 significant
// digits; a value whose 15 digits reach 1E+15, or that lies below 1E-4, is written in exponent
// form: " 1E+15", " 1.23456789012346E+20", " 1.5E-05" (the exponent signed, at least two digits).
// Zero is " 0". A value that is not finite has no number text: the result is empty, and a caller
// that stores one checks for it.
std::string testoNumero(double valore);

// The text upper-cased letter by letter, accented letters included.
std::string maiuscolo(std::string_view text);

// A field of a record as the runs and the pages read it, in place: one made of NUL characters
// alone (written by another program, or a gap the file filled) becomes blanks of its width, and
// then the field is upper-cased as maiuscolo does.
void campoComeLetto(std::span<char> campo);

// The text cut to width characters, or padded with blanks up to them.
std::string pad(std::string_view text, int width);

// What a window keeps of each line of a table it shows in a box: characters da+1 to da+quanti
// (0-based `da`), as many as a line holds.
template <class Righe, class Testo>
std::vector<std::string> pezzi(const Righe& righe, Testo testo, std::size_t da = 0,
                               std::size_t quanti = std::string_view::npos) {
    std::vector<std::string> p;
    for (const auto& r : righe) {
        const std::string_view t = testo(r);
        p.emplace_back(da < t.size() ? t.substr(da, quanti) : std::string_view());
    }
    return p;
}
template <class Righe>
std::vector<std::string> pezzi(const Righe& righe, std::size_t da = 0,
                               std::size_t quanti = std::string_view::npos) {
    return pezzi(
        righe, [](std::string_view r) { return r; }, da, quanti);
}

// The length of the longest piece that pezzi(righe, da, quanti) keeps of a table's lines.
template <class Righe>
constexpr int piuLungo(const Righe& righe, std::size_t da = 0, std::size_t quanti = std::string_view::npos) {
    std::size_t n = 0;
    for (std::string_view t : righe) n = std::max(n, da < t.size() ? std::min(t.size() - da, quanti) : 0);
    return static_cast<int>(n);
}
