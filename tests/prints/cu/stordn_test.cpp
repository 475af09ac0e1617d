// The two employee prints as far as their pages go here: the archive-type warning of the ordinary
// CU (the short CU never warns), the agent's frontispiece once per document and the quadro CT before
// every certificate, the output file names, and the first page the two prints share.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prints/cu/finestraStampaCU.h"
#include "stampaCU_fixture.h"

namespace {

using namespace stampaCU_fixture;

// Each test starts from three employees and an archive whose type, 3, draws no warning; a test
// that needs another type or frontispiece rewrites fcu before it opens the window.
struct DipendentiTest : StampaTest {
    void SetUp() override {
        StampaTest::SetUp();
        // The 6000 blanks leave a gap after the first employee. It yields no certificate: a print
        // asked up to record 9 still draws three, and one up to record 1 draws BIANCHI alone.
        a.scrivi(dcu, dipendente("BNCNNA80E41L219K", "BIANCHI").s + std::string(6000, ' ') +
                          dipendente("VRDNNA81E41L219X", "VERDI").s +
                          dipendente("NRENNA82E41L219Y", "NERI").s);
        a.scrivi(fcu, frontespizio().s + "$3" + "9   " + "0   " + "0   ");
    }
};

TEST_F(DipendentiTest, TheOrdinaryPrintWarnsOfASelfEmployedArchiveAndTheShortOneNever) {
    struct Caso {
        const char* finestra;
        const char* tipo;
        bool avviso;
    };
    // Only the pair of ordinary print and type 2 may warn. The other rows change one or both of
    // these, so a warning tied to just the window or just the type would fail here.
    const Caso casi[] = {{"stordn", "2", true},
                         {"stordn", "1", false},
                         {"stordn", "3", false},
                         {"stsint", "2", false},
                         {"stsint", "1", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.finestra) + " " + c.tipo);
        a.scrivi(fcu, frontespizio().s + "$" + c.tipo + "12  0   0   ");
        // The answer must be queued before the window is created and opened, since the box comes
        // up on the way; the count of pending answers then proves that it was shown.
        if (c.avviso) a.desktop.expect("Certificazione incoerente : e' di lavoro autonomo", "rp2020");
        auto w = a.m.finestre.crea(c.finestra, a.m);
        ASSERT_TRUE(w);
        ui::Driver& d = a.desktop.open(*w);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(d.box("Tx", 2).text(), "12") << "the employee capacity, positions 3 to 6";
        EXPECT_EQ(d.box("Tx", 3).text(), "28022021");
        if (std::string(c.finestra) == "stsint") {
            EXPECT_EQ(d.box("Tx", 4).text(), "N");
            EXPECT_EQ(d.box("Tx", 4).label()->caption(), "Stampa scelte ");
        } else {
            // The ordinary window has no Tx(4) at all, so it is looked up with find, which gives
            // null.
            EXPECT_EQ(w->find("Tx", 4), nullptr);
        }
        w->Unload();
    }
}

// The values fill adjoining fields exactly: 388 plus 17 characters is 405, plus 6 is 411, plus 3
// is 414. A field cut one position off would show a neighbour's character.
TEST_F(DipendentiTest, TheLoaderTakesFieldsOneToFortyFourOfRecordOneInUseOrNot) {
    // Record 1 without "$", fields 42 to 45 filled.
    std::string r1 = frontespizio()
                         .a(388, "PROTOCOLLO-UNO-17")
                         .a(405, "PROT02")
                         .a(411, "123")
                         .a(414, "RSSMRA80A01H501U")
                         .s;
    // Blanking the "$" marks the record as not in use; the fields must load all the same.
    r1[0] = ' ';
    a.scrivi(fcu, r1 + "$3" + "9   " + "0   " + "0   ");
    auto w = a.m.finestre.crea("stordn", a.m);
    ui::Driver& d = a.desktop.open(*w);
    const auto& campi = dynamic_cast<finestraStampaCU&>(*w).campiFrontespizio();
    // Fields keep their padding: 5 letters and 19 blanks make the 24 characters of the surname,
    // which Tx(0) shows joined to the name.
    EXPECT_EQ(campi[5], "ROSSI" + std::string(19, ' '));
    EXPECT_EQ(campi[42], "PROTOCOLLO-UNO-17");
    EXPECT_EQ(campi[43], "PROT02");
    EXPECT_EQ(campi[44], "123");
    // Position 414 was filled above, so an empty string here means the field was skipped, not that
    // it was blank.
    EXPECT_EQ(campi[45], "") << "fields 45 to 48 are not loaded";
    EXPECT_EQ(d.box("Tx", 0).text(), "ROSSI                   MARIO                   ");
    EXPECT_EQ(dynamic_cast<finestraStampaCU&>(*w).fileStampa(), "c:\\vrel\\vr770\\2020\\cuo2020-7.pdf");
    // Enter in the last box, Tx(3), goes back to Tx(1).
    d.focus(d.box("Tx", 3));
    EXPECT_EQ(w->statusBar()->text(), " Data rilascio ggmmaaaa");
    d.key(ui::key::Return);
    EXPECT_EQ(w->activeControl(), &d.box("Tx", 1));
    EXPECT_EQ(w->statusBar()->text(), " Digitare n.record del 1^ dipendente ");
    w->Unload();
}

