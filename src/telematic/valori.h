#pragma once
// The value emitters of the supply file: each turns a field of the archives into the 16-character
// value of a field block, or says that no block is written. They are pure functions of their
// input; appending the block, counting it and continuing the record are the writer's
// (fileTelematico.h). A value is a fixed array, so building one never allocates.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "telematic/tracciato.h"

namespace telematico {

using Valore = std::array<char, lunghezzaValore>;

inline std::string_view vista(const Valore& v) {
    return {v.data(), v.size()};
}

// The text without the blanks at either end, as a slice of it.
std::string_view senzaSpazi(std::string_view t);

// Left-aligned: the text as given, cut to 16 characters or filled with blanks ("as stored").
Valore valoreTesto(std::string_view t);
// Right-aligned in n: 16 - n blanks, then the first n characters of the text (filled with blanks
// after it should the text be shorter). A date ggmmaaaa is valoreADestra(date, 8).
Valore valoreADestra(std::string_view t, int n);
// A box or flag: 15 blanks and "1".
inline constexpr Valore valoreCasella = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                         ' ', ' ', ' ', ' ', ' ', ' ', ' ', '1'};
// The text trimmed, cut to its first n characters, filled with "0" on the left to n, right-aligned
// ("5" in 3 gives 13 blanks and "005").
Valore valoreZeri(std::string_view t, int n);
// The same filled with blanks on the left instead of zeros.
Valore valoreSpazi(std::string_view t, int n);
// Twelve month boxes, January first: 4 blanks, then "1" for a box holding exactly "X", else "0".
Valore valoreMesi(const Serie& mesi);

// An amount already rounded to cents: written only when above 0; the integer part right-aligned
// with blanks in 13 characters (13 zeros when it is 0), a comma, the cents in two digits.
// An integer part of more than 13 digits has no place in the value and writes nothing.
std::optional<Valore> valoreImporto(double arrotondato);
// A whole number from a rounded value: written only when above 0; the integer part right-aligned
// in 16, or 16 blanks when it is 0 (a value from 0.01 to 0.99).
std::optional<Valore> valoreIntero(double arrotondato);
// Another party's fiscal code: trimmed, 16 characters as they are or 11 (a numeric code) followed
// by 5 blanks; any other length writes nothing.
std::optional<Valore> valoreCodiceFiscale(std::string_view t);

// The values of a text that may take more than one block, each under the same code.
struct ValoriTesto {
    std::array<Valore, 3> valori{};
    int quanti = 0;
    std::span<const Valore> elenco() const {
        return std::span<const Valore>(valori).first(static_cast<std::size_t>(quanti));
    }
};
// The two-block form (24-character fields): the first 16 characters as stored, blanks included;
// then, when the trimmed text is longer than 16, "+" and its characters 17 to 31.
ValoriTesto valoriDueBlocchi(std::string_view campo);
// The "+" block of the two-block form alone, when the trimmed text is longer than 16.
std::optional<Valore> bloccoPiu(std::string_view campo);
// The three-block form (35- and 45-character fields), on the trimmed text t: nothing when t is
// empty; t itself up to 16 characters; else its first 16, "+" and characters 17 to 31, and, when
// characters 32 on are not blank, "+" and those trimmed.
ValoriTesto valoriTreBlocchi(std::string_view campo);

}  // namespace telematico
