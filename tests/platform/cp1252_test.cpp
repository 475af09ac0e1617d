/*
 * Checks the conversions between Windows-1252 bytes, Unicode code points and UTF-8, and the upper
 * and lower case of single bytes. Most tests run a table of cases through a function and its
 * inverse, so a wrong entry in either direction shows. Bytes without a partner are pinned as well:
 * they map to themselves or become "?".
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace platform::cp1252 {
namespace {

TEST(Cp1252Test, BytesMapToTheirCodePoints) {
    struct Case {
        unsigned char byte;
        char32_t cp;
    };
    // The five unassigned bytes map to the control code of the same number (0x81 to U+0081), so
    // that every byte has a code point and no text loses a byte on a round trip.
    const Case cases[] = {
        {0x41, U'A'},   {0x00, 0x0000}, {0x7F, 0x007F}, {0x80, 0x20AC},  // €
        {0x82, 0x201A}, {0x83, 0x0192}, {0x85, 0x2026}, {0x8A, 0x0160},  // ‚ ƒ … Š
        {0x8C, 0x0152}, {0x8E, 0x017D}, {0x92, 0x2019}, {0x96, 0x2013},  // Œ Ž ’ –
        {0x99, 0x2122}, {0x9A, 0x0161}, {0x9F, 0x0178}, {0xA0, 0x00A0},  // ™ š Ÿ nbsp
        {0xE0, 0x00E0}, {0xFF, 0x00FF}, {0x81, 0x0081}, {0x8D, 0x008D},  // à ÿ, unassigned
        {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(toUnicode(c.byte), c.cp);
        EXPECT_EQ(fromUnicode(c.cp), c.byte);
    }
}

TEST(Cp1252Test, CodePointsWithoutAByte) {
    // 0x80 and 0x9F are taken as bytes by U+20AC and U+0178, so the code points U+0080 and U+009F
    // have no byte left, unlike U+0081.
    for (char32_t cp : {char32_t{0x80}, char32_t{0x9F}, char32_t{0x100}, char32_t{0x20AD}, char32_t{0x65E5},
                        char32_t{0x1F600}}) {
        SCOPED_TRACE(static_cast<unsigned>(cp));
        EXPECT_EQ(fromUnicode(cp), -1);
    }
}

TEST(Cp1252Test, EveryByteSurvivesARoundTrip) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
        EXPECT_EQ(fromUnicode(toUnicode(static_cast<unsigned char>(b))), b);
    }
    EXPECT_EQ(fromUtf8(toUtf8(all)), all);
}

TEST(Cp1252Test, Utf8OfSomeTexts) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    // Literals are split after an escape where a hex digit follows, since "\x93C" would be read as
    // one escape. The NUL case gives its length, or the string would end at "a".
    const std::vector<Case> cases = {
        {"perch\xE8", "perch\xC3\xA8"},
        {"\x80 10", "\xE2\x82\xAC 10"},
        {"\x93"
         "CU\x94",
         "\xE2\x80\x9C"
         "CU\xE2\x80\x9D"},
        {"\x9F", "\xC5\xB8"},
        {"\x81", "\xC2\x81"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(toUtf8(c.bytes), c.utf8);
        EXPECT_EQ(fromUtf8(c.utf8), c.bytes);
    }
}

TEST(Cp1252Test, BrokenOrForeignUtf8BecomesQuestionMarks) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    // A sequence cut short gives one "?" for its valid beginning (E2 82), and reading resumes at
    // the byte that broke it, so "A" is kept. Bytes that cannot form a beginning give one "?"
    // each: A0 may not follow ED, hence three.
    const std::vector<Case> cases = {
        {"\xE6\x97\xA5"
         "x",
         "?x"},                     // a character the code page lacks
        {"\xF0\x9F\x98\x80", "?"},  // beyond the basic plane
        {"a\xC3", "a?"},            // cut short at the end
        {"\xC3(", "?("},            // continuation missing
        {"\xE2\x82"
         "A",
         "?A"},                        // cut short inside
        {"\xC0\xAF", "??"},            // overlong "/"
        {"\xED\xA0\x80", "???"},       // a surrogate
        {"\x80", "?"},                 // a lone continuation byte
        {"\xF5\x80\x80\x80", "????"},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(fromUtf8(c.utf8), c.bytes);
    }
}

TEST(Cp1252Test, UpperAndLowerCaseOfSingleByteLetters) {
    struct Case {
        unsigned char lower;
        unsigned char upper;
    };
    // The distance between the cases varies: 0xE0 to 0xC0 is 0x20, 0x9A to 0x8A is 0x10, and 0xFF
    // goes to 0x9F because 0xFF - 0x20 is 0xDF, the letter ß.
    const Case pairs[] = {
        {'a', 'A'},   {'z', 'Z'},   {0xE0, 0xC0},                // à À
        {0xE8, 0xC8}, {0xE9, 0xC9}, {0xF2, 0xD2}, {0xF9, 0xD9},  // è é ò ù
        {0xFE, 0xDE}, {0xFF, 0x9F}, {0x9A, 0x8A},                // þ Þ, ÿ Ÿ, š Š
        {0x9C, 0x8C}, {0x9E, 0x8E},                              // œ Œ, ž Ž
    };
    for (const Case& c : pairs) {
        SCOPED_TRACE(static_cast<int>(c.lower));
        EXPECT_EQ(toUpper(c.lower), c.upper);
        EXPECT_EQ(toLower(c.upper), c.lower);
        EXPECT_EQ(toUpper(c.upper), c.upper);
        EXPECT_EQ(toLower(c.lower), c.lower);
    }
    // Neither letters with a single-byte partner nor letters at all.
    for (int same :
         {0xDF, 0xB5, 0xF7, 0xD7, 0x83, 0xAA, 0xBA, int{'1'}, int{' '}, int{'@'}, int{'['}, 0x80}) {
        SCOPED_TRACE(same);
        // 0xF7 (÷) and 0xD7 (×) lie 0x20 apart amid the accented letters, so a plain offset over
        // the range would turn one into the other.
        EXPECT_EQ(toUpper(static_cast<unsigned char>(same)), same);
        EXPECT_EQ(toLower(static_cast<unsigned char>(same)), same);
    }
}

TEST(Cp1252Test, UpperOfAText) {
    EXPECT_EQ(upper("perch\xE8 per\xF2, stra\xDF"
                    "e \xF7 2"),
              "PERCH\xC8 PER\xD2, STRA\xDF"
              "E \xF7 2");
    EXPECT_EQ(upper(""), "");
}

}  // namespace
}  // namespace platform::cp1252
