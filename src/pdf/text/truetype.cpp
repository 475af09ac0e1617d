// TrueType fonts. AddFont reads a font file through the platform layer, takes from its tables what
// the font dictionary and the font descriptor need (the scale of its units, its heights, weight,
// slant and pitch, the widths of the 256 codes of the Western code page through its character map,
// the box of those glyphs and its full name), adds it to the font table under an alias, and writes
// its objects at once with the whole file embedded as its font program.
//
// The character map is the font's first Windows one of format 4 (segments), 6 (one trimmed range)
// or 12 (groups of 32-bit codes); without one, the first of the Unicode platform (encodings 0 to 4)
// in those formats; without either, the Macintosh Roman one (platform 1, encoding 0) of format 0
// (a byte table), 4 or 6. A Unicode map gives each code the glyph of the character it stands for
// in the code page; a Macintosh map the glyph of that character's Macintosh Roman byte. A symbol
// map (Windows encoding 0, as Wingdings and Marlett have) is not Unicode: the reader takes the
// code itself, so the code c has the glyph of U+F000 + c, where symbol fonts place their
// characters, or of c, where the map holds the codes directly.
//
// Every number comes through the bounds-checked reader: a font whose tables cannot be read whole
// (an offset or a glyph outside the file, a table missing, no units per em, a value too large for
// the PDF's integers) is refused as a whole, and nothing of it is added or written.

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "pdf/core/Marlpen.h"
#include "pdf/core/byte_reader.h"
#include "platform/cp1252.h"

namespace {

// The largest Unicode value a code page's byte can stand for (U+2122, the trade mark sign): a
// Unicode character map is read up to it.
constexpr int lastUnicode = 8482;
// Where a symbol map places its codes: from U+F000 on, the last at U+F0FF; it is read up to there.
constexpr int symbolBase = 0xF000, lastSymbol = symbolBase + 255;

// The characters 128 to 255 of the Macintosh Roman character set.
constexpr char16_t macRomanSet[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
};

// The Macintosh Roman byte of a Unicode character, -1 for a character the set has not.
int MacRomanByte(int unicode) {
    if (unicode >= 0 && unicode < 128) return unicode;
    for (int b = 0; b < 128; ++b)
        if (macRomanSet[b] == unicode) return 128 + b;
    return -1;
}

// What a font is refused for: an error number and its description.
struct Refusal {
    int number = 0;
    std::string description;
};

// The values of a font file that its record and descriptor need, in thousandths of an em.
struct FontMetrics {
    std::string baseName;  // the full name without blanks
    std::array<std::int16_t, 256> widths{};
    std::int16_t ascent = 0, descent = 0;
    std::int16_t avgWidth = 0, maxWidth = 0, missingWidth = 0;
    std::int16_t box[4] = {0, 0, 0, 0};  // xMin, yMin, xMax, yMax
    int weight = 0;
    double italicAngle = 0;  // degrees, two decimals
    bool fixedPitch = false;
    bool symbolic = false;
};

// Reads the tables of a TrueType file. Each read goes through the reader, whose first failure stays
// recorded; the reading stops at the first step after which a failure shows.
class FontFileReader {
public:
    explicit FontFileReader(std::string_view file) : r_(file) {}

    bool Read(FontMetrics& m, Refusal& why) {
        // A collection opens with its own header and a list of fonts instead of the tables.
        if (r_.Has(0, 4) && r_.Bytes(0, 4) == "ttcf") {
            why = {5, "Invalid procedure call or argument: font collections (.ttc) are not supported"};
            return false;
        }
        if (!Directory(why) || !Scale(why) || !Metrics(m, why) || !CharacterMap(m, why) || !Widths(m, why) ||
            !Name(m, why))
            return false;
        return true;
    }

private:
    bool Failed(Refusal& why) {
        if (!r_.Failed()) return false;
        why = {r_.Error(), std::string(pdf::ByteReader::Description(r_.Error()))};
        return true;
    }
    // A value in font units scaled to thousandths of an em, rounded half to even; false (the
    // overflow) when a 16-bit integer cannot hold it.
    bool Scaled(float value, std::int16_t& out, Refusal& why) const {
        const float v = std::nearbyint(value * s_);
        if (!(v >= -32768 && v <= 32767)) {
            why = {6, "Overflow"};
            return false;
        }
        out = static_cast<std::int16_t>(v);
        return true;
    }
    std::int32_t U16(std::int64_t at) { return r_.ReadBigEndian(at, 2, true); }
    std::int32_t S16(std::int64_t at) { return r_.ReadBigEndian(at, 2, false); }

