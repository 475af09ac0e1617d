// The layout of record 3 of the frontispiece file (the Modello 770 frontispiece) and of the ATECO
// table, checked against the record descriptions.

#include "records/frontespizio770.h"

#include <gtest/gtest.h>

#include "records/archivio770.h"
#include "records/recordAteco.h"
#include "tessera.h"

namespace {

// Field 108 starts at 426 and is 16 wide, so it ends at 426 + 16 - 1 = 441; fields 50 to 108 make
// 108 - 50 + 1 = 59 entries.
TEST(Frontespizio770, FieldsFiftyToOneHundredEightTileRecordThreeFromTwoTo441) {
    testing_support::tessera(campiFrontespizio770, 442, 50);
    EXPECT_EQ(std::size(campiFrontespizio770), 59u);

    struct Caso {
        int numero, posizione, larghezza;
    };
    const Caso casi[] = {{50, 2, 1},    {53, 29, 8},  {56, 39, 2},    {74, 175, 16}, {87, 256, 2},
                         {92, 296, 16}, {95, 360, 2}, {102, 379, 12}, {108, 426, 16}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(campoFrontespizio770(c.numero).posizione, c.posizione);
        EXPECT_EQ(campoFrontespizio770(c.numero).larghezza, c.larghezza);
    }
}

TEST(Frontespizio770, EveryFieldOfTheArrayIsAsWideAsItsField) {
    Campi770 campi = campi770Vuoti();
    ASSERT_EQ(campi.size(), 111u);
    EXPECT_EQ(campi[0], "");
    EXPECT_EQ(campi[49], "");
    EXPECT_EQ(campi[46], "  ");
    EXPECT_EQ(campi[41], std::string(45, ' '));
    EXPECT_EQ(campi[108], std::string(16, ' '));
    // A text is fitted to its field as it is put in: field 56 is 2 wide, so 123 loses its last
    // digit, and field 93 is 24 wide, so the 5 letters of ROSSI get 19 blanks.
    poniCampo770(campi, 56, "123");
    poniCampo770(campi, 93, "ROSSI");
    EXPECT_EQ(campi[56], "12");
    EXPECT_EQ(campi[93], "ROSSI" + std::string(19, ' '));
}

TEST(RecordAteco, TheSectionLetterStandsBetweenTheMarkAndTheCode) {
    // Mark at position 1, section at 2, code at 3 to 8, then a description of 17 + 48 = 65
    // characters. The closing digits would show in a description read too wide.
    const std::string r = "$C101100Lavorazione carni" + std::string(48, ' ') + "1234567";
    EXPECT_EQ(campoAteco(r, Ateco::inUso), "$");
    EXPECT_EQ(campoAteco(r, Ateco::sezione), "C");
    EXPECT_EQ(campoAteco(r, Ateco::codice), "101100");
    EXPECT_EQ(campoAteco(r, Ateco::descrizione), "Lavorazione carni" + std::string(48, ' '));
}

}  // namespace
