// The self-employed CU print: the window's proposals and warnings, the records a run prints and
// the pages of each certificate, where the fields stand on the pages and how their blanks are
// drawn, and what the user is told when a model, the output file or the viewer fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "file_immutabile.h"
#include "limite_file.h"
#include "prints/stampa.h"
#include "stampaCU_fixture.h"

namespace {

using namespace stampaCU_fixture;
using giudici::inPosizione;

const std::string uscita = "c:\\vrel\\vr770\\2020\\rp2021-7.pdf";
constexpr double cm = 28.346457;

struct StlauTest : StampaTest {
    // Records 1 to 5: Verdi; one not in use; one in use whose fiscal code begins with nine blanks;
    // Bianchi srl (a VAT number, person type 1); Neri.
    std::string cinque() {
        return verdi().s + std::string(800, ' ') + Autonomo().a(11, "X").s + bianchiSrl().s + neri().s;
    }
    void SetUp() override {
        StampaTest::SetUp();
        a.scrivi(acu, cinque());
        a.scrivi(fcu, frontespizio().s + tabella("3", "9   "));
    }
    std::string pdf() { return a.host(uscita); }
};

TEST_F(StlauTest, OpensWithTheRangeOfTheArchiveAndWarnsOfAnEmployeeArchive) {
    struct Caso {
        const char* tipo;
        bool avviso;
    };
    for (const Caso c : {Caso{"1", true}, Caso{"2", false}, Caso{"3", false}}) {
        SCOPED_TRACE(c.tipo);
        a.scrivi(fcu, frontespizio().s + tabella(c.tipo, "12  "));
        if (c.avviso) a.desktop.expect("Certificazione incoerente : e' di lavoro dipendente", "rp2020");
        auto w = a.m.finestre.crea("stlau", a.m);
        ASSERT_TRUE(w);
        ui::Driver& d = a.desktop.open(*w);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(d.box("Tx", 0).text(), "ROSSI                   MARIO                   ");
        EXPECT_EQ(d.box("Tx", 1).text(), "1");
        EXPECT_EQ(d.box("Tx", 2).text(), "12") << "the self-employed capacity, positions 7 to 10";
        EXPECT_EQ(d.box("Tx", 3).text(), "28022021");
        EXPECT_EQ(d.box("Tx", 4).text(), "0");
        EXPECT_EQ(d.box("Tx", 4).label()->caption(), "Tipologia");
        // The name the pages' captions show from then on: without the fields' padding.
        EXPECT_EQ(a.m.denominazione, "ROSSI MARIO");
        EXPECT_EQ(a.m.recFiscale, 1);
        w->Unload();
    }
    if (!a.desktop.boxes().empty()) {
        EXPECT_EQ(a.desktop.boxes()[0].buttons, ui::mb::OKOnly);
    }
}

TEST_F(StlauTest, PrintsEveryRecordInUseOnceOverItsModelsAndShowsTheFile) {
    stampa("stlau");
    EXPECT_TRUE(a.desktop.boxes().empty()) << "records past the end of the file are no error";
    EXPECT_TRUE(giudici::QpdfCheck(pdf()));
    EXPECT_EQ(modelliPagine(uscita),
              (std::vector<std::string>{"cus1021", "cus7021", "cus1021", "cus7021", "cus1021", "cus7021"}));
    EXPECT_NE(giudici::testoPagina(pdf(), 1).find("VRDLGU70C15F205J"), std::string::npos);
    EXPECT_NE(giudici::testoPagina(pdf(), 1).find("VERDI"), std::string::npos) << "fields come upper-cased";
    EXPECT_NE(giudici::testoPagina(pdf(), 3).find("BIANCHI SRL"), std::string::npos);
    EXPECT_NE(giudici::testoPagina(pdf(), 6).find("NREPLA80A41H501F"), std::string::npos);
    EXPECT_EQ(giudici::formXObject(pdf()), 2) << "each model is copied once into the document";
    EXPECT_EQ(a.programs.opened, std::vector<std::string>{uscita});
}

TEST_F(StlauTest, TipologiaPutsTheFrontispieceBeforeEveryCertificate) {
    struct Caso {
        const char* tipologia;
        bool frontespizio;
    };
    // The box takes 0 or 1 only (stampa_qt_test: the others are refused).
    const Caso casi[] = {{"0", false}, {"1", true}, {" 1 ", true}};
    a.scrivi(acu, verdi().s + neri().s);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipologia);
        stampa("stlau", [&c](ui::Driver& d) { scrivi(d, 4, c.tipologia); });
        const std::vector<std::string> due = {"cus1021", "cus7021", "cus1021", "cus7021"};
        const std::vector<std::string> tre = {"cuo1021", "cus1021", "cus7021",
                                              "cuo1021", "cus1021", "cus7021"};
        EXPECT_EQ(modelliPagine(uscita), c.frontespizio ? tre : due);
        EXPECT_EQ(giudici::formXObject(pdf()), c.frontespizio ? 3 : 2);
    }
}

