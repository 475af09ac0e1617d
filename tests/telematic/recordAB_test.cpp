// Records A and B, byte by byte from their layouts: the supply head, and the agent's frontispiece
// for an individual and for a company, the supply type flags, the count and the quadro CT flag.

#include "telematic/recordAB.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ambiente.h"
#include "fornitura_fixture.h"
#include "recordfiles/testo.h"
#include "telematic/fornitura.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using namespace telematico;

// Positions and record numbers aside, the tests differ only in fields and run data, so they share
// this folder and output name; an Ambiente of its own for each test or case keeps their files
// apart.
const std::string cartella = "D:\\vrel\\vr770\\2020\\dati";
const std::string uscita = cartella + "\\TCU1";

// The run's frontispiece copy, each field at its stored width.
struct Campi {
    // The index is the field number: 51 entries give fields 1 to 50 their own numbers and leave
    // entry 0 unused. A field that is not set stays an empty string, not a run of blanks.
    std::vector<std::string> v = std::vector<std::string>(51);
    // Setting the same field again replaces its value, which is how one agent is derived from
    // another. The number must lie between 0 and 50, as the index is not checked.
    Campi& c(int n, const std::string& testo, int larghezza) {
        v[static_cast<std::size_t>(n)] = pad(testo, larghezza);
        return *this;
    }
};

// Fields 9 to 13 hold a full representative although the agent is an individual, so the test of
// record B can show that none of it is carried over.
Campi sostitutoPersona() {
    Campi c;
    c.c(1, "0", 1).c(2, "D", 1).c(3, "RSSMRA80A01H501U", 16).c(5, "ROSSI", 24).c(6, "MARIO", 24);
    c.c(7, "0612345678", 12).c(8, "MARIO.ROSSI@STUDIO.IT", 35);
    c.c(9, "BNCGNN60B02F205W", 16)
        .c(10, "01", 2)
        .c(11, "01234567890", 11)
        .c(12, "BIANCHI", 24)
        .c(13, "GIANNI", 24);
    c.c(14, "12", 4)
        .c(16, "", 1)
        .c(19, "10", 2)
        .c(20, "CRSGNN70A01F205K", 16)
        .c(21, "1", 1)
        .c(22, "15032021", 8);
    return c;
}

// Starts from the individual and replaces what makes a company: kind "S" in field 2, an 11-digit
// code in field 3, and a name that fills the 24 characters of field 5 and runs on into field 6.
// The 23-character given name in field 13 is longer than its 20 places in record B, so the cut
// shows.
Campi sostitutoSocieta() {
    Campi c = sostitutoPersona();
    c.c(2, "S", 1).c(3, "01234567891", 16).c(5, "ALFA COSTRUZIONI GENERAL", 24).c(6, "I DEL NORD SRL", 24);
    c.c(13, "GIOVANNI BATTISTA MARIA", 24);
    return c;
}

struct RecordABTest : ::testing::Test {
    Ambiente a;
    // Prepares the folder for the fixture's own Ambiente only; a test that makes another Ambiente
    // must prepare it there too.
    void SetUp() override { a.cartella(cartella); }
    // The records written for these fields: A, then B with the run's data, then Z.
    std::vector<std::string> scrivi(const Campi& c, const DatiRecordB& d) {
        FileTelematico f(a.m);
        EXPECT_TRUE(f.crea(uscita));
        scriviRecordA(f, c.v);
        scriviRecordB(f, c.v, d);
        // The file is read back only once the supply has been concluded. This step also accounts
        // for record Z: two records are written above, and the tests find three.
        EXPECT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
        return records(a.leggi(uscita));
    }
};

TEST_F(RecordABTest, RecordAHoldsTheSupplyCodeAndTheSupplier) {
    // The run's data are, in order, the supply type, the count, whether quadro CT is present, and
    // the character for position 310.
    const auto r = scrivi(sostitutoPersona(), {"N", "12", false, '0'});
    ASSERT_EQ(r.size(), 3u);
    // The whole record is compared, so a stray character at a position not placed here fails the
    // test as well.
    EXPECT_EQ(r[0], Record().a(1, "A").a(16, "CUR21").a(21, "10").a(23, "CRSGNN70A01F205K").testo());
}

