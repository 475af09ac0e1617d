// The value emitters of the field blocks: each a table of values and the 16 characters they give.

#include "telematic/valori.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace telematico;

// Padding is written as a count so that a row's width can be added up: b(9) + "1234,50" is 9 + 7,
// the sixteen characters of a block.
std::string b(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

// The value as text, or "none" when no block is written.
std::string testo(const std::optional<Valore>& v) {
    // "none" has four characters, so it can't be mistaken for a written block, not even one of
    // sixteen blanks.
    return v ? std::string(vista(*v)) : "none";
}
// For the emitters that give a block whatever the field holds. A plain Valore matches this
// overload exactly, so it is preferred to the optional one, which would need a conversion.
std::string testo(const Valore& v) {
    return std::string(vista(v));
}
// Comparing the whole list checks the number and order of the blocks as well as their text; an
// empty list means that no block is written.
std::vector<std::string> testi(const ValoriTesto& v) {
    std::vector<std::string> r;
    for (const Valore& x : v.elenco()) r.push_back(testo(x));
    return r;
}

TEST(Valori, AnAmountIsItsIntegerPartInThirteenACommaAndTwoCents) {
    struct Caso {
        double arrotondato;
        std::string atteso;
    };
    // From 1 up the integer part is padded with blanks, below 1 it is thirteen zeros. 2.3 needs
    // the added half as 0.29 does: times 100 it is 229.99999999999997, and cutting that alone
    // would give 2,29.
    const Caso casi[] = {
        {1234.5, b(9) + "1234,50"},
        {12, b(11) + "12,00"},
        {0.07, "0000000000000,07"},
        {0.5, "0000000000000,50"},
        {0.29, "0000000000000,29"},  // 28.999999999999996 cents before the half is added
        {1000.05, b(9) + "1000,05"},
        {2.3, b(12) + "2,30"},
        {9999999999999.99, "9999999999999,99"},
        {0, "none"},
        {-15, "none"},
        {-0.01, "none"},
        {1e13, "none"},  // fourteen digits have no place in the value
    };
    for (const auto& c : casi) {
        // The rows share one expectation, so the trace tells which of them failed.
        SCOPED_TRACE(c.arrotondato);
        EXPECT_EQ(testo(valoreImporto(c.arrotondato)), c.atteso);
    }
}

TEST(Valori, AWholeNumberIsRightAlignedInSixteenAndBlankBelowOne) {
    struct Caso {
        double arrotondato;
        std::string atteso;
    };
    // The fraction is cut, not rounded: 1.99 gives 1. Whether a block is written depends on the
    // value before the cut, which is why 0.4 gives blanks and 0 gives none.
    const Caso casi[] = {
        {365, b(13) + "365"}, {1, b(15) + "1"},
        {1.99, b(15) + "1"},  {0.4, b(16)},  // above 0: the block is written, with no digit
        {0.01, b(16)},        {2020, b(12) + "2020"},
        {0, "none"},          {-3, "none"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.arrotondato);
        EXPECT_EQ(testo(valoreIntero(c.arrotondato)), c.atteso);
    }
}

TEST(Valori, AFiscalCodeHasElevenOrSixteenCharactersOnceTrimmed) {
    struct Caso {
        std::string campo;
        std::string atteso;
    };
    // The length is counted after trimming both ends: two blanks, eleven digits and three blanks
    // pass as eleven. A longer code is refused rather than cut to sixteen.
    const Caso casi[] = {
        {"01234567890     ", "01234567890" + b(5)},
        {"RSSMRA80A01H501U", "RSSMRA80A01H501U"},
        {"  01234567890   ", "01234567890" + b(5)},
        {"012345678901    ", "none"},  // 12 characters
        {b(16), "none"},
        {"", "none"},
        {"RSSMRA80A01H501UX", "none"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(testo(valoreCodiceFiscale(c.campo)), c.atteso);
    }
}

TEST(Valori, FixedLayoutsPlaceTheFieldAsStored) {
    struct Caso {
        // Each row calls its own emitter, so the table holds the finished block instead of an
        // input.
        Valore valore;
        std::string atteso;
    };
    // valoreTesto starts at the first place, valoreADestra at 16 minus the width it is given. "7"
    // in a width of 2 therefore stands fifteenth, with a blank after it, and isn't pushed to the
    // edge.
    const Caso casi[] = {
        {valoreTesto("RSSMRA80A01H501U"), "RSSMRA80A01H501U"},
        {valoreTesto("RM"), "RM" + b(14)},
        {valoreTesto("  A "), "  A " + b(12)},                          // as stored: blanks stay
        {valoreTesto("ROSSI MARIA ANTONIETTA  "), "ROSSI MARIA ANTO"},  // never more than 16
        {valoreADestra("01011990", 8), b(8) + "01011990"},              // a date
        {valoreADestra("215", 3), b(13) + "215"},                       // a country code
        {valoreADestra("12", 2), b(14) + "12"},
        {valoreADestra("X", 1), b(15) + "X"},
        {valoreADestra("7", 2), b(14) + "7 "},  // a field stored shorter keeps its place
        {valoreCasella, b(15) + "1"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(testo(c.valore), c.atteso);
    }
}

TEST(Valori, CountsAndCodesAreTrimmedFilledAndRightAligned) {
    struct Caso {
        Valore valore;
        std::string atteso;
    };
    // The field is trimmed first, then cut to the width or filled on the left: "5  " becomes "5",
    // then "005". valoreSpazi fills with blanks, so "5 " ends in the last place, where
    // valoreADestra would leave it one place earlier.
    const Caso casi[] = {
        {valoreZeri("5  ", 3), b(13) + "005"},                                       // a count of days
        {valoreZeri("365", 3), b(13) + "365"}, {valoreZeri(" 7", 2), b(14) + "07"},  // a region code
        {valoreZeri("123", 2), b(14) + "12"},                                        // cut to its first two
        {valoreZeri("", 2), b(14) + "00"},  // two digits of a blank field
        {valoreZeri("12", 2), b(14) + "12"},   {valoreZeri("  ", 2), b(14) + "00"},
        {valoreSpazi("5 ", 2), b(15) + "5"},   {valoreSpazi("AB", 2), b(14) + "AB"},
        {valoreSpazi("ABC", 2), b(14) + "AB"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso);
        EXPECT_EQ(testo(c.valore), c.atteso);
    }
}

TEST(Valori, TheMonthStringHasOneDigitPerMonthJanuaryFirst) {
    std::vector<std::string> mesi(12, " ");
    mesi[0] = "X";
    mesi[2] = "X";
    mesi[11] = "X";
    mesi[5] = "x";  // only a capital X marks a month
    // Indexes 0, 2 and 11 give the first, third and twelfth digits; four blanks before the twelve
    // digits make sixteen.
    EXPECT_EQ(testo(valoreMesi(mesi)), b(4) + "101000000001");
    EXPECT_EQ(testo(valoreMesi(std::vector<std::string>(12, "X"))), b(4) + "111111111111");
    // An empty element counts as an unmarked month, like a blank one.
    EXPECT_EQ(testo(valoreMesi(std::vector<std::string>(12, ""))), b(4) + "000000000000");
}

TEST(Valori, TheThreeBlockFormSplitsTheTrimmedText) {
    const std::string trentacinque = "mario.rossi.contabilita@studio12.it";  // 35 characters
    const std::string quaranta = "amministrazione.intermediario@esempio.it";
    // The expected splits below rest on these lengths, so a wrong sample stops the test here.
    ASSERT_EQ(trentacinque.size(), 35u);
    ASSERT_EQ(quaranta.size(), 40u);
    struct Caso {
        std::string campo;
        std::vector<std::string> attesi;
    };
    // The first block takes 16 characters, each later one a "+" and up to 15 more: 35 is 16 + 15 +
    // 4, 40 is 16 + 15 + 9. A block with nothing left to carry isn't written, and a blank field
    // gives no block at all.
    const Caso casi[] = {
        {trentacinque, {"mario.rossi.cont", "+abilita@studio1", "+2.it" + b(11)}},
        {quaranta, {"amministrazione.", "+intermediario@e", "+sempio.it" + b(6)}},
        {"mario.rossi@ab.it   ", {"mario.rossi@ab.i", "+t" + b(14)}},                   // 17 characters
        {"rossi@studio1.it" + b(19), {"rossi@studio1.it"}},                             // 16 characters
        {"   rossi@st.it" + b(21), {"rossi@st.it" + b(5)}},                             // trimmed first
        {"abcdefghijklmnopqrst", {"abcdefghijklmnop", "+qrst" + b(11)}},                // 20 characters
        {"abcdefghijklmnopqrstuvwxyz01234", {"abcdefghijklmnop", "+qrstuvwxyz01234"}},  // 31: no third
        {b(35), {}},
        {"", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(testi(valoriTreBlocchi(c.campo)), c.attesi);
    }
}

TEST(Valori, TheTwoBlockFormKeepsTheFirstSixteenAsStored) {
    struct Caso {
        std::string campo;
        std::vector<std::string> attesi;
    };
    // The two blocks count from different starts: the first is the stored field's first 16
    // characters, the second what follows the sixteenth character of the trimmed text. With two
    // leading blanks the first ends at the "I" of "IN" and the second begins at "PERSICETO".
    const Caso casi[] = {
        {"ROSSI" + b(19), {"ROSSI" + b(11)}},
        {"DELLA VALLE FILIPPONI" + b(3), {"DELLA VALLE FILI", "+PPONI" + b(10)}},  // 21 characters
        {"ABCDEFGHIJKLMNOPQRSTUVWX", {"ABCDEFGHIJKLMNOP", "+QRSTUVWX" + b(7)}},    // 24: "+" and 8
        {b(24), {b(16)}},  // a blank field still gives its first block
        {"  SAN GIOVANNI IN PERSICETO", {"  SAN GIOVANNI I", "+PERSICETO" + b(6)}},  // first block as stored
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(testi(valoriDueBlocchi(c.campo)), c.attesi);
    }
    // bloccoPiu gives the second block alone, and none when the trimmed text fits in sixteen
    // characters. The next name has twenty, so its last four follow the "+".
    EXPECT_EQ(testo(bloccoPiu("ROMA" + b(20))), "none");
    EXPECT_EQ(testo(bloccoPiu("SAN GIORGIO DI PIANO" + b(4))), "+IANO" + b(11));
}

}  // namespace