    // The offsets of the tables the font is read from; a later entry of a tag replaces an earlier.
    // Every table must lie whole in the file, which is embedded as it is.
    bool Directory(Refusal& why) {
        const int count = U16(4);
        for (int i = 0; i < count && !r_.Failed(); ++i) {
            const std::int64_t entry = 12 + 16 * static_cast<std::int64_t>(i);
            std::string_view tag = r_.Bytes(entry, 4);
            while (!tag.empty() && tag.front() == ' ') tag.remove_prefix(1);
            while (!tag.empty() && tag.back() == ' ') tag.remove_suffix(1);
            const std::int64_t offset = r_.ReadBigEndian(entry + 8, 4, true);
            const std::int64_t length = r_.ReadBigEndian(entry + 12, 4, true);
            if (r_.Failed()) break;
            if (!r_.Has(offset, length)) {
                why = {9, "Subscript out of range: a table runs past the end of the font file"};
                return false;
            }
            for (Table& t : tables_)
                if (tag == t.tag) t.offset = offset;
        }
        if (Failed(why)) return false;
        for (const Table& t : tables_) {
            if (t.offset < 0) {
                why = {9, "Subscript out of range: the font has no " + std::string(t.tag) + " table"};
                return false;
            }
        }
        return true;
    }
    std::int64_t At(std::string_view tag) const {
        for (const Table& t : tables_)
            if (t.tag == tag) return t.offset;
        return 0;
    }

    bool Scale(Refusal& why) {
        const int unitsPerEm = U16(At("head") + 18);
        if (Failed(why)) return false;
        if (unitsPerEm == 0) {
            why = {11, "Division by zero: the font has no units per em"};
            return false;
        }
        s_ = 1000.0f / static_cast<float>(unitsPerEm);
        longLoca_ = S16(At("head") + 50) != 0;
        numberOfHMetrics_ = U16(At("hhea") + 34);
        if (Failed(why)) return false;
        if (numberOfHMetrics_ == 0) {
            why = {9, "Subscript out of range: the font has no horizontal metrics"};
            return false;
        }
        return true;
    }

    bool Metrics(FontMetrics& m, Refusal& why) {
        const std::int64_t os2 = At("OS/2"), post = At("post");
        const int avgWidth = S16(os2 + 2);
        m.weight = U16(os2 + 4);
        const int winAscent = U16(os2 + 74);
        const int winDescent = U16(os2 + 76);
        const int maxWidth = U16(At("hhea") + 10);
        const int missingWidth = U16(At("hmtx"));
        // A 16.16 fixed-point number.
        const std::int32_t angle = r_.ReadBigEndian(post + 4, 4, false);
        m.fixedPitch = r_.Bytes(post + 12, 4) != std::string_view("\0\0\0\0", 4);
        if (Failed(why)) return false;
        m.italicAngle = std::nearbyint(angle / 65536.0 * 100) / 100;
        return Scaled(static_cast<float>(avgWidth), m.avgWidth, why) &&
               Scaled(static_cast<float>(winAscent), m.ascent, why) &&
               Scaled(-static_cast<float>(winDescent), m.descent, why) &&
               Scaled(static_cast<float>(maxWidth), m.maxWidth, why) &&
               Scaled(static_cast<float>(missingWidth), m.missingWidth, why);
    }

