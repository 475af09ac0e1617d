// The totals of deductions and net tax, and whether their texts fit a field.

#include "fiscal/totaliDetrazioni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ambiente.h"

namespace {

using testing_support::Ambiente;

struct Caso {
    const char* nome;
    const char* lorda;
    std::vector<std::string> detrazioni;
    const char* totale;
    const char* netta;
    bool entrano;  // in 12 characters
};

TEST(TotaliDetrazioni, TextsAndWhetherTheyFitTwelveCharacters) {
    // clang-format off
    const Caso casi[] = {
        {"twelve digits fit", "999999999999", {}, "0", "999999999999", true},
        {"thirteen do not", "999999999999", {"-1"}, "-1", "1000000000000", false},
        {"a negative total of twelve characters", "1", {"-99999999999"}, "-99999999999", "100000000000", true},
        {"a negative total of thirteen", "1", {"-99999999999", "-1"}, "-100000000000", "100000000001", false},
        {"cents count", "99999999.99", {"-0.01"}, "-.01", "100000000", true},
        {"the exponent form is short", "1E20", {}, "0", "1E+20", true},
        {"an infinite sum", "1E308", {"1E308", "1E308"}, "", "0", false},
        {"an infinite gross tax", "1E400", {"1"}, "1", "", false},
    };
    // clang-format on
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const TotaliDetrazioni t = totaliDetrazioni(c.lorda, c.detrazioni);
        EXPECT_EQ(t.testoTotale, c.totale);
        EXPECT_EQ(t.testoNetta, c.netta);
        EXPECT_EQ(t.entrano(12), c.entrano);
    }
}

}  // namespace

namespace {

// An amount the totals count as the text shows it: the one reader takes all of it, in decimals.
TEST(ImportoLetto, AnAmountIsReadWholeOrNotAtAll) {
    const std::pair<const char*, bool> casi[] = {
        {"", true},     {"   ", true}, {"1234.56", true},  {" 1 2 3", true}, {"-5", true},     {"1E3", true},
        {"3.", true},   {".5", true},  {"1234,56", false}, {"12a0", false},  {"1.2.3", false}, {"1E", false},
        {"1E+", false}, {"-", false},  {".", false},       {"&H10", false},  {"12 x", false},
    };
    for (const auto& [testo, letto] : casi) {
        SCOPED_TRACE(testo);
        EXPECT_EQ(importoLetto(testo), letto);
    }
}

}  // namespace
