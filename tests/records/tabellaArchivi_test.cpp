// The archive table (record 2 of FCU) and the frontispiece record's table of fields.

#include "records/tabellaArchivi.h"

#include <gtest/gtest.h>

#include "records/frontespizioCU.h"
#include "tessera.h"

namespace {

using testing_support::tessera;

// The second argument is one past the last position: the leading $ holds position 1, the
// one-character tipologia stands at 2, and three counts of four characters fill 3 to 14, so 2 + 1
// + 4 + 4 + 4 = 15.
TEST(TabellaArchivi, FieldsTileTheFourteenCharacters) {
    tessera(campiTabellaArchivi, 15);
    EXPECT_EQ(campiTabellaArchivi[0].larghezza, 1);   // tipologia at 2
    EXPECT_EQ(campiTabellaArchivi[3].posizione, 11);  // RCU capacity at 11-14
}

TEST(TabellaArchivi, PackingAndUnpacking) {
    // The vector is indexed by field number, so entries 1 to 4 carry the values and entry 0
    // belongs to no field.
    std::vector<std::string> campo(10);
    campiDaVoci({"3", "50", "50", "100"}, campo);
    EXPECT_EQ(tabellaArchiviDaCampi(campo), "$350  50  100 ");
    // Packing does not validate: an empty tipologia, which erroreTabellaArchivi refuses, simply
    // becomes a blank. A count of full width touches the next one, so 9999 and 7 pack as "99997
    // " and only the positions tell them apart.
    campiDaVoci({"", "", "9999", "7"}, campo);
    EXPECT_EQ(tabellaArchiviDaCampi(campo), "$     99997   ");

    struct Caso {
        const char* record;
        const char* tipologia;
        const char* dcu;
        const char* acu;
        const char* rcu;
    };
    const Caso casi[] = {
        {"$250  50  100 ", "2", "50  ", "50  ", "100 "},
        {"$1 12 345 6789XXXX", "1", " 12 ", "345 ", "6789"},  // blanks kept; what follows position 14 ignored
        {"$3", "3", "    ", "    ", "    "},                  // a short record reads as blanks
        {"", " ", "    ", "    ", "    "},
    };
    // The same vector serves each case, so the short and empty records also prove that unpacking
    // overwrites every field with blanks; a field left alone would still show the value of the
    // case before.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.record);
        campiDaTabellaArchivi(c.record, campo);
        EXPECT_EQ(campo[1], c.tipologia);
        EXPECT_EQ(campo[2], c.dcu);
        EXPECT_EQ(campo[3], c.acu);
        EXPECT_EQ(campo[4], c.rcu);
    }
}

TEST(TabellaArchivi, EntriesThatDoNotFitAreRefused) {
    struct Caso {
        // In the order tipologia, employees, self-employed, withholdings; an empty errore means
        // the entries are accepted. Counts may be empty, but the tipologia may not.
        std::array<std::string, 4> voci;
        const char* errore;
    };
    // The cases keep only a pointer to this text, so the string must be declared before them and
    // stay unchanged while they are in use.
    const std::string tipologia = "Tipologia non valida: indicare un solo carattere (1, 2 o 3)";
    const std::string cifre = ": indicare un numero di al massimo 4 cifre";
    const Caso casi[] = {
        {{"3", "50", "50", "100"}, ""},
        {{"1", "", "", ""}, ""},
        {{"2", "9999", "0", "0001"}, ""},
        {{"12", "50", "50", "100"}, "Tipologia non valida: indicare un solo carattere (1, 2 o 3)"},
        // Only 1, 2 and 3 are tipologie: one character is not enough.
        {{"7", "50", "50", "100"}, tipologia.c_str()},
        {{"9", "50", "50", "100"}, tipologia.c_str()},
        {{"0", "50", "50", "100"}, tipologia.c_str()},
        {{"X", "9999", "0", "0001"}, tipologia.c_str()},
        {{"", "", "", ""}, tipologia.c_str()},
        {{"3", "12345", "50", "100"},
         "Numero di records non valido per Lavoratori Dipendenti: indicare un numero di al massimo 4 cifre"},
        {{"3", "50", "5a", "100"},
         "Numero di records non valido per Lavoratori Autonomi: indicare un numero di al massimo 4 cifre"},
        {{"3", "50", "50", "-1"},
         "Numero di records non valido per Ritenute ST\\SV: indicare un numero di al massimo 4 cifre"},
        {{"3", "5 0", "50", "100"},
         "Numero di records non valido per Lavoratori Dipendenti: indicare un numero di al massimo 4 cifre"},
        {{"3", "50", "50", "1.5"},
         "Numero di records non valido per Ritenute ST\\SV: indicare un numero di al massimo 4 cifre"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.voci[0] + "|" + c.voci[1] + "|" + c.voci[2] + "|" + c.voci[3]);
        EXPECT_EQ(erroreTabellaArchivi(c.voci), c.errore);
    }
}