TEST_F(RecordABTest, AnIndividualHasNamesAt93And117AndNoRepresentative) {
    const auto r = scrivi(sostitutoPersona(), {"N", "12", false, '0'});
    ASSERT_EQ(r.size(), 3u);
    // For an individual the role at 327 and the company code at 373 are zeros, not blanks, even
    // though fields 10 and 11 hold "01" and "01234567890".
    const std::string atteso = Record()
                                   .a(1, "B")
                                   .a(2, "RSSMRA80A01H501U")
                                   .a(18, "00000001")
                                   .a(91, "00")
                                   .a(93, "ROSSI")   // and 19 blanks
                                   .a(117, "MARIO")  // and 15 blanks
                                   .a(197, "MARIO.ROSSI@STUDIO.IT")
                                   .a(297, "0612345678")
                                   .a(310, "0")
                                   .a(327, "00")
                                   .a(373, "00000000000")
                                   .a(402, "00000012")
                                   .a(410, "0")
                                   .a(411, "1")
                                   .a(412, "CRSGNN70A01F205K")
                                   .a(428, "1")
                                   .a(429, "15032021")
                                   .a(437, "1")
                                   .testo();
    EXPECT_EQ(r[1], atteso);
    // Offsets in substr count from 0: 73 with length 17 covers positions 74 to 90.
    EXPECT_EQ(r[1].substr(73, 17), b(17)) << "the producer's code is an empty setting, then position 90";
    EXPECT_EQ(r[2].substr(15, 9), "000000001");  // record Z counts one B
}

TEST_F(RecordABTest, ACompanyHasItsNameInTwoHalvesAndItsRepresentative) {
    const auto r = scrivi(sostitutoSocieta(), {"N", "12", true, '0'});
    ASSERT_EQ(r.size(), 3u);
    const std::string atteso = Record()
                                   .a(1, "B")
                                   .a(2, "01234567891")
                                   .a(18, "00000001")
                                   .a(91, "00")
                                   .a(137, "ALFA COSTRUZIONI GENERAL")
                                   .a(161, "I DEL NORD SRL")
                                   .a(197, "MARIO.ROSSI@STUDIO.IT")
                                   .a(297, "0612345678")
                                   .a(310, "0")
                                   .a(311, "BNCGNN60B02F205W")
                                   .a(327, "01")
                                   .a(329, "BIANCHI")
                                   .a(353, "GIOVANNI BATTISTA MA")  // the first 20 characters
                                   .a(373, "01234567890")
                                   .a(402, "00000012")
                                   .a(410, "1")  // quadro CT present
                                   .a(411, "1")
                                   .a(412, "CRSGNN70A01F205K")
                                   .a(428, "1")
                                   .a(429, "15032021")
                                   .a(437, "1")
                                   .testo();
    EXPECT_EQ(r[1], atteso);
}

TEST_F(RecordABTest, ACompanyWithoutARoleCodeHasNoRepresentativeButKeepsItsCode) {
    struct Caso {
        const char* ruolo;
        const char* societa;
        const char* atteso373;
    };
    // A blank role and "00" both mean no representative. The company code at 373 does not depend
    // on the role: it is kept when present, and a blank one becomes eleven zeros.
    const Caso casi[] = {{"  ", "01234567890", "01234567890"},
                         {"00", "01234567890", "01234567890"},
                         {"  ", "           ", "00000000000"},
                         {"00", "00000000000", "00000000000"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.ruolo) + "/" + c.societa);
        Ambiente b2;
        b2.cartella(cartella);
        Campi campi = sostitutoSocieta();
        campi.c(10, c.ruolo, 2).c(11, c.societa, 11);
        // Runs after the case's values are set and before record B takes them, so the expected
        // text is the result of both steps together.
        preparaCampi(campi.v, ultimoMaiuscoloDipendenti);
        FileTelematico f(b2.m);
        ASSERT_TRUE(f.crea(uscita));
        scriviRecordB(f, campi.v, {"N", "12", false, '0'});
        ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
        // No record A is written here, so record B is the first of the file.
        const std::string r = records(b2.leggi(uscita))[0];
        // The representative's places, from position 311: fiscal code (16), role (2), surname and
        // given name together (24 + 20 = 44), then the company code at 373.
        EXPECT_EQ(r.substr(310, 16), b(16));
        EXPECT_EQ(r.substr(326, 2), "00");
        EXPECT_EQ(r.substr(328, 44), b(44));
        EXPECT_EQ(r.substr(372, 11), c.atteso373);
    }
}

