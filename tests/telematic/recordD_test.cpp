// Record D of an employee certification: the head with the progressive number, the protocols and
// the supply type; the agent's and the employee's blocks in the file's order with their forms; the
// confirmation asked after the employee's sex.

#include "telematic/recordD.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../payees/archivio.h"
#include "ambiente.h"
#include "fornitura_fixture.h"
#include "recordfiles/testo.h"
#include "telematic/cicloDipendenti.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using namespace telematico;
using payees_test::Pezzo;

const std::string cartella = "D:\\vrel\\vr770\\2020\\dati";
const std::string uscita = cartella + "\\TCU7";

// An employee record at the positions of the employee layout: a resident of Milan.
std::vector<Pezzo> bianchi() {
    // Each piece is a position counted from 1 and the text placed there. The positions follow from
    // the field widths: the surname at 18 is 24 wide, so the first name starts at 42 and the sex
    // at 66.
    return {{1, "$"},         {2, "BNCLRA85M41F205C"}, {18, "BIANCHI"}, {42, "LAURA"},   {66, "F"},
            {67, "01081985"}, {75, "MILANO"},          {99, "MI"},      {106, "MILANO"}, {130, "MI"},
            {132, "F205"},    {136, "MILANO"},         {160, "MI"},     {162, "F205"}};
}

struct RecordDTest : ::testing::Test {
    Ambiente a;
    std::vector<std::string> campi = std::vector<std::string>(51);
    DipendenteInPosto letto;  // the employee's fields, read in place as the supply reads them
    // Pieces are laid down in order, so one added later at the same position replaces the earlier
    // text. The list keeps growing during a test; a case that needs the plain employee must assign
    // bianchi() again.
    std::vector<Pezzo> dipendente = bianchi();
    // The progressive number of five digits, then the supply type.
    Certificazione certificazione{"00001", "N"};

    // Also called by hand between the cases of a table to undo their changes. It restores only the
    // agent's fields, so a field that a case alters must be assigned here, or the change leaks
    // into the next case.
    void SetUp() override {
        a.cartella(cartella);
        // The run's frontispiece copy, each field at its width.
        campi[3] = "RSSMRA80A01H501U";
        campi[5] = pad("ROSSI", 24);
        campi[6] = pad("MARIO", 24);
        campi[7] = pad("0612345678", 12);
        campi[8] = pad("MARIO.ROSSI@STUDIO.IT", 35);
        campi[26] = "28022021";
        campi[27] = "692000";
        campi[28] = pad("ROMA", 24);
        campi[29] = "RM";
        campi[30] = "00185";
        campi[31] = pad("VIA NAZIONALE 10", 24);
        campi[32] = "123";
        // Both protocols blank, at their widths of 17 and 6: the head then shows zeros in 47 to
        // 69.
        campi[42] = std::string(17, ' ');
        campi[43] = std::string(6, ' ');
    }
    // Record D of the employee, written to a supply file of its own.
    std::string scrivi(const std::function<bool()>& conferma = {}) {
        // The record is built again from the pieces at each call, so a change made after one
        // scrivi() is seen by the next. This must come before letto.campo(), which gives access to
        // what was read here.
        letto.leggi(payees_test::record(dipendente));
        static_cast<void>(
            a.files.remove(uscita));  // records without a record A, no earlier supply: gone before the next
        FileTelematico f(a.m);
        EXPECT_TRUE(f.crea(uscita));
        // With the default empty function there is nothing to ask, and the record is expected to
        // be written in full.
        EXPECT_TRUE(scriviRecordD(f, campi, letto.campo(), certificazione, conferma));
        EXPECT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
        const auto r = records(a.leggi(uscita));
        EXPECT_EQ(r.size(), 2u) << "record D and record Z";
        // A failed EXPECT does not stop the function, so an empty list must be caught before r[0]
        // is read.
        return r.empty() ? std::string() : r[0];
    }
    void cambia(int posizione, const std::string& testo) { dipendente.push_back({posizione, testo}); }
};

