// The withholding-payment slot and the quadro SX record, checked against their descriptions.

#include <gtest/gtest.h>

#include <span>

#include "records/quadroSX770.h"
#include "records/recordVersamento.h"
#include "tessera.h"

namespace {

// Each row names a field by number with the position and width it must have. The tests hand a
// whole table to tessera with its end position, then campi spot-checks the listed fields.
struct Caso {
    int numero, posizione, larghezza;
};
void campi(std::span<const Campo> tabella, std::span<const Caso> casi) {
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.numero);
        // Indexing by numero - 1 holds only while the table numbers its fields from 1 without
        // gaps.
        const Campo& f = tabella[static_cast<std::size_t>(c.numero - 1)];
        EXPECT_EQ(f.posizione, c.posizione);
        EXPECT_EQ(f.larghezza, c.larghezza);
    }
}

TEST(RecordVersamento, EighteenFieldsFromTwoTo127) {
    testing_support::tessera(campiVersamento, 128);
    EXPECT_EQ(std::size(campiVersamento), 18u);
    const Caso casi[] = {{3, 8, 12},  {4, 20, 12},  {9, 80, 12},  {11, 93, 1},
                         {12, 94, 2}, {13, 96, 10}, {16, 111, 8}, {18, 127, 1}};
    campi(campiVersamento, casi);
    EXPECT_EQ(lunghezzaVersamento, 300);
}

TEST(QuadroSX770, SeventySixFieldsFromTwoTo831) {
    // Field 76 starts at 820 and is 12 wide, so the next free position is 820 + 12 = 832.
    testing_support::tessera(campiQuadroSX, 832);
    EXPECT_EQ(std::size(campiQuadroSX), 76u);
    const Caso casi[] = {{1, 2, 12},   {17, 194, 12}, {18, 206, 2},  {21, 210, 6},
                         {22, 216, 1}, {23, 217, 12}, {34, 349, 12}, {35, 361, 1},
                         {37, 363, 1}, {38, 364, 12}, {46, 460, 12}, {76, 820, 12}};
    campi(campiQuadroSX, casi);
    // The codes are field numbers counted from 1, hence the step down to an index.
    for (int n : codiciQuadroSX) EXPECT_NE(campiQuadroSX[n - 1].larghezza, 12) << n;
}

}  // namespace
