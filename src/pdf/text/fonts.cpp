// Font selection and font objects. A document keeps one table of the fonts it uses; SetFont turns
// a family, a style and a charset into a lookup name, finds or makes the font's record, and makes
// it the current font. A record is made at the first use of a font, and its font object goes to
// the file at that moment; later uses only select it. The table also measures text.

#include <cstring>

#include "pdf/core/Marlpen.h"
#include "pdf/core/pdf_name.h"
#include "platform/cp1252.h"

namespace {

constexpr char CR = '\r';

// The families SetFont knows, by their upper-case name without blanks.
struct Family {
    std::string_view upper;
    std::string_view resolved;
};
constexpr Family families[] = {
    {"TIMES", "TimesNewRoman"}, {"TIMESNEWROMAN", "TimesNewRoman"},
    {"COURIER", "CourierNew"},  {"COURIERNEW", "CourierNew"},
    {"HELVETICA", "Arial"},     {"ARIAL", "Arial"},
    {"SYMBOL", "Symbol"},       {"ZAPFDINGBATS", "ZapfDingbats"},
};

}  // namespace

void Marlpen::SetFont(const std::string& FontFamily, float Size, std::int32_t Style, std::int32_t Encoding) {
    m_FontFamily = FontFamily;
    m_FontStyle = Style;
    m_FontEncoding = Encoding;
    if (Size != 0) m_FontSize = Size;
    if (m_FontSize == 0) m_FontSize = 10;
    if (m_FontChosenIndex != 0 && Style == m_FontChosenStyle && Encoding == m_FontChosenEncoding &&
        FontFamily == m_FontChosenFamily) {
        // The lookup below would find the same entry again.
        m_FontIndex = m_FontChosenIndex;
        m_FontName = m_Fonts[static_cast<std::size_t>(m_FontIndex)].Name;
        return;
    }
    const auto chosen = [&](int index) {
        m_FontIndex = index;
        m_FontName = m_Fonts[static_cast<std::size_t>(index)].Name;
        m_FontChosenFamily = FontFamily;
        m_FontChosenStyle = Style;
        m_FontChosenEncoding = Encoding;
        m_FontChosenIndex = index;
    };

    std::string family;
    for (char c : FontFamily)
        if (c != ' ') family += c;
    const std::string upperFamily = platform::cp1252::upper(family);
    std::string resolved = family;
    for (const Family& f : families) {
        if (upperFamily == f.upper) {
            resolved = f.resolved;
            break;
        }
    }
    const bool symbolic = resolved == "Symbol" || resolved == "ZapfDingbats";

    // The three families with styles take the style word into the lookup name.
    std::string lookup = resolved;
    if (resolved == "CourierNew" || resolved == "TimesNewRoman" || resolved == "Arial") {
        std::string word;
        if (Style & 1) word += "Bold";
        if (Style & 2) word += "Italic";
        if (!word.empty()) lookup += "," + word;
    }
    const std::string key = platform::cp1252::upper(lookup);

    for (int i = 1; i <= m_FontCount; ++i) {
        const FontRecord& r = m_Fonts[static_cast<std::size_t>(i)];
        if (r.Key == key && r.Encoding == Encoding) {
            chosen(i);
            return;
        }
    }

    // A new font needs the document open, for its object; without one nothing is added, so that no
    // content can ever name a font without an object.
    if (!DocumentOpen("SetFont")) return;

    // An added font is embedded with the Western code page only: another charset of it is drawn in
    // a standard font of that charset instead, and the caller is told.
    for (int i = 1; i <= m_FontCount; ++i) {
        const FontRecord& r = m_Fonts[static_cast<std::size_t>(i)];
        if (r.TrueType && r.Key == key) {
            StoreError("SetFont", FontFamily, 5,
                       "Invalid procedure call or argument: embedded fonts are Western only (charset 0)");
            break;
        }
    }

    // The resource name: the lookup name and, for a charset other than 0, "-" and the charset,
    // whatever the family (Symbol-238 next to Symbol, Verdana-161 next to Verdana). It must differ
    // from every name already registered: a family spelt like another font's name (a family called
    // "Symbol-238") takes a number behind it.
    std::string full = lookup;
    if (Encoding != 0) full += "-" + std::to_string(Encoding);
    const std::string name = FontResourceName(full);

    ++m_FontCount;
    GrowTable(m_Fonts, m_FontCount);
    FontRecord& r = m_Fonts[static_cast<std::size_t>(m_FontCount)];
    r = FontRecord{};
    r.Encoding = Encoding;
    if (!symbolic && Encoding != 0) r.Differences = DifferencesText(Encoding);
    if (resolved == "TimesNewRoman")
        LoadTimesWidths(Style);
    else if (resolved == "CourierNew")
        LoadCourierWidths(Style);
    else if (resolved == "Symbol")
        LoadSymbolWidths();
    else if (resolved == "ZapfDingbats")
        LoadZapfDingbatsWidths();
    else
        LoadArialWidths(Style);  // Arial, and every family without metrics of its own
    // The loader's key is its base font; an unknown family is found again under its own name.
    r.Key = key;
    r.Name = name;
    WriteFontObject(name, {}, 0, "");
    CheckOutput("SetFont");

    chosen(m_FontCount);
}

