// The self-employed menu: its buttons, the gate with the application's title, the programs of the
// tax-year folder, and the telematic window opened directly.

#include "shell/menlap.h"

#include <gtest/gtest.h>

#include "menu_supporto.h"

namespace {

using menu_supporto::Bottone;
using menu_supporto::MenuTest;

// Each row of the table below has this text as its gate, so cancelloChiuso expects a box and no
// program from all seven buttons. Inside a test body the plain name `cu` means the fixture's
// method instead, because class members are looked up first.
constexpr const char* cu = "Devi prima selezionare la CU su cui lavorare";

// In screen order, tax year 2019.
const std::vector<Bottone> bottoni = {
    {"Command1", "Dati anagrafici generali", cu, nullptr, "anagrafica3"},
    {"Command3", "Dati fiscali", cu, "D:\\vrel\\vr770\\2019\\cufiscaliaut", nullptr},
    {"Command12", "Preleva da Contabilita' Dalvi", cu, "D:\\vrel\\vr770\\2019\\cucontabilita", nullptr},
    {"Command8", "Tabulato Controllo Certificazione", cu, "D:\\vrel\\vr770\\2019\\cutabaut", nullptr},
    {"Command6", "Distinta Certificazioni", cu, "D:\\vrel\\vr770\\2019\\cudistaut", nullptr},
    {"Command2", "Stampa Certificazione", cu, nullptr, "stlau"},
    {"Command4", "Telematico Lavoro Autonomo", cu, nullptr, "createl2"},  // no program first
};

// These names must match the window column of the table: a window that is not registered leaves
// its button disabled.
const std::vector<std::string> finestreMenu = {"anagrafica3", "stlau", "createl2"};

struct MenlapTest : MenuTest {
    void SetUp() override {
        MenuTest::SetUp();
        // The base fixture leaves the extension at ".020", but cu("2019", 4, ...) writes FCU4.019.
        // A pick can list that file only because opening the menu first changes the extension to
        // ".019".
        a.m.anno = "2019";
    }
};

TEST_F(MenlapTest, CaptionAndSectionButtonsInScreenOrder) {
    menlap w(a.m);
    EXPECT_EQ(w.name(), "menlap");
    EXPECT_EQ(w.caption(), "Men\xF9 CU Lavoro Autonomo");
    std::vector<std::string> visti, attesi;
    // The pick and return buttons carry a tooltip, so an empty tooltip singles out the section
    // buttons.
    for (const auto& c : w.controls())
        if (c->kind() == ui::Kind::CommandButton && c->toolTip().empty())
            visti.push_back(c->name() + "=" + dynamic_cast<ui::CommandButton&>(*c).caption());
    for (const Bottone& b : bottoni) attesi.push_back(std::string(b.controllo) + "=" + b.caption);
    EXPECT_EQ(visti, attesi);
}

TEST_F(MenlapTest, OpeningReadsTheDriveTheExtensionAndTheCurrentCU) {
    a.scrivi("D:\\vrel\\dcu.dat", "$123");
    // Emptied so that the values checked below must come from the opening: "D:" from c:\disco.ute,
    // ".019" from the year 2019.
    a.m.disco = "";
    a.m.estensione = "";
    menlap w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(a.m.disco, "D:");
    EXPECT_EQ(a.m.estensione, ".019");
    EXPECT_EQ(a.m.codcu, "123");
    EXPECT_EQ(d.box("Tx", 1).text(), "");
}

TEST_F(MenlapTest, EveryButtonRefusesWithTheApplicationsTitleUntilAPickThenActs) {
    finestre(finestreMenu);
    // The import source names the payroll product: the accounting import starts all the same.
    cu("2019", 4, "BIANCHI", "LUCA", "1");
    menlap w(a.m);
    auto& d = a.desktop.open(w);
    cancelloChiuso(d, bottoni, "rp2020");
    scegli(0);
    d.click("Command10");
    agisceDopoLaScelta(d, bottoni);
    for (const auto& f : finestreMenu) EXPECT_EQ(aperture[f], 1) << f;
}

TEST_F(MenlapTest, ButtonsWhoseWindowIsNotBuiltAreDisabled) {
    menlap w(a.m);
    for (const Bottone& b : bottoni) {
        SCOPED_TRACE(b.controllo);
        // No window is registered in this test, so just the buttons that show none stay enabled.
        EXPECT_EQ(w.find(b.controllo)->enabled(), b.finestra == nullptr);
    }
}

TEST_F(MenlapTest, AProgramThatCannotStartIsReported) {
    cu("2019", 4, "BIANCHI");
    menlap w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    // Set after the pick, so that the failure concerns only the program of Command6.
    a.programs.succeeds = false;
    a.desktop.expect(
        "Impossibile avviare il programma D:\\vrel\\vr770\\2019\\cudistaut: non esiste o non e' eseguibile",
        "rp2020");
    d.click("Command6");
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::Exclamation);
    EXPECT_TRUE(w.loaded());
}

}  // namespace