TEST_F(StlauTest, FieldsStandWhereThePageTablesPutThem) {
    a.scrivi(fcu, frontespizio().a(2, "2").s + tabella("3", "9   "));
    a.scrivi(acu, verdi().s);
    stampa("stlau", [](ui::Driver& d) { scrivi(d, 4, "1"); });
    const auto p = giudici::parole(pdf());
    // page, word, x and y of the row in centimetres, size, characters of the row's text before the
    // word (Courier: each 0.6 of the size wide).
    struct Caso {
        int pagina;
        const char* parola;
        double x, y, corpo;
        int prima;
    };
    const Caso casi[] = {
        {1, "R", 11.8, 4.1, 12, 0},  // agent's fiscal code in boxes
        {1, "U", 11.8, 4.1, 12, 30},
        {1, "X", 12.4, 5.3, 12, 0},  // communication type 2
        {1, "RSSMRA80A01H501U", 4.9, 6.7, 10, 0},
        {1, "ROSSI", 4.9, 7.9, 10, 0},
        {1, "MARIO", 12.8, 7.9, 10, 0},
        {1, "0612345678", 4.9, 9.1, 10, 0},
        {1, "mario.rossi@studio.it", 9.1, 9.1, 10, 0},
        {1, "1", 5.4, 12.9, 10, 1},  // the self-employed certifications printed, after Str's blank
        {1, "CRSGNN70A01F205K", 8.4, 14.2, 10, 0},
        {1, "1", 19.1, 15, 10, 0},
        {1, "15", 6.3, 15.9, 10, 0},
        {1, "03", 6.3, 15.9, 10, 3},
        {1, "2021", 6.3, 15.9, 10, 7},
        {2, "2020", 17, 2.9, 10, 0},
        {2, "RSSMRA80A01H501U", 5.1, 5.4, 10, 0},
        {2, "MARIO", 15.5, 5.4, 10, 0},
        {2, "RM", 11.5, 6.2, 10, 0},
        {2, "00184", 12.5, 6.2, 10, 0},
        {2, "VIA", 14, 6.2, 10, 0},
        {2, "692000", 16.5, 7.1, 10, 0},
        {2, "VRDLGU70C15F205J", 5.1, 7.9, 10, 0},
        {2, "VERDI", 9.8, 7.9, 10, 0},
        {2, "LUIGI", 15.5, 7.9, 10, 0},
        {2, "M", 4.5, 9.2, 10, 0},
        {2, "15", 5.3, 9.2, 10, 0},
        {2, "1970", 5.3, 9.2, 10, 7},
        {2, "MILANO", 8.6, 9.2, 10, 0},
        {2, "MI", 12.9, 9.2, 10, 0},
        {2, "H501", 16.5, 10.5, 10, 0},
        {2, "H501", 16.5, 11.7, 10, 0},
        {2, "0", 16.5, 15.5, 10, 0},  // person type
        {2, "28", 4.7, 16.8, 10, 0},  // certificate date
        {3, "VRDLGU70C15F205J", 5.1, 1.1, 11, 0},
        {3, "0", 19.2, 1.1, 11, 0},
        {3, "1", 19.2, 1.1, 11, 2},
        {3, "A", 4.7, 3.9, 11, 0},
        {3, "12", 6.1, 5.4, 11, 0},
        {3, "1234.5", 11.4, 5.4, 11, 0},
        {3, "1234.5", 11.4, 6.6, 11, 0},
        {3, "246.9", 16.4, 6.6, 11, 0},
    };
    for (const Caso& c : casi) {
        const double x = c.x + c.prima * 0.6 * c.corpo / cm;
        EXPECT_TRUE(inPosizione(p, c.pagina, c.parola, x, c.y, c.corpo))
            << "page " << c.pagina << " \"" << c.parola << "\" expected at " << x << "/" << c.y
            << ", found at" << giudici::doveSta(p, c.pagina, c.parola, c.corpo);
    }
}

