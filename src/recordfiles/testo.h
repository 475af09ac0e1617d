#pragma once
// Small text helpers shared by every window and routine: the numeric value of a text and the text
// of a number, upper casing, trimming and fitting a text to a field's width. Texts are
// Windows-1252 bytes.

#include <string>
#include <string_view>

#include "platform/text.h"

// The text upper-cased letter by letter, accented letters included.
std::string maiuscolo(std::string_view text);

// The text cut to width characters, or padded with blanks up to them.
std::string pad(std::string_view text, int width);
