#pragma once
// The one Windows-1252 table of the code base: every text of the system is Windows-1252 bytes, and
// only the screen's edge converts to and from Unicode.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::cp1252 {

// The Unicode code point of a byte (the five unassigned bytes map to the C1 controls of the same value).
char32_t toUnicode(unsigned char byte);
// The byte of a code point, or -1 when Windows-1252 has no such character.
int fromUnicode(char32_t cp);

// Windows-1252 bytes to UTF-8, and back (characters without a byte become '?').
std::string toUtf8(std::string_view bytes);
std::string fromUtf8(std::string_view utf8);
// Decodes the one UTF-8 sequence at utf8[i] (i < size): returns the bytes it takes and sets cp to its
// code point, or, for an ill-formed sequence, to -1 with the length of its maximal subpart (at least
// one byte), so that each broken sequence stands for exactly one character.
std::size_t decodeUtf8(std::string_view utf8, std::size_t i, std::int32_t& cp);

// Single-byte upper and lower casing, accented letters included (à -> À, ÿ -> Ÿ, š -> Š).
unsigned char toUpper(unsigned char byte);
unsigned char toLower(unsigned char byte);
std::string upper(std::string_view bytes);

}  // namespace platform::cp1252