    // The glyph of each value up to the last the map is read to, from the first subtable of the
    // first kind the font has: Windows (format 4, 6 or 12), Unicode (the same formats), Macintosh
    // Roman (format 0, 4 or 6); a font without one maps everything to glyph 0.
    bool CharacterMap(FontMetrics& m, Refusal& why) {
        const std::int64_t cmap = At("cmap");
        const int records = U16(cmap + 2);
        enum class Kind { windows, unicode, macintosh };
        for (const Kind kind : {Kind::windows, Kind::unicode, Kind::macintosh}) {
            for (int j = 0; j < records && !r_.Failed(); ++j) {
                const std::int64_t record = cmap + 4 + 8 * static_cast<std::int64_t>(j);
                const int platform = U16(record), encoding = U16(record + 2);
                const bool wanted = kind == Kind::windows   ? platform == 3
                                    : kind == Kind::unicode ? platform == 0 && encoding <= 4
                                                            : platform == 1 && encoding == 0;
                if (!wanted) continue;
                // A Windows record tells whether the font is a symbol font, also one whose map is
                // in a format not read; a map of another platform is not a symbol map.
                if (kind == Kind::windows) m.symbolic = encoding == 0;
                const std::int64_t subtable = cmap + r_.ReadBigEndian(record + 4, 4, true);
                if (r_.Failed()) break;
                const int format = U16(subtable);
                const bool known = kind == Kind::macintosh ? format == 0 || format == 4 || format == 6
                                                           : format == 4 || format == 6 || format == 12;
                if (!known) continue;
                if (kind != Kind::windows) m.symbolic = false;
                macintosh_ = kind == Kind::macintosh;
                last_ = m.symbolic ? lastSymbol : macintosh_ ? 255 : lastUnicode;
                glyphs_.assign(static_cast<std::size_t>(last_) + 1, 0);
                if (format == 0) Format0(subtable);
                if (format == 4) Format4(subtable);
                if (format == 6) Format6(subtable);
                if (format == 12) Format12(subtable);
                return !Failed(why);
            }
        }
        return !Failed(why);
    }
    // The glyph of a value of the map, 0 for one it does not map.
    int Glyph(int value) const {
        return value < static_cast<int>(glyphs_.size()) ? glyphs_[static_cast<std::size_t>(value)] : 0;
    }
    // The groups of consecutive codes, each with the glyph of its first code. The groups come in
    // the order of their codes, so a code is settled by the first group that reaches it, and the
    // walk is linear in the groups and the codes, whatever the groups claim.
    void Format12(std::int64_t subtable) {
        const std::int64_t groups = r_.ReadBigEndian(subtable + 12, 4, true);
        std::int64_t next = 0;  // the lowest code no group has settled
        for (std::int64_t i = 0; i < groups && next <= last_ && !r_.Failed(); ++i) {
            const std::int64_t group = subtable + 16 + 12 * i;
            const std::int64_t start = r_.ReadBigEndian(group, 4, true);
            const std::int64_t end = r_.ReadBigEndian(group + 4, 4, true);
            const std::int64_t glyph = r_.ReadBigEndian(group + 8, 4, true);
            if (r_.Failed()) break;
            for (std::int64_t c = std::max(start, next); c <= std::min<std::int64_t>(end, last_); ++c) {
                // A glyph number past 16 bits names no glyph of a TrueType font.
                const std::int64_t g = glyph + (c - start);
                glyphs_[static_cast<std::size_t>(c)] = g <= 0xFFFF ? static_cast<int>(g) : 0;
            }
            next = std::max(next, end + 1);
        }
    }
    // A glyph for each of the 256 byte codes.
    void Format0(std::int64_t subtable) {
        const std::string_view glyphs = r_.Bytes(subtable + 6, 256);
        if (r_.Failed()) return;
        for (std::size_t c = 0; c < glyphs.size(); ++c) glyphs_[c] = static_cast<unsigned char>(glyphs[c]);
    }
    // The codes from the first one on, each with its glyph.
    void Format6(std::int64_t subtable) {
        const int first = U16(subtable + 6);
        const int count = U16(subtable + 8);
        const std::int64_t glyphs = subtable + 10;
        for (int c = first; c < first + count && c <= last_ && !r_.Failed(); ++c)
            glyphs_[static_cast<std::size_t>(c)] = U16(glyphs + 2 * static_cast<std::int64_t>(c - first));
    }
    // The standard's mapping: a value belongs to the first segment whose end is at or above it, and
    // is mapped when it is also at or above that segment's start. Each value is settled by one
    // segment only, so the walk is linear in the segments and the values, whatever the order.
    void Format4(std::int64_t subtable) {
        const int segCount = U16(subtable + 6) / 2;
        const std::int64_t ends = subtable + 14;
        const std::int64_t starts = ends + 2 * static_cast<std::int64_t>(segCount) + 2;
        const std::int64_t deltas = starts + 2 * static_cast<std::int64_t>(segCount);
        const std::int64_t rangeOffsets = deltas + 2 * static_cast<std::int64_t>(segCount);
        int next = 0;  // the lowest value no segment has settled
        for (int i = 0; i < segCount && next <= last_ && !r_.Failed(); ++i) {
            const int end = U16(ends + 2 * i);
            const int start = U16(starts + 2 * i);
            const int delta = U16(deltas + 2 * i);
            const std::int64_t rangeAt = rangeOffsets + 2 * i;
            const int rangeOffset = U16(rangeAt);
            for (int c = std::max(start, next); c <= std::min(end, last_) && !r_.Failed(); ++c) {
                int g = 0;
                if (rangeOffset == 0) {
                    g = (c + delta) & 0xFFFF;
                } else {
                    g = U16(rangeAt + rangeOffset + 2 * static_cast<std::int64_t>(c - start));
                    if (g != 0) g = (g + delta) & 0xFFFF;
                }
                glyphs_[static_cast<std::size_t>(c)] = g;
            }
            if (end + 1 > next) next = end + 1;
        }
    }

