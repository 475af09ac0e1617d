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
// A value is taken or refused whole, however it reaches the box: a paste, or the text the clerk
// typed key by key (the box keeps the keys as typed) when the box is left and when the page saves.
// It is read with the rules above, blanks and the euro sign dropped.

#include <optional>
#include <string>
#include <string_view>

namespace importi {

// A whole value read as the clerk's figure: the text an amount box keeps for it ("" for a value of
// blanks only), or none when it is not an amount (with `segno`, a minus sign before the digits is
// part of one).
std::optional<std::string> leggi(std::string_view testo, bool segno);

// A stored amount, as the supply, its report and the prints read it: the figure of the field by
// the same rules, blanks before and after it dropped; 0 for a field of blanks and NULs alone; none
// when the rules do not take the text whole: a blank or any other character inside the figure
// (" 1 2 3", "12.5 0"), an exponent ("1E3"), "&H10", or a minus sign where `segno` is false.
// "12,50", "12.50" and "1.234,56" are taken. A stored figure may hold more decimals than a typed
// one, which the supply rounds to cents ("0.004", "1234.567"), unless its point may be a thousands
// point ("1.290", which the Italian way is 1,290): that one is no amount. What the figure reads is
// what the one reader `val` gives for its plain form ("1234.56").
std::optional<double> registrato(std::string_view campo, bool segno);

// The line of the message box of a value that is not an amount, for the box of caption
// `etichetta` (whose amounts take a minus sign with `segno`): what is wrong and how an amount is
// written.
std::string nonValido(std::string_view etichetta, std::string_view testo, bool segno);

// The same line for a stored amount that `registrato` does not take: how an amount is written.
std::string registratoNonValido(std::string_view etichetta, std::string_view campo);

// The line of the message box of an amount whose kept form is longer than the `larghezza`
// characters of its field.
std::string oltreIlCampo(std::string_view etichetta, std::string_view testo, int larghezza);

}  // namespace importi
