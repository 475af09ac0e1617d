// Form fields: DrawField records a field of the open page, EndPage writes each as a widget
// annotation that names its page, and EndDoc lists them all in the catalog's /AcroForm, which asks
// the viewer to draw them. A check box or a radio button also carries its own appearances, on and
// off, which the readers that draw no field of their own show: its state names one of them.

#include <charconv>
#include <cmath>

#include "pdf/core/Marlpen.h"
#include "pdf/core/text_string.h"
#include "pdf/metrics/widths.h"
#include "platform/cp1252.h"
#include "platform/text.h"

namespace {

constexpr char CR = '\r';

// Param as a whole number: a text that is no number, the empty text included, is 0.
long WholeNumber(const std::string& text) {
    const double v = std::nearbyint(val(text));
    if (!(v > -2147483648.0)) return 0;
    return v < 2147483647.0 ? static_cast<long>(v) : 2147483647L;
}

}  // namespace

void Marlpen::DrawField(const std::string& FieldName, std::int32_t FieldType, float x, float Y, float xDim,
                        float YDim, const std::string& Value, const std::string& Param,
                        const std::string& Tooltip, std::int32_t Options) {
    if (!DocumentOpen("DrawField")) return;
    // The appearance names the current font, which the form's resources must hold.
    if (!FontSelected("DrawField")) return;
    if (!m_PageOpen) return;  // a field belongs to the open page; with none it would be dropped

    const std::int32_t annotationFlags = ((Options & 1) ? 2 : 0) + ((Options & 2) ? 0 : 4);
    std::int32_t fieldFlags = 0;
    if (Options & 0x8) fieldFlags |= 0x1;
    if (Options & 0x10) fieldFlags |= 0x1000;
    if (Options & 0x20) fieldFlags |= 0x2000;
    if (Options & 0x80) fieldFlags |= 0x200000;
    if (Options & 0x100) {
        fieldFlags |= 0x400000;
        RequireVersion(1);
    }
    if (Options & 0x200) {
        fieldFlags |= 0x800000;
        RequireVersion(1);
    }
    if (Options & 0x400) {
        fieldFlags |= 0x1000000;
        RequireVersion(2);
    }
    const float fontSize = (Options & 0x2000) ? 0 : m_FontSize;

    ++m_PageFieldCount;
    GrowTable(m_PageFields, m_PageFieldCount);
    FieldRecord& field = m_PageFields[static_cast<std::size_t>(m_PageFieldCount)];
    field = FieldRecord{};

    std::string d = std::string("<< /Type /Annot /Subtype /Widget ") + CR + " /Rect [ " +
                    AnnotationRect(x, Y, xDim, YDim) + "]";
    if (annotationFlags != 0) d += " /F " + std::to_string(annotationFlags) + " ";

    std::string characteristics;
    if (!(Options & 0x4)) {
        const std::string fill = UsableColor(BackgroundColor(), m_NoFillColor);
        if (!fill.empty()) characteristics = " /BG [ " + fill + " ] ";
    }
    if (!m_LineColor.empty() && m_LineColor[0] == '#' && !(Options & 0x4000) && !m_NoLineColor) {
        const char* width = (Options & 0x8000) ? "2 " : (Options & 0x10000) ? "3 " : "1 ";
        const char* style = (Options & 0x20000)    ? "/S /D /D [ 1 1 ]"
                            : (Options & 0x80000)  ? "/S /I"
                            : (Options & 0x40000)  ? "/S /B"
                            : (Options & 0x100000) ? "/S /U"
                                                   : "/S /S";
        d += std::string(1, CR) + "/BS << /Type /Border /W " + width + style + ">>";
        characteristics = " /BC [ " + m_LineColor.substr(1) + " ] " + characteristics;
    }
    if (Options & 0x4000000)
        characteristics += "/R 90 ";
    else if (Options & 0x8000000)
        characteristics += "/R 180 ";
    else if (Options & 0x10000000)
        characteristics += "/R 270 ";

    const std::string flags = std::to_string(fieldFlags);
    // A check box or radio button is on in its state /Yes, which is also its value, and off in
    // /Off; its appearance state names one of the two appearances it carries.
    const bool on = platform::cp1252::upper(Value) == "TRUE";
    const std::string state = on ? " /V /Yes /DV /Yes /AS /Yes " : " /AS /Off ";
    // The look of the field's own appearances: the background and border its widget asks for,
    // turned as the field is.
    FieldLook look;
    look.width = xDim * m_UnitFactor;
    look.height = YDim * m_UnitFactor;
    look.size = fontSize;
    if (!(Options & 0x4) && !UsableColor(BackgroundColor(), m_NoFillColor).empty())
        look.background = BackgroundColor();
    if (!m_LineColor.empty() && m_LineColor[0] == '#' && !(Options & 0x4000) && !m_NoLineColor)
        look.border = m_LineColor;
    look.borderWidth = (Options & 0x8000) ? 2.0f : (Options & 0x10000) ? 3.0f : 1.0f;
    look.borderStyle = (Options & 0x20000)    ? 'D'
                       : (Options & 0x80000)  ? 'I'
                       : (Options & 0x40000)  ? 'B'
                       : (Options & 0x100000) ? 'U'
                                              : 'S';
    look.rotation = (Options & 0x4000000)    ? 90
                    : (Options & 0x8000000)  ? 180
                    : (Options & 0x10000000) ? 270
                                             : 0;
    const auto appearances = [&](const std::string& mark, bool push) {
        return push ? WritePushButtonAppearance(look, mark) : WriteButtonAppearances(look, mark);
    };
    const auto checkStyle = [Options]() -> const char* {
        if (Options & 0x400000) return "5";
        if (Options & 0x800000) return "F";
        if (Options & 0x200000) return "l";
        if (Options & 0x1000000) return "H";
        if (Options & 0x2000000) return "n";
        return "4";
    };
    switch (FieldType) {
        case 0: {
            d += " /FT /Tx /Ff " + flags + " ";
            const int align = (Options & 0x800) ? 2 : (Options & 0x1000) ? 1 : 0;
            if (align == 2)
                d += std::string(1, CR) + "/Q 2 ";
            else if (align == 1)
                d += std::string(1, CR) + "/Q 1 ";
            if (const long length = WholeNumber(Param); length > 0)
                d += " /MaxLen " + std::to_string(length) + " ";
            field.Value = Value;
            // Its own appearance, for the readers that draw no field of their own: the value, one
            // line or (multiline) its paragraphs wrapped, a password as asterisks.
            std::vector<std::string> lines;
            const bool multiline = (fieldFlags & 0x1000) != 0 && !(fieldFlags & 0x2000);
            if (fieldFlags & 0x2000)
                lines.assign(1, std::string(Value.size(), '*'));
            else if (multiline)
                lines = SplitText(ReplaceText(ReplaceText(Value, "\r\n", "\r"), "\n", "\r"), "\r");
            else
                lines.assign(1, Value);
            d += WriteTextAppearance(look, lines, 0, align,
                                     multiline ? TextLayout::wrapped : TextLayout::line);
            break;
        }
        case 1:
            field.Caption = checkStyle();
            d += " /FT /Btn /Ff " + flags + state + appearances(field.Caption, false);
            break;
        case 2:
        case 3: {
            d += " /FT /Ch /Ff " + std::to_string(fieldFlags | (FieldType == 3 ? 0x20000 : 0)) + " ";
            field.Value = Value;
            const long chosen = WholeNumber(Param);
            if (chosen >= 1) field.Selected = static_cast<std::int16_t>(std::min(chosen, 32767L));
            // A list shows its items from the top, the chosen one marked; a combo box its choice.
            const std::vector<std::string> items = SplitText(Value, "|");
            const bool picked =
                field.Selected >= 1 && static_cast<std::size_t>(field.Selected) <= items.size();
            if (FieldType == 2)
                d += WriteTextAppearance(look, items, picked ? field.Selected : 0, 0, TextLayout::list);
            else
                d += WriteTextAppearance(
                    look,
                    picked ? std::vector<std::string>{items[static_cast<std::size_t>(field.Selected) - 1]}
                           : std::vector<std::string>{},
                    0, 0, TextLayout::line);
            break;
        }
        case 4:
            field.Caption = "l";
            d += " /FT /Btn /Ff " + std::to_string(fieldFlags | 0x8000 | 0x4000) + state +
                 appearances(field.Caption, false);
            break;
        case 5:
            d += " /FT /Btn /Ff " + std::to_string(fieldFlags | 0x10000);
            field.Caption = Value;
            // Its own appearance, for the readers that draw no field of their own.
            d += " " + appearances(field.Caption, true);
            if (!Param.empty())
                field.Action =
                    " /A << /S /JavaScript /JS " + std::to_string(WriteJavaScript(Param)) + " 0 R >> ";
            break;
        default:
            break;
    }

    // The default appearance: the current font at its size in its shortest form, and the text colour.
    char size[32];
    const auto end = std::to_chars(size, size + sizeof size, fontSize).ptr;
    std::string appearance = "/" + m_NameTag + m_FontName + " " + std::string(size, end) + " Tf ";
    if (!m_TextColor.empty()) {
        const char kind = m_TextColor[0];
        const char* op = kind == '#' ? " rg " : kind == '@' ? " k " : kind == '%' ? " g " : nullptr;
        if (op != nullptr) appearance += m_TextColor.substr(1) + op;
    }

    field.Name = FieldName;
    field.Dictionary = std::move(d);
    field.Tooltip = Tooltip;
    field.FieldType = FieldType;
    field.Appearance = std::move(appearance);
    field.Characteristics = std::move(characteristics);
}

