// The six code pages: every byte against glibc's iconv, the bytes each leaves undefined, and the
// differences arrays that name the glyphs of bytes 128 to 255.

#include "pdf/metrics/codepages.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace {

using pdf::metrics::CodePageDifferences;
using pdf::metrics::CodePageOf;
using pdf::metrics::CodePageUnicode;

// One code page under the three keys the tests need: the font charset number, the code page number
// and the name iconv knows it by.
struct CodePage {
    int charset;
    int codePage;
    const char* iconvName;
};
constexpr CodePage codePages[] = {
    {0, 1252, "CP1252"},   {238, 1250, "CP1250"}, {204, 1251, "CP1251"},
    {161, 1253, "CP1253"}, {162, 1254, "CP1254"}, {186, 1257, "CP1257"},
};

// What iconv makes of one byte: its Unicode value, or -1 when the code page has no character.
int IconvByte(iconv_t cd, int byte) {
    char in = static_cast<char>(byte);
    // One character takes four bytes here; the spare room lets a longer result be seen and refused
    // below instead of failing for lack of space.
    char out[16];
    char* inp = &in;
    char* outp = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh state for every byte
    // iconv reports failure as -1 cast to size_t, which is what happens for a byte the code page
    // leaves undefined.
    if (iconv(cd, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1)) return -1;
    // Exactly one UTF-32 unit must come out and the byte must be used up; whatever else happens
    // counts as no character.
    if (inLeft != 0 || sizeof out - outLeft != 4) return -1;
    // Read as unsigned, since a plain char from 0x80 up could turn negative and spoil the sum.
    // Lowest byte first: byte 0x80 of CP1252 gives AC 20 00 00, which is 0x20AC or 8364.
    const auto* b = reinterpret_cast<const unsigned char*>(out);
    return b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24;
}

// Compares all 256 entries of each table, with -1 on both sides where a byte is undefined. The
// table is fetched by way of the charset number, so a wrong mapping in CodePageOf fails here as
// well.
TEST(CodePage, EveryByteOfTheSixTablesIsWhatIconvSays) {
    for (const CodePage& cp : codePages) {
        SCOPED_TRACE(cp.iconvName);
        // The byte order is part of the name on purpose: plain UTF-32 would put a byte order mark
        // before the character, and IconvByte would then see eight bytes and return -1.
        iconv_t cd = iconv_open("UTF-32LE", cp.iconvName);
        // iconv_open returns -1 cast to its handle type when it does not know the name; such a
        // handle must not be used, so the test stops.
        ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "iconv lacks " << cp.iconvName;
        const pdf::metrics::CodeTable& table = CodePageUnicode(CodePageOf(cp.charset));
        for (int byte = 0; byte < 256; ++byte) {
            SCOPED_TRACE(byte);
            EXPECT_EQ(table[static_cast<std::size_t>(byte)], IconvByte(cd, byte));
        }
        iconv_close(cd);
    }
}

// Five charsets have a page of their own and the rest fall back to 1252, among them -1 and 1250,
// which is a code page number and not a charset.
TEST(CodePage, CharsetNumbersChooseTheCodePage) {
    const std::pair<int, int> cases[] = {{0, 1252},   {1, 1252},   {77, 1252},  {-1, 1252},  {161, 1253},
                                         {162, 1254}, {186, 1257}, {204, 1251}, {238, 1250}, {1250, 1252}};
    for (const auto& [charset, codePage] : cases) {
        SCOPED_TRACE(charset);
        EXPECT_EQ(CodePageOf(charset), codePage);
    }
}

// Holds the undefined bytes as fixed lists, independent of the installed iconv. Whole lists are
// compared, so a byte too many fails like one too few; the loop runs upwards, so the lists must be
// in ascending order.
TEST(CodePage, UndefinedBytes) {
    const std::pair<int, std::vector<int>> cases[] = {
        {1252, {0x81, 0x8D, 0x8F, 0x90, 0x9D}},
        {1250, {0x81, 0x83, 0x88, 0x90, 0x98}},
        {1251, {0x98}},
        {1253,
         {0x81, 0x88, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x98, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xAA, 0xD2,
          0xFF}},
        {1254, {0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E}},
        {1257, {0x81, 0x83, 0x88, 0x8A, 0x8C, 0x90, 0x98, 0x9A, 0x9C, 0x9F, 0xA1, 0xA5}},
    };
    for (const auto& [codePage, undefinedBytes] : cases) {
        SCOPED_TRACE(codePage);
        std::vector<int> found;
        const auto& table = CodePageUnicode(codePage);
        for (int b = 0; b < 256; ++b)
            if (table[static_cast<std::size_t>(b)] == -1) found.push_back(b);
        EXPECT_EQ(found, undefinedBytes);
    }
}

