// The employee record's layout and its unpacking and packing.

#include "records/recordDipendente.h"

#include <gtest/gtest.h>

#include "../payees/archivio.h"

namespace {

using payees_test::blanks;
using payees_test::record;

// The two series tile positions 2 to 5545 in field order, with no field 49.
TEST(RecordDipendente, TheFieldsTileTheRecordWithoutGapsOrOverlaps) {
    // The position runs on across the two series while the field number starts again at 1, so
    // campo2 field 1 must begin right where campo field 500 ends.
    int posizione = 2;
    int atteso = 1;
    int serie = serieCampo;
    int campi = 0;
    for (const Campo& c : campiDipendente) {
        if (c.serie != serie) {
            SCOPED_TRACE("end of the campo series");
            // The series may change only once: a table that went back to campo after campo2 would
            // fail here. At the change the last number was 500, and 4112 + 6 gives 4118.
            EXPECT_EQ(serie, serieCampo);
            EXPECT_EQ(atteso, 501);
            EXPECT_EQ(posizione, 4118);
            serie = c.serie;
            atteso = 1;
        }
        // Number 49 is skipped but leaves no hole in the record: field 48 ends at 498 + 12 - 1 =
        // 509 and field 50 starts at 510.
        if (serie == serieCampo && atteso == 49) ++atteso;
        SCOPED_TRACE("field " + std::to_string(c.numero) + " of series " + std::to_string(c.serie));
        EXPECT_EQ(c.numero, atteso);
        EXPECT_EQ(c.posizione, posizione);
        EXPECT_GT(c.larghezza, 0);
        // Taken from the field's own position, not from a running sum, so one misplaced field does
        // not make all the later ones fail as well.
        posizione = c.posizione + c.larghezza;
        ++atteso;
        ++campi;
    }
    EXPECT_EQ(serie, serieCampo2);
    EXPECT_EQ(atteso, 132);
    EXPECT_EQ(posizione, 5546);
    // 500 numbers less the missing 49 make 499, and campo2 adds 131.
    EXPECT_EQ(campi, 499 + 131);
}

// The series is part of the key because both count from 1: field 1 is at position 2 in campo and
// at 4118 in campo2.
struct Posizione {
    int serie, numero, posizione, larghezza;
};

TEST(RecordDipendente, FieldsStandWhereTheLayoutPutsThem) {
    const Posizione casi[] = {
        {serieCampo, 1, 2, 16},       {serieCampo, 2, 18, 24},      {serieCampo, 3, 42, 24},
        {serieCampo, 5, 67, 8},       {serieCampo, 11, 106, 24},    {serieCampo, 21, 231, 3},
        {serieCampo, 48, 498, 12},    {serieCampo, 50, 510, 3},     {serieCampo, 51, 513, 3},
        {serieCampo, 176, 1786, 4},   {serieCampo, 180, 1826, 8},   {serieCampo, 305, 3073, 1},
        {serieCampo, 308, 3076, 16},  {serieCampo, 312, 3102, 1},   {serieCampo, 356, 3256, 16},
        {serieCampo, 360, 3282, 1},   {serieCampo, 430, 3602, 40},  {serieCampo, 477, 3982, 12},
        {serieCampo, 478, 3994, 1},   {serieCampo, 479, 3995, 12},  {serieCampo, 500, 4112, 6},
        {serieCampo2, 1, 4118, 12},   {serieCampo2, 94, 4740, 70},  {serieCampo2, 100, 5160, 70},
        {serieCampo2, 104, 5260, 6},  {serieCampo2, 105, 5266, 12}, {serieCampo2, 118, 5410, 16},
        {serieCampo2, 131, 5530, 16},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE("field " + std::to_string(c.numero) + " of series " + std::to_string(c.serie));
        const Campo& f = campoDipendente(c.numero, c.serie);
        EXPECT_EQ(f.numero, c.numero);
        EXPECT_EQ(f.serie, c.serie);
        EXPECT_EQ(f.posizione, c.posizione);
        EXPECT_EQ(f.larghezza, c.larghezza);
    }
}

// The last position of a partial table is the start plus the width, less 1: 5410 + 16 - 1 = 5425
// for field 118, and 5260 + 6 - 1 = 5265 for field 104.
TEST(RecordDipendente, APartialTableStopsAtTheCampo2FieldAsked) {
    const auto finoA118 = campiDipendenteFinoA(118);
    EXPECT_EQ(finoA118.back().serie, serieCampo2);
    EXPECT_EQ(finoA118.back().numero, 118);
    EXPECT_EQ(finoA118.back().posizione + finoA118.back().larghezza - 1, 5425);
    const auto finoA104 = campiDipendenteFinoA(104);
    EXPECT_EQ(finoA104.back().posizione + finoA104.back().larghezza - 1, 5265);
}

// Entries are indexed by field number. The arrays are longer than the series, which end at 500 and
// 131, so a write past the last field can be checked. Each test gets its own empty pair.
struct UnpackTest : ::testing::Test {
    std::vector<std::string> campo = std::vector<std::string>(1001);
    std::vector<std::string> campo2 = std::vector<std::string>(1001);
};

TEST_F(UnpackTest, FieldsComeOutExactlyAsStored) {
    // Entry 49 has no place in this record, so unpacking must leave it as it was.
    campo[49] = "AUTONOMO    ";  // a self-employed window's own field
    const std::string r = record({{1, "$"},
                                  {2, "rssmra80a01h501u"},
                                  {18, "Rossi"},
                                  {498, "000000004800"},
                                  {510, "12 "},
                                  {513, "003"},
                                  {1786, "AB12"},
                                  {1802, "     1500.00"},
                                  {3994, "Z"},
                                  {4112, std::string("\0\0\0\0\0\0", 6)},
                                  {4118, "TFR-UNO"},
                                  {5530, "FONDOCF"},
                                  {5546, "fuori dai campi"}});
    // Nothing is converted here, unlike in the self-employed record: the lower-case code stays
    // lower case, and the six NULs of field 500 are not turned into blanks.
    campiDaDipendente(r, campo, campo2);
    EXPECT_EQ(campo[1], "rssmra80a01h501u");
    EXPECT_EQ(campo[2], blanks("Rossi", 24));
    EXPECT_EQ(campo[48], "000000004800");
    EXPECT_EQ(campo[49], "AUTONOMO    ");
    EXPECT_EQ(campo[50], "12 ");
    EXPECT_EQ(campo[51], "003");
    EXPECT_EQ(campo[176], "AB12");  // field 178 holds 1500
    EXPECT_EQ(campo[478], "Z");
    EXPECT_EQ(campo[500], std::string(6, '\0'));
    EXPECT_EQ(campo2[1], blanks("TFR-UNO", 12));
    EXPECT_EQ(campo2[131], blanks("FONDOCF", 16));
}

TEST_F(UnpackTest, ACodeWithoutSupplementaryPensionContributionsIsDropped) {
    struct Caso {
        const char *c177, *c178, *c179, *atteso176;
    };
    // Field 176 is kept when the amounts in fields 177 to 179 add up to more than 0. With -5 and 5
    // the sum is 0, so the code is dropped although one amount is positive; 0.01 alone is enough
    // to keep it.
    const Caso casi[] = {
        {"", "", "", "    "},      {"0", "000000000000", "0.00", "    "},
        {"", "12.50", "", "F123"}, {"", "", "0.01", "F123"},
        {"-5", "5", "", "    "},   {"0,50", "", "", "    "},  // the comma ends the number: 0
        {"  7", "", "", "F123"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.c177) + "|" + c.c178 + "|" + c.c179);
        // The three amounts lie side by side, 12 characters each, at 1790, 1802 and 1814, right
        // after the code at 1786.
        const std::string r =
            record({{1, "$"}, {1786, "F123"}, {1790, c.c177}, {1802, c.c178}, {1814, c.c179}});
        campiDaDipendente(r, campo, campo2);
        EXPECT_EQ(campo[176], c.atteso176);
    }
}

