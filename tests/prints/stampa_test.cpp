// The formatting rules of the print frame and the rows that use them, against the examples of the
// page layouts: each character of a code in its own box, dates with their fixed blanks, numbers with
// the blank of a value that is not negative, marks drawn only for their code.

#include "prints/stampa.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace stampa;

// The text a row draws, into t; false when its condition does not hold.
bool testoRiga(const Riga& r, const Valori& v, std::string& t) {
    const std::string* disegnato = testoDaDisegnare(r, v, t);
    if (disegnato != nullptr && disegnato != &t) t = *disegnato;
    return disegnato != nullptr;
}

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
        {"15032020", parte(1, 2), "15"},
        {"15032020", parte(3, 2), "03"},
        {"15032020", parte(5, 4), "2020"},
        {"1503", parte(5, 4), ""},
        {"5ABCDEFGHIJK", parte(2, 11), "ABCDEFGHIJK"},
        {"5ABC", cifra(1), "5"},
        {"9", cifra(1), "9"},
        {"0ABC", cifra(1), " "},
        {" 5", cifra(1), " "},
        {"A", cifra(1), " "},
        {"", cifra(1), " "},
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
    const Caso casi[] = {{"1", true},  {"01", true}, {" 1", true},   {"0", false}, {"2", false},
                         {" ", false}, {"", false},  {"1.5", false}, {"x", false}};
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

TEST(Formati, MarksCompareTextsAsTheirConditionsSay) {
    std::vector<std::string> campi(201), campo(1001), campo2(1001);
    const Valori v{campi, campo, campo2};
    struct Caso {
        Condizione se;
        const char* valore;  // campi(1)
        const char* data;    // campi(2)
        bool disegnato;
    };
    const Condizione maschio = ePositivo(seUguale(stampa::campi(1), "M"), stampa::campi(2));
    const Caso casi[] = {
        {seMaiuscolo(stampa::campi(1), "C"), "c", "", true},
        {seMaiuscolo(stampa::campi(1), "C"), "C", "", true},
        {seMaiuscolo(stampa::campi(1), "C"), "N", "", false},
        {seMaiuscolo(stampa::campi(1), "C"), " ", "", false},
        {seMaiuscolo(stampa::campi(1), "C"), "C ", "", false},
        {seValOltre(stampa::campi(1), 0), "01", "", true},
        {seValOltre(stampa::campi(1), 0), "00", "", false},
        {seValOltre(stampa::campi(1), 0), "  ", "", false},
        {seValOltre(stampa::campi(1), 0), "-1", "", false},
        {maschio, "M", "15031970", true},
        {maschio, "m", "15031970", false},
        {maschio, "M", "00000000", false},
        {maschio, "M", "        ", false},
        {maschio, "F", "15031970", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.valore) + "/" + c.data);
        campi[1] = c.valore;
        campi[2] = c.data;
        EXPECT_EQ(vale(c.se, v), c.disegnato);
    }
    // A date in three boxes: day, month and year at their x, under one condition.
    campi[2] = "31122020";
    const auto tre = dataInTre(4.7f, 6.8f, 7.6f, 8.3f, stampa::campi(2), seValOltre(stampa::campi(2), 0));
    const char* pezzi[] = {"31", "12", "2020"};
    const float x[] = {6.8f, 7.6f, 8.3f};
    for (std::size_t i = 0; i < 3; ++i) {
        std::string t;
        ASSERT_TRUE(testoRiga(tre[i], v, t));
        EXPECT_EQ(t, pezzi[i]);
        EXPECT_EQ(tre[i].x, x[i]);
        EXPECT_EQ(tre[i].y, 4.7f);
    }
    campi[2] = "00000000";
    std::string t;
    EXPECT_FALSE(testoRiga(tre[0], v, t));
}

}  // namespace
