#pragma once
// One font of a document's font table (Marlpen::m_Fonts): what SetFont looks a font up by, what
// its font object names, and the metrics the text is measured with.

#include <array>
#include <cstdint>
#include <string>

struct FontRecord {
    std::string Key;        // upper-case lookup name, without the charset suffix: COURIERNEW,BOLD
    bool TrueType = false;  // read from a TrueType file; false for the standard fonts
    std::string BaseFont;   // written after /BaseFont: CourierNew,Bold
    std::array<std::int16_t, 256> Widths{};  // advance of each byte code, thousandths of an em
    // The advance of every byte code when Widths holds one value only (a fixed-pitch font), else -1:
    // set with Widths (FixedWidthOf).
    std::int16_t FixedWidth = -1;
    std::int16_t Height = 0;    // line height, thousandths of an em
    std::int32_t Descent = 0;   // depth below the baseline, thousandths of an em, negative
    std::int32_t Encoding = 0;  // the Windows charset the record was made for (0 Western)
    std::string Differences;    // the /Differences array of the record's code page, or empty
    // The name the font object was registered under (the resource name without the document's
    // tag), and so the one the content names: unique among the records of the document.
    std::string Name;
    int Object = 0;  // the number of its font object
};

// The one advance of a table of widths whose entries are all the same, else -1.
inline std::int16_t FixedWidthOf(const std::array<std::int16_t, 256>& widths) {
    for (const std::int16_t w : widths)
        if (w != widths[0]) return -1;
    return widths[0] >= 0 ? widths[0] : std::int16_t{-1};
}
