// The employee menu: its buttons, the gate titled "rp2021", the sibling programs of the tax-year
// folder, the telematic button and "Preleva da Procedure Paghe".

#include "shell/mendip.h"

#include <gtest/gtest.h>

#include "menu_supporto.h"

namespace {

using menu_supporto::Bottone;
using menu_supporto::MenuTest;
using testing_support::Ambiente;

// The table drives one pass with the gate shut and one after a pick; separate tests then follow
// the telematic and payroll buttons step by step. Opening takes the drive from disco.ute, the
// extension from the tax year and the current CU from dcu.dat, yet none of that opens the gate: a
// choice in the list behind Command10 does. Expected boxes, list choices and modal handlers are
// queued before the click that meets them, because the click runs to its end in one call.
constexpr const char* cu = "Devi prima selezionare la CU su cui lavorare";

// In screen order. The tax year is 2019 here, so that the year folder and the 2020 folder differ.
const std::vector<Bottone> bottoni = {
    {"Command1", "Dati anagrafici generali", cu, nullptr, "anagrafica1"},
    {"Command3", "Dati fiscali 1", cu, nullptr, "datifiscali1"},
    {"Command19", "Dati fiscali 2", cu, "D:\\vrel\\vr770\\2019\\cufiscali2", nullptr},
    {"Command18", "Arretrati anni precedenti", cu, "D:\\vrel\\vr770\\2019\\cuarretrati", nullptr},
    {"Command2", "Dati familiari a carico", cu, "D:\\vrel\\vr770\\2019\\cufamiliari", nullptr},
    {"Command8", "Dati rapporto di lavoro Bonus", cu, "D:\\vrel\\vr770\\2019\\cubonus", nullptr},
    {"Command4", "Assistenza Fiscale", cu, "D:\\vrel\\vr770\\2019\\cuassistenza", nullptr},
    {"Command6", "Dati previdenziali INPS\\INAL", cu, "D:\\vrel\\vr770\\2019\\cuinps", nullptr},
    {"Command7", "Dati previdenziali Co.Co.Co", cu, "D:\\vrel\\vr770\\2019\\cucococo", nullptr},
    {"Command5", "Dati del TFR", cu, "D:\\vrel\\vr770\\2019\\cutfr", nullptr},
    {"Command9", "Annotazioni", cu, "D:\\vrel\\vr770\\2019\\cuannotazioni", nullptr},
    {"Command12", "Preleva da Procedure Paghe", cu, nullptr, nullptr},  // blank import source: nothing
    {"Command15", "Stampa CU Ordinaria", cu, nullptr, "stordn"},
    {"Command16", "Stampa CU Sintetica Lavoratori", cu, nullptr, "stsint"},
    {"Command13", "Tabulato Controllo Certificazione", cu, "D:\\vrel\\vr770\\2019\\cutabdip", nullptr},
    {"Command14", "Distinta Certificazione Dipendenti", cu, "D:\\vrel\\vr770\\2019\\cudistdip", nullptr},
    {"Command17", "Telematico CU Lavoro Dipendente", cu, "D:\\vrel\\vr770\\2020\\cupretel", "createl"},
};

// Every window named in the table. Without registration before the menu is built, the matching
// buttons would be disabled and the pass after the pick could not open them.
const std::vector<std::string> finestreMenu = {"anagrafica1", "datifiscali1", "stordn", "stsint", "createl"};

struct MendipTest : MenuTest {
    void SetUp() override {
        MenuTest::SetUp();
        a.m.anno = "2019";
        // Left empty so that opening has to work out ".019" from the year by itself; a preset
        // value would hide a missing step.
        a.m.estensione = "";
    }
};

TEST_F(MendipTest, CaptionAndSectionButtonsInScreenOrder) {
    mendip w(a.m);
    EXPECT_EQ(w.name(), "mendip");
    EXPECT_EQ(w.caption(), "Men\xF9 dipendente CU");
    std::vector<std::string> visti, attesi;
    for (const auto& c : w.controls())
        if (c->kind() == ui::Kind::CommandButton && c->toolTip().empty())
            visti.push_back(c->name() + "=" + dynamic_cast<ui::CommandButton&>(*c).caption());
    for (const Bottone& b : bottoni) attesi.push_back(std::string(b.controllo) + "=" + b.caption);
    EXPECT_EQ(visti, attesi);
}

TEST_F(MendipTest, OpeningReadsTheDriveTheExtensionAndTheCurrentCUButShowsNothing) {
    a.scrivi("c:\\disco.ute", "E:        ");
    // Lies on E:, not D:, so "12" is found just when the drive has been read from disco.ute first.
    a.scrivi("E:\\vrel\\dcu.dat", "$12");
    a.m.disco = "";
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(a.m.disco, "E:");
    EXPECT_EQ(a.m.estensione, ".019");
    EXPECT_EQ(a.m.codcu, "12");
    EXPECT_EQ(d.box("Tx", 1).text(), "");
    EXPECT_FALSE(a.m.file[10]);
    EXPECT_FALSE(a.m.file[6]);
}

TEST_F(MendipTest, AMissingCurrentCUFileStillOpensTheMenu) {
    mendip w(a.m);
    a.desktop.open(w);
    EXPECT_EQ(a.m.codcu, "");
    EXPECT_TRUE(w.loaded());
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(MendipTest, AMissingDataDriveFileStillOpensTheMenuAfterTheRecordLayersBoxes) {
    Ambiente b;
    b.cartella("c:\\");  // no disco.ute, no c:\vrel
    b.m.anno = "2020";
    // Answers are queued before the open that shows the boxes; the test pins the text of the first
    // one and not how many come.
    for (int i = 0; i < 3; ++i) b.desktop.answer(ui::mb::OK);
    mendip w(b.m);
    auto& d = b.desktop.open(w);
    EXPECT_TRUE(b.esiste("c:\\disco.ute")) << "created empty";
    EXPECT_EQ(b.m.disco, "");
    EXPECT_EQ(b.m.codcu, "");
    ASSERT_FALSE(b.desktop.boxes().empty());
    // With disco empty the path starts at "\vrel", which has no folder here, hence error 76.
    EXPECT_EQ(b.desktop.boxes()[0].text, "Errore tipo  76 nell'apertura del  file binario\\vrel\\dcu.dat");
    EXPECT_TRUE(w.loaded());
    b.desktop.expect("Devi prima selezionare la CU su cui lavorare", "rp2021");
    d.click("Command19");
}

TEST_F(MendipTest, EveryButtonRefusesUntilAPickThenActs) {
    finestre(finestreMenu);
    cu("2019", 5, "ROSSI", "MARIO");
    a.scrivi("D:\\vrel\\dcu.dat", "$5");  // names a CU, which does not open the gate
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    cancelloChiuso(d, bottoni, "rp2021");
    EXPECT_TRUE(aperture.empty()) << "no window was even made";
    scegli(0);
    d.click("Command10");
    agisceDopoLaScelta(d, bottoni);
    for (const auto& f : finestreMenu) EXPECT_EQ(aperture[f], 1) << f;
}

TEST_F(MendipTest, ButtonsWhoseWindowIsNotBuiltAreDisabled) {
    finestre({"stordn"});
    mendip w(a.m);
    for (const Bottone& b : bottoni) {
        SCOPED_TRACE(b.controllo);
        // Enabled means either no window in the row or the one window registered above; Command17,
        // which has a program too, is disabled for want of createl.
        const bool attivo = !b.finestra || std::string(b.finestra) == "stordn";
        EXPECT_EQ(w.find(b.controllo)->enabled(), attivo);
    }
}

TEST_F(MendipTest, TheTelematicWindowOpensAtOnceAfterTheStart) {
    finestre(finestreMenu);
    cu("2019", 5, "ROSSI");
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    a.desktop.onModal("createl", [this](ui::Driver& t) {
        // Checked inside the handler, while createl is open: after the click the order of start
        // and window could no longer be told.
        ASSERT_EQ(a.programs.started.size(), 1u) << "started before the window opens";
        EXPECT_EQ(a.programs.started[0].path, "D:\\vrel\\vr770\\2020\\cupretel");
        t.closeBox();
    });
    d.click("Command17");
    EXPECT_EQ(aperture["createl"], 1);
}

TEST_F(MendipTest, AProgramThatCannotStartIsReportedAndTheTelematicWindowStillOpens) {
    finestre(finestreMenu);
    cu("2019", 5, "ROSSI");
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    a.programs.succeeds = false;
    // The failure box carries the title "rp2020", whereas the refusals of this menu carry
    // "rp2021".
    a.desktop.expect(
        "Impossibile avviare il programma D:\\vrel\\vr770\\2020\\cupretel: non esiste o non e' eseguibile",
        "rp2020");
    chiudeAllApertura("createl");
    d.click("Command17");
    EXPECT_EQ(aperture["createl"], 1);
    a.desktop.expect(
        "Impossibile avviare il programma D:\\vrel\\vr770\\2019\\cutfr: non esiste o non e' eseguibile",
        "rp2020");
    d.click("Command5");
    // One box for each failed start, so index 1 belongs to Command5; the pick and the telematic
    // window added none.
    ASSERT_EQ(a.desktop.boxes().size(), 2u);
    EXPECT_EQ(a.desktop.boxes()[1].buttons, ui::mb::OKOnly);
    EXPECT_TRUE(w.loaded());
}

TEST_F(MendipTest, PrelevaChoosesThePayrollProductByTheImportSource) {
    struct Caso {
        const char* fonte;
        const char* messaggio;  // nullptr: nothing happens
        const char* programma;
    };
    const Caso casi[] = {
        {"1", "Prelivo dati da proceura Paghe & Contributi", "D:\\vrel\\vr770\\2019\\cupaghe"},
        {"2", "Prelivo dati da proceura Paghe Marittimi", "D:\\vrel\\vr770\\2019\\cumarittimi"},
        {"3", nullptr, nullptr},
        {" ", nullptr, nullptr},
    };
    // One CU per case, picked in turn in the same opening: each pick replaces the source.
    int codice = 0;
    for (const Caso& c : casi) cu("2019", ++codice, "DITTA", "", c.fonte);
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    int riga = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.fonte);
        // Started programs and boxes pile up over the whole opening, so the first list is emptied
        // and the second is measured against prima: the case "2" begins with 1 box and must end
        // with 2, the case "3" begins and ends with 2.
        a.programs.started.clear();
        const std::size_t prima = a.desktop.boxes().size();
        scegli(riga++);
        d.click("Command10");
        if (c.messaggio) a.desktop.expect(c.messaggio, "rp2020");
        d.click("Command12");
        // Stops the test on a wrong count, so back() below is not called on an empty list.
        ASSERT_EQ(a.desktop.boxes().size(), prima + (c.messaggio ? 1u : 0u));
        if (c.messaggio) {
            EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::NoIcon);
            EXPECT_EQ(avviati(), std::vector<std::string>{c.programma});
        } else {
            EXPECT_TRUE(a.programs.started.empty());
        }
    }
}

// A stand-in for the master-data page that unpacks another record into `campo`, as that page does.
class Anagrafica : public ui::Form {
public:
    // Source "3" is one that Preleva ignores, so a menu that read campo[24] at the click would
    // start nothing.
    explicit Anagrafica(Modulo& m) : Form("anagrafica1", "Anagrafica", 3000, 2000) { m.campo[24] = "3"; }
};

TEST_F(MendipTest, PrelevaKeepsTheImportSourceOfThePickAcrossOtherWindows) {
    a.m.finestre.registra("anagrafica1", [](Modulo& m) { return std::make_unique<Anagrafica>(m); });
    cu("2019", 8, "ROSSI", "", "1");
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    chiudeAllApertura("anagrafica1");
    d.click("Command1");
    // Proves that the field was really overwritten; otherwise the start of cupaghe below would
    // show nothing about the value kept from the pick.
    ASSERT_EQ(a.m.campo[24], "3");
    a.desktop.expect("Prelivo dati da proceura Paghe & Contributi", "rp2020");
    d.click("Command12");
    EXPECT_EQ(avviati(), std::vector<std::string>{"D:\\vrel\\vr770\\2019\\cupaghe"});
}

}  // namespace