TEST(TabellaArchivi, MeaningOfTheTipologia) {
    struct Caso {
        const char* tipologia;
        const char* significato;
    };
    // A blank before the digit is ignored, while an unknown or empty tipologia gives an empty text
    // instead of an error.
    const Caso casi[] = {{"1", "Lavoro Dipendente"},
                         {"2", "Lavoro Autonomo"},
                         {"3", "Lavoro Dip+Autonomo"},
                         {" 2", "Lavoro Autonomo"},
                         {"4", ""},
                         {"", ""},
                         {"A", ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.tipologia);
        EXPECT_EQ(significatoTipologia(c.tipologia), c.significato);
    }
}

TEST(FrontespizioCU, FortyEightFieldsFromPosition2To455) {
    // 456 is one past the end: field 48 starts at 444 and is 12 wide, so its last character is at
    // 455.
    tessera(campiFrontespizio, 456);
    // A few fields by hand: names at 21 and 45, field 46 two characters at 430, 48 ends at 455.
    EXPECT_EQ(campoFrontespizio(5).posizione, 21);
    EXPECT_EQ(campoFrontespizio(5).larghezza, 24);
    EXPECT_EQ(campoFrontespizio(6).posizione, 45);
    EXPECT_EQ(campoFrontespizio(41).posizione, 343);
    EXPECT_EQ(campoFrontespizio(41).larghezza, 45);
    EXPECT_EQ(campoFrontespizio(46).posizione, 430);
    EXPECT_EQ(campoFrontespizio(46).larghezza, 2);
    EXPECT_EQ(campoFrontespizio(48).posizione, 444);
}

TEST(FrontespizioCU, FieldGroups) {
    // Copying each group into a vector makes the comparison cover its length and order as well as
    // its members. No field number stands in two groups, and 40, 47 and 48 stand in none.
    auto elenco = [](auto& gruppo) { return std::vector<int>(std::begin(gruppo), std::end(gruppo)); };
    EXPECT_EQ(elenco(datiSostituto), (std::vector<int>{1,  2,  3,  4,  5,  6,  7,  8,  14, 15, 17, 24,
                                                       25, 26, 27, 28, 29, 30, 31, 32, 44, 45, 46}));
    EXPECT_EQ(elenco(datiRappresentante), (std::vector<int>{9, 10, 11, 12, 13}));
    EXPECT_EQ(elenco(datiIntermediario), (std::vector<int>{18, 19, 20, 21, 22, 23, 39, 41}));
    EXPECT_EQ(elenco(datiQuadroCT), (std::vector<int>{16, 33, 34, 35, 36, 37, 38}));
    EXPECT_EQ(elenco(protocolliSostituzione), (std::vector<int>{42, 43}));
}

TEST(FrontespizioCU, AFreshRecordUnpacksToBlanksAndPacksWithEitherFiller) {
    std::vector<std::string> campo(60);
    campiDaFrontespizio("$" + std::string(1199, ' '), campo);
    EXPECT_EQ(campo[5], std::string(24, ' '));
    EXPECT_EQ(campo[46], "  ");
    // Shorter than the 24 characters of field 5, so packing has to pad it with blanks.
    campo[5] = "ROSSI";
    const std::string pagine = frontespizioDaCampi(campo, riempimentoFrontespizio);
    // A fatal check, because substr(455) below throws if the record is shorter than that.
    ASSERT_EQ(pagine.size(), 1200u);
    // Positions count from 1 and substr from 0: the $ and 19 blanks fill positions 1 to 20, so
    // field 5 begins at offset 20, and the 26th character is its first padding blank.
    EXPECT_EQ(pagine.substr(0, 26), "$" + std::string(19, ' ') + "ROSSI ");
    EXPECT_EQ(pagine.substr(455), std::string(745, ' '));
    // The filler affects only the 745 characters after position 455 (1200 - 455); blanks inside
    // the fields stay blanks even when the tail is filled with NULs.
    const std::string m770 = frontespizioDaCampi(campo, riempimento770);
    EXPECT_EQ(m770.substr(0, 455), pagine.substr(0, 455));
    EXPECT_EQ(m770.substr(455), std::string(745, '\0'));
}

}  // namespace