TEST_F(UnpackTest, ARecordPastTheEndGivesBlankFields) {
    // The old text shows which entries are written: an empty record must overwrite every field
    // with blanks of its width, so nothing of the record shown before stays, while entry 49 and
    // campo2 entry 132, which are no fields, keep it.
    for (auto& c : campo) c = "stale";
    for (auto& c : campo2) c = "stale";
    campiDaDipendente("", campo, campo2);
    EXPECT_EQ(campo[1], std::string(16, ' '));
    EXPECT_EQ(campo[176], "    ");
    EXPECT_EQ(campo[500], std::string(6, ' '));
    EXPECT_EQ(campo[49], "stale");
    EXPECT_EQ(campo2[131], std::string(16, ' '));
    EXPECT_EQ(campo2[132], "stale");
}

TEST_F(UnpackTest, APartialTableLeavesTheLaterCampo2FieldsAlone) {
    campo2[119] = "keep";
    campo2[131] = "keep";
    // The record does hold data at 5426, the first position after field 118, so entry 119 stays
    // unchanged because of the table given and not for lack of text.
    campiDaDipendente(record({{1, "$"}, {5410, "CENTODICIOTTO"}, {5426, "119"}}), campo, campo2,
                      campiDipendenteFinoA(118));
    EXPECT_EQ(campo2[118], blanks("CENTODICIOTTO", 16));
    EXPECT_EQ(campo2[119], "keep");
    EXPECT_EQ(campo2[131], "keep");
}

TEST_F(UnpackTest, PackingWritesTheMarkerAndEveryFieldAtItsWidth) {
    for (auto& c : campo) c.clear();
    for (auto& c : campo2) c.clear();
    campo[1] = "RSSMRA80A01H501U";
    campo[2] = "ROSSI";
    campo[48] = "000000004800";
    // Must not appear in the packed record: the expected text has field 50 directly after field
    // 48.
    campo[49] = "AUTONOMO1234";
    campo[50] = "12";
    campo[51] = "0031";  // one too many: cut to the width
    campo[500] = "ULTIMO";
    campo2[1] = "TFR";
    campo2[104] = "CENTO4";
    campo2[105] = "CENTO5";
    campo2[131] = "FONDO";

    const std::string r = dipendenteDaCampi(campo, campo2);
    ASSERT_EQ(r.size(), 5545u);
    // Offsets here count from 0, one less than the layout's positions: field 2 at position 18 goes
    // in at 17. Whatever is not replaced stays blank, which is also how short texts such as ROSSI
    // are filled to their width.
    std::string atteso(5545, ' ');
    atteso.replace(0, 1, "$");
    atteso.replace(1, 16, "RSSMRA80A01H501U");
    atteso.replace(17, 5, "ROSSI");
    atteso.replace(497, 12, "000000004800");
    atteso.replace(509, 3, "12 ");
    atteso.replace(512, 3, "003");
    atteso.replace(4111, 6, "ULTIMO");
    atteso.replace(4117, 3, "TFR");
    atteso.replace(5259, 6, "CENTO4");
    atteso.replace(5265, 6, "CENTO5");
    atteso.replace(5529, 5, "FONDO");
    EXPECT_EQ(r, atteso);

    // The second master-data page's length: up to campo2 104.
    EXPECT_EQ(dipendenteDaCampi(campo, campo2, scrittiResidenzaEstera), atteso.substr(0, 5265));
}

}  // namespace