TEST_F(StlauTest, TheCommunicationTypeMarksItsBoxForOneTwoAndThree) {
    struct Caso {
        const char* tipo;
        double x;  // 0: no mark
    };
    const Caso casi[] = {{"0", 0}, {"1", 6.5}, {"2", 12.4}, {"3", 16.7}, {" ", 0}, {"4", 0}};
    a.scrivi(acu, verdi().s);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        a.scrivi(fcu, frontespizio().a(2, c.tipo).s + tabella("3", "9   "));
        stampa("stlau", [](ui::Driver& d) { scrivi(d, 4, "1"); });
        int marche = 0;
        for (const std::string& t : giudici::testiPagina(pdf(), 1)) marche += t == "X";
        EXPECT_EQ(marche, c.x == 0 ? 0 : 1);
        if (c.x != 0) {
            EXPECT_TRUE(inPosizione(giudici::parole(pdf()), 1, "X", c.x, 5.3, 12));
        }
    }
}

TEST_F(StlauTest, BlanksAndLettersAreDrawnAsTheRowsGiveThem) {
    // An agent company: its VAT number in the fiscal code, no commitment date, 12 self-employed
    // certifications; a payee stored in lower case with a field of NUL characters.
    a.scrivi(fcu, frontespizio().a(4, "01234567890     ").a(197, "12  ").a(224, "        ").a(193, "    ").s +
                      tabella("3", "9   "));
    Autonomo p = bianchiSrl();
    p.a(18, "bianchi srl").a(67, "01051980").a(453, std::string(24, '\0')).a(234, "1500.5      ");
    a.scrivi(acu, p.s);
    stampa("stlau", [](ui::Driver& d) {
        scrivi(d, 4, "1");
        scrivi(d, 3, "01042021");
    });
    const auto pagina1 = giudici::testiPagina(pdf(), 1);
    const auto prima = giudici::testiPagina(pdf(), 2);
    const auto autonomi = giudici::testiPagina(pdf(), 3);
    auto ha = [](const std::vector<std::string>& t, const std::string& s) {
        return std::find(t.begin(), t.end(), s) != t.end();
    };
    EXPECT_TRUE(ha(pagina1, "0 1 2 3 4 5 6 7 8 9 0           ")) << "32 characters";
    EXPECT_TRUE(ha(pagina1, " 1")) << "the certificates printed, not the 12 stored";
    EXPECT_FALSE(ha(pagina1, " 12"));
    EXPECT_TRUE(ha(pagina1, std::string(11, ' '))) << "a blank commitment date";
    EXPECT_FALSE(ha(pagina1, " 0")) << "the employee certifications are not drawn";
    EXPECT_TRUE(ha(prima, "BIANCHI SRL" + std::string(13, ' ')));
    EXPECT_TRUE(ha(prima, "01 05  1980"));
    EXPECT_TRUE(ha(prima, "01 04  2021")) << "the date of the box is the certificate date";
    EXPECT_TRUE(ha(prima, "1")) << "the person type where the employee print has its field 20";
    EXPECT_TRUE(ha(autonomi, "1500.5      "));
    EXPECT_TRUE(ha(autonomi, std::string(24, ' '))) << "NUL characters print as blanks";
    EXPECT_TRUE(ha(autonomi, "0 1"));
    EXPECT_EQ(prima.size(), 35u);
    EXPECT_EQ(autonomi.size(), 33u);
}

TEST_F(StlauTest, OnlyRecordsInUseWithinTheFileArePrintedWithoutABoxPerNumber) {
    // Record 5 is held in part: the file ends inside it.
    a.scrivi(acu, cinque().substr(0, 4 * 800) + neri().s.substr(0, 300));
    struct Caso {
        const char* dal;
        const char* al;
        int certificati;
    };
    // A range that is no pair of record numbers, or that holds no certificate, prints nothing
    // (stampa_qt_test).
    const Caso casi[] = {{"1", "9", 3}, {"1", "9999", 3}, {"1", "1", 1}, {"4", "5", 2}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.dal) + " - " + c.al);
        a.programs.opened.clear();
        stampa("stlau", [&c](ui::Driver& d) {
            scrivi(d, 1, c.dal);
            scrivi(d, 2, c.al);
        });
        EXPECT_TRUE(a.desktop.boxes().empty());
        EXPECT_TRUE(giudici::QpdfCheck(pdf()));
        EXPECT_EQ(giudici::pagine(pdf()), 2 * c.certificati);
        EXPECT_EQ(a.programs.opened.size(), 1u);
    }
}