void Marlpen::OnFieldEvent(std::int32_t OnEvent, const std::string& FieldName, const std::string& Action) {
    if (m_PDFa || Action.empty() || m_PageFieldCount == 0) return;
    const std::string script =
        "<< /S /JavaScript /JS " + std::to_string(WriteJavaScript(Action)) + " 0 R >> ";
    static constexpr const char* keys[] = {nullptr, " /D ", " /E ", " /X ", " /Fo ",
                                           " /Bl ", " /K ", " /V ", " /C ", " /F "};
    // A name reaches the field of that name and the fields below it ("address.city" for "address").
    const std::string below = FieldName + ".";
    for (int i = m_PageFieldCount; i >= 1; --i) {
        FieldRecord& field = m_PageFields[static_cast<std::size_t>(i)];
        if (field.Name != FieldName && !field.Name.starts_with(below)) continue;
        if (OnEvent == 0) {
            field.Action = " /A " + script;
        } else if (OnEvent >= 1 && OnEvent <= 9) {
            field.Triggers += keys[OnEvent] + script;
            if (OnEvent == 8) field.Calculated = true;
        }
    }
}

namespace {

// The colour operator of a colour in internal form: "#" RGB, "@" CMYK, "%" grey.
std::string ColourLine(const std::string& c, bool stroke) {
    const char* op = c[0] == '#'   ? (stroke ? " RG" : " rg")
                     : c[0] == '@' ? (stroke ? " K" : " k")
                                   : (stroke ? " G" : " g");
    return c.substr(1) + op + "\n";
}

// The box a field's content is laid out in: its own, or with width and height exchanged when it
// is turned by a quarter.
struct TurnedBox {
    float dx, dy;
};
template <class Look>
TurnedBox Turned(const Look& look) {
    return look.rotation == 90 || look.rotation == 270 ? TurnedBox{look.height, look.width}
                                                       : TurnedBox{look.width, look.height};
}

// The width of the border inside the box, 0 without one.
template <class Look>
float BorderInside(const Look& look) {
    return look.border.empty() ? 0 : look.borderWidth;
}

// The automatic size of one line of `advance` ems (at 1 point) in a turned box: the height less
// the border, no larger than the width less the border and 4 points allow, in whole points.
float AutomaticSize(float dx, float dy, float border, float advance) {
    float size = dy - 2 * border;
    if (advance > 0) size = std::min(size, (dx - 4 - 2 * border) / advance);
    return std::max(std::floor(size), 0.0f);
}

// The lines of the paragraphs wrapped at blanks to `room` points at `size`: a word is put on the
// line as long as the line, with it, is no wider than the room; a word wider than the room stands
// alone on its line.
template <class Advance>
std::vector<std::string> Wrapped(const std::vector<std::string>& paragraphs, const Advance& advance,
                                 float size, float room) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs) {
        std::string line;
        bool started = false;
        std::size_t from = 0;
        for (;;) {
            const std::size_t blank = paragraph.find(' ', from);
            const std::string word =
                paragraph.substr(from, blank == std::string::npos ? std::string::npos : blank - from);
            if (!started) {
                line = word;
                started = true;
            } else if (advance(line + " " + word) * size <= room) {
                line += " " + word;
            } else {
                lines.push_back(std::move(line));
                line = word;
            }
            if (blank == std::string::npos) break;
            from = blank + 1;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

std::string Marlpen::ButtonFrame(const FieldLook& look) const {
    // The content is laid out in the turned box: a quarter turn counter-clockwise takes its
    // bottom edge to the box's right side.
    const std::string W = FormatNumber(look.width), H = FormatNumber(look.height);
    std::string frame;
    if (look.rotation == 90)
        frame = "0 1 -1 0 " + W + " 0 cm\n";
    else if (look.rotation == 180)
        frame = "-1 0 0 -1 " + W + " " + H + " cm\n";
    else if (look.rotation == 270)
        frame = "0 -1 1 0 0 " + H + " cm\n";
    const auto [x, y] = Turned(look);
    const float borderWidth = look.borderWidth;
    const std::string &background = look.background, &border = look.border;
    const char borderStyle = look.borderStyle;
    const auto colour = ColourLine;
    const std::string X = FormatNumber(x), Y = FormatNumber(y);
    if (!background.empty()) frame += colour(background, false) + "0 0 " + X + " " + Y + " re f\n";
    if (!border.empty()) {
        const float half = borderWidth / 2;
        frame += colour(border, true) + FormatNumber(borderWidth) + " w\n";
        if (borderStyle == 'D') frame += "[1 1] 0 d\n";
        if (borderStyle == 'U')
            frame += "0 " + FormatNumber(half) + " m " + X + " " + FormatNumber(half) + " l S\n";
        else
            frame += FormatNumber(half) + " " + FormatNumber(half) + " " + FormatNumber(x - borderWidth) +
                     " " + FormatNumber(y - borderWidth) + " re S\n";
    }
    return frame;
}

std::string Marlpen::WritePushButtonAppearance(const FieldLook& look, const std::string& caption) {
    const auto [x, y] = Turned(look);
    std::string content = ButtonFrame(look);
    const FontRecord& font = m_Fonts[static_cast<std::size_t>(m_FontIndex)];
    if (!caption.empty()) {
        // The caption's advance at 1 point, centred on the box as one line of a text field.
        float advance = 0;
        for (const char c : caption)
            advance += static_cast<float>(font.Widths[static_cast<unsigned char>(c)]);
        advance /= 1000;
        const float captionSize =
            look.size > 0 ? look.size : AutomaticSize(x, y, BorderInside(look), advance);
        std::string textColour;
        if (!m_TextColor.empty() && (m_TextColor[0] == '#' || m_TextColor[0] == '@' || m_TextColor[0] == '%'))
            textColour = ColourLine(m_TextColor, false);
        content += "q BT\n" + textColour + "/" + m_NameTag + m_FontName + " " + FormatNumber(captionSize) +
                   " Tf\n" + FormatNumber((x - advance * captionSize) / 2) + " " +
                   FormatNumber(0.5f * y - 0.4f * captionSize) + " Td\n(" + EscapeText(caption) +
                   ") Tj\nET Q\n";
    }
    return WriteFieldForm(look, content);
}

std::string Marlpen::WriteFieldForm(const FieldLook& look, std::string& content) {
    const FontRecord& font = m_Fonts[static_cast<std::size_t>(m_FontIndex)];
    const int n = OpenObj(0);
    WriteLine("<< /Type /XObject /Subtype /Form /BBox [0 0 " + FormatNumber(look.width) + " " +
              FormatNumber(look.height) + "] /Resources << /Font << /" + m_NameTag + m_FontName + " " +
              std::to_string(font.Object) + " 0 R >> >>");
    WriteStream(content, 0, {}, 0, 0);
    CloseObj();
    return "/AP << /N " + std::to_string(n) + " 0 R >> ";
}

std::string Marlpen::WriteTextAppearance(const FieldLook& look, const std::vector<std::string>& given,
                                         int chosen, int align, TextLayout layout) {
    const auto [x, y] = Turned(look);
    const FontRecord& font = m_Fonts[static_cast<std::size_t>(m_FontIndex)];
    const auto advance = [&font](const std::string& text) {
        float a = 0;
        for (const char c : text) a += static_cast<float>(font.Widths[static_cast<unsigned char>(c)]);
        return a / 1000;
    };
    const float inset = BorderInside(look);
    float size = look.size;
    std::vector<std::string> lines;
    if (layout == TextLayout::wrapped) {
        // The largest size from 20 points down whose lines, wrapped to the width less the border
        // and 4 points and a size apart from 3 points below the top, leave a third of the size
        // below the last; the lines themselves are wrapped to the box's whole width.
        if (size <= 0) {
            for (size = 20; size > 1; --size) {
                const std::size_t n = Wrapped(given, advance, size, x - 2 * inset - 4).size();
                if (y - 3 - static_cast<float>(n) * size >= 0.33f * size) break;
            }
        }
        lines = Wrapped(given, advance, size, x);
    } else {
        lines = given;
        if (size <= 0) {
            float widest = 0;
            for (const std::string& line : lines) widest = std::max(widest, advance(line));
            size = AutomaticSize(x, y, inset, widest);
        }
    }
    std::string textColour;
    if (!m_TextColor.empty() && (m_TextColor[0] == '#' || m_TextColor[0] == '@' || m_TextColor[0] == '%'))
        textColour = ColourLine(m_TextColor, false);
    std::string content = ButtonFrame(look);
    // The variable text of a field is marked as such, and clipped to the inside of its border.
    content += "/Tx BMC\nq\n" + FormatNumber(inset) + " " + FormatNumber(inset) + " " +
               FormatNumber(std::max(x - 2 * inset, 0.0f)) + " " +
               FormatNumber(std::max(y - 2 * inset, 0.0f)) + " re W n\n";
    const float leading = layout == TextLayout::list ? 1.1f * size : size;
    const float firstBaseline = layout == TextLayout::list      ? y - 1 - size
                                : layout == TextLayout::wrapped ? y - 3 - size
                                                                : 0.5f * y - 0.4f * size;
    if (chosen >= 1 && static_cast<std::size_t>(chosen) <= lines.size()) {
        // The chosen item of a list, in white on black.
        const float baseline = firstBaseline - leading * static_cast<float>(chosen - 1);
        content += "0 g\n" + FormatNumber(inset) + " " + FormatNumber(baseline - 0.2f * size) + " " +
                   FormatNumber(std::max(x - 2 * inset, 0.0f)) + " " + FormatNumber(leading) + " re f\n";
    }
    content += "BT\n" + textColour + "/" + m_NameTag + m_FontName + " " + FormatNumber(size) + " Tf\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float wide = advance(lines[i]) * size;
        const float left = align == 2 ? x - inset - 2 - wide : align == 1 ? (x - wide) / 2 : inset + 2;
        const float baseline = firstBaseline - leading * static_cast<float>(i);
        const bool highlighted = static_cast<int>(i) + 1 == chosen;
        if (highlighted) content += "1 g\n";
        content += "1 0 0 1 " + FormatNumber(left) + " " + FormatNumber(baseline) + " Tm\n(" +
                   EscapeText(lines[i]) + ") Tj\n";
        if (highlighted) content += textColour.empty() ? "0 g\n" : textColour;
    }
    content += "ET\nQ\nEMC\n";
    return WriteFieldForm(look, content);
}

std::string Marlpen::WriteButtonAppearances(const FieldLook& look, const std::string& mark) {
    const auto [x, y] = Turned(look);
    const auto colour = ColourLine;
    const std::string frame = ButtonFrame(look);

    // The mark, centred as one line of a text field: at the field's font size, or with the
    // automatic size (0) as large as the box inside its border holds it.
    if (m_CheckMarkFont == 0) {
        m_CheckMarkFont = OpenObj(0);
        WriteLine("<< /Type /Font /Subtype /Type1 /BaseFont /ZapfDingbats >>");
        CloseObj();
        NoteUnembeddedFont("DrawField", "ZapfDingbats");
    }
    const auto code = static_cast<unsigned char>(mark.empty() ? '4' : mark[0]);
    const float advance = static_cast<float>(pdf::metrics::zapfDingbatsWidths[code]) / 1000;
    const float markSize = look.size > 0 ? look.size : AutomaticSize(x, y, BorderInside(look), advance);
    std::string textColour;
    if (!m_TextColor.empty() && (m_TextColor[0] == '#' || m_TextColor[0] == '@' || m_TextColor[0] == '%'))
        textColour = colour(m_TextColor, false);
    const std::string on = frame + "q BT\n" + textColour + "/ZaDb " + FormatNumber(markSize) + " Tf\n" +
                           FormatNumber((x - advance * markSize) / 2) + " " +
                           FormatNumber(0.5f * y - 0.4f * markSize) + " Td\n" + "(" +
                           EscapeText(std::string(1, static_cast<char>(code))) + ")" + " Tj\nET Q\n";
    const std::string W = FormatNumber(look.width), H = FormatNumber(look.height);
    const auto form = [&](std::string content, bool withMark) {
        const int n = OpenObj(0);
        std::string dictionary = "<< /Type /XObject /Subtype /Form /BBox [0 0 " + W + " " + H + "]";
        if (withMark)
            dictionary += " /Resources << /Font << /ZaDb " + std::to_string(m_CheckMarkFont) + " 0 R >> >>";
        WriteLine(dictionary);
        WriteStream(content, 0, {}, 0, 0);
        CloseObj();
        return n;
    };
    const int yes = form(on, true);
    const int off = form(frame, false);
    return "/AP << /N << /Yes " + std::to_string(yes) + " 0 R /Off " + std::to_string(off) + " 0 R >> >> ";
}

void Marlpen::WriteFields() {
    // The widgets take the numbers after the last object; the page object that EndPage reserves
    // next has the number after theirs.
    const int page = m_ObjectCount + m_PageFieldCount + 1;
    const std::string pageReference = " /P " + std::to_string(page) + " 0 R >>";
    for (int i = 1; i <= m_PageFieldCount; ++i) {
        const FieldRecord& field = m_PageFields[static_cast<std::size_t>(i)];
        const int g = OpenObj(0);
        // The texts a reader shows are text strings, so that each character reads back as given.
        const auto text = [this](const std::string& t) { return LiteralString(pdf::TextString(t)); };
        std::string t = " /DA " + LiteralString(field.Appearance) + " /T " + text(field.Name);
        if (!field.Tooltip.empty()) t += " /TU " + text(field.Tooltip);
        switch (field.FieldType) {
            case 0: {
                const std::string value = text(field.Value);
                t += " /MK <<" + field.Characteristics + ">> " + CR + " /V " + value + " /DV " + value + " ";
                break;
            }
            case 2:
            case 3: {
                t += " /MK <<" + field.Characteristics + ">> /Opt [ ";
                const std::vector<std::string> items = SplitText(field.Value, "|");
                for (const std::string& item : items) t += text(item);
                t += " ] ";
                // A chosen item past the last is no choice.
                if (field.Selected >= 1 && static_cast<std::size_t>(field.Selected) <= items.size()) {
                    const std::string chosen = text(items[static_cast<std::size_t>(field.Selected) - 1]);
                    t += " /DV " + chosen + " /V " + chosen;
                }
                break;
            }
            case 1:
            case 4:
            case 5:
                t += " /MK << /CA " + text(field.Caption) + " " + field.Characteristics + ">> ";
                break;
            default:
                break;
        }
        if (!field.Triggers.empty()) {
            t += " /AA << " + field.Triggers + " >> ";
            if (field.Calculated) m_CalcOrder += std::to_string(g) + " 0 R ";
        }
        t += field.Action;
        WriteLine(field.Dictionary + t + pageReference);
        CloseObj();
        m_FieldRefs += std::to_string(g) + " 0 R ";
        if (!m_InObject) m_PageAnnots += std::to_string(g) + " 0 R ";
    }
    m_PageFieldCount = 0;  // written: no later event reaches them
}
