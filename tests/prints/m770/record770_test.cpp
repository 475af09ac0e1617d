// The withholding-payment slot and the quadro SX record, checked against their descriptions.

#include <gtest/gtest.h>

#include <span>

#include "m770/quadroSX770.h"
#include "m770/recordVersamento.h"

namespace {

// The fields are numbered from 1 in order and tile the record from position 2 to `fine`.
void contigui(std::span<const Campo> campi, int ultimo, int fine) {
    int atteso = 2, numero = 1;
    for (const Campo& c : campi) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(c.numero, numero++);
        EXPECT_EQ(c.posizione, atteso);
        EXPECT_GT(c.larghezza, 0);
        atteso = c.posizione + c.larghezza;
    }
    EXPECT_EQ(numero, ultimo + 1);
    EXPECT_EQ(atteso, fine + 1);
}

struct Caso {
    int numero, posizione, larghezza;
};
void campi(std::span<const Campo> tabella, std::span<const Caso> casi) {
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.numero);
        const Campo& f = tabella[static_cast<std::size_t>(c.numero - 1)];
        EXPECT_EQ(f.posizione, c.posizione);
        EXPECT_EQ(f.larghezza, c.larghezza);
    }
}

TEST(RecordVersamento, EighteenFieldsFromTwoTo127) {
    contigui(campiVersamento, 18, 127);
    const Caso casi[] = {{3, 8, 12},  {4, 20, 12},  {9, 80, 12},  {11, 93, 1},
                         {12, 94, 2}, {13, 96, 10}, {16, 111, 8}, {18, 127, 1}};
    campi(campiVersamento, casi);
    EXPECT_EQ(lunghezzaVersamento, 300);
}

TEST(QuadroSX770, SeventySixFieldsFromTwoTo831) {
    contigui(campiQuadroSX, 76, 831);
    const Caso casi[] = {{1, 2, 12},   {17, 194, 12}, {18, 206, 2},  {21, 210, 6},
                         {22, 216, 1}, {23, 217, 12}, {34, 349, 12}, {35, 361, 1},
                         {37, 363, 1}, {38, 364, 12}, {46, 460, 12}, {76, 820, 12}};
    campi(campiQuadroSX, casi);
    for (int n : codiciQuadroSX) EXPECT_NE(campiQuadroSX[n - 1].larghezza, 12) << n;
}

}  // namespace
