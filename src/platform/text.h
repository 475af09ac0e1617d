#pragma once
// The two readings of a text that every layer of the system shares, the windows and the PDF class
// alike: its numeric value and its trimmed form. Texts are Windows-1252 bytes.

#include <string>
#include <string_view>

// The numeric value of a text, the one reading of the whole system. Blanks, tabs and line feeds
// are ignored wherever they stand; then come an optional sign, digits with at most one "." as the
// decimal point and an optional exponent (E or D, an optional sign, digits). The reading stops at
// the first other character, so "1234,56" reads 1234. "&H" and "&O" read a hexadecimal or octal
// whole number. A text that begins with no number, the empty text included, reads 0.
double val(std::string_view text);

// The text without the blanks at either end (blanks only: tabs and other characters stay).
std::string trim(std::string_view text);
// The text without the blanks at its end, or at its start (blanks only, as trim).
std::string trimRight(std::string_view text);
std::string trimLeft(std::string_view text);
