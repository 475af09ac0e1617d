#pragma once
// Small text helpers shared by every window and routine: the numeric value of a text, upper
// casing, trimming and fitting a text to a field's width. Texts are Windows-1252 bytes.

#include <string>
#include <string_view>

// The numeric value of a text, the one reading of the whole system. Blanks, tabs and line feeds
// are ignored wherever they stand; then come an optional sign, digits with at most one "." as the
// decimal point and an optional exponent (E or D, an optional sign, digits). The reading stops at
// the first other character, so "1234,56" reads 1234. "&H" and "&O" read a hexadecimal or octal
// whole number. A text that begins with no number, the empty text included, reads 0.
double val(std::string_view text);

// The text upper-cased letter by letter, accented letters included.
std::string maiuscolo(std::string_view text);

// The text without the blanks at either end (blanks only: tabs and other characters stay).
std::string trim(std::string_view text);

// The text cut to width characters, or padded with blanks up to them.
std::string pad(std::string_view text, int width);
