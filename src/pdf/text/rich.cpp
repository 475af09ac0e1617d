// Rich text: a text with inline style tags set in a box. The text is broken into words, each word
// measured in the style in force where it stands (the tags open and close styles on a stack), the
// words wrapped into lines at the box's inner width, and each line drawn word by word through the
// text emitter, with a background rectangle behind each word whose style has a background colour.

#include "pdf/core/Marlpen.h"

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';

constexpr std::int32_t alignRight = 2, alignCentre = 4, justify = 0x40;
constexpr std::int32_t middle = 0x20, bottom = 0x10;

// The widest gap a line's bottom may stand below the box's inner bottom and still count as inside:
// a thousandth of a point, under the precision of the numbers written.
constexpr float fitTolerance = 0.001f;

// One word of a line, in the style it stands in.
struct RichRun {
    std::string RunText;         // the word, with one trailing blank when a blank followed it
    float RunWidth = 0;          // user units, the blank included
    TextTagRecord Style;         // the style in force where the word stands
    float BlankWidth = 0;        // width of the trailing blank, 0 when none
    bool BlankAfterTag = false;  // the trailing blank came right after a closing tag
};

struct RichLine {
    float UsedWidth = 0;    // user units: the first-line indentation, if any, and the runs
    int BlankCount = 0;     // runs that end with a blank
    float Ascent = 0;       // from the top of the line to its baseline, user units
    float LineDescent = 0;  // below the baseline, negative
    float Tallest = 0;      // the full height of the tallest run, which sets Ascent and LineDescent
    std::vector<RichRun> Runs;
    bool EndsParagraph = false;
    bool StartsParagraph = false;
};

}  // namespace

void Marlpen::SetTextTag(const std::string& TagName, const std::string& FontFamily, float FontSize,
                         std::int32_t FontStyle, std::int32_t Encoding, const std::string& FontColor,
                         const std::string& BackColor) {
    if (TagName.empty()) {
        m_TextTagCount = 0;
        return;
    }
    // The colours first: a colour that cannot be read defines or changes nothing.
    TextTagRecord tag;
    tag.FontColor = FontColor;
    tag.BackColor = BackColor;
    if (!FontColor.empty() && !TakeColor("SetTextTag", tag.FontColor, tag.FontPatternColor)) return;
    if (!BackColor.empty() && !TakeColor("SetTextTag", tag.BackColor, tag.BackPatternColor)) return;
    tag.TagName = TagName;
    tag.FontFamily = FontFamily;
    tag.FontSize = FontSize;
    tag.FontStyle = FontStyle;
    tag.Encoding = Encoding;

    int found = 0;
    for (int i = 1; i <= m_TextTagCount && found == 0; ++i)
        if (m_TextTags[static_cast<std::size_t>(i)].TagName == TagName) found = i;
    if (found == 0) {
        if (m_TextTagCount == 255) return;  // the table is full: a new name is ignored
        found = ++m_TextTagCount;
        if (m_TextTags.size() < 256) m_TextTags.resize(256);
    }
    TextTagRecord& entry = m_TextTags[static_cast<std::size_t>(found)];
    tag.FontIndex = entry.FontIndex;
    entry = std::move(tag);
}