std::string Marlpen::FontResourceName(const std::string& full) const {
    auto registered = [this](const std::string& n) {
        for (int i = 1; i <= m_FontCount; ++i)
            if (m_Fonts[static_cast<std::size_t>(i)].Name == n) return true;
        return false;
    };
    std::string name = pdf::NameText(full);
    for (int k = m_FontCount + 1; registered(name); ++k) name = pdf::NameText(full) + "_" + std::to_string(k);
    return name;
}

int Marlpen::WriteFontObject(const std::string& name, std::string fontFile, int length1,
                             const std::string& descriptor) {
    FontRecord& r = m_Fonts[static_cast<std::size_t>(m_FontCount)];
    const int n = OpenObj(0);
    r.Object = n;
    m_FontResources += "/" + m_NameTag + name + " " + std::to_string(n) + " 0 R ";
    // A TrueType font's own name may hold any byte: it is written as a PDF name.
    const std::string baseFont = pdf::NameText(r.BaseFont);
    WriteLine("<< /Type /Font /Subtype /" + std::string(r.TrueType ? "TrueType" : "Type1") + " /Name /" +
              m_NameTag + name + " /BaseFont /" + baseFont + " /FirstChar 32 /LastChar 255");
    // Symbol and ZapfDingbats keep their built-in encodings.
    const std::string base = platform::cp1252::upper(r.BaseFont);
    if (base != "SYMBOL" && base != "ZAPFDINGBATS") {
        WriteLine("/Encoding << /Type /Encoding /BaseEncoding /WinAnsiEncoding " +
                  (r.Differences.empty() ? std::string() : "/Differences " + r.Differences) + " >>");
    }
    // The widths of codes 32 to 255, sixteen to a row: the readers place each glyph by them, so
    // that text stands where the font's record measured it. A standard font gets them too: the
    // readers' own metrics of the font they draw for it differ from the record's (the Greek and
    // Cyrillic letters of a substitute, some signs of Arial and Times), and it has no descriptor.
    std::string widths =
        r.TrueType ? "/FontDescriptor " + std::to_string(n + 1) + " 0 R" + CR : std::string();
    widths += "/Widths [";
    for (int c = 32; c <= 255; ++c) {
        widths += std::to_string(r.Widths[static_cast<std::size_t>(c)]) + " ";
        if ((c + 1) % 16 == 0) widths += CR;
    }
    widths += "]";
    widths += CR;
    widths += ">>";
    WriteLine(widths);
    CloseObj();
    if (!r.TrueType) {
        NoteUnembeddedFont("SetFont", r.BaseFont);
        return n;
    }
    const int d = OpenObj(0);
    WriteLine("<< /Type /FontDescriptor /FontName /" + baseFont + " " + descriptor + " ");
    if (length1 == 0) {
        WriteLine(" >>");
        CloseObj();
        return n;
    }
    WriteLine("/FontFile2 " + std::to_string(d + 1) + " 0 R >>");
    CloseObj();
    OpenObj(0);
    WriteLine("<<");
    WriteStream(fontFile, 0, "", length1, 2);
    CloseObj();
    return n;
}

void Marlpen::NoteUnembeddedFont(std::string_view method, const std::string& baseFont) {
    if (m_UnembeddedFont.empty()) m_UnembeddedFont = baseFont;
    if (m_PDFa) StoreUnembeddedFont(method);
}