    // The widths of the Western code page's bytes, and the box of their glyphs.
    bool Widths(FontMetrics& m, Refusal& why) {
        const auto& codes = pdf::metrics::CodePageUnicode(1252);
        const std::int64_t hmtx = At("hmtx"), loca = At("loca"), glyf = At("glyf");
        int box[4] = {0, 0, 0, 0};
        for (std::size_t c = 0; c < 256; ++c) {
            int g = 0;
            if (m.symbolic) {
                // The code itself: where symbol fonts place it, else as the map holds it.
                g = Glyph(symbolBase + static_cast<int>(c));
                if (g == 0) g = Glyph(static_cast<int>(c));
            } else if (codes[c] < 0) {
                m.widths[c] = m.missingWidth;
                continue;
            } else if (macintosh_) {
                // The character's Macintosh Roman byte; one the set has not is glyph 0.
                const int b = MacRomanByte(codes[c]);
                g = b < 0 ? 0 : Glyph(b);
            } else {
                g = Glyph(codes[c]);
            }
            // Glyphs past the last full metric share its advance.
            const int metric = std::min(g, numberOfHMetrics_ - 1);
            const int advance = U16(hmtx + 4 * static_cast<std::int64_t>(metric));
            std::int64_t from = 0, to = 0;
            if (longLoca_) {
                from = r_.ReadBigEndian(loca + 4 * static_cast<std::int64_t>(g), 4, true);
                to = r_.ReadBigEndian(loca + 4 * static_cast<std::int64_t>(g) + 4, 4, true);
            } else {
                from = 2 * static_cast<std::int64_t>(U16(loca + 2 * static_cast<std::int64_t>(g)));
                to = 2 * static_cast<std::int64_t>(U16(loca + 2 * static_cast<std::int64_t>(g) + 2));
            }
            // A glyph without an outline (a blank) has no header; a composite one (fewer than no
            // contours) leaves the box as it is.
            if (to != from && S16(glyf + from) >= 0) {
                box[0] = std::min(box[0], S16(glyf + from + 2));
                box[1] = std::min(box[1], S16(glyf + from + 4));
                box[2] = std::max(box[2], S16(glyf + from + 6));
                box[3] = std::max(box[3], S16(glyf + from + 8));
            }
            if (Failed(why) || !Scaled(static_cast<float>(advance), m.widths[c], why)) return false;
        }
        for (int i = 0; i < 4; ++i)
            if (!Scaled(static_cast<float>(box[i]), m.box[i], why)) return false;
        return true;
    }

