// Record C, the quadro CT: its head and its blocks for section A (directly, with or without the
// Fisconline box) and section B (through an intermediary).

#include "telematic/recordC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ambiente.h"
#include "fornitura_fixture.h"
#include "recordfiles/testo.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using namespace telematico;

// The folder is registered with the Ambiente in SetUp, and the supply file below it is both
// written and read back through this path.
const std::string cartella = "D:\\vrel\\vr770\\2020\\dati";
const std::string uscita = cartella + "\\TCU1";
// Expected head of 89 characters, positions counted from 1: the record type, the agent's fiscal
// code in 2 to 17 and an eight-digit number from 18. The blocks start at position 90.
const std::string testaC = Testo(89).a(1, "C").a(2, "RSRLWX43Y41X667P").a(18, "00000001").s;

// The index is the field number, so element 0 stays unused and 51 elements reach field 50. Fields
// not set here are empty strings, not blanks. Sections A and B are both filled, so each test only
// changes the fields that choose between them.
std::vector<std::string> campiCT() {
    std::vector<std::string> v(51);
    auto c = [&v](int n, const std::string& t, int w) { v[static_cast<std::size_t>(n)] = pad(t, w); };
    c(3, "RSRLWX43Y41X667P", 16);
    c(8, "ROSSI@STUDIO.IT", 35);
    c(16, "X", 1);
    c(20, "CRSGNN70A01F205K", 16);
    c(33, "A", 1);
    c(34, "3351234567", 12);
    c(35, "X", 1);
    c(37, "AB1", 3);
    c(38, "ZZ9", 3);
    c(39, "3479876543", 12);
    c(41, "INTERMEDIARIO@CAF.IT", 45);
    return v;
}

struct RecordCTest : ::testing::Test {
    Ambiente a;
    void SetUp() override { a.cartella(cartella); }
    // Record C of these fields, and the record Z after it.
    std::vector<std::string> scrivi(const std::vector<std::string>& campi) {
        FileTelematico f(a.m);
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_TRUE(f.crea(uscita));
        scriviRecordC(f, campi);
        EXPECT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
        return records(a.leggi(uscita));
    }
};

TEST_F(RecordCTest, SectionAWithTheFisconlineBox) {
    const auto r = scrivi(campiCT());
    ASSERT_EQ(r.size(), 2u);
    Record atteso;
    atteso.a(1, testaC);
    // A block takes 24 characters: an eight-character code and a value of sixteen.
    atteso.blocco(1, "CT001001", "RSRLWX43Y41X667P");
    atteso.blocco(2, "CT001002", "3351234567");
    atteso.blocco(3, "CT001003", "ROSSI@STUDIO.IT");
    // A ticked box is sent as a 1 at the right end of the sixteen characters, not as the X of the
    // field.
    atteso.blocco(4, "CT002001", b(15) + "1");
    EXPECT_EQ(r[0], atteso.testo());
    // Positions 16 to 33 of record Z hold two counts of nine digits, one after the other.
    EXPECT_EQ(r[1].substr(15, 18), "000000000000000001");  // no B, one C
}

TEST_F(RecordCTest, SectionAWithoutTheBoxSendsTheOfficeCode) {
    auto campi = campiCT();
    // Without the box in field 35, CT002002 with the office code of field 37 takes the place of
    // CT002001.
    campi[35] = " ";
    campi[34] = b(12);  // no mobile number: no CT001002
    EXPECT_EQ(blocchi(scrivi(campi)[0]),
              (std::vector<std::string>{"CT001001RSRLWX43Y41X667P", "CT001003ROSSI@STUDIO.IT" + b(1),
                                        "CT002002AB1" + b(13)}));
}

TEST_F(RecordCTest, AnyOtherSectionIsSectionA) {
    auto campi = campiCT();
    // A blank section still gives the section A blocks; the box in field 35 is still set, hence
    // CT002001 at the end.
    campi[33] = " ";
    EXPECT_EQ(blocchi(scrivi(campi)[0]).back(), "CT002001" + b(15) + "1");
}

TEST_F(RecordCTest, SectionBThroughTheIntermediary) {
    auto campi = campiCT();
    campi[33] = "B";
    campi[39] = b(12);                                                // blank mobile: no CT003003
    // The first block takes 16 characters; each later one repeats the code and starts with "+",
    // leaving room for 15. Here 16 + 15 + 9 make the 40.
    campi[41] = pad("AMMINISTRAZIONE.INTERMEDIARIO@ESEMPIO.IT", 45);  // 40 characters: three blocks
    const auto r = scrivi(campi);
    EXPECT_EQ(r[0].substr(0, 89), testaC);
    // Section B sends the office code of field 38, ZZ9, and leaves out AB1 of field 37 and the
    // CT002 blocks, although their fields are filled.
    EXPECT_EQ(blocchi(r[0]), (std::vector<std::string>{
                                 "CT001001RSRLWX43Y41X667P",
                                 "CT001002"
                                 "3351234567" +
                                     b(6),
                                 "CT001003ROSSI@STUDIO.IT" + b(1),
                                 "CT003001CRSGNN70A01F205K",
                                 "CT003002ZZ9" + b(13),
                                 "CT003004AMMINISTRAZIONE.",
                                 "CT003004+INTERMEDIARIO@E",
                                 "CT003004+SEMPIO.IT" + b(6),
                                 "CT003005" + b(15) + "1",
                             }));
}

TEST_F(RecordCTest, SectionBWithEveryField) {
    auto campi = campiCT();
    campi[33] = "B";
    // A blank address drops CT001003 altogether instead of sending a block of blanks.
    campi[8] = b(35);  // no e-mail of the agent
    EXPECT_EQ(blocchi(scrivi(campi)[0]),
              (std::vector<std::string>{"CT001001RSRLWX43Y41X667P",
                                        "CT001002"
                                        "3351234567" +
                                            b(6),
                                        "CT003001CRSGNN70A01F205K", "CT003002ZZ9" + b(13),
                                        "CT003003"
                                        "3479876543" +
                                            b(6),
                                        "CT003004INTERMEDIARIO@CA", "CT003004+F.IT" + b(11),
                                        "CT003005" + b(15) + "1"}));
}

}  // namespace
