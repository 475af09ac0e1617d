// The metric loaders of the five standard fonts, and the code-page services the font objects use.
// A loader fills the newest entry of the font table, which SetFont has just added and whose charset
// (and differences) it has set: base font name, widths, line height and descent. The widths
// measure text, and the font objects carry them, so that the readers place the glyphs by them.

#include "pdf/core/Marlpen.h"
#include "pdf/metrics/widths.h"
#include "platform/cp1252.h"

namespace {

// The style word of the two low style bits.
std::string_view StyleSuffix(std::int32_t style) {
    switch (style & 3) {
        case 1:
            return ",Bold";
        case 2:
            return ",Italic";
        case 3:
            return ",BoldItalic";
        default:
            return {};
    }
}

void Fill(FontRecord& r, std::string_view baseFont, std::int16_t height, std::int32_t descent,
          const pdf::metrics::WidthTable& widths) {
    r.TrueType = false;
    r.BaseFont = baseFont;
    r.Height = height;
    r.Descent = descent;
    r.Widths = widths;
    r.FixedWidth = FixedWidthOf(r.Widths);
}

}  // namespace

void Marlpen::LoadCourierWidths(std::int32_t Style) {
    FontRecord& r = m_Fonts[static_cast<std::size_t>(m_FontCount)];
    pdf::metrics::WidthTable monospaced;
    monospaced.fill(600);
    Fill(r, "CourierNew", 1133, -300, monospaced);
    r.BaseFont += StyleSuffix(Style);
    r.Key = platform::cp1252::upper(r.BaseFont);
}

void Marlpen::LoadSymbolWidths() {
    FontRecord& r = m_Fonts[static_cast<std::size_t>(m_FontCount)];
    Fill(r, "Symbol", 1225, -220, pdf::metrics::symbolWidths);
    r.Key = "SYMBOL";
}

void Marlpen::LoadZapfDingbatsWidths() {
    FontRecord& r = m_Fonts[static_cast<std::size_t>(m_FontCount)];
    Fill(r, "ZapfDingbats", 1221, -221, pdf::metrics::zapfDingbatsWidths);
    r.Key = "ZAPFDINGBATS";
}

void Marlpen::LoadArialWidths(std::int32_t Style) {
    FontRecord& r = m_Fonts[static_cast<std::size_t>(m_FontCount)];
    Fill(r, "Arial", 1221, -221, pdf::metrics::ArialWidths(pdf::metrics::CodePageOf(r.Encoding), Style));
    r.BaseFont += StyleSuffix(Style);
    r.Key = platform::cp1252::upper(r.BaseFont);
}

void Marlpen::LoadTimesWidths(std::int32_t Style) {
    FontRecord& r = m_Fonts[static_cast<std::size_t>(m_FontCount)];
    Fill(r, "TimesNewRoman", 1107, -216,
         pdf::metrics::TimesNewRomanWidths(pdf::metrics::CodePageOf(r.Encoding), Style));
    r.BaseFont += StyleSuffix(Style);
    r.Key = platform::cp1252::upper(r.BaseFont);
}

const pdf::metrics::CodeTable& Marlpen::CharsetUnicodeTable(std::int32_t Charset) {
    return pdf::metrics::CodePageUnicode(pdf::metrics::CodePageOf(Charset));
}

std::string Marlpen::DifferencesText(std::int32_t Charset) {
    return std::string(pdf::metrics::CodePageDifferences(pdf::metrics::CodePageOf(Charset)));
}