void Marlpen::DrawTextRich(float x, float Y, float Width, float Height, const std::string& Text,
                           std::int32_t Align, std::int32_t Options) {
    if (!FontSelected("DrawTextRich")) return;
    const float u = m_UnitFactor;
    const float indentation = m_BoxIndentation / u;
    const InnerBox inner = TextBoxInside(x, Y, Width, Height);
    const float innerLeft = inner.left, innerWidth = inner.width, innerTop = inner.top;
    const float innerHeight = inner.height;
    if (Text.find_first_not_of(' ') == std::string::npos) return;

    // The base style: the font and colours in force at the call. Every word of it gets a
    // background in the fill colour, unless there is none.
    std::vector<TextTagRecord> styles(1);
    {
        TextTagRecord& base = styles[0];
        base.FontFamily = m_FontFamily;
        base.FontStyle = m_FontStyle;
        base.Encoding = m_FontEncoding;
        base.FontSize = m_FontSize;
        base.FontIndex = m_FontIndex;
        base.FontColor = m_TextColor;
        base.FontPatternColor = m_TextPatternColor;
        if (!m_NoFillColor) {
            base.BackColor = BackgroundColor();
            if (m_FillColorGiven) base.BackPatternColor = m_FillPatternColor;
        }
    }
    const TextTagRecord base = styles[0];

    std::string_view text = Text;
    const bool continued = !text.empty() && text[0] == '\0';
    if (continued) text.remove_prefix(1);

    std::vector<RichLine> lines(1);
    lines[0].UsedWidth = continued ? 0 : indentation;
    lines[0].StartsParagraph = !continued;

    auto measure = [this](std::string_view word, const TextTagRecord& style) {
        return MeasureText(word, style.FontIndex, style.FontSize);
    };
    // Stores a word as the next run of the current line, in the style on top of the stack.
    auto addRun = [&](std::string word, bool blank, bool afterTag) {
        const TextTagRecord& style = styles.back();
        RichLine& line = lines.back();
        RichRun run;
        if (blank) {
            word += ' ';
            ++line.BlankCount;
            run.BlankWidth = measure(" ", style);
            run.BlankAfterTag = afterTag;
        }
        run.RunWidth = measure(word, style);
        run.RunText = std::move(word);
        run.Style = style;
        line.UsedWidth += run.RunWidth;
        // The first line stands at the box's top without line spacing.
        const FontRecord& F = m_Fonts[static_cast<std::size_t>(style.FontIndex)];
        const float spacing = lines.size() >= 2 ? m_LineSpacing : 1;
        const float r = spacing * static_cast<float>(F.Height) * style.FontSize / 1000 / u;
        const float s = style.FontSize * static_cast<float>(F.Descent) / 1000 / u;
        if (line.Runs.empty() || r > line.Tallest) {
            line.Tallest = r;
            line.Ascent = r + s;
            line.LineDescent = s;
        }
        line.Runs.push_back(std::move(run));
    };
    auto newLine = [&](bool paragraph) {
        lines.emplace_back();
        lines.back().StartsParagraph = paragraph;
        lines.back().UsedWidth = paragraph ? indentation : 0;
    };

    // One pass over the text: characters gather into the pending word, blanks and line breaks
    // store it, tags store it and change the style. The pending word's width is its advances
    // summed as whole numbers and scaled as MeasureText scales them.
    std::string word;
    std::int32_t advances = 0;
    float w = 0;
    auto clearWord = [&] {
        word.clear();
        advances = 0;
        w = 0;
    };
    // The tag that "<" + name + ">" (or "</" + name + ">" when closing) at position at names: its
    // number, and the length of its text in len; 0 when none does.
    auto tagAt = [&](std::size_t at, bool closing, std::size_t& len) {
        const std::size_t from = at + (closing ? 2 : 1);
        for (int i = 1; i <= m_TextTagCount; ++i) {
            const std::string& name = m_TextTags[static_cast<std::size_t>(i)].TagName;
            if (text.size() > from + name.size() && text.compare(from, name.size(), name) == 0 &&
                text[from + name.size()] == '>') {
                len = from + name.size() + 1 - at;
                return i;
            }
        }
        return 0;
    };

    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        std::size_t len = 1;
        int open = 0, close = 0;
        if (c == '<' && m_TextTagCount > 0) {
            const bool closing = at + 1 < text.size() && text[at + 1] == '/';
            open = tagAt(at, false, len);
            if (open == 0 && closing) close = tagAt(at, true, len);
            if (open == 0 && close == 0) len = 1;
        }
        const TextTagRecord& top = styles.back();
        if (open != 0) {
            if (!word.empty()) addRun(word, false, false);
            clearWord();
            const TextTagRecord& tag = m_TextTags[static_cast<std::size_t>(open)];
            TextTagRecord style = top;
            if (!tag.FontFamily.empty()) {
                style.FontFamily = tag.FontFamily;
                style.Encoding = tag.Encoding;
            }
            if (tag.FontSize != 0) style.FontSize = tag.FontSize;
            if (tag.FontStyle != -1) style.FontStyle = top.FontStyle | tag.FontStyle;
            if (!tag.FontColor.empty()) {
                style.FontColor = tag.FontColor;
                style.FontPatternColor = tag.FontPatternColor;
            }
            if (!tag.BackColor.empty()) {
                style.BackColor = tag.BackColor;
                style.BackPatternColor = tag.BackPatternColor;
            }
            SetFont(style.FontFamily, style.FontSize, style.FontStyle, style.Encoding);
            style.FontIndex = m_FontIndex;
            style.FontSize = m_FontSize;
            styles.push_back(std::move(style));
        } else if (close != 0) {
            // A closing tag without an open one has nothing to close and is ignored.
            if (styles.size() > 1) {
                const bool blank = at + len < text.size() && text[at + len] == ' ';
                addRun(word, blank, true);  // even an empty word: the tag's style was used
                clearWord();
                styles.pop_back();
            }
        } else if (c == ' ' || c == CR) {
            if (!word.empty()) addRun(word, c == ' ', false);
            clearWord();
            if (c == CR) {
                if (at + 1 < text.size() && text[at + 1] == LF) len = 2;
                lines.back().EndsParagraph = true;
                newLine(true);
            }
        } else {
            word += c;
            advances +=
                m_Fonts[static_cast<std::size_t>(top.FontIndex)].Widths[static_cast<unsigned char>(c)];
            w = ScaleWidth(static_cast<float>(advances), 0, word.size(), top.FontSize);
        }
        at += len;

        // Wrap when the pending word no longer fits behind the line: the line gives up its
        // trailing blank, and the word goes on to a new line. A line that is still empty and
        // starts at the left edge takes the word whatever its width.
        RichLine& line = lines.back();
        if (w + line.UsedWidth > innerWidth && !(line.Runs.empty() && line.UsedWidth == 0)) {
            if (!line.Runs.empty() && line.Runs.back().BlankWidth > 0) {
                RichRun& last = line.Runs.back();
                line.UsedWidth -= last.BlankWidth;
                last.RunWidth -= last.BlankWidth;
                last.RunText.pop_back();
                last.BlankWidth = 0;
                last.BlankAfterTag = false;
                --line.BlankCount;
            }
            newLine(false);
        }
    }
    // The end of the text ends the last line and its paragraph, a trailing blank or not.
    if (!word.empty()) addRun(word, false, false);
    lines.back().EndsParagraph = true;

    // Each line takes from its top to its baseline and from there to its bottom.
    float total = 0;
    for (const RichLine& line : lines) total += line.Ascent - line.LineDescent;
    if (Height == 0) Height = (m_BoxPaddingBottom + m_BoxPaddingTop) / u + total;

    if (Options != 1) DrawRect(x, Y, Width, Height, Options, m_BoxBorder, m_BoxRay);
    SetFont(base.FontFamily, base.FontSize, base.FontStyle, base.Encoding);
    m_TextColor = base.FontColor;
    m_TextPatternColor = base.FontPatternColor;

    float g = 0;
    if (Align & middle)
        g = (innerHeight - total) / 2;
    else if (Align & bottom)
        g = innerHeight - total;
    m_CurrentY = (g + innerTop) * u;
    const float limit = (innerHeight + innerTop) * u + fitTolerance;

    for (const RichLine& line : lines) {
        m_CurrentY += line.Ascent * u;
        if (m_CurrentY - line.LineDescent * u > limit) break;  // its bottom is outside the box
        float free = innerWidth - line.UsedWidth;
        float start = innerLeft;
        float extraPerBlank = 0;
        if (Align & alignRight) {
            start += free;
        } else if (Align & alignCentre) {
            start += free / 2;
        } else if (Align & justify) {
            if (line.EndsParagraph) free = 0;
            if (line.BlankCount != 0) extraPerBlank = free / static_cast<float>(line.BlankCount);
        }
        if (line.StartsParagraph) start += indentation;
        m_CurrentX = start * u;

        for (const RichRun& run : line.Runs) {
            const TextTagRecord& style = run.Style;
            SetFont(style.FontFamily, style.FontSize, style.FontStyle, style.Encoding);
            const float extra = run.BlankWidth > 0 ? extraPerBlank : 0;
            if (!style.BackColor.empty()) {
                // The content's fill colour is the member's everywhere else: a background of
                // another colour is painted in its own and the member's written back at once, so
                // that the word, written in its colour only where that differs from the member's,
                // never stands in the background's colour.
                const bool own =
                    style.BackColor != m_FillColor || style.BackPatternColor != m_FillPatternColor;
                if (own) FillColorOp(style.BackColor, style.BackPatternColor);
                const float y0 = GetY();
                const float h = GetTextHeight();
                // A blank that follows a closing tag lies outside the background, with its share of
                // a justified line's extra space.
                const float back = run.BlankAfterTag ? run.RunWidth - run.BlankWidth : run.RunWidth + extra;
                AddContentLine(FormatNumber(m_CurrentX) + " " + FormatCoord(y0 + h / 4) + " " +
                               FormatCoord(back) + " " + FormatCoord(-h) + " re");
                PaintOperator(5);
                if (own) {
                    const bool noFill = m_NoFillColor;
                    FillColorOp(m_FillColor, m_FillPatternColor);
                    m_NoFillColor = noFill;
                }
            }
            m_TextColor = style.FontColor;
            m_TextPatternColor = style.FontPatternColor;
            EmitText(m_CurrentX / u, m_CurrentY / u, 0, run.RunText, 0, 1, false);
            m_CurrentX += extra * u;
        }
        m_CurrentY -= line.LineDescent * u;
    }

    if (Options != 1)
        SetXY(x, Y + Height);
    else
        SetXY(x, m_CurrentY / u);
    SetFont(base.FontFamily, base.FontSize, base.FontStyle, base.Encoding);
    m_TextColor = base.FontColor;
    m_TextPatternColor = base.FontPatternColor;
}