// The blocks of a record with one code, in their order.
std::vector<std::string> conCodice(const std::string& record, const std::string& codice) {
    // Continuation blocks repeat the code of their first block, so a long text comes back as
    // several elements. An empty result means that the code is absent from the record.
    std::vector<std::string> r;
    for (const auto& k : blocchi(record))
        if (k.substr(0, 8) == codice) r.push_back(k);
    return r;
}

TEST_F(RecordDTest, TheWholeRecordOfAResidentEmployee) {
    Record d;
    d.a(1, "D").a(2, "RSSMRA80A01H501U").a(18, "00000001").a(26, "BNCLRA85M41F205C").a(42, "00001");
    d.a(47, "00000000000000000").a(64, "000000").a(89, "1");
    // Values stand without their trailing blanks. Those sent at the right of the sixteen
    // characters, the dates and the final 1, carry their leading blanks explicitly: a date of
    // eight digits follows eight blanks.
    const std::vector<std::pair<const char*, std::string>> attesi = {
        {"DA001001", "RSSMRA80A01H501U"},
        {"DA001002", "ROSSI"},
        {"DA001003", "MARIO"},
        {"DA001004", "ROMA"},
        {"DA001005", "RM"},
        {"DA001006", "00185"},
        {"DA001007", "VIA NAZIONALE 10"},
        {"DA001008", "0612345678"},
        {"DA001009", "MARIO.ROSSI@STUD"},
        {"DA001009", "+IO.IT"},
        {"DA001010", "692000"},
        {"DA001011", "123"},
        {"DA002001", "BNCLRA85M41F205C"},
        {"DA002002", "BIANCHI"},
        {"DA002003", "LAURA"},
        {"DA002004", "F"},
        {"DA002005", b(8) + "01081985"},
        {"DA002006", "MILANO"},
        {"DA002007", "MI"},
        {"DA002020", "MILANO"},
        {"DA002021", "MI"},
        {"DA002022", "F205"},
        {"DA002024", "MILANO"},
        {"DA002025", "MI"},
        {"DA002026", "F205"},
        {"DA003001", b(8) + "28022021"},
        {"DA003002", b(15) + "1"},
    };
    // Blocks are numbered from 1, without gaps: a continuation such as "+IO.IT" takes a number of
    // its own.
    int k = 1;
    for (const auto& [codice, valore] : attesi) d.blocco(k++, codice, valore);
    EXPECT_EQ(scrivi(), d.testo());
}

TEST_F(RecordDTest, TheHeadCarriesTheProgressiveTheProtocolsAndTheSupplyType) {
    struct Caso {
        const char* progressivo;
        const char* tipo;
        std::string protocollo1, protocollo2;
        const char* posizioni47a69;
        const char* posizione84;
    };
    // Protocols lose the blanks around them and are filled with zeros on the left: "  4096 "
    // becomes thirteen zeros and 4096, 17 digits, and "9" becomes 000009. A blank protocol gives
    // zeros only.
    const Caso casi[] = {
        {"00001", "N", b(17), b(6), "00000000000000000000000", " "},
        {"00002", "A", pad("12345", 17), pad("9", 6), "00000000000012345000009", "A"},
        {"00003", "S", pad("  4096 ", 17), "123456", "00000000000004096123456", "S"},
        {"00004", "Q", b(17), b(6), "00000000000000000000000", " "},  // anything else: a normal supply
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        certificazione = {c.progressivo, c.tipo};
        campi[42] = c.protocollo1;
        campi[43] = c.protocollo2;
        const std::string d = scrivi();
        EXPECT_EQ(d.substr(0, 46), "DRSSMRA80A01H501U00000001BNCLRA85M41F205C" + std::string(c.progressivo));
        // Offset 46 is position 47: 17 digits of the first protocol and 6 of the second, 23 in
        // all.
        EXPECT_EQ(d.substr(46, 23), c.posizioni47a69);
        EXPECT_EQ(d.substr(69, 14), b(14));
        // Position 84 has the letter A or S, or a blank for a normal supply; 85 to 88 are blank
        // and 89 is always expected to be 1.
        EXPECT_EQ(d.substr(83, 6), c.posizione84 + b(4) + "1");
    }
}