// Single values that tell the pages apart. The Euro, 8364, is at byte 128 for charset 0 but at 136
// for charset 204, where 128 holds 1026. Charsets 1 and 77 show the Western table reached through
// the fallback.
TEST(CodePage, SampleEntries) {
    struct Entry {
        int charset, byte, unicode;
    };
    const Entry cases[] = {
        {0, 128, 8364},  {0, 129, -1},     {0, 142, 381},    {0, 159, 376},    {0, 160, 160},
        {0, 255, 255},   {1, 128, 8364},   {77, 142, 381},   {204, 128, 1026}, {204, 136, 8364},
        {204, 152, -1},  {204, 168, 1025}, {204, 185, 8470}, {204, 192, 1040}, {204, 255, 1103},
        {161, 161, 901}, {161, 162, 902},  {161, 175, 8213}, {161, 210, -1},   {161, 255, -1},
        {186, 161, -1},  {186, 165, -1},   {186, 170, 342},  {186, 255, 729},  {238, 138, 352},
        {238, 141, 356}, {238, 158, 382},  {162, 208, 286},  {162, 221, 304},  {162, 253, 305},
    };
    for (const Entry& e : cases) {
        SCOPED_TRACE(std::to_string(e.charset) + " byte " + std::to_string(e.byte));
        EXPECT_EQ(CodePageUnicode(CodePageOf(e.charset))[static_cast<std::size_t>(e.byte)], e.unicode);
    }
}

TEST(CodePage, AsciiHalfAndLargestValue) {
    for (const CodePage& cp : codePages) {
        SCOPED_TRACE(cp.codePage);
        const auto& table = CodePageUnicode(cp.codePage);
        // The lower half maps each byte to itself in all six pages, control codes included.
        for (int b = 0; b < 128; ++b) EXPECT_EQ(table[static_cast<std::size_t>(b)], b);
        // The trade mark sign at byte 153 is the largest value of every table.
        EXPECT_EQ(table[153], 8482);
        EXPECT_EQ(*std::max_element(table.begin(), table.end()), 8482);
    }
}

// ---- Differences arrays

// The tokens of an array text between "[" and "]".
std::vector<std::string> Tokens(std::string_view text) {
    // Splits at single blanks, so "[128 /Euro 130]" gives "128", "/Euro" and "130". Two blanks in
    // a row give an empty token, which the caller reports.
    std::vector<std::string> tokens;
    std::string token;
    // Needs at least the two brackets: on an empty text substr throws, so the caller checks the
    // size first.
    for (char c : text.substr(1, text.size() - 2)) {
        if (c == ' ') {
            tokens.push_back(token);
            token.clear();
        } else {
            token += c;
        }
    }
    // No blank follows the last token, so it is added after the loop.
    tokens.push_back(token);
    return tokens;
}

// A number sets the code of the name after it, and further names take the codes that follow, so a
// number is needed only at 128 and after each gap. In 1252 the gaps 129, 141, 143 to 144 and 157
// lead to 130, 142, 145 and 158. The names are the 128 upper codes less the undefined ones: 128 -
// 5 = 123 for 1252 and 128 - 17 = 111 for 1253.
TEST(Differences, CodeNumbersAndNamesOfEachCodePage) {
    const std::tuple<int, std::vector<std::string>, int> cases[] = {
        {1252, {"128", "130", "142", "145", "158"}, 123},
        {1250, {"128", "130", "132", "137", "145", "153"}, 123},
        {1251, {"128", "153"}, 127},
        {1253, {"128", "130", "137", "139", "145", "153", "155", "160", "171", "211"}, 111},
        {1254, {"128", "130", "145", "159"}, 121},
        {1257,
         {"128", "130", "132", "137", "139", "141", "145", "153", "155", "157", "160", "162", "166"},
         116},
    };
    for (const auto& [codePage, numbers, names] : cases) {
        SCOPED_TRACE(codePage);
        const std::string_view text = CodePageDifferences(codePage);
        // Guards the calls to front and back and the cutting of the brackets in Tokens.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.front(), '[');
        EXPECT_EQ(text.back(), ']');
        std::vector<std::string> written;
        int nameCount = 0;
        for (const std::string& t : Tokens(text)) {
            // Also keeps the look at the first character below within the token.
            ASSERT_FALSE(t.empty()) << "two blanks in a row";
            if (t[0] == '/') {
                ++nameCount;
                EXPECT_GT(t.size(), 1u);
            } else {
                written.push_back(t);
            }
        }
        EXPECT_EQ(written, numbers);
        EXPECT_EQ(nameCount, names);
        // The text is the bare array; whoever writes the font's encoding has to supply the key.
        EXPECT_EQ(text.find("/Differences"), std::string_view::npos);
    }
}

