// Colour texts and colour operators. Callers name colours as short texts; ParseColor
// turns them into the one internal form the colour members hold:
//   "#" r g b     RGB fractions 0-1            "#1 0.498 0"
//   "@" c m y k   CMYK fractions 0-1           "@0 0 0 1"
//   "%" g         grey, 0 black to 1 white     "%0.75"
//   NAME          the upper-cased name of a tiling pattern or gradient, with a base colour of its
//                 own (internal form) for an uncoloured pattern
// and FillColorOp and StrokeColorOp turn a form into its content-stream operator.

#include <array>

#include "pdf/core/Marlpen.h"
#include "pdf/core/appender.h"
#include "platform/cp1252.h"
#include "platform/text.h"

namespace {

struct NamedColor {
    std::string_view name;
    std::string_view form;
};

// The colour names, compared trimmed and upper-cased. The values are written as they stand (VIOLET
// has 0.51 with two decimals).
constexpr std::array<NamedColor, 35> namedColors = {{
    {"BLACK", "#0 0 0"},
    {"GRAY", "#0.502 0.502 0.502"},
    {"SILVER", "#0.753 0.753 0.753"},
    {"WHITE", "#1 1 1"},
    {"MAROON", "#0.502 0 0"},
    {"RED", "#1 0 0"},
    {"PURPLE", "#0.502 0 0.502"},
    {"FUCHSIA", "#1 0 1"},
    {"MAGENTA", "#1 0 1"},
    {"GREEN", "#0 0.502 0"},
    {"LIME", "#0 1 0"},
    {"OLIVE", "#0.502 0.502 0"},
    {"YELLOW", "#1 1 0"},
    {"NAVY", "#0 0 0.502"},
    {"BLUE", "#0 0 1"},
    {"TEAL", "#0 0.502 0.502"},
    {"AQUA", "#0 1 1"},
    {"CYAN", "#0 1 1"},
    {"ORANGE", "#1 0.498 0"},
    {"AZURE", "#0.941 1 1"},
    {"GOLD", "#1 0.843 0"},
    {"LIGHTBLUE", "#0.678 0.847 0.902"},
    {"LIGHTCYAN", "#0.878 1 1"},
    {"LIGHTGREEN", "#0.565 0.933 0.565"},
    {"LIGHTPINK", "#1 0.714 0.757"},
    {"LIGHTYELLOW", "#1 1 0.878"},
    {"TOMATO", "#1 0.388 0.278"},
    {"VIOLET", "#0.933 0.51 0.933"},
    {"PINK", "#1 0.753 0.796"},
    {"IVORY", "#1 1 0.941"},
    {"DARKGRAY", "#0.663 0.663 0.663"},
    {"DARKCYAN", "#0 0.545 0.545"},
    {"DARKBLUE", "#0 0 0.545"},
    {"BROWN", "#0.647 0.165 0.165"},
    {"BEIGE", "#0.961 0.961 0.863"},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

float Number(std::string_view text) {
    return static_cast<float>(val(text));
}

// Whether a part of a "%" or "@" colour holds a number at all: blanks, an optional sign, then a
// digit (or a point and a digit). A part without one is a malformed colour, not the number 0.
bool HoldsNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    if (text[i] == '+' || text[i] == '-') i = text.find_first_not_of(' ', i + 1);
    if (i == std::string_view::npos) return false;
    if (text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// The error a malformed "%" or "@" colour returns: invalid procedure call or argument.
constexpr int malformedColor = 5;

}  // namespace

bool Marlpen::HexColorToRgb(std::string_view Text, std::string& rgb) const {
    // Up to six digits after the "#" are one number: #FFF is 000FFF, not a short form.
    const std::string_view digits = Text.substr(Text.empty() ? 0 : 1, 6);
    if (digits.empty()) return false;
    std::uint32_t v = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        v = v * 16 + static_cast<std::uint32_t>(d);
    }
    auto channel = [this](std::uint32_t c) { return FormatNumber(static_cast<float>(c) / 255.0f); };
    rgb = channel((v >> 16) & 255) + " " + channel((v >> 8) & 255) + " " + channel(v & 255);
    return true;
}

int Marlpen::ParseColor(std::string& Color, std::string& PatternColor, bool* pattern,
                        bool* basePattern) const {
    if (pattern) *pattern = false;
    if (basePattern) *basePattern = false;
    if (Color.empty()) {
        PatternColor.clear();
        return 0;
    }
    switch (Color[0]) {
        case '#': {
            std::string rgb;
            if (!HexColorToRgb(std::string_view(Color).substr(0, 7), rgb)) return 13;  // type mismatch
            Color = "#" + rgb;
            PatternColor.clear();
            return 0;
        }
        case '%': {
            // The percentage of black: %0 is white, %100 black.
            if (!HoldsNumber(std::string_view(Color).substr(1))) return malformedColor;
            Color = "%" + FormatNumber((100 - Number(std::string_view(Color).substr(1))) / 100);
            PatternColor.clear();
            return 0;
        }
        case '@': {
            // Percentages c;m;y;k, or r;g;b from 0 to 255; a decimal comma reads as a point.
            const std::vector<std::string> parts = SplitText(ReplaceText(Color.substr(1), ",", "."), ";");
            // Three or four parts, each a number; anything else would leave no colour at all, and
            // the text after it would be painted in none.
            if (parts.size() != 3 && parts.size() != 4) return malformedColor;
            for (const std::string& p : parts)
                if (!HoldsNumber(p)) return malformedColor;
            std::string form;
            if (parts.size() == 4) {
                form = "@";
                for (std::size_t i = 0; i < 4; ++i)
                    form += (i ? " " : "") + FormatNumber(Number(parts[i]) / 100);
            } else if (parts.size() == 3) {
                form = "#";
                for (std::size_t i = 0; i < 3; ++i)
                    form += (i ? " " : "") + FormatNumber(Number(parts[i]) / 255);
            }
            Color = form;
            PatternColor.clear();
            return 0;
        }
        default:
            break;
    }

    // A colour name, else a pattern's name with an optional base colour after "|".
    const std::vector<std::string> parts = SplitText(Color, "|");
    const std::string name = platform::cp1252::upper(trim(parts[0]));
    for (const NamedColor& c : namedColors) {
        if (name == c.name) {
            Color = c.form;
            PatternColor.clear();
            return 0;
        }
    }
    std::string base;
    if (parts.size() > 1) {
        base = platform::cp1252::upper(trim(parts[1]));
        if (!base.empty()) {
            std::string discarded;
            bool nested = false;
            if (const int e = ParseColor(base, discarded, &nested)) return e;
            if (basePattern) *basePattern = nested;
        }
    }
    Color = name;
    PatternColor = base;
    if (pattern) *pattern = true;
    return 0;
}

bool Marlpen::PatternDefined(std::string_view name) const {
    // Each defined pattern or gradient has its entry "/" + tag + name + " " + object + " 0 R ".
    return m_PatternResources.find("/" + m_NameTag + std::string(name) + " ") != std::string::npos;
}

bool Marlpen::TakeColor(std::string_view method, std::string& Color, std::string& PatternColor) {
    // A colour's form depends on its text and the precision only (a pattern's on the patterns
    // defined too): the colour taken last is not parsed again.
    if (m_ColorTakenPrecision == m_Precision && Color == m_ColorTaken) {
        Color = m_ColorTakenForm;
        PatternColor.clear();
        return true;
    }
    std::string form = Color, base;
    bool pattern = false, basePattern = false;
    if (const int e = ParseColor(form, base, &pattern, &basePattern); e != 0) {
        StoreError(method, Color, e,
                   e == malformedColor ? "Invalid procedure call or argument" : "Type mismatch");
        return false;
    }
    // A name that is no colour is a pattern only when a pattern of that name exists, and the base
    // colour of a pattern must be a colour; anything else (a misspelt name, a "#" colour after a
    // stray blank) would name a resource the document does not have.
    if (pattern && (!PatternDefined(form) || basePattern)) {
        StoreError(method, Color, 5, "Invalid procedure call or argument");
        return false;
    }
    if (!pattern) {
        m_ColorTaken = Color;
        m_ColorTakenForm = form;
        m_ColorTakenPrecision = m_Precision;
    }
    Color = std::move(form);
    PatternColor = std::move(base);
    return true;
}

char* Marlpen::PutPatternOperator(char* at, const std::string& Color, const std::string& PatternColor,
                                  bool stroke) const {
    using pdf::Put;
    const std::string_view select = stroke ? " SCN" : " scn";
    if (PatternColor.empty()) {
        at = Put(at, stroke ? std::string_view("/Pattern CS /") : std::string_view("/Pattern cs /"));
        at = Put(at, m_NameTag);
        at = Put(at, Color);
        return Put(at, select);
    }
    // An uncoloured pattern: the colour space of its base colour, the base colour, the pattern.
    const std::string_view space = PatternColor[0] == '@'   ? "CS-CMYK"
                                   : PatternColor[0] == '%' ? "CS-GRAY"
                                                            : "CS-RGB";
    at = Put(at, '/');
    at = Put(at, space);
    at = Put(at, stroke ? std::string_view(" CS ") : std::string_view(" cs "));
    at = Put(at, std::string_view(PatternColor).substr(1));
    at = Put(at, " /");
    at = Put(at, m_NameTag);
    at = Put(at, Color);
    return Put(at, select);
}

void Marlpen::FillColorOp(const std::string& Color, const std::string& PatternColor) {
    pdf::Appender a(ContentBuffer(), 1 + ColorOperatorRoom(Color, PatternColor));
    a.done(PutColorOp(a.at(), Color, PatternColor, false));
}

void Marlpen::StrokeColorOp(const std::string& Color, const std::string& PatternColor) {
    pdf::Appender a(ContentBuffer(), 1 + ColorOperatorRoom(Color, PatternColor));
    a.done(PutColorOp(a.at(), Color, PatternColor, true));
}

void Marlpen::SetColorText(const std::string& Color) {
    if (m_ColorLocked) return;
    if (Color.empty()) {
        m_NoTextColor = true;  // the text keeps the colour it had
        return;
    }
    std::string form = Color, base;
    if (!TakeColor("SetColorText", form, base)) return;
    // Nothing is written: the text drawing applies the text colour when it draws.
    m_TextColor = std::move(form);
    m_TextPatternColor = std::move(base);
    m_NoTextColor = false;
}

void Marlpen::SetColorFill(const std::string& Color) {
    if (m_ColorLocked) return;
    if (Color.empty()) {
        m_NoFillColor = true;
        return;
    }
    std::string form = Color, base;
    if (!TakeColor("SetColorFill", form, base)) return;
    FillColorOp(form, base);
    m_FillColor = std::move(form);
    m_FillPatternColor = std::move(base);
    m_FillColorGiven = true;
}

void Marlpen::SetColorLine(const std::string& Color) {
    if (m_ColorLocked) return;
    if (Color.empty()) {
        m_NoLineColor = true;
        return;
    }
    std::string form = Color, base;
    if (!TakeColor("SetColorLine", form, base)) return;
    StrokeColorOp(form, base);
    m_LineColor = std::move(form);
    m_LinePatternColor = std::move(base);
}

void Marlpen::WritePageState() {
    // A page's content starts in the PDF's graphics state, black fill and stroke and lines of
    // 1 point, while the class's colours and width carry over from the page before: they are
    // written first where they differ, so that the page paints from its first line on with what
    // the class holds.
    for (const bool stroke : {true, false}) {
        const std::string& color = stroke ? m_LineColor : m_FillColor;
        const std::string& base = stroke ? m_LinePatternColor : m_FillPatternColor;
        if (color.empty() || color == "#0 0 0") continue;
        pdf::Appender a(m_PageBuffer, 1 + ColorOperatorRoom(color, base));
        char* at = a.at();
        *at++ = '\r';
        a.done(PutColorOperator(at, color, base, stroke));
    }
    if (const std::string width = FormatNumber(m_LineWidth); width != "1") {
        m_PageBuffer += '\r';
        m_PageBuffer += width;
        m_PageBuffer += " w";
    }
}

MarlpenState::DrawingState Marlpen::CurrentDrawingState() const {
    return {m_FillColor, m_FillPatternColor, m_LineColor, m_LinePatternColor, m_LineWidth};
}

void Marlpen::WriteStateChangedSince(const DrawingState& before) {
    // A colour set while a template or a pattern recorded went into the recording only, yet it is
    // the class's colour afterwards: the stream that takes the drawing again is given it, so that
    // the next shape there paints what the class holds, as the next page will.
    // The no-colour flags keep their value: the colours are the ones the class held all along.
    std::string* buffer = ContentBuffer();
    if (buffer == nullptr) return;
    for (const bool stroke : {true, false}) {
        const std::string& color = stroke ? m_LineColor : m_FillColor;
        const std::string& base = stroke ? m_LinePatternColor : m_FillPatternColor;
        if (m_ColorLocked || color.empty()) continue;
        if (color == (stroke ? before.line : before.fill) &&
            base == (stroke ? before.lineBase : before.fillBase))
            continue;
        pdf::Appender a(buffer, 1 + ColorOperatorRoom(color, base));
        char* at = a.at();
        *at++ = '\r';
        a.done(PutColorOperator(at, color, base, stroke));
    }
    if (m_LineWidth != before.width) AddContentLine(FormatNumber(m_LineWidth) + " w");
}