TEST_F(StlauTest, MissingOrUnreadableModelsAreListedOnceAndThePagesKeepTheirTexts) {
    for (const std::string& m : modelliCU)
        static_cast<void>(
            a.files.remove(cartellaModelli + m + ".pdf"));  // a failure shows in the checks that follow
    a.scrivi(cartellaModelli + "cus7021.pdf", "questo non e' un PDF");
    a.desktop.expect(
        stampa::testoModelliMancanti(cartellaModelli, {"cuo1021.pdf", "cus1021.pdf", "cus7021.pdf"}),
        "rp2020");
    stampa("stlau", [](ui::Driver& d) { scrivi(d, 4, "1"); });
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    const std::string& t = a.desktop.boxes()[0].text;
    for (const char* f : {"cuo1021.pdf", "cus1021.pdf", "cus7021.pdf", "D:\\vrel\\vr770\\2020\\"})
        EXPECT_NE(t.find(f), std::string::npos) << f;
    EXPECT_TRUE(giudici::QpdfCheck(pdf()));
    EXPECT_EQ(giudici::pagine(pdf()), 9);
    EXPECT_EQ(giudici::formXObject(pdf()), 0);
    EXPECT_EQ(giudici::testiPagina(pdf(), 9).size(), 33u) << "the texts of a page without its model";
    EXPECT_EQ(modelliPagine(uscita), std::vector<std::string>(9, ""));
    EXPECT_EQ(a.programs.opened, std::vector<std::string>{uscita});
}

TEST_F(StlauTest, AnOutputFileThatCannotBeWrittenPrintsNothingAndOpensNoViewer) {
    a.cartella(uscita);  // a folder in the way of the file, as a file held open by another program
    a.desktop.expect(stampa::testoFileNonScritto(uscita), "rp2020");
    stampa("stlau");
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_NE(a.desktop.boxes()[0].text.find(uscita), std::string::npos);
    EXPECT_NE(a.desktop.boxes()[0].text.find("non e' stata eseguita"), std::string::npos);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::Critical);
    EXPECT_TRUE(a.programs.opened.empty());
}

// An output file that is there and cannot be written gives the box and stays as it was, and no
// work file is left beside it: one the user made read-only, one the host locks (immutable). A
// folder in its way, as a file held open by another program, is the test above.
TEST_F(StlauTest, AnOutputFileThatCannotBeWrittenStaysAsItWasAndNothingIsLeftBesideIt) {
    const std::string cartella = "c:\\vrel\\vr770\\2020";
    a.scrivi(uscita, "the earlier print");
    const auto prima = a.files.list(cartella);
    struct Caso {
        const char* come;
        bool immutabile;
    };
    for (const Caso c : {Caso{"read-only", false}, Caso{"immutable", true}}) {
        SCOPED_TRACE(c.come);
        std::filesystem::permissions(
            pdf(), c.immutabile ? std::filesystem::perms::owner_all : std::filesystem::perms::owner_read);
        const testing_support::FileImmutabile blocco(c.immutabile ? pdf() : std::string());
        if (c.immutabile && !blocco.set()) GTEST_SKIP() << "this host cannot lock a file against writing";
        a.desktop.expect(stampa::testoFileNonScritto(uscita, platform::Cause::readOnlyFile), "rp2020");
        stampa("stlau");
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_TRUE(a.programs.opened.empty());
        EXPECT_EQ(a.leggi(uscita), "the earlier print");
        EXPECT_EQ(a.files.list(cartella), prima);
    }
}