TEST_F(RecordDTest, TheTextsAndConditionsOfTheBlocks) {
    struct Caso {
        const char* nome;
        // Receives the fixture as an argument, so the table can hold plain lambdas that change
        // either the agent's fields or the employee's pieces.
        std::function<void(RecordDTest&)> prepara;
        const char* codice;
        std::vector<std::string> attesi;
    };
    // Blanks are not treated alike: a blank first name of the agent drops its block, while a blank
    // first name of the employee or municipality of the agent is sent as sixteen blanks. Codes
    // made only of zeros are dropped. Exceptional events keep their two-character field as stored,
    // hence "1 " at the right end, and the date of birth passes unchanged even when it is not
    // eight digits.
    const Caso casi[] = {
        {"a surname of 20 characters",
         [](RecordDTest& t) { t.cambia(18, "ABCDEFGHIJKLMNOPQRST"); },
         "DA002002",
         {"DA002002ABCDEFGHIJKLMNOP", "DA002002+QRST" + b(11)}},
        {"an agent's first name left blank", [](RecordDTest& t) { t.campi[6] = b(24); }, "DA001003", {}},
        {"an employee's first name left blank",
         [](RecordDTest& t) { t.cambia(42, b(24)); },
         "DA002003",
         {"DA002003" + b(16)}},
        {"an agent's municipality left blank",
         [](RecordDTest& t) { t.campi[28] = b(24); },
         "DA001004",
         {"DA001004" + b(16)}},
        {"an e-mail address of 35 characters",
         [](RecordDTest& t) { t.campi[8] = "AMMINISTRAZIONE.PAGHE@STUDIOROSSI.I"; },
         "DA001009",
         {"DA001009AMMINISTRAZIONE.", "DA001009+PAGHE@STUDIOROS", "DA001009+SI.I" + b(11)}},
        {"an e-mail address left blank", [](RecordDTest& t) { t.campi[8] = b(35); }, "DA001009", {}},
        {"a postal code of zeros", [](RecordDTest& t) { t.campi[30] = "00000"; }, "DA001006", {}},
        {"no telephone", [](RecordDTest& t) { t.campi[7] = b(12); }, "DA001008", {}},
        {"an activity code of zeros", [](RecordDTest& t) { t.campi[27] = "000000"; }, "DA001010", {}},
        {"no office code", [](RecordDTest& t) { t.campi[32] = b(3); }, "DA001011", {}},
        {"special categories", [](RecordDTest& t) { t.cambia(101, "Z"); }, "DA002008", {"DA002008Z" + b(15)}},
        {"exceptional events",
         [](RecordDTest& t) { t.cambia(103, "1"); },
         "DA002009",
         {"DA002009" + b(14) + "1 "}},
        {"exceptional events 0", [](RecordDTest& t) { t.cambia(103, "0"); }, "DA002009", {}},
        {"cause of exclusion 2",
         [](RecordDTest& t) { t.cambia(105, "2"); },
         "DA002010",
         {"DA002010" + b(15) + "2"}},
        {"cause of exclusion 3", [](RecordDTest& t) { t.cambia(105, "3"); }, "DA002010", {}},
        {"a date of birth as stored",
         [](RecordDTest& t) { t.cambia(67, "1/8/85  "); },
         "DA002005",
         {"DA002005" + b(8) + "1/8/85  "}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case starts from the same data: SetUp() restores the agent's fields and the next
        // line the employee's pieces, which SetUp() leaves alone.
        SetUp();
        dipendente = bianchi();
        c.prepara(*this);
        // An empty expected list states that no block with this code may appear.
        EXPECT_EQ(conCodice(scrivi(), c.codice), c.attesi);
    }
}

// A foreign country code: "DA002011" between the two blocks of the municipality of 2020, and the
// residence abroad after the domicile of 2021.
TEST_F(RecordDTest, AnEmployeeResidentAbroad) {
    // Twenty characters, so that the municipality needs two blocks and the place of DA002011
    // between them can be seen.
    cambia(106, "SAN GIORGIO DI PIANO");
    cambia(182, "NEW YORK");
    // Cut after 16 characters, the rest begins with a blank, which must survive after the "+".
    cambia(206, "FIFTH AVENUE 725 APT 12B");
    cambia(230, "X");
    cambia(231, "215");
    std::vector<std::string> k = blocchi(scrivi());
    // The 27 blocks of the resident employee, one more for the longer municipality, DA002011, and
    // five for the residence abroad: 34. An ASSERT, since the iterator begin() + 19 below relies
    // on the size.
    ASSERT_EQ(k.size(), 34u);
    const std::vector<std::string> attesi = {
        "DA002020SAN GIORGIO DI P", "DA002011" + b(13) + "215",     "DA002020+IANO" + b(11),
        "DA002021MI" + b(14),       "DA002022F205" + b(12),         "DA002024MILANO" + b(10),
        "DA002025MI" + b(14),       "DA002026F205" + b(12),         "DA002041NEW YORK" + b(8),
        "DA002042FIFTH AVENUE 725", "DA002042+ APT 12B" + b(7),     "DA002043" + b(15) + "1",
        "DA002044" + b(13) + "215", "DA003001" + b(8) + "28022021", "DA003002" + b(15) + "1",
    };
    // The first 19 blocks, up to DA002007, are those of the resident employee; the comparison
    // starts with the domicile.
    EXPECT_EQ(std::vector<std::string>(k.begin() + 19, k.end()), attesi);

    // With a foreign fiscal code; and without a country code, none of the foreign blocks.
    cambia(166, "123-45-6789");
    EXPECT_EQ(conCodice(scrivi(), "DA002040"), (std::vector<std::string>{"DA002040123-45-6789" + b(5)}));
    // Blanks and zeros both count as no country. The foreign address and fiscal code stay filled,
    // so the country code alone closes the whole group.
    for (const char* paese : {"   ", "000"}) {
        SCOPED_TRACE(paese);
        cambia(231, paese);
        const auto senza = blocchi(scrivi());
        // Inside this loop b is a block and hides the helper b() that makes blanks.
        for (const auto& b : senza) {
            // Seven characters are compared, so the whole range from DA002040 to DA002049 is ruled
            // out at once.
            EXPECT_NE(b.substr(0, 7), "DA00204");
            EXPECT_NE(b.substr(0, 8), "DA002011");
        }
        // The 27 blocks of the resident employee and the second block of the longer municipality.
        EXPECT_EQ(senza.size(), 28u);
    }
}

TEST_F(RecordDTest, TheConfirmationIsAskedAfterTheSex) {
    // Yes: the record goes on with "DA002005".
    EXPECT_EQ(blocchi(scrivi([] { return true; })).size(), 27u);

    // No: asked once, with the blocks up to "DA002004" appended and none after.
    std::string finoA;

    // The steps of scrivi() are repeated here because that helper expects the record to be
    // accepted, and because the callback needs the open file.
    letto.leggi(payees_test::record(dipendente));
    static_cast<void>(a.files.remove(uscita));  // a failure shows in the checks that follow
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    int domande = 0;
    EXPECT_FALSE(scriviRecordD(f, campi, letto.campo(), certificazione, [&] {
        ++domande;
        // Copied while the question is being asked, since this is the only moment that shows how
        // far the record has got.
        finoA = std::string(f.recordInCorso());
        return false;
    }));
    EXPECT_EQ(domande, 1);
    // Twelve blocks of the agent and four of the employee follow the head. The size is asserted
    // first because substr() throws when its start lies past the end.
    ASSERT_EQ(finoA.size(), 89u + 16 * 24);
    EXPECT_EQ(finoA.substr(89 + 15 * 24), "DA002004F" + b(15));
    EXPECT_EQ(f.conteggio('D'), 0) << "refused, record D is not written";
}

}  // namespace
