// The string utilities: replacement, hexadecimal text to bytes and back, texts as PDF names.

#include <climits>

#include "pdf/core/pdf_name.h"
#include "pdf_fixture.h"

namespace {

struct ReplaceCase {
    const char* text;
    const char* find;
    const char* replacement;
    int start;
    int count;
    const char* expected;
};

TEST(ReplaceText, ReplacesLeftToRightWithoutOverlap) {
    const ReplaceCase cases[] = {
        {"1,5", ",", ".", 1, INT_MAX, "1.5"},
        {"1,2,3", ",", ".", 1, 1, "1.2,3"},  // the first occurrence only
        {"1,2,3", ",", ".", 1, INT_MAX, "1.2.3"},
        {"abc", "", "x", 1, INT_MAX, "abc"},         // nothing to find
        {"a.b.c", ".", "", 1, INT_MAX, "abc"},       // shorter: removed
        {"aaa", "a", "bb", 1, INT_MAX, "bbbbbb"},    // longer
        {"aaa", "aa", "b", 1, INT_MAX, "ba"},        // no overlapping matches
        {"xyxy", "xy", "ab", 1, INT_MAX, "abab"},    // same length
        {"a,b,c", ",", ";", 3, INT_MAX, "a,b;c"},    // the text before Start stays as it is
        {"a,b,c", ",", ";", 0, INT_MAX, "a;b;c"},    // a Start below 2 is 1
        {"ab", "a", "x", 5, INT_MAX, "ab"},          // a Start past the end
        {"a,b", ",", ";", 1, 0, "a,b"},              // no replacements asked for
        {"abc", "x", "y", 1, INT_MAX, "abc"},        // nothing found
        {"\\(", "\\", "\\\\", 1, INT_MAX, "\\\\("},  // a replacement holding the searched text
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.find + " / " + c.replacement);
        EXPECT_EQ(MarlpenAccess::ReplaceText(c.text, c.find, c.replacement, c.start, c.count), c.expected);
    }
}

TEST(DecodeHexText, TwoDigitsMakeOneByte) {
    EXPECT_EQ(MarlpenAccess::DecodeHexText("0AFF"), std::string("\x0A\xFF", 2));
    EXPECT_EQ(MarlpenAccess::DecodeHexText("0aff"), std::string("\x0A\xFF", 2));
    EXPECT_EQ(MarlpenAccess::DecodeHexText("00414200"), std::string("\0AB\0", 4));
    EXPECT_EQ(MarlpenAccess::DecodeHexText(""), "");
    // As in a PDF hexadecimal string: blanks are skipped, a last lone digit is followed by 0.
    EXPECT_EQ(MarlpenAccess::DecodeHexText("41 42\n43"), "ABC");
    EXPECT_EQ(MarlpenAccess::DecodeHexText("414"), "A@");
}

TEST(HexText, EachByteBecomesTwoUpperCaseDigits) {
    EXPECT_EQ(MarlpenAccess::HexText(std::string("\x0A\xFF", 2)), "0AFF");
    EXPECT_EQ(MarlpenAccess::HexText(std::string("\0 ~", 3)), "00207E");
    EXPECT_EQ(MarlpenAccess::HexText(""), "");
}

TEST(NameText, EveryByteThatIsNotRegularBecomesAnEscape) {
    // A name holds "!" to "~" but the delimiters and "#"; every other byte is "#" and two
    // upper-case hexadecimal digits.
    const std::pair<std::string, std::string> cases[] = {
        {"CourierNew,Bold", "CourierNew,Bold"},
        {"Pie' di pagina", "Pie'#20di#20pagina"},
        {"(a)<b>[c]{d}/e%f", "#28a#29#3Cb#3E#5Bc#5D#7Bd#7D#2Fe#25f"},
        {"#1", "#231"},
        {std::string("\x00\x7F\xE8\xFF", 4), "#00#7F#E8#FF"},
        {"", ""},
    };
    for (const auto& [text, name] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(pdf::NameText(text), name);
        // Every "#" starts an escape of two digits, so "##" never occurs in a name.
        EXPECT_EQ(name.find("##"), std::string::npos);
    }
}

}  // namespace
