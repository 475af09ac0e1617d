// The text helpers of the windows: upper casing and padding.

#include "recordfiles/testo.h"

#include <gtest/gtest.h>

namespace {

TEST(Maiuscolo, UpperCasesAccentedLettersToo) {
    // Windows-1252: à è ì ò ù, ÿ -> Ÿ (0x9F), š -> Š; ß and ÷ have no capital.
    EXPECT_EQ(maiuscolo("rossi \xE0\xE8\xEC\xF2\xF9 \xFF\x9A"), "ROSSI \xC0\xC8\xCC\xD2\xD9 \x9F\x8A");
    EXPECT_EQ(maiuscolo("\xDF\xF7 123"), "\xDF\xF7 123");
    EXPECT_EQ(maiuscolo(""), "");
}

TEST(Pad, CutsOrFillsToTheWidth) {
    EXPECT_EQ(pad("abc", 5), "abc  ");
    EXPECT_EQ(pad("abcdef", 3), "abc");
    EXPECT_EQ(pad("", 2), "  ");
    EXPECT_EQ(pad("abc", 3), "abc");
    EXPECT_EQ(pad("abc", 0), "");
    EXPECT_EQ(pad("abc", -1), "");
}

}  // namespace
