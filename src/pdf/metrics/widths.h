#pragma once
// Advance widths of the standard fonts, in thousandths of an em, by byte code 0 to 255: the text
// layer measures text with them (the font objects of these fonts carry no widths, a viewer takes
// its own metrics for the named font).
//
// The tables are constant data made by generate_widths.py beside this file.

#include <array>
#include <cstdint>

namespace pdf::metrics {

using WidthTable = std::array<std::int16_t, 256>;
// One table per style: regular, bold, italic, bold italic.
using FamilyWidths = std::array<WidthTable, 4>;

// Arial and Times New Roman in a code page (1250, 1251, 1253, 1254, 1257; any other number 1252)
// and a style (its two low bits: 1 bold, 2 italic).
const WidthTable& ArialWidths(int codePage, int style);
const WidthTable& TimesNewRomanWidths(int codePage, int style);

// Symbol and ZapfDingbats take no code page: a byte is the code of the font's built-in encoding.
extern const WidthTable symbolWidths;
extern const WidthTable zapfDingbatsWidths;

}  // namespace pdf::metrics
