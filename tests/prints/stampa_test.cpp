// The formatting rules of the print frame and the rows that use them, against the examples of the
// page layouts: each character of a code in its own box, dates with their fixed blanks, numbers with
// the blank of a value that is not negative, marks drawn only for their code.

#include "prints/stampa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace stampa;

TEST(Formati, EachRuleGivesTheTextOfTheExamples) {
    struct Caso {
        const char* valore;
        Formato f;
        const char* atteso;
    };
    const Caso casi[] = {
        {"AB", spazia(4), "A B   "},  // A, blank, B, blank, blank, blank
        {"RSSMRA80A01H501U", spazia(16), "R S S M R A 8 0 A 0 1 H 5 0 1 U "},
        // An 11-character VAT number stored with five trailing blanks: 32 characters.
        {"01234567890     ", spazia(16), "0 1 2 3 4 5 6 7 8 9 0           "},
        {"01234567890", spazia(11), "0 1 2 3 4 5 6 7 8 9 0 "},
        {"", spazia(3), "   "},
        {"01051980", data(1, 2), "01 05  1980"},
        {"01032020", data(2, 1), "01  03 2020"},
        {"        ", data(1, 2), "           "},  // eight blanks print eleven
        {"0105", data(1, 2), "01 05  "},
        {"", data(1, 2), "   "},
        {"010519801", data(1, 2), "01 05  1980"},
        {"", numero, " 0"},
        {"    ", numero, " 0"},
        {"12  ", numero, " 12"},
        {"0012", numero, " 12"},
        {" 0", numero, " 0"},
        {"-5", numero, "-5"},
        {"12.5", numero, " 12.5"},
        {"0.5", numero, " .5"},
        {"abc", numero, " 0"},
        {"1 2", numero, " 12"},  // blanks anywhere are skipped
        {"1500.5      ", comeSta, "1500.5      "},
        {" X", comeSta, " X"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore);
        EXPECT_EQ(formatta(c.valore, c.f), c.atteso);
    }
}

TEST(Formati, AMarkIsDrawnOnlyForItsCodeAndRowsReadTheirArray) {
    std::vector<std::string> campi(201), campo(1001), campo2(1001);
    campo[5] = "15031970";
    campo2[110] = "  12";
    const Valori v{campi, campo, campo2};
    const Riga marca{5.3f, 6.5f, 12, testo("X"), comeSta, seVal(stampa::campi(1), 1)};
    struct Caso {
        const char* tipo;
        bool disegnato;
    };
    const Caso casi[] = {{"1", true}, {"01", true}, {" 1", true}, {"0", false}, {"2", false},
                         {" ", false}, {"", false}, {"1.5", false}, {"x", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        campi[1] = c.tipo;
        std::string t = "prima";
        EXPECT_EQ(testoRiga(marca, v, t), c.disegnato);
        if (c.disegnato) {
            EXPECT_EQ(t, "X");
        }
    }
    std::string t;
    ASSERT_TRUE(testoRiga({9.2f, 5.3f, 0, stampa::campo(5), data(1, 2)}, v, t));
    EXPECT_EQ(t, "15 03  1970");
    ASSERT_TRUE(testoRiga({1, 1, 0, stampa::campo2(110), numero}, v, t));
    EXPECT_EQ(t, " 12");
    ASSERT_TRUE(testoRiga({1, 1, 0, stampa::campo(1000)}, v, t));
    EXPECT_EQ(t, "");
}

}  // namespace
