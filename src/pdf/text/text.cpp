// Text output. Every text drawn goes through EmitText: it measures one line in the current font,
// places it by the alignment code, writes one text object into the active content, draws the
// underline, overline and strike-out the style asks for, applies the text colour and moves the
// current point. The page content runs from the top-left corner of the margin box with y
// downwards, so a text position is the start of the baseline measured from there.

#include <cstdint>
#include <cstring>

#include "pdf/core/Marlpen.h"
#include "pdf/core/appender.h"

namespace {

// Placement codes: the value of Align AND placementBits.
constexpr std::int32_t placementBits = 0x1C7;
constexpr std::int32_t alignRight = 2, alignCentre = 4, justify = 0x40, shrinkToFit = 0x80, fit = 0x100;

// Style bits of the decoration lines.
constexpr std::int32_t underline = 4, overline = 8, strikeOut = 16;
static_assert((justify | shrinkToFit | fit) == 0x1C0 && (underline | overline | strikeOut) == 0x1C,
              "EmitText picks the plain drawing by these bits");

// Blanks of a justified line: runs of blanks become one, and one trailing blank goes.
std::string NormaliseBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out += c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

}  // namespace

const Marlpen::TextColours& Marlpen::MakeTextColours() {
    TextColours& c = m_TextColours;
    c.made = true;
    c.text = m_TextColor;
    c.textPattern = m_TextPatternColor;
    c.fill = m_FillColor;
    c.fillPattern = m_FillPatternColor;
    c.recolour = m_TextColor != m_FillColor || m_TextPatternColor != m_FillPatternColor;
    const auto op = [this](const std::string& colour, const std::string& pattern) {
        if (colour.empty()) return std::string();
        std::string t(1 + ColorOperatorRoom(colour, pattern), '\0');
        t.resize(static_cast<std::size_t>(PutColorOperator(t.data() + 1, colour, pattern, false) - t.data()));
        t[0] = '\r';
        return t;
    };
    c.before = op(m_TextColor, m_TextPatternColor);
    c.after = op(m_FillColor, m_FillPatternColor);
    return c;
}

void Marlpen::EmitPlainText(float x, float Y, float Width, std::string_view Text, std::int32_t Align,
                            bool NewLine) {
    // EmitText for a text drawn as it stands (no fitting, justification, indentation or
    // decoration lines): the same bytes and the same state, from the pieces a run of texts in one
    // font, size and colour shares.
    const float u = m_UnitFactor;
    const float natural = MeasureText(Text, m_FontIndex, m_FontSize);
    float dx = 0;
    if (Align == alignRight)
        dx = Width - natural;
    else if (Align == alignCentre)
        dx = (Width - natural) / 2;

    const TextHead& head = CurrentTextHead();
    SetLastRect((x + dx) * u, m_PageHeight - Y * u + head.descent, (x + dx + natural) * u,
                m_PageHeight - Y * u + head.descent + head.height * u * m_LineSpacing);

    // Text is painted with the fill colour: the text colour before the object, the fill colour
    // again after it, as PutColorOp would put them.
    const TextColours& colours = CurrentTextColours();
    const bool paint = colours.recolour && !m_ColorLocked;
    {
        std::size_t room =
            TextHead::openingRoom + head.longOpening.size() + 2 * numberTextMax + 13 + 2 * Text.size();
        if (paint) room += colours.before.size() + colours.after.size();
        pdf::Appender a(ContentBuffer(), room);
        using pdf::Put;
        char* at = a.at();
        if (paint) at = Put(at, colours.before);
        at = PutTextObject(at, head, (x + dx) * u, Y, {}, Text, {});
        if (paint) {
            at = Put(at, colours.after);
            m_NoFillColor = colours.fill.empty();
        }
        a.done(at);
    }

    if (NewLine) {
        m_CurrentX = 0;
        m_CurrentY = Y * u + head.height * u * m_LineSpacing;
    } else {
        m_CurrentX = (natural + x) * u;
        m_CurrentY = Y * u;
    }
}

const Marlpen::TextHead& Marlpen::MakeTextHead() {
    TextHead& t = m_TextHead;
    std::memcpy(&t.size, &m_FontSize, sizeof t.size);
    std::memcpy(&t.unit, &m_UnitFactor, sizeof t.unit);
    t.font = m_FontIndex;
    t.precision = m_Precision;
    const float S = m_FontSize;
    std::string opening = "\rBT\r/";
    opening += m_NameTag;
    opening += m_FontName;
    opening += ' ';
    AppendNumber(opening, S);
    opening += " Tf \r1 0 0 -1 ";
    t.length = opening.size();
    if (opening.size() <= sizeof t.opening) {
        std::memcpy(t.opening, opening.data(), opening.size());
        t.longOpening.clear();
    } else {
        t.longOpening = std::move(opening);
    }
    t.descent = S * static_cast<float>(m_Fonts[static_cast<std::size_t>(m_FontIndex)].Descent) / 1000;
    t.height = GetTextHeight();
    return t;
}

