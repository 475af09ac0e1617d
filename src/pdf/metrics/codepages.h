#pragma once
// The six Windows code pages that PDF text can be written in: 1252 (Western), 1250 (Central
// European), 1251 (Cyrillic), 1253 (Greek), 1254 (Turkish) and 1257 (Baltic). Text is one byte per
// character; a code page says which character each byte stands for, and the differences array
// tells a viewer the glyph of each byte from 128 on over /WinAnsiEncoding.
//
// The tables are constant data made by generate_codepages.py beside this file.

#include <array>
#include <cstdint>
#include <string_view>

namespace pdf::metrics {

// The Unicode value of each byte 0 to 255, -1 where the code page leaves the byte undefined.
using CodeTable = std::array<std::int32_t, 256>;

// The code page of a Windows character-set number: 161 Greek 1253, 162 Turkish 1254, 186 Baltic
// 1257, 204 Cyrillic 1251, 238 Central European 1250, any other number Western 1252.
constexpr int CodePageOf(int charset) {
    switch (charset) {
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 238:
            return 1250;
        default:
            return 1252;
    }
}

// The table of a code page (1250, 1251, 1253, 1254, 1257; any other number gives 1252).
const CodeTable& CodePageUnicode(int codePage);

// The differences array of a code page: "[128 /Euro ...]", the glyph name of every byte from 128
// to 255 that the code page defines, in byte order, with the byte's number written before its
// name at 128 and after every run of undefined bytes.
std::string_view CodePageDifferences(int codePage);

}  // namespace pdf::metrics
