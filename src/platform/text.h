#pragma once
// The two readings of a text that every layer of the system shares, the windows and the PDF class
// alike: its numeric value and its trimmed form. Texts are Windows-1252 bytes.

#include <cstddef>
#include <string>
#include <string_view>

// The numeric value of a text, the one reading of the whole system. Blanks, tabs and line feeds
// are ignored wherever they stand; then come an optional sign, digits with at most one "." as the
// decimal point and an optional exponent (E or D, an optional sign, digits). The reading stops at
// the first other character, so "1234,56" reads 1234. "&H" and "&O" read a hexadecimal or octal
// whole number. A text that begins with no number, the empty text included, reads 0.
double val(std::string_view text);

// The same reading, with how much of the text it took.
struct NumeroLetto {
    double valore = 0;
    // The characters from the start of the text that the number took, with the blanks, tabs and
    // line feeds before, among and after its characters: the text's length when the whole text
    // reads as the number (or holds nothing but blanks), only the blanks it begins with when it
    // begins with no number.
    std::size_t letti = 0;
};
NumeroLetto valLetto(std::string_view text);

// The text without the blanks at either end (blanks only: tabs and other characters stay).
std::string trim(std::string_view text);
// The text without the blanks at its end, or at its start (blanks only, as trim).
std::string trimRight(std::string_view text);
std::string trimLeft(std::string_view text);