TEST_F(DipendentiTest, TheAgentPagesComeOnceAndBeforeEveryCertificate) {
    struct Caso {
        const char* quadroCT;
        // Typed into Tx(2) as the last record to print.
        const char* al;
        std::vector<std::string> pagine;  // before each certificate's own pages
    };
    const Caso casi[] = {
        {" ", "9", {"cuo1021", "|", "|", "|"}},
        {"x", "9", {"cuo1021", "cuo2021", "|", "cuo2021", "|", "cuo2021", "|"}},
        {"X", "1", {"cuo1021", "cuo2021", "|"}},
    };
    // Expands a case into the expected page list, putting a whole ordinary certificate in place of
    // each "|".
    auto pagine = [](const std::vector<std::string>& schema) {
        std::vector<std::string> r;
        for (const std::string& p : schema) {
            if (p == "|") {
                r.insert(r.end(), certificatoOrdinario.begin(), certificatoOrdinario.end());
            } else {
                r.push_back(p);
            }
        }
        return r;
    };
    const std::string uscita = "c:\\vrel\\vr770\\2020\\cuo2020-7.pdf";
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.quadroCT) + " " + c.al);
        a.scrivi(fcu, frontespizio().a(201, c.quadroCT).s + "$3" + "9   " + "0   " + "0   ");
        stampa("stordn", [&c](ui::Driver& d) { scrivi(d, 2, c.al); });
        EXPECT_TRUE(a.desktop.boxes().empty());
        EXPECT_TRUE(giudici::QpdfCheck(a.host(uscita)));
        // Checked inside the loop because the next case writes over the same file.
        EXPECT_EQ(modelliPagine(uscita), pagine(c.pagine));
    }
    // The list of opened files grows over the whole loop, one entry for each of the three cases.
    EXPECT_EQ(a.programs.opened, std::vector<std::string>(3, uscita));
}

TEST_F(DipendentiTest, BothEmployeePrintsDrawTheSameFirstPage) {
    stampa("stordn", [](ui::Driver& d) { scrivi(d, 2, "1"); });
    stampa("stsint", [](ui::Driver& d) { scrivi(d, 2, "1"); });
    const std::string ordinaria = a.host("c:\\vrel\\vr770\\2020\\cuo2020-7.pdf");
    const std::string sintetica = a.host("c:\\vrel\\vr770\\2020\\cus2021-7.pdf");
    EXPECT_EQ(modelliPagine("c:\\vrel\\vr770\\2020\\cus2021-7.pdf"),
              (std::vector<std::string>{"cus1021", "cus2021", "cus3021", "cus4021", "cus5021", "cus6021"}));
    const auto testi = giudici::testiPagina(sintetica, 1);
    // The ordinary print opens with the agent's frontispiece, so its page 2 is set against page 1
    // of the short one.
    EXPECT_EQ(testi, giudici::testiPagina(ordinaria, 2));
    // Two empty pages would also compare equal; the count rules that out and guards the indexes
    // below.
    ASSERT_EQ(testi.size(), 35u);
    EXPECT_EQ(testi[0], "2020");
    EXPECT_EQ(testi[12], "BNCNNA80E41L219K");
    // Agrees with 80E41 in the fiscal code: year 80, E for May, day 41 less the 40 added for
    // women.
    EXPECT_EQ(testi[16], "01 05  1980");
    EXPECT_EQ(testi[34], "28 02  2021");
}

}  // namespace
