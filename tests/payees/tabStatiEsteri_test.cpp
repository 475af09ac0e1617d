// The foreign-country table of the foreign residence.

#include "payees/tabStatiEsteri.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace {

// Checks the country table row by row for its shape, then its totals, then a few rows by index.
// The totals catch a row added, lost or reworded; the indexed rows catch a shift in order.
TEST(TabStatiEsteri, EveryRowIsAThreeDigitCodeABlankAndAName) {
    std::set<std::string_view> codici;
    int lunghi = 0, minuscoli = 0;
    for (std::string_view riga : tabStatiEsteri) {
        SCOPED_TRACE(std::string(riga));
        // Stops the test on a short row, before the fixed positions below are read.
        ASSERT_GE(riga.size(), 8u);
        EXPECT_LE(riga.size(), 40u);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(riga[i])));
        EXPECT_EQ(riga[3], ' ');
        EXPECT_TRUE(codici.insert(riga.substr(0, 3)).second) << "code used twice";
        // The code and its blank take 4 characters, so this counts names longer than 24.
        if (riga.size() - 4 > 24) ++lunghi;
        for (char c : riga)
            if (std::islower(static_cast<unsigned char>(c))) {
                ++minuscoli;
                break;
            }
    }
    EXPECT_EQ(codici.size(), 283u);
    // The set is sorted, so its ends are the lowest and highest codes.
    EXPECT_EQ(*codici.begin(), "002");
    EXPECT_EQ(*codici.rbegin(), "999");
    EXPECT_EQ(lunghi, 29);
    EXPECT_EQ(minuscoli, 23);
}

TEST(TabStatiEsteri, RowsKeepTheirOrder) {
    struct Caso {
        std::size_t indice;
        const char* riga;
    };
    const Caso casi[] = {
        {0, "238 ABU DHABI"},
        {1, "002 AFGHANISTAN"},
        {11, "197 ANTIGUA e BARBUDA (LEEWARD ISLANDS)"},
        {13, "999 APOLIDE"},
        {63, "093 CITTA' DEL VATICANO"},
        {282, "073 ZIMBABWE"},
    };
    for (const Caso& c : casi) EXPECT_EQ(tabStatiEsteri[c.indice], c.riga);
}

}  // namespace
