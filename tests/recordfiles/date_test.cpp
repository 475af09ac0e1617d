// The one reading of a date box: what a clerk types, into the ggmmaaaa the records keep, and the
// dates of no calendar refused.

#include "recordfiles/date.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Caso {
    const char* digitato;
    const char* atteso;  // nullptr: refused
};

TEST(Date, TheClerksFormsAreKeptAsGgmmaaaa) {
    // An empty or all-blank box is accepted and yields "", while eight zeros are accepted and kept
    // as they stand. 29022000 passes and 29021900 does not: a century year is leap only when 400
    // divides it.
    const Caso casi[] = {
        {"01022021", "01022021"},   {"1/2/2021", "01022021"},    {"01/02/2021", "01022021"},
        {"1-2-2021", "01022021"},   {"01-02-2021", "01022021"},  {"1.2.2021", "01022021"},
        {"15.11.1975", "15111975"}, {" 1/2/2021  ", "01022021"}, {"29/02/2020", "29022020"},
        {"29022000", "29022000"},   {"31/12/2020", "31122020"},  {"", ""},
        {"        ", ""},           {"00000000", "00000000"},    {"31/02/2021", nullptr},
        {"31022021", nullptr},      {"29/02/2021", nullptr},     {"29021900", nullptr},
        {"1/13/2021", nullptr},     {"0/2/2021", nullptr},       {"1/0/2021", nullptr},
        {"31/04/2021", nullptr},    {"01-02-21", nullptr},       {"1/2/21", nullptr},
        {"001/2/2021", nullptr},    {"1/2-2021", nullptr},       {"1//2021", nullptr},
        {"1/2/2021/", nullptr},     {"0102202", nullptr},        {"010220211", nullptr},
        {"0102202a", nullptr},      {"01/02/0000", nullptr},     {"0", nullptr},
        {"oggi", nullptr},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        const std::optional<std::string> letto = leggiData(c.digitato);
        // The test is on the pointer, so an expected "" still takes the accepted branch; only
        // nullptr means refused.
        if (c.atteso) {
            ASSERT_TRUE(letto.has_value());
            EXPECT_EQ(*letto, c.atteso);
        } else {
            // The streamed text is evaluated only when the expectation fails, that is when letto
            // holds a value, so the dereference is sound.
            EXPECT_FALSE(letto.has_value()) << *letto;
        }
    }
}

TEST(Date, AStoredFieldStandsAsADateOnlyInTheRecordsForm) {
    for (const char* buono : {"01022021", "29022020", "        ", "00000000", "", "29022000"})
        EXPECT_TRUE(dataMemorizzabile(buono)) << buono;
    EXPECT_TRUE(dataMemorizzabile(std::string(8, '\0'))) << "a field never written";
    // The explicit length 8 keeps the leading NUL and the name after it; without it the string
    // would end at the first NUL and be "", which is accepted.
    EXPECT_FALSE(dataMemorizzabile(std::string("\0ROSSI\0\0", 8)));
    for (const char* cattivo :
         {"1/2/2021", "31022021", "29022021", "01132021", "29/02/20", "01-02-20", "abc"})
        EXPECT_FALSE(dataMemorizzabile(cattivo)) << cattivo;
}

TEST(Date, TheFirstFieldThatHoldsNoDateIsNamed) {
    // Each number is an index into campo, so campo needs at least five elements here.
    constexpr CampoData date[] = {{2, "Data inizio"}, {4, "Data fine"}};
    std::vector<std::string> campo(6, "        ");
    campo[2] = "01012020";
    EXPECT_EQ(primaDataNonValida(date, campo), nullptr);
    // April has 30 days. Field 2 still holds a valid date, so the search must pass it and stop at
    // field 4.
    campo[4] = "31042020";
    const CampoData* d = primaDataNonValida(date, campo);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->nome, "Data fine");
    EXPECT_EQ(dataNonValida(d->nome, campo[4]), "Data fine: data non valida (31042020)");
}

}  // namespace
