// The amounts of the fiscal pages, as a clerk writes them: a whole value read (a paste, or what was
// typed into a box, when it is left or saved).

#include "fiscal/importi.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A whole value and what the box keeps for it (nullptr: no amount).
TEST(Importi, AWholeValueIsReadAsTheClerksFigure) {
    struct Caso {
        const char* testo;
        bool segno;
        const char* atteso;
    };
    const Caso casi[] = {
        {"1.234,56", false, "1234.56"},
        {"\x80 2.000,00", false, "2000.00"},  // the euro sign and the blank dropped
        {"  1500  ", false, "1500"},
        {"1234,5", false, "1234.5"},
        {"1234.56", false, "1234.56"},
        {"2.000.000", false, "2000000"},  // several points: thousands points
        {"1.234.567,89", false, "1234567.89"},
        {"1\xA0"
         "234,56",
         false, "1234.56"},  // a hard blank, as a spreadsheet copies it
        {".5", false, ".5"},
        {"-1,5", true, "-1.5"},
        {"", false, ""},
        {"   ", false, ""},
        {"1.234", false, nullptr},      // a single point is the decimal one: a third decimal
        {"12,345,67", false, nullptr},  // two commas
        {"1234,567", false, nullptr},
        {"12.34,5", false, nullptr},  // thousands points group by three
        {"2.00.000", false, nullptr},
        {"1.234.5", false, nullptr},
        {"-5", false, nullptr},  // no sign where the box takes none
        {"5-", true, nullptr},
        {"12a0", false, nullptr},
        {"1E308", false, nullptr},
        {"\x80", false, nullptr},
        {"-", true, nullptr},
        {"1,2.3", false, nullptr},
        // typed key by key, judged whole: no key is dropped to leave another amount
        {"28.500,00", false, "28500.00"},
        {"2.000.000,5", false, "2000000.5"},
        {"-12,5", true, "-12.5"},
        {"12,345", false, nullptr},
        {"1234.567", false, nullptr},
        {"1.5.", false, nullptr},
        {"1,5,", false, nullptr},
        {"-100", false, nullptr},
        {"1-2", true, nullptr},
        {"1 2a", false, nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        const std::optional<std::string> letto = importi::leggi(c.testo, c.segno);
        if (c.atteso) {
            ASSERT_TRUE(letto);
            EXPECT_EQ(*letto, c.atteso);
        } else {
            EXPECT_FALSE(letto) << *letto;
        }
    }
}

// A stored field of blanks and NULs alone (a record a sibling program left with NULs, a gap a save
// opened past the end of a file) holds no amount: 0. A NUL anywhere else is no blank: around a
// figure or inside it, the field is no amount.
TEST(Importi, AStoredFieldOfBlanksAndNULsAloneIsZeroAndANULBesideAFigureIsNoAmount) {
    using namespace std::string_literals;
    struct Caso {
        std::string campo;
        std::optional<double> atteso;
    };
    const Caso casi[] = {
        {std::string(12, ' '), 0.0},      {std::string(12, '\0'), 0.0},
        {"  \0\0  \0   "s, 0.0},          {"", 0.0},
        {"  12.50     ", 12.5},           {"12.50\0      "s, std::nullopt},
        {"\012.50      "s, std::nullopt}, {"12\0.50      "s, std::nullopt},
        {" 12.50 \0    "s, std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::PrintToString(c.campo));
        EXPECT_EQ(importi::registrato(c.campo, false), c.atteso);
    }
}

}  // namespace