    // How the text of a name record is written: UTF-16 big-endian, the Macintosh Roman or the
    // Latin-1 character set, or an encoding this reader does not know, whose text is taken only
    // when it is plain ASCII.
    enum class Coding { utf16, macRoman, latin1, asciiOnly };
    struct NameSource {
        int rank;  // 0 the first choice
        Coding coding;
    };
    static constexpr int nameRanks = 6;
    // The Windows records of the font's kind come first (Unicode names beside a Unicode map,
    // symbol names beside a symbol map), then the Windows names of the other kind, the Unicode,
    // the Macintosh Roman and the ISO names, and last a name in any other encoding.
    static NameSource SourceOf(int platform, int encoding, int kind) {
        switch (platform) {
            case 3:
                return {encoding == kind ? 0 : 1, Coding::utf16};
            case 0:
                return {2, Coding::utf16};
            case 1:
                return encoding == 0 ? NameSource{3, Coding::macRoman} : NameSource{5, Coding::asciiOnly};
            case 2:
                return {4, encoding == 1   ? Coding::utf16
                           : encoding <= 2 ? Coding::latin1
                                           : Coding::asciiOnly};
            default:
                return {5, Coding::asciiOnly};
        }
    }
    // English: the Windows languages of the English-speaking countries, the Macintosh English.
    static bool English(int platform, int language) {
        if (platform == 1) return language == 0;
        return platform == 3 && (language == 1033 || language == 2057 || language == 3081 ||
                                 language == 4105 || language == 5129 || language == 6153);
    }
    // The text of a name record, when the record and its text lie in the file and a text in an
    // unknown encoding is plain ASCII; it records no failure.
    bool Usable(std::int64_t storage, std::int64_t record, Coding coding) const {
        if (!r_.Has(record, 12)) return false;
        const std::string_view data = r_.Data();
        const auto u16 = [data](std::int64_t at) {
            return static_cast<unsigned char>(data[static_cast<std::size_t>(at)]) * 256 +
                   static_cast<unsigned char>(data[static_cast<std::size_t>(at) + 1]);
        };
        const std::int64_t length = u16(record + 8), at = storage + u16(record + 10);
        if (!r_.Has(at, length)) return false;
        if (coding != Coding::asciiOnly) return true;
        const std::string_view text =
            data.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(length));
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    }

    // The full name (name ID 4): of the records of the best source the font has, the first, or the
    // English one when there is one after the first.
    bool Name(FontMetrics& m, Refusal& why) {
        const std::int64_t name = At("name");
        const int count = U16(name + 2);
        const std::int64_t storage = name + U16(name + 4);
        const int kind = m.symbolic ? 0 : 1;
        std::array<std::int64_t, nameRanks> chosen;
        chosen.fill(-1);
        std::array<bool, nameRanks> settled{};
        // Nothing after an English name of the first choice can change the name.
        for (int i = 0; i < count && !r_.Failed() && !settled[0]; ++i) {
            const std::int64_t record = name + 6 + 12 * static_cast<std::int64_t>(i);
            const int platform = U16(record), encoding = U16(record + 2), language = U16(record + 4);
            if (U16(record + 6) != 4 || r_.Failed()) continue;
            const NameSource source = SourceOf(platform, encoding, kind);
            const auto rank = static_cast<std::size_t>(source.rank);
            // A name of another source is only a stand-in: one that cannot be read is passed over.
            if (settled[rank] || (rank > 0 && !Usable(storage, record, source.coding))) continue;
            if (chosen[rank] < 0) {
                chosen[rank] = record;
            } else if (English(platform, language)) {
                chosen[rank] = record;
                settled[rank] = true;
            }
        }
        if (Failed(why)) return false;
        for (std::size_t rank = 0; rank < nameRanks; ++rank) {
            const std::int64_t record = chosen[rank];
            if (record < 0) continue;
            const Coding coding = SourceOf(U16(record), U16(record + 2), kind).coding;
            const std::string_view text = r_.Bytes(storage + U16(record + 10), U16(record + 8));
            AppendName(text, coding, m.baseName);
            break;
        }
        return !Failed(why);
    }
    // Each character of a name as its Windows-1252 byte (characters the code page has not are left
    // out), without blanks.
    static void AppendName(std::string_view text, Coding coding, std::string& out) {
        const auto put = [&out](char32_t unit) {
            const int b = unit < 128 ? static_cast<int>(unit) : platform::cp1252::fromUnicode(unit);
            if (b > 0 && b != ' ') out += static_cast<char>(b);
        };
        if (coding == Coding::utf16) {
            for (std::size_t k = 0; k + 1 < text.size(); k += 2)
                put(static_cast<char32_t>(static_cast<unsigned char>(text[k]) << 8 |
                                          static_cast<unsigned char>(text[k + 1])));
            return;
        }
        for (const char c : text) {
            const auto b = static_cast<unsigned char>(c);
            put(b < 128 || coding != Coding::macRoman ? char32_t{b} : char32_t{macRomanSet[b - 128]});
        }
    }

