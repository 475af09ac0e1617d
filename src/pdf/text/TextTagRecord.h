#pragma once
// An inline style tag of rich text (Marlpen::SetTextTag), and one level of the style stack that
// DrawTextRich keeps while it walks a text: what a tag changes of the style that encloses it.

#include <cstdint>
#include <string>

struct TextTagRecord {
    std::string TagName;          // written between "<" and ">", exact and case-sensitive
    std::string FontFamily;       // for SetFont; empty keeps the enclosing family and charset
    std::int32_t FontStyle = -1;  // style bits added to the enclosing style; -1 keeps it
    std::int32_t FontIndex = 0;   // the font-table entry of the style (filled by the layout)
    float FontSize = 0;           // points; 0 keeps the enclosing size
    std::int32_t Encoding = 0;    // charset for SetFont, only together with a FontFamily
    // Colours in internal form, each with the base colour of an uncoloured pattern; an empty
    // colour keeps the enclosing one.
    std::string FontColor, FontPatternColor;
    std::string BackColor, BackPatternColor;
};
