// Text boxes and circular text, on top of the one-line text emitter. A text box sets paragraphs
// into a rectangle, wrapping words at its inner width, and hands back what did not fit so that a
// caller can go on in another box; circular text writes one character at a time along a circle,
// each turned to follow it.

#include <cmath>

#include "pdf/core/Marlpen.h"

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

constexpr std::int32_t alignRight = 2, alignCentre = 4, justify = 64, shrinkToFit = 128, fit = 256;
constexpr std::int32_t middle = 32, bottom = 16;

constexpr double radiansPerDegree = 0.0174532925199433;

// The text a box lays out: runs of blanks made one when justified, CR LF made CR, and an empty
// paragraph (two CRs in a row) given one blank so that it still takes a line. One pass.
std::string PrepareBoxText(std::string_view text, bool justified) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' && justified && !out.empty() && out.back() == ' ') continue;
        if (c == CR) {
            if (i + 1 < text.size() && text[i + 1] == LF) ++i;
            if (!out.empty() && out.back() == CR) out += ' ';
        }
        out += c;
    }
    return out;
}

}  // namespace

Marlpen::InnerBox Marlpen::TextBoxInside(float x, float Y, float& Width, float Height) const {
    const float u = m_UnitFactor;
    if (Width == 0) Width = GetPageWidth(true) - x;
    InnerBox inner;
    inner.left = x + m_BoxPaddingLeft / u;
    inner.width = Width - (m_BoxPaddingRight + m_BoxPaddingLeft) / u;
    inner.top = Y + m_BoxPaddingTop / u;
    inner.height =
        (Height != 0 ? Height : GetPageHeight(true) - Y) - (m_BoxPaddingBottom + m_BoxPaddingTop) / u;
    return inner;
}

std::string Marlpen::DrawTextBox(float x, float Y, float Width, float Height, const std::string& Text,
                                 std::int32_t Align, std::int32_t Options) {
    if (!FontSelected("DrawTextBox")) return Text;
    const float u = m_UnitFactor;
    const InnerBox inner = TextBoxInside(x, Y, Width, Height);
    const float left = inner.left, W = inner.width, top = inner.top, H = inner.height;
    const float indent = m_BoxIndentation / u;
    const float L = GetTextHeight() * u * m_LineSpacing;  // points
    const float b = MeasureText(" ", m_FontIndex, m_FontSize);
    const bool justified = (Align & justify) != 0;
    const bool fitting = (Align & (shrinkToFit | fit)) != 0;

    struct Line {
        std::string text;
        bool first = false;  // the first line of a paragraph, indented
        bool last = false;   // the last line of its paragraph
    };
    std::vector<Line> lines;
    std::string rest;
    if (Text.empty()) {
        SetXY(x, Y + (Options != 1 ? Height : 0));
        return {};
    }

    std::string_view text = Text;
    const bool continued = text[0] == '\0';
    if (continued) text.remove_prefix(1);
    const std::vector<std::string> paragraphs =
        SplitText(PrepareBoxText(text, justified), std::string(1, CR));

    bool full = false;
    for (std::size_t p = 0; p < paragraphs.size() && !full; ++p) {
        // Consecutive blanks give empty words, which keep their blanks when joined again.
        const std::vector<std::string> words = SplitText(paragraphs[p], " ");
        std::vector<float> widths(words.size());
        for (std::size_t k = 0; k < words.size(); ++k)
            widths[k] = MeasureText(words[k], m_FontIndex, m_FontSize);
        float lineWidth = indent;  // the first line's, also when it continues a paragraph
        std::size_t k = 0;
        bool firstLine = true;
        while (k < words.size()) {
            // A line takes its first word whatever its width, then each word that fits with one
            // blank before it (every word in the fit modes).
            Line line;
            line.text = words[k];
            lineWidth += widths[k];
            ++k;
            for (int j = 0; k < words.size(); ++j, ++k) {
                if (!fitting && static_cast<float>(j + 1) * b + lineWidth + widths[k] > W) break;
                line.text += ' ';
                line.text += words[k];
                lineWidth += widths[k];
            }
            line.first = firstLine && !(continued && p == 0);
            line.last = k == words.size();
            lines.push_back(std::move(line));
            firstLine = false;
            lineWidth = 0;
            // The box always takes its first line; after that, the rest when the next line would
            // not fit: a NUL and the words left of this paragraph, then the later paragraphs.
            if (H * u < L * static_cast<float>(lines.size() + 1)) {
                if (k < words.size()) {
                    rest += '\0';
                    for (std::size_t r = k; r < words.size(); ++r) {
                        if (r > k) rest += ' ';
                        rest += words[r];
                    }
                }
                for (std::size_t q = p + 1; q < paragraphs.size(); ++q) {
                    if (!rest.empty()) rest += "\r\n";
                    rest += paragraphs[q];
                }
                full = true;
                break;
            }
        }
    }

    const float n = static_cast<float>(lines.size());
    if (Height == 0) Height = (m_BoxPaddingBottom + m_BoxPaddingTop + L * n) / u;
    float y0;
    if (Align & middle)
        y0 = L * 0.5f * (2 - n) + (H * 0.5f + top) * u;
    else if (Align & bottom)
        y0 = (H + top) * u - L * (n - 1);
    else
        y0 = top * u + L;
    // The baseline stands above the line's bottom by the font's descent.
    y0 += m_FontSize * static_cast<float>(m_Fonts[static_cast<std::size_t>(m_FontIndex)].Descent) / 1000;

    if (Options != 1) DrawRect(x, Y, Width, Height, Options, m_BoxBorder, m_BoxRay);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        EmitText(left, (y0 + static_cast<float>(i) * L) / u, W, line.text, line.first ? indent : 0,
                 justified && line.last ? 1 : Align, false);
    }
    SetLastRect(x * u, m_PageHeight - Y * u, x * u + Width * u, m_PageHeight - Y * u - L * n);
    if (Options != 1)
        SetXY(x, Y + Height);
    else
        SetXY(x, Y + L * n / u);
    return rest;
}

