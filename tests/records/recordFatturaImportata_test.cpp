// The imported-invoice record's table: it tiles positions 1 to 431 without gaps or overlaps, holds
// every field 1 to 50 once, and a few fields stand where the accounting product reads them.

#include "records/recordFatturaImportata.h"

#include <gtest/gtest.h>

#include <set>

namespace einvoice {
namespace {

TEST(RecordFatturaImportata, TheTableTilesTheRecordUpToItsNulTail) {
    int prossima = 1;
    std::set<int> numeri;
    for (const CampoFattura& c : recordFatturaImportata) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(c.posizione, prossima);
        EXPECT_GT(c.larghezza, 0);
        EXPECT_TRUE(numeri.insert(c.numero).second);
        prossima = c.posizione + c.larghezza;
    }
    EXPECT_EQ(prossima, 432);
    EXPECT_EQ(numeri.size(), 51u);  // the in-use mark and fields 1 to 50
    const struct {
        int numero, posizione, larghezza;
    } campi[] = {{3, 50, 6},   {10, 92, 12},  {46, 107, 1}, {50, 235, 1},
                 {30, 260, 4}, {32, 265, 25}, {45, 427, 5}};
    for (const auto& c : campi) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(campoFattura(c.numero).posizione, c.posizione);
        EXPECT_EQ(campoFattura(c.numero).larghezza, c.larghezza);
    }
}

}  // namespace
}  // namespace einvoice
