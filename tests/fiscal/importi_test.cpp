// The amounts of the fiscal pages, as a clerk writes them: a whole value read (a paste, a box left
// or saved), and a value typed key by key into an empty box.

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

// Keys typed one by one at the end of the box, as the page takes them: the text the box shows
// after them and how many were refused.
TEST(Importi, KeysTypedOneByOneKeepTheBoxTheBeginningOfAnAmount) {
    struct Caso {
        const char* tasti;
        bool segno;
        const char* atteso;
        int rifiutati;
    };
    const Caso casi[] = {
        {"1.234,56", false, "1234.56", 0},  // the thousands point settled by the comma
        {"28.500,00", false, "28500.00", 0},
        {"1234,56", false, "1234.56", 0},  // the comma enters the point
        {"12,345,67", false, "12.34", 4},  // after a decimal comma no third decimal
        {"1.234", false, "1.234", 0},      // may yet be 1.234,xx: refused on leaving
        {"1.2345", false, "1.234", 1},
        {"1234.567", false, "1234.56", 1},  // no thousands point after four digits
        {"1.5.", false, "1.5", 1},          // a second decimal point
        {"1,5,", false, "1.5", 1},
        {"2.000.000,5", false, "2000000.5", 0},
        {"2.00.", false, "2.00", 1},
        {"-12,5", true, "-12.5", 0},
        {"1-2", true, "12", 1},
        {"-1", false, "1", 1},
        {"1 2a", false, "12", 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tasti);
        std::string testo;
        bool decimale = false;
        int rifiutati = 0;
        for (const char* k = c.tasti; *k; ++k) {
            const int fine = static_cast<int>(testo.size());
            const importi::Battuta b = importi::battuta(testo, fine, fine, *k, c.segno, decimale);
            if (b.rifiuto) {
                ++rifiutati;
                continue;
            }
            decimale = b.puntoDecimale;
            testo = b.carattere ? testo + b.carattere : b.testo;
        }
        EXPECT_EQ(testo, c.atteso);
        EXPECT_EQ(rifiutati, c.rifiutati);
    }
}

// A point the box held when it was entered is a decimal point: no third decimal after it; one
// typed with the point key over a selection that held the decimal point may be a thousands point.
TEST(Importi, APointAlreadyInTheBoxIsTheDecimalOne) {
    EXPECT_TRUE(importi::battuta("1.23", 4, 4, '4', false, true).rifiuto);
    EXPECT_FALSE(importi::battuta("1.23", 4, 4, '4', false, false).rifiuto);
    EXPECT_TRUE(importi::battuta("1.23", 4, 4, ',', false, true).rifiuto);
    const importi::Battuta sopra = importi::battuta("1.23", 1, 2, '.', false, true);
    EXPECT_FALSE(sopra.rifiuto);
    EXPECT_FALSE(sopra.puntoDecimale);
}

}  // namespace