    struct Table {
        std::string_view tag;
        std::int64_t offset = -1;
    };
    pdf::ByteReader r_;
    std::array<Table, 9> tables_ = {
        {{"OS/2"}, {"head"}, {"hhea"}, {"hmtx"}, {"glyf"}, {"loca"}, {"post"}, {"name"}, {"cmap"}}};
    float s_ = 1;  // thousandths of an em per font unit
    bool longLoca_ = false;
    int numberOfHMetrics_ = 0;
    bool macintosh_ = false;   // the character map is the Macintosh Roman one: its values are bytes
    int last_ = lastUnicode;   // the last value the character map is read to
    std::vector<int> glyphs_;  // the glyph of each value up to last_
};

// An integer as the descriptor writes it.
std::string Integer(int v) {
    return std::to_string(v);
}

}  // namespace

std::string Marlpen::AddFont(const std::string& TTFFile, const std::string& FontAlias, bool Embedded,
                             std::int32_t Encoding) {
    // Every font is embedded whole and written in the Western code page, whatever was asked.
    (void)Embedded;
    (void)Encoding;
    std::string file;
    if (const platform::FileError e = m_Host.files.readAll(TTFFile, file)) {
        StoreError("AddFont", TTFFile, e.number, e.description);
        return {};
    }
    FontMetrics m;
    Refusal why;
    if (!FontFileReader(file).Read(m, why)) {
        StoreError("AddFont", TTFFile, why.number, why.description);
        return {};
    }
    // The alias selects the font through SetFont, which leaves blanks out of a family: so does the
    // alias. Without one, the font's own name; a font that has neither cannot be selected.
    std::string alias;
    for (char c : FontAlias.empty() ? m.baseName : FontAlias)
        if (c != ' ') alias += c;
    if (alias.empty()) {
        StoreError("AddFont", TTFFile, 5, "Invalid procedure call or argument: the font has no name");
        return {};
    }
    const int height = m.ascent - m.descent;
    if (height > 32767 || file.size() > 2147483647u) {
        StoreError("AddFont", TTFFile, 6, "Overflow");
        return {};
    }
    if (!DocumentOpen("AddFont")) return {};

    const std::string name = FontResourceName(alias);
    ++m_FontCount;
    GrowTable(m_Fonts, m_FontCount);
    FontRecord& r = m_Fonts[static_cast<std::size_t>(m_FontCount)];
    r = FontRecord{};
    r.Key = platform::cp1252::upper(alias);
    r.TrueType = true;
    const bool bold = m.weight > 500, italic = m.italicAngle != 0;
    r.BaseFont = m.baseName;
    if (bold || italic) r.BaseFont += std::string(",") + (bold ? "Bold" : "") + (italic ? "Italic" : "");
    r.Widths = m.widths;
    r.FixedWidth = FixedWidthOf(r.Widths);
    r.Height = static_cast<std::int16_t>(height);
    r.Descent = m.descent;
    r.Name = name;

    const int flags = (italic ? 64 : 0) + (m.fixedPitch ? 1 : 0) + (m.symbolic ? 4 : 32);
    const std::string descriptor =
        "/Flags " + Integer(flags) + " /FontBBox [" + Integer(m.box[0]) + " " + Integer(m.box[1]) + " " +
        Integer(m.box[2]) + " " + Integer(m.box[3]) + "]" + " /MissingWidth " + Integer(m.missingWidth) +
        " /StemV " + Integer(bold ? 120 : 70) + " /ItalicAngle " +
        FormatNumber(static_cast<float>(m.italicAngle)) + " /CapHeight " + Integer(m.ascent) + " /XHeight " +
        Integer(static_cast<int>(std::nearbyint(m.ascent / 2.0))) + " /Ascent " + Integer(m.ascent) +
        " /Descent " + Integer(m.descent) + " /MaxWidth " + Integer(m.maxWidth) + " /AvgWidth " +
        Integer(m.avgWidth);
    const int length1 = static_cast<int>(file.size());
    WriteFontObject(name, std::move(file), length1, descriptor);
    CheckOutput("AddFont");
    return alias;
}
