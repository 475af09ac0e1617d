// The self-employed record: its layout, unpacking and packing.

#include "records/recordAutonomo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../payees/autonomi.h"

namespace {

using payees_test::autonomo;

// Each field must start where the widths summed so far end, and carry the next number, so a wrong
// width shows up at the field after it. Both counters end one past the last field: 56 for field
// 55, and 583 + 2 = 585 for the position.
TEST(RecordAutonomo, FieldsOneToFiftyFiveTileThePositionsTwoTo584) {
    int atteso = 1;
    int posizione = 2;
    for (const Campo& c : campiAutonomo) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(c.numero, atteso++);
        EXPECT_EQ(c.posizione, posizione) << "a gap or an overlap before this field";
        EXPECT_GT(c.larghezza, 0);
        EXPECT_EQ(c.serie, 0);
        posizione += c.larghezza;
    }
    EXPECT_EQ(atteso, 56);
    EXPECT_EQ(posizione, 585) << "the last field ends at position 584";
    // Packing covers positions 1 to 584 of a record of 800, so the last 216 characters belong to
    // no field.
    EXPECT_EQ(scrittiAutonomo, 584);
    EXPECT_EQ(lunghezzaAutonomo, 800);
}

TEST(RecordAutonomo, FieldsStandWhereTheLayoutPutsThem) {
    struct Caso {
        int numero, posizione, larghezza;
    };
    const Caso casi[] = {
        {1, 2, 16},    {5, 67, 8},    {8, 101, 2},   {13, 132, 4},  {17, 166, 16},
        {20, 230, 1},  {21, 231, 3},  {22, 234, 12}, {27, 294, 4},  {28, 298, 12},
        {37, 406, 12}, {40, 442, 11}, {41, 453, 24}, {42, 477, 10}, {46, 515, 1},
        {49, 540, 12}, {51, 564, 12}, {53, 578, 4},  {54, 582, 1},  {55, 583, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.numero);
        EXPECT_EQ(campoAutonomo(c.numero).posizione, c.posizione);
        EXPECT_EQ(campoAutonomo(c.numero).larghezza, c.larghezza);
    }
}

// A record in use with data in fields 1, 2, 20, 22 and 55 and 'Z' past position 584.
std::string inUso(char primo) {
    // The keys are positions counted from 1, so the mark is r[0]. The filler runs from 585 for 216
    // characters, up to 800 exactly.
    std::string r = autonomo({{2, "RSSMRA80A01H501U"},
                              {18, "ROSSI"},
                              {230, "0"},
                              {234, "1500.00"},
                              {583, "AB"},
                              {585, std::string(216, 'Z')}});
    r[0] = primo;
    return r;
}

TEST(RecordAutonomo, ARecordNotInUseUnpacksToBlanksOfEachWidth) {
    struct Caso {
        const char* nome;
        std::string record;
    };
    // Only "$" in the first position makes a record in use. The last three cases carry real data
    // after another first character, and none of it may reach the fields.
    const Caso casi[] = {
        {"past the end of the file", ""},
        {"deleted", std::string(800, ' ')},
        {"blank first, data after", inUso(' ')},
        {"NUL first, data after", inUso('\0')},
        {"another mark", inUso('X')},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A filler text in every entry tells an entry set to blanks from one left alone: entries 0
        // and 56 must still hold it afterwards.
        std::vector<std::string> campo(101, "prima");
        campiDaAutonomo(c.record, campo);
        EXPECT_EQ(campo[1], std::string(16, ' '));
        EXPECT_EQ(campo[2], std::string(24, ' '));
        EXPECT_EQ(campo[20], " ");
        EXPECT_EQ(campo[22], std::string(12, ' '));
        EXPECT_EQ(campo[55], "  ");
        EXPECT_EQ(campo[0], "prima");
        EXPECT_EQ(campo[56], "prima") << "only fields 1 to 55 are unpacked";
    }
}

TEST(RecordAutonomo, ARecordInUseComesBackUpperCasedWithNulOnlyFieldsAsBlanks) {
    // Built from single characters because a string made from a plain literal would end at the
    // embedded NUL, after "01".
    const std::string dataConNul{'0', '1', '\0', '1', '1', '9', '8', '0'};
    std::string r = autonomo({{1, "$"},
                              {2, "rssmra80a01h501u"},
                              {18, "d'acquist\xE0"},  // accented: becomes "D'ACQUIST\xC0"
                              {42, std::string(24, '\0')},
                              {67, dataConNul},  // NUL beside digits: kept
                              {230, "1"},
                              {453, "via roma"},
                              {583, "ab"}});
    std::vector<std::string> campo(101);
    // Two rules meet here: letters are upper-cased, accented ones included, and a field made of
    // nothing but NULs turns into blanks. Field 3, at position 42, is 24 NULs and comes out blank;
    // field 5, at 67, has one NUL among digits and keeps it.
    campiDaAutonomo(r, campo);
    EXPECT_EQ(campo[1], "RSSMRA80A01H501U");
    EXPECT_EQ(campo[2], "D'ACQUIST\xC0" + std::string(14, ' '));
    EXPECT_EQ(campo[3], std::string(24, ' '));
    EXPECT_EQ(campo[5], dataConNul);
    EXPECT_EQ(campo[20], "1");
    EXPECT_EQ(campo[41], "VIA ROMA" + std::string(16, ' '));
    EXPECT_EQ(campo[55], "AB");
}

TEST(RecordAutonomo, AShortRecordInUseGivesBlanksWhereItEnds) {
    std::vector<std::string> campo(101);
    // The record has 20 characters: the mark, 16 for field 1 and 3 for field 2, which are
    // upper-cased and filled with 21 blanks to its width of 24.
    campiDaAutonomo("$ABCDEFGHIJKLMNOPqrs", campo);  // field 1 whole, field 2 three characters
    EXPECT_EQ(campo[1], "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(campo[2], "QRS" + std::string(21, ' '));
    EXPECT_EQ(campo[55], "  ");
}

TEST(RecordAutonomo, PackingWrites584CharactersWithEachFieldCutOrPadded) {
    std::vector<std::string> campo(101);
    // Fields left empty must still take up their full width in blanks, or the later ones would
    // shift to the left.
    for (const Campo& c : campiAutonomo) campo[static_cast<std::size_t>(c.numero)] = "";
    campo[2] = "VERDI";
    campo[20] = "10";                  // longer than its one character: cut
    campo[27] = "123456";              // four characters: cut
    campo[49] = std::string(12, 'x');  // entry 49 is a field of this record
    campo[55] = "Q";
    campo[56] = "never written";
    // The expected text is cut to 584 because packing stops at the end of field 55; there the
    // single Q is followed by one blank.
    const std::string atteso =
        autonomo(
            {{1, "$"}, {18, "VERDI"}, {230, "1"}, {294, "1234"}, {540, std::string(12, 'x')}, {583, "Q"}})
            .substr(0, 584);
    EXPECT_EQ(autonomoDaCampi(campo), atteso);
}

TEST(RecordAutonomo, ADeletionIsTheWholeRecordInBlanks) {
    // Unlike packing, a deletion covers all 800 positions, those past the fields too. With a blank
    // in place of "$" the record then unpacks as one not in use.
    EXPECT_EQ(autonomoCancellato(), std::string(800, ' '));
    std::vector<std::string> campo(101);
    campiDaAutonomo(autonomoCancellato(), campo);
    EXPECT_EQ(campo[2], std::string(24, ' '));
}

}  // namespace
