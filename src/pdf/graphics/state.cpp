// The drawing state: line width, line style and dashes, the painting operator of a path, and the
// stack of saved drawing and text states that local spaces, tables and barcodes push and pop.
// Each setter writes its operator into the active content at once and keeps the value.

#include <algorithm>
#include <cmath>

#include "pdf/core/Marlpen.h"
#include "platform/cp1252.h"
#include "platform/text.h"

void Marlpen::SetLineWidth(float Width) {
    if (!(Width >= 0)) return;  // negative, or not a number
    m_LineWidth = Width * m_UnitFactor;
    AddContentLine(FormatNumber(m_LineWidth) + " w");
}

void Marlpen::SetLineStyle(std::int32_t Style, float MiterLimit) {
    // Caps 0, 32, 64 and joins 0, 2, 4 give the PDF numbers 0, 1, 2; the other bit patterns go
    // through the same arithmetic, halves to the even neighbour, and the numbers past 2 that it
    // gives (joins 6 and 7, caps 96 and 112), which PDF has no style for, become the nearest one, 2.
    const int cap = std::min(static_cast<int>(std::nearbyint((Style & 112) / 32.0)), 2);
    const int join = std::min(static_cast<int>(std::nearbyint((Style & 7) / 2.0)), 2);
    AddContentLine(std::to_string(cap) + " J");
    AddContentLine(std::to_string(join) + " j");
    if (MiterLimit >= 1) AddContentLine(FormatNumber(MiterLimit) + " M");  // a ratio, no unit
}

void Marlpen::SetDash(const std::string& Pattern, float Phase) {
    const std::string P = platform::cp1252::upper(trim(Pattern));
    // The named patterns are lengths in the current unit: a dash of 0.1, a dot and a gap of 0.05.
    const std::string dash = FormatCoord(0.1f);
    const std::string dot = FormatCoord(0.05f);
    std::string lengths;
    float phase = Phase;
    if (P.empty() || P == "SOLID") {
        phase = 0;
    } else if (P == "DASH") {
        lengths = dash;
    } else if (P == "DOT") {
        lengths = dot;
    } else if (P == "DASHDOT") {
        lengths = dash + " " + dot + " " + dot + " " + dot;
    } else if (P == "DASHDOTDOT") {
        lengths = dash;
        for (int i = 0; i < 5; ++i) lengths += " " + dot;
    } else {
        for (const std::string& piece : SplitText(P, ";"))
            lengths += " " + FormatCoord(static_cast<float>(val(piece)));
    }
    AddContentLine("[" + lengths + " ] " + FormatCoord(phase) + " d");
}

void Marlpen::PaintOperator(std::int32_t Options) {
    // 1 no stroke, 2 close the path, 4 fill with the even-odd rule, 128 clip to the path.
    std::string op;
    if (Options & 4) {
        op = (Options & 1) ? "f*" : (Options & 2) ? "b*" : "B*";
    } else {
        if (Options & 2) op = "h";
        if (!(Options & 1)) op = trim(op + " S");
    }
    if (Options & 128) {
        // A clipping path must end with a painting operator: one that paints nothing is ended by
        // "n", so that the clip takes effect there and the path does not run into what follows.
        if (!(Options & 4) && (Options & 1)) op = trim(op + " n");
        op = "W " + op;
    }
    AddContentLine(op);  // an empty line too: the path stays open for a later segment
}

void Marlpen::PushState() {
    const int d = ++m_StateDepth;
    if (d == 1) m_StateStack.clear();  // a push onto the empty stack starts the table anew
    GrowTable(m_StateStack, d);
    StateRecord& s = m_StateStack[static_cast<std::size_t>(d)];
    s.UnitFactor = m_UnitFactor;
    s.X = m_CurrentX;
    s.Y = m_CurrentY;
    s.FillColor = m_FillColor;
    s.FillPatternColor = m_FillPatternColor;
    s.LineColor = m_LineColor;
    s.LinePatternColor = m_LinePatternColor;
    s.TextColor = m_TextColor;
    s.TextPatternColor = m_TextPatternColor;
    s.NoFillColor = m_NoFillColor;
    s.NoLineColor = m_NoLineColor;
    s.NoTextColor = m_NoTextColor;
    s.FillColorGiven = m_FillColorGiven;
    s.FontFamily = m_FontFamily;
    s.FontStyle = m_FontStyle;
    s.FontSize = m_FontSize;
    s.FontEncoding = m_FontEncoding;
    s.LineWidth = m_LineWidth;
}

void Marlpen::PopState() {
    if (m_StateDepth < 1) return;
    // The popped record stays in the table for the next push at this depth.
    const StateRecord s = m_StateStack[static_cast<std::size_t>(m_StateDepth)];
    m_CurrentX = s.X;
    m_CurrentY = s.Y;
    m_UnitFactor = s.UnitFactor;
    // The colours are written again, stroke then fill, even when they did not change (an empty
    // saved colour writes nothing and sets its no-colour flag).
    m_LineColor = s.LineColor;
    m_LinePatternColor = s.LinePatternColor;
    m_NoLineColor = s.NoLineColor;
    StrokeColorOp(m_LineColor, m_LinePatternColor);
    m_FillColor = s.FillColor;
    m_FillPatternColor = s.FillPatternColor;
    m_NoFillColor = s.NoFillColor;
    m_FillColorGiven = s.FillColorGiven;
    FillColorOp(m_FillColor, m_FillPatternColor);
    m_TextColor = s.TextColor;
    m_TextPatternColor = s.TextPatternColor;
    m_NoTextColor = s.NoTextColor;
    SetLineWidth(s.LineWidth / m_UnitFactor);
    if (!s.FontFamily.empty()) {
        SetFont(s.FontFamily, s.FontSize, s.FontStyle, s.FontEncoding);
    } else {
        // No font had been chosen when the state was saved: there is none to select again.
        m_FontFamily.clear();
        m_FontSize = s.FontSize;
        m_FontStyle = s.FontStyle;
        m_FontEncoding = s.FontEncoding;
    }
    --m_StateDepth;
}