void Marlpen::WriteTextLn(const std::string& Text) {
    if (!FontSelected("WriteTextLn") || TextTooLong(Text, "WriteTextLn")) return;
    EmitText(m_CurrentX / m_UnitFactor, m_CurrentY / m_UnitFactor, 0, Text, 0, 1, true);
}

void Marlpen::WriteText(const std::string& Text, std::int32_t TextStyle, float PercenteSize) {
    if (!FontSelected("WriteText") || TextTooLong(Text, "WriteText")) return;
    const float u = m_UnitFactor;
    const float keptY = m_CurrentY;
    const float S0 = m_FontSize;
    float baseline = m_CurrentY / u;
    if (TextStyle != 0) {
        const float h0 = GetTextHeight();
        m_FontSize = PercenteSize / 100 * S0;
        const float S1 = m_FontSize;
        const float descent = static_cast<float>(m_Fonts[static_cast<std::size_t>(m_FontIndex)].Descent);
        switch (TextStyle) {
            case 1:  // superscript: half a line up from the smaller text's own baseline
                baseline = (m_CurrentY - S1 * descent / 1000) / u - h0 / 2;
                break;
            case 2:  // subscript
                baseline = (m_CurrentY - (S0 + S1) * descent / 1000) / u;
                break;
            case 3:  // smaller text on the same line
                break;
            default:  // an unknown style draws on the top margin line
                baseline = 0;
                break;
        }
    }
    EmitText(m_CurrentX / u, baseline, 0, Text, 0, 1, false);
    // The current x has moved behind the text; the line stays where it was.
    m_CurrentY = keptY;
    m_FontSize = S0;
}

void Marlpen::SetXY(float x, float Y) {
    m_CurrentX = x * m_UnitFactor;
    m_CurrentY = Y * m_UnitFactor;
}

void Marlpen::SetCharSpacing(float w) {
    m_CharSpacing = w;
    AddContentLine(FormatNumber(w) + " Tc");
}

void Marlpen::SetWordSpacing(float w) {
    m_WordSpacing = w;
    AddContentLine(FormatNumber(w) + " Tw");
}

void Marlpen::SetTextHorizontalScaling(float Percent) {
    m_HorizontalScaling = Percent;
    AddContentLine(FormatNumber(Percent) + " Tz");
}

void Marlpen::SetTextMode(std::int32_t Mode) {
    // The rendering mode is a 16-bit number.
    if (Mode < -32768 || Mode > 32767) {
        StoreError("SetTextMode", "", 6, "Overflow");
        return;
    }
    AddContentLine(std::to_string(Mode) + " Tr");
}

