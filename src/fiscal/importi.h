#pragma once
// The amounts of the fiscal pages: euro, with at most two decimals, as a clerk types or pastes
// them and as the boxes keep them. A box keeps an amount in the form the totals, the supply and the
// prints read (val): an optional minus sign, digits, and a decimal point followed by at most two
// digits ("1234.56", "-1.5", "150"). The clerk writes it the Italian way or the plain way:
//
// - The comma is the decimal mark ("1234,56"); so is a point that stands alone with at most two
//   digits after it ("1234.56").
// - Points before a comma are thousands points ("1.234,56" is 1234.56), and so are two or more
//   points without a comma ("2.000.000"); thousands points separate groups of three digits after a
//   first group of one to three.
// - A single point followed by three digits ("1.234") is a decimal point with a third decimal,
//   which no amount has: such a text is not an amount (it may yet become one while it is typed:
//   "1.234" is the beginning of "1.234,56").
//
// Typing keeps the box the beginning of an amount: a key that would make it anything else (a
// letter, a second comma, a third decimal, a point out of place) is refused; a comma after
// thousands points turns the text into the kept form at once ("1.234" and "," give "1234."). A
// point entered by the comma, or there when the box was entered (a kept amount's point is always
// the decimal one), is a decimal point for certain: a third digit after it is refused at once
// ("12,345" stops at "12.34"). A point typed with the point key may still be a thousands point,
// and takes a third digit after it ("1.234"), which the comma then settles.
// A whole value (a paste, or the box as it stands when it is left or saved) is read with the same
// rules, blanks and the euro sign dropped.

#include <optional>
#include <string>
#include <string_view>

namespace importi {

// What a character typed over the selection [inizio, fine) of an amount box's text does.
struct Battuta {
    // Why the key is refused (the status bar's line); nullptr when it is taken.
    const char* rifiuto = nullptr;
    // The character the box types in its place (the comma types the decimal point), or 0 when the
    // box's whole text becomes `testo` with the caret at `cursore`.
    char carattere = 0;
    std::string testo;
    int cursore = 0;
    // Whether the point the text holds after the key is a decimal point for certain.
    bool puntoDecimale = false;
};
// `puntoDecimale`: whether the point the text holds before the key is a decimal point for certain.
Battuta battuta(std::string_view testo, int inizio, int fine, char tasto, bool segno, bool puntoDecimale);

// A whole value read as the clerk's figure: the text an amount box keeps for it ("" for a value of
// blanks only), or none when it is not an amount (with `segno`, a minus sign before the digits is
// part of one).
std::optional<std::string> leggi(std::string_view testo, bool segno);

// The line of the message box of a value that is not an amount, for the box of caption
// `etichetta`: what is wrong and how an amount is written.
std::string nonValido(std::string_view etichetta, std::string_view testo);

}  // namespace importi