// Exact text at both ends, which fixes the spacing, the brackets and the restart after a gap: in
// 1250 the number 132 follows one name, because 131 is undefined.
TEST(Differences, BeginningsAndEnds) {
    struct Case {
        int codePage;
        const char* beginning;
        const char* end;
    };
    const Case cases[] = {
        {1252, "[128 /Euro 130 /quotesinglbase /florin /quotedblbase /ellipsis /dagger /daggerdbl ",
         "/yacute /thorn /ydieresis]"},
        {1250,
         "[128 /Euro 130 /quotesinglbase 132 /quotedblbase /ellipsis /dagger /daggerdbl 137 /perthousand "
         "/Scaron ",
         "/divide /rcaron /uring /uacute /uhungarumlaut /udieresis /yacute /tcommaaccent /dotaccent]"},
        {1251,
         "[128 /afii10051 /afii10052 /quotesinglbase /afii10100 /quotedblbase /ellipsis /dagger /daggerdbl ",
         "/afii10096 /afii10097]"},
        {1253, "[128 /Euro 130 /quotesinglbase /florin /quotedblbase /ellipsis /dagger /daggerdbl ",
         "/psi /omega /iotadieresis /upsilondieresis /omicrontonos /upsilontonos /omegatonos]"},
        {1254,
         "[128 /Euro 130 /quotesinglbase /florin /quotedblbase /ellipsis /dagger /daggerdbl /circumflex "
         "/perthousand ",
         "/divide /oslash /ugrave /uacute /ucircumflex /udieresis /dotlessi /scedilla /ydieresis]"},
        {1257,
         "[128 /Euro 130 /quotesinglbase 132 /quotedblbase /ellipsis /dagger /daggerdbl 137 /perthousand ",
         "/umacron /udieresis /zdotaccent /zcaron /dotaccent]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        const std::string text(CodePageDifferences(c.codePage));
        EXPECT_EQ(text.substr(0, std::string(c.beginning).size()), c.beginning);
        const std::string end(c.end);
        // Without this a text shorter than the expected end would make the subtraction below wrap
        // around. The comparison of the beginning needs no guard, as substr stops at the end of
        // the text.
        ASSERT_GE(text.size(), end.size());
        EXPECT_EQ(text.substr(text.size() - end.size()), end);
    }
}

// The names the glyph list offers twice for one character are chosen as viewers know them.
TEST(Differences, ChosenNames) {
    struct Case {
        int codePage;
        const char* name;
    };
    // The blanks on both sides make each entry match whole names only, and a pair also fixes the
    // neighbour. In 1253 that separates the micro sign, /mu after /tonos, from the Greek letter,
    // /uni03BC before /nu.
    const Case cases[] = {
        {1252, " /space /exclamdown "},   // no-break space
        {1252, " /hyphen /registered "},  // soft hyphen
        {1252, " /periodcentered "},
        {1252, " /macron "},
        {1252, " /mu /paragraph "},
        {1252, " /tilde /trademark "},
        {1253, " /uni0394 "},  // delta, omega, mu and final sigma as every reader maps them
        {1253, " /uni03A9 "},
        {1253, " /uni03BC /nu "},
        {1253, " /uni03C2 "},
        {1253, " /tonos /mu "},  // the micro sign
        {1253, " /dieresistonos /Alphatonos "},
        {1253, " /afii00208 "},
        {1251, " /afii61352 "},
        {1251, " /afii10017 "},
        {1250, " /Dcroat "},
        {1250, " /dcroat "},
        {1250, " /Tcommaaccent "},
        {1250, " /Zdotaccent "},
        {1250, " /Ohungarumlaut "},
        {1257, " /Gcommaaccent "},
        {1257, " /Edotaccent "},
        {1254, " /Idotaccent "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + c.name);
        EXPECT_NE(std::string(CodePageDifferences(c.codePage)).find(c.name), std::string::npos);
    }
}

}  // namespace
