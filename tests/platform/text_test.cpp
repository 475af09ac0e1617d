// The readings of a text every layer shares: its numeric value and its trimmed form.

#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CasoVal {
    const char* testo;
    double atteso;
};

TEST(Val, ReadsTheNumberAtTheStartOfTheText) {
    // clang-format off
    const CasoVal casi[] = {
        {"1234,56", 1234},  // a comma ends the number
        {" 1 2 3", 123},    // blanks count nowhere
        {"\t5\n", 5},       // nor tabs and line feeds
        {"- 5", -5},
        {"1 . 5", 1.5},
        {"-1.5", -1.5},
        {"+7", 7},
        {".3", 0.3},
        {"3.", 3},
        {"1.2.3", 1.2},     // a second point ends the number
        {"12abc", 12},
        {"007", 7},
        {"1E3", 1000},
        {"1D2", 100},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {"1E+2", 100},
        {"1E", 1},          // an exponent letter without digits
        {"1E+", 1},
        {"&HFF", 255},
        {"&hff", 255},
        {"&H1fG", 31},      // stops at the first character that is not a hex digit
        {"&o17", 15},
        {"&O78", 7},
        {"&", 0},
        {"&X1", 0},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {".", 0},
        {"-", 0},
        {"$12", 0},
        {"\r5", 0},         // a carriage return is not one of the ignored characters
    };
    // clang-format on
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_DOUBLE_EQ(val(c.testo), c.atteso);
    }
}

TEST(Val, NoNumberReadsAPlainZero) {
    EXPECT_FALSE(std::signbit(val("-0")));
    EXPECT_FALSE(std::signbit(val("-abc")));
}

TEST(Val, NumbersBeyondTheRangeOfADoubleDoNotFail) {
    EXPECT_TRUE(std::isinf(val("1E400")));
    EXPECT_LT(val("-1E400"), 0);
    EXPECT_EQ(val("1E-400"), 0);
}

// How much of the text the reading takes: the number's characters with the blanks before, among
// and after them; the whole text exactly when nothing else follows the number.
TEST(Val, TellsHowMuchOfTheTextItTook) {
    const struct {
        const char* testo;
        double valore;
        std::size_t letti;
    } casi[] = {
        {"1234.56", 1234.56, 7},
        {"  12  ", 12, 6},
        {"1234,56", 1234, 4},  // a comma ends the number
        {" 1 2 3", 123, 6},    // blanks inside it are taken
        {"1 2 x", 12, 4},      // and those after it, up to what ends it
        {"\t5\n", 5, 3},
        {"- 5", -5, 3},
        {"1.2.3", 1.2, 3},
        {"12a0", 12, 2},
        {"1E3", 1000, 3},
        {"1 D 2", 100, 5},
        {"2.5E-1", 0.25, 6},
        {"1E", 1, 1},  // an exponent letter without digits is not taken
        {"1E+", 1, 1},
        {"1234567890123456789", 1234567890123456789.0, 19},
        {"&HFF", 255, 4},
        {"&H1fG", 31, 4},
        {"&H", 0, 0},
        {"&X1", 0, 0},
        {"", 0, 0},
        {"   ", 0, 3},  // blanks only: all taken, as a number of nothing
        {"abc", 0, 0},
        {" -", 0, 1},  // a sign without digits is no number: the blank before it
        {".", 0, 0},
        {"-0 ", 0, 3},
        {"1E400", HUGE_VAL, 5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        const NumeroLetto l = valLetto(c.testo);
        EXPECT_DOUBLE_EQ(l.valore, c.valore);
        EXPECT_EQ(l.valore, val(c.testo));
        EXPECT_EQ(l.letti, c.letti);
    }
}

TEST(Trim, DropsBlanksAtBothEndsOnly) {
    const std::pair<const char*, const char*> casi[] = {
        {"  a b  ", "a b"}, {"\ta ", "\ta"}, {"   ", ""}, {"", ""}, {"x", "x"},
    };
    for (const auto& [testo, atteso] : casi) {
        SCOPED_TRACE(testo);
        EXPECT_EQ(trim(testo), atteso);
    }
}

TEST(Trim, RightAndLeftDropTheBlanksAtTheirOwnEndOnly) {
    struct Caso {
        const char* testo;
        const char* destra;
        const char* sinistra;
    };
    const Caso casi[] = {
        {"  a b  ", "  a b", "a b  "},
        {"\ta\t ", "\ta\t", "\ta\t "},
        {"   ", "", ""},
        {"", "", ""},
        {"x", "x", "x"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(trimRight(c.testo), c.destra);
        EXPECT_EQ(trimLeft(c.testo), c.sinistra);
    }
}

}  // namespace