TEST_F(RecordABTest, TheSupplyTypeTheCountAndTheSelfEmployedPlaces) {
    struct Caso {
        DatiRecordB dati;
        const char* atteso91;
        const char* atteso309;
        const char* atteso402;
    };
    // Type "A" sets the flag at 91, "S" the one at 92, "N" neither. Position 309 stays blank and
    // 310 takes the given character. The count is filled with zeros on the left to 8 digits, so
    // "3" gives "00000003" and "12345678" just fits. It comes from the run's data: field 14 holds
    // 12 in every case.
    const Caso casi[] = {
        {{"N", "12", false, '0'}, "00", " 0", "00000012"},
        {{"A", "12", false, '0'}, "10", " 0", "00000012"},
        {{"S", "3", false, '0'}, "01", " 0", "00000003"},
        {{"N", "1", false, ' '}, "00", "  ", "00000001"},  // the self-employed record: two blanks
        {{"N", "12345678", false, '0'}, "00", " 0", "12345678"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.atteso402);
        Ambiente b2;
        b2.cartella(cartella);
        FileTelematico f(b2.m);
        ASSERT_TRUE(f.crea(uscita));
        scriviRecordB(f, sostitutoPersona().v, c.dati);
        ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
        const std::string r = records(b2.leggi(uscita))[0];
        EXPECT_EQ(r.substr(90, 2), c.atteso91);
        EXPECT_EQ(r.substr(308, 2), c.atteso309);
        EXPECT_EQ(r.substr(401, 8), c.atteso402);
    }
}

TEST(TracciatoB, TheFieldsOfEachAgentLieApartWithinTheRecord) {
    for (Soggetto chi : {Soggetto::persona, Soggetto::societa}) {
        // A map of the record, one character per position: '.' is free, 'x' is taken by a field.
        std::string uso(1897, '.');
        for (const CampoRecord& c : campiRecordB) {
            // Fields of the other kind of agent are skipped, since the two kinds are never in the
            // same record and are checked in separate passes.
            if (c.soggetto != Soggetto::tutti && c.soggetto != chi) continue;
            ASSERT_GE(c.posizione, 1);
            // The last position of a field is its start plus its width less 1. These checks stop
            // the test before the loop below could mark outside the map.
            ASSERT_LE(c.posizione - 1 + c.larghezza, 1897);
            for (int p = c.posizione - 1; p < c.posizione - 1 + c.larghezza; ++p) {
                EXPECT_EQ(uso[static_cast<std::size_t>(p)], '.') << "overlap at " << p + 1;
                uso[static_cast<std::size_t>(p)] = 'x';
            }
        }
        // What the layout leaves blank: 26-73, 90, 185-196, 232-296, 309, 384-401, 438 on, and
        // the other kind of agent's name and representative.
        EXPECT_EQ(uso.substr(25, 48), std::string(48, '.'));
        EXPECT_EQ(uso.substr(89, 1), ".");
        EXPECT_EQ(uso.substr(184, 12), std::string(12, '.'));
        EXPECT_EQ(uso.substr(231, 65), std::string(65, '.'));
        EXPECT_EQ(uso.substr(383, 18), std::string(18, '.'));
        // From position 438 to the end, 1,460 characters, no field may be placed.
        EXPECT_EQ(uso.substr(437), std::string(1897 - 437, '.'));
    }
}

}  // namespace