void Marlpen::DrawTextCircular(float x, float Y, float Ray, const std::string& Text, float StartAngle,
                               std::int32_t Align) {
    const float u = m_UnitFactor;
    if (!Text.empty()) {
        if (!FontSelected("DrawTextCircular") || TextTooLong(Text, "DrawTextCircular")) return;
        // The arc of one degree: a circle without radius has no angle to give a character.
        const float k = static_cast<float>(Ray * radiansPerDegree);
        if (k == 0) {
            StoreError("DrawTextCircular", "", 11, "Division by zero");
            return;
        }
        const float t = MeasureText(Text, m_FontIndex, m_FontSize) / k;  // degrees the text spans
        if ((Align & 7) == alignRight)
            StartAngle -= t;
        else if ((Align & 7) == alignCentre)
            StartAngle -= t / 2;
        // The page's y axis points down, so growing angles run clockwise from the right.
        float a = StartAngle;
        for (std::size_t i = 0; i < Text.size(); ++i) {
            const std::string_view c(&Text[i], 1);
            const float s = MeasureText(c, m_FontIndex, m_FontSize) / k;
            const float m = a + s / 2;  // the angle of the character's middle
            const double rad = m * radiansPerDegree;
            const float px = static_cast<float>(x + Ray * std::cos(rad));
            const float py = static_cast<float>(Y + Ray * std::sin(rad));
            BeginSpace(px, py, 1, 1, 270 - m);
            EmitText(0, 0, 0, c, 0, alignCentre, false);
            EndSpace();
            a += s;
        }
    }
    SetLastRect((x - Ray) * u, m_PageHeight - (Y - Ray) * u, (x + Ray) * u, m_PageHeight - (Y + Ray) * u);
    SetXY(x, Y);
}