void Marlpen::StoreUnembeddedFont(std::string_view method) {
    StoreError(method, m_UnembeddedFont, 5,
               "Invalid procedure call or argument: PDF/A wants every font embedded, and this standard font "
               "cannot be; the document declares no PDF/A conformance");
}

// ---- Measures

float Marlpen::MeasureWidths(std::string_view text, int index, float size) const {
    if (index < 1 || index > m_FontCount) return 0;
    const FontRecord& r = m_Fonts[static_cast<std::size_t>(index)];
    float sum = 0;
    int blanks = 0;
    if (text.size() <= 512) {
        // The widths summed as whole numbers: 512 widths of 16 bits stay within the 24 bits a
        // single holds exactly, so the sum is the one the single precision loop below makes.
        std::int32_t whole = 0;
        if (m_WordSpacing == 0) {
            // Without word spacing the blanks add nothing (blanks times a zero of either sign is
            // that zero, whatever their count), so they are not counted. Four bytes a step into
            // sums of their own, and the last up to three one by one: texts are short, and a loop
            // of one byte a step would be turned into vector code that only long texts repay.
            const auto* b = reinterpret_cast<const unsigned char*>(text.data());
            const auto* const end = b + text.size();
            std::int32_t w1 = 0, w2 = 0, w3 = 0;
            for (; end - b >= 4; b += 4) {
                whole += r.Widths[b[0]];
                w1 += r.Widths[b[1]];
                w2 += r.Widths[b[2]];
                w3 += r.Widths[b[3]];
            }
            switch (end - b) {
                case 3:
                    w2 += r.Widths[b[2]];
                    [[fallthrough]];
                case 2:
                    w1 += r.Widths[b[1]];
                    [[fallthrough]];
                case 1:
                    whole += r.Widths[b[0]];
                    break;
                default:
                    break;
            }
            whole += w1 + w2 + w3;
        } else {
            for (char c : text) {
                const auto b = static_cast<unsigned char>(c);
                whole += r.Widths[b];
                blanks += b == ' ';
            }
        }
        sum = static_cast<float>(whole);
        auto bitsOf = [](float f) {
            std::uint32_t b;
            std::memcpy(&b, &f, sizeof b);
            return b;
        };
        const std::array<std::uint32_t, 5> state = {bitsOf(size), bitsOf(m_WordSpacing),
                                                    bitsOf(m_CharSpacing), bitsOf(m_HorizontalScaling),
                                                    bitsOf(m_UnitFactor)};
        const auto length = static_cast<std::uint32_t>(text.size());
        if (m_MeasureCache.empty()) m_MeasureCache.resize(std::size_t{1} << measureCacheBits);
        const std::uint32_t key =
            static_cast<std::uint32_t>(whole) ^ (static_cast<std::uint32_t>(blanks) << 20) ^ (length << 24);
        MeasuredWidth& slot = m_MeasureCache[(key * 2654435761u) >> (32 - measureCacheBits)];
        auto sameState = [&state](const std::array<std::uint32_t, 5>& kept) {
            return kept[0] == state[0] && kept[1] == state[1] && kept[2] == state[2] && kept[3] == state[3] &&
                   kept[4] == state[4];
        };
        if (slot.used && slot.whole == whole && slot.blanks == blanks && slot.length == length &&
            sameState(slot.state))
            return slot.width;
        slot = {true, whole, blanks, length, state, ScaleWidth(sum, blanks, text.size(), size)};
        return slot.width;
    } else {
        for (char c : text) {
            const auto b = static_cast<unsigned char>(c);
            sum += r.Widths[b];
            if (b == ' ') ++blanks;
        }
    }
    return ScaleWidth(sum, blanks, text.size(), size);
}

bool Marlpen::StoreTooLong(std::string_view method) {
    StoreError(method, "", 6, "Overflow");
    return true;
}

bool Marlpen::StoreNoFont(std::string_view method) {
    StoreError(method, "", 9, "Subscript out of range");
    return false;
}

float Marlpen::GetTextWidth(const std::string& Phrase) {
    if (TextTooLong(Phrase, "GetTextWidth")) return 0;
    return MeasureText(Phrase, m_FontIndex, m_FontSize);
}

float Marlpen::GetTextHeight() const {
    if (m_FontIndex < 1 || m_FontIndex > m_FontCount) return 0;
    return m_Fonts[static_cast<std::size_t>(m_FontIndex)].Height * m_FontSize / 1000 / m_UnitFactor;
}