void Marlpen::EmitPlacedText(float x, float Y, float Width, std::string_view Text, float Indent,
                             std::int32_t Align, bool NewLine) {
    const FontRecord& F = m_Fonts[static_cast<std::size_t>(m_FontIndex)];
    const float u = m_UnitFactor;
    const float S = m_FontSize;

    // 1. Fitting measures at natural width.
    const bool fitting = (Align & (shrinkToFit | fit)) != 0;
    const float keptScaling = m_HorizontalScaling;
    if (fitting) m_HorizontalScaling = 100;

    // 2. The natural width of the line, and the measure it is placed by.
    float natural = 0;
    float measure = 0;
    int blanks = 0;
    float blankWidth = 0;
    std::string normalised;  // the justified line's text
    if (Align & justify) {
        // Character by character, without character and word spacing: the word spacing is what
        // justification sets.
        normalised = NormaliseBlanks(Text);
        Text = normalised;
        auto advance = [&](unsigned char b) {
            return F.Widths[b] * S / 1000 * m_HorizontalScaling / 100 / u;
        };
        float sum = 0;
        for (char c : Text) {
            const auto b = static_cast<unsigned char>(c);
            if (b == ' ')
                ++blanks;
            else
                sum += advance(b);
        }
        blankWidth = advance(' ');
        natural = static_cast<float>(blanks) * blankWidth + sum;
        measure = sum;
    } else {
        natural = MeasureText(Text, m_FontIndex, S);
        measure = natural;
    }
    if (Indent != 0) measure += Indent;

    // 3. Placement: an offset, or operators around the one string.
    float dx = 0;
    std::string prefix, suffix;
    switch (Align & placementBits) {
        case alignRight:
            dx = Width - measure;
            break;
        case alignCentre:
            dx = (Width - measure) / 2;
            break;
        case justify:
            if (blanks > 0) {
                const float gap = Width - measure - static_cast<float>(blanks) * blankWidth;
                prefix = FormatCoord(gap / static_cast<float>(blanks)) + " Tw ";
                suffix = " " + FormatNumber(m_WordSpacing) + " Tw";
                natural += gap;
            }
            break;
        case shrinkToFit:
        case fit: {
            // The scaling brings the text itself to the room the indentation leaves it, from x +
            // Indent to x + Width (the indentation is an offset, which the scaling does not narrow).
            // Without room left, or without text, the line is drawn as the whole width would have it.
            const float room = Width - Indent;
            const auto percent = [&] {
                return Indent != 0 && room > 0 && natural > 0 ? room * 100 / natural : Width * 100 / measure;
            };
            if (measure > Width) {
                prefix = FormatNumber(percent()) + " Tz ";
                suffix = " " + FormatNumber(keptScaling) + " Tz";
            } else if ((Align & fit) && measure > 0) {
                // Widened to the width; a text without width is left as it is.
                prefix = FormatNumber(percent()) + " Tz ";
                suffix = "  " + FormatNumber(keptScaling) + " Tz";
            }
            break;
        }
        default:
            break;
    }
    if (Indent != 0) dx += Indent;

    // 4. The area of the text, page space with y upwards, for a following link.
    const TextHead& head = CurrentTextHead();
    const float d = head.descent;
    const float h = head.height;
    SetLastRect((x + dx) * u, m_PageHeight - Y * u + d, (x + dx + measure) * u,
                m_PageHeight - Y * u + d + h * u * m_LineSpacing);

    // 5.-8. The text colour, the text object, the decoration lines and the fill colour again. All
    // but the decoration lines are built in one piece of room appended to the content at once, a
    // drawing being the hot path of a print run.
    const bool recolour = m_TextColor != m_FillColor || m_TextPatternColor != m_FillPatternColor;
    const bool decorated = (m_FontStyle & (underline | overline | strikeOut)) != 0;
    {
        // The opening, two numbers, the fixed pieces (" ", " Tm\r", "(", ") Tj", "\rET") and the
        // text, each byte of it escaped at worst.
        std::size_t room = TextHead::openingRoom + head.longOpening.size() + 2 * numberTextMax + 13 +
                           prefix.size() + 2 * Text.size() + suffix.size();
        if (recolour)
            room += 2 + ColorOperatorRoom(m_TextColor, m_TextPatternColor) +
                    ColorOperatorRoom(m_FillColor, m_FillPatternColor);
        pdf::Appender a(ContentBuffer(), room);
        using pdf::Put;
        char* at = a.at();

        // 5. Text is painted with the fill colour.
        if (recolour) at = PutColorOp(at, m_TextColor, m_TextPatternColor, false);

        // 6. The text object.
        at = PutTextObject(at, head, (x + dx) * u, Y, prefix, Text, suffix);

        // 8. Without decoration lines, the fill colour follows at once.
        if (recolour && !decorated) at = PutColorOp(at, m_FillColor, m_FillPatternColor, false);
        a.done(at);
    }

    // 7. Decoration lines, as long as the natural width, from the start of the baseline (a
    // positive offset lies below it).
    if (decorated) {
        AddContentLine("q");
        if (m_LineColor != m_TextColor || m_LinePatternColor != m_TextPatternColor)
            StrokeColorOp(m_TextColor, m_TextPatternColor);
        AddContentLine(FormatNumber(S / 16) + " w ");
        AddContentLine("1 0 0 1 " + FormatNumber((x + dx) * u) + " " + FormatCoord(Y) + " cm");
        const std::string length = FormatCoord(natural);
        auto line = [&](float offset) {
            const std::string o = FormatNumber(offset);
            AddContentLine("0 " + o + " m " + length + " " + o + " l S");
        };
        if (m_FontStyle & underline) line(S / 8);
        if (m_FontStyle & overline) line(S * -0.8f);
        if (m_FontStyle & strikeOut) line(S * -0.3f);
        AddContentLine("Q");

        // 8. The fill colour again.
        if (recolour) FillColorOp(m_FillColor, m_FillPatternColor);
    }

    // 9. The current point: behind the text on its baseline (the placement offset not counted), or
    // at the start of the next line.
    if (NewLine) {
        m_CurrentX = 0;
        m_CurrentY = Y * u + h * u * m_LineSpacing;
    } else {
        m_CurrentX = (natural + x) * u;
        m_CurrentY = Y * u;
    }

    // 10. The scaling the caller set stays in force.
    if (fitting) m_HorizontalScaling = keptScaling;
}