// Archives that may only be read are read as any others: the same pages. An archive the print needs
// that cannot be opened (a folder in its place) stops the print with its box, and the earlier
// print stays as it was, byte for byte, with nothing beside it.
TEST_F(StlauTest, AReadOnlyArchivePrintsWholeAndOneThatCannotBeOpenedKeepsTheEarlierPrint) {
    stampa("stlau");
    const int pagine = giudici::pagine(pdf());
    const auto testi = giudici::testiPagina(pdf(), 1);
    ASSERT_GT(pagine, 0);
    for (const std::string& p : {fcu, acu})
        std::filesystem::permissions(a.host(p),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    a.programs.opened.clear();
    stampa("stlau");
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_EQ(giudici::pagine(pdf()), pagine) << "the same pages from read-only archives";
    EXPECT_EQ(giudici::testiPagina(pdf(), 1), testi);
    const std::string daSolaLettura = a.leggi(uscita);

    const auto cartella = a.files.list("c:\\vrel\\vr770\\2020");
    const std::string archivio = a.leggi(acu);
    std::filesystem::permissions(a.host(acu), std::filesystem::perms::owner_all);
    std::filesystem::remove(a.host(acu));
    std::filesystem::create_directory(a.host(acu));
    a.programs.opened.clear();
    a.desktop.answer(ui::mb::OK);  // the record layer's box for the open
    a.desktop.expect(stampa::testoArchivioIlleggibile("D:\\vrel\\vr770\\2020\\dati\\ACU7.020"), "rp2020");
    stampa("stlau");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_TRUE(a.programs.opened.empty());
    EXPECT_TRUE(a.leggi(uscita) == daSolaLettura) << "the earlier print, byte for byte";
    EXPECT_EQ(a.files.list("c:\\vrel\\vr770\\2020"), cartella) << "nothing else in the folder";
    std::filesystem::remove(a.host(acu));
    a.scrivi(acu, archivio);
}

// A print whose file fails on the way (a full disk, a file-size limit) says that nothing was
// printed, and so it is: the earlier print of the same name is there byte for byte, and no partial
// file is left beside it.
TEST_F(StlauTest, AnOutputFileThatFailsOnTheWayLeavesTheEarlierPrintAndNoPartialFile) {
    stampa("stlau");
    ASSERT_TRUE(giudici::QpdfCheck(pdf()));
    const std::string prima = a.leggi(uscita);
    const auto cartella = a.files.list("c:\\vrel\\vr770\\2020");
    a.programs.opened.clear();
    a.desktop.expect(stampa::testoFileNonScritto(uscita, platform::Cause::noSpace), "rp2020");
    {
        testing_support::LimiteDimensione disco(4000);  // the document needs more
        stampa("stlau");
    }
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_NE(a.desktop.boxes()[0].text.find("(disco pieno)"), std::string::npos) << "the host's cause";
    EXPECT_TRUE(a.programs.opened.empty());
    EXPECT_TRUE(a.leggi(uscita) == prima) << "the earlier print, byte for byte";
    EXPECT_EQ(a.files.list("c:\\vrel\\vr770\\2020"), cartella) << "nothing else in the folder";
}

// The box names the file by the system's path and by where it lies on this machine's disk: drive
// c: is the folder c of the data root.
TEST_F(StlauTest, AViewerThatCannotStartIsToldWithThePathOfTheFileAndWhereItIsOnDisk) {
    a.programs.succeeds = false;
    const std::filesystem::path sulDisco = a.root.path() / "c" / "vrel" / "vr770" / "2020" / "rp2021-7.pdf";
    a.desktop.expect(
        "Impossibile aprire il visualizzatore PDF: la stampa e' nel file c:\\vrel\\vr770\\2020\\"
        "rp2021-7.pdf\r\nSu questo computer il file e' " +
            sulDisco.string(),
        "rp2020");
    stampa("stlau");
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_regular_file(sulDisco));
    EXPECT_TRUE(giudici::QpdfCheck(pdf()));
}

TEST_F(StlauTest, EnterUpAndEscMoveAmongTheBoxesAndCloseTheWindow) {
    auto w = a.m.finestre.crea("stlau", a.m);
    ui::Driver& d = a.desktop.open(*w);
    d.focus(d.box("Tx", 2));
    d.box("Tx", 1).setText(" 5 ");
    d.focus(d.box("Tx", 1));
    EXPECT_EQ(d.box("Tx", 1).text(), "5");
    EXPECT_EQ(d.box("Tx", 1).selLength(), 1);
    EXPECT_EQ(w->statusBar()->text(), " Digitare n.record del 1^ percipiente ");
    d.key(ui::key::Up);
    EXPECT_EQ(w->activeControl(), &d.box("Tx", 1));
    d.focus(d.box("Tx", 4));
    EXPECT_EQ(w->statusBar()->text(), " 0 = Modello Sintetico    1 = Modello Ordinario");
    d.key(ui::key::Return);
    EXPECT_EQ(w->activeControl(), &d.box("Tx", 1));
    d.key(ui::key::Return);
    EXPECT_EQ(w->activeControl(), &d.box("Tx", 2));
    EXPECT_EQ(w->statusBar()->text(), " N.record finale dipendenti");
    d.focus(d.box("Tx", 0));
    d.key(ui::key::Up);
    EXPECT_EQ(w->activeControl(), &d.box("Tx", 1));
    d.key(ui::key::Escape);
    EXPECT_FALSE(w->loaded());
    EXPECT_TRUE(a.programs.opened.empty());
}

}  // namespace
