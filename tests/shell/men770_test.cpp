// The Modello 770 menu: its buttons, the two gate texts, the two buttons without a gate, and every
// program looked for in the 2020 folder whatever the tax year.

#include "shell/men770.h"

#include <gtest/gtest.h>

#include "menu_supporto.h"

namespace {

using menu_supporto::Bottone;
using menu_supporto::MenuTest;

// Each Bottone row gives a control, its caption, the refusal text, the program path and the window
// name, with null where the button has no such step. The same rows feed the caption, gate,
// after-pick and enabled checks, so their order counts as well as their content. A test that picks
// registers windows and writes an archive file first, then builds the menu, queues a choice with
// scegli and clicks Command10, which fills the boxes and opens the gate.
constexpr const char* cu = "Devi prima selezionare la CU su cui lavorare";
constexpr const char* dichiarazione = "Devi prima selezionare la dichiarazione su cui lavorare";

// In screen order. The tax year is 2019 here: the programs still come from the 2020 folder.
const std::vector<Bottone> bottoni = {
    {"Command1", "Frontespizio", dichiarazione, "D:\\vrel\\vr770\\2020\\m770indici", "sosti770"},
    {"Command15", "Creazione indici dichiarazioni", nullptr, "D:\\vrel\\vr770\\2020\\m770indici", nullptr},
    {"Command6", "Creazione telematico 770", cu, "D:\\vrel\\vr770\\2020\\m770tel", nullptr},
    {"Command3", "Ritenute prospetti ST/SV", cu, "D:\\vrel\\vr770\\2020\\m770stsv", nullptr},
    {"Command9", "Elenco Sostituti", nullptr, "D:\\vrel\\vr770\\2020\\m770sostituti", nullptr},
    {"Command7", "Verifica file telematico", cu, "D:\\vrel\\vr770\\2020\\m770verifica", nullptr},
    {"Command2", "Prospetto SX", cu, "D:\\vrel\\vr770\\2020\\m770sx", nullptr},
    {"Command12", "Stampa impegno trasmissione", cu, nullptr, "Impe77"},
    {"Command16", "Elimina dichiarazione", cu, "D:\\vrel\\vr770\\2020\\m770elimina", nullptr},
    {"Command5", "Blocca/Sblocca dichiarazione", cu, "D:\\vrel\\vr770\\2020\\m770blocco", nullptr},
    {"Command4", "Stampa modello 770", cu, nullptr, "laser770"},
};

// The window names used in the table; a button whose window is not registered before the menu is
// built stays disabled, so a new window in a row belongs here too.
const std::vector<std::string> finestreMenu = {"sosti770", "Impe77", "laser770"};

struct Men770Test : MenuTest {
    void SetUp() override {
        MenuTest::SetUp();
        a.m.anno = "2019";
        a.m.estensione = ".019";
    }
};

TEST_F(Men770Test, CaptionAndSectionButtonsInScreenOrder) {
    men770 w(a.m);
    EXPECT_EQ(w.name(), "men770");
    EXPECT_EQ(w.caption(), "Men\xF9 Modello 770");
    std::vector<std::string> visti, attesi;
    // Buttons with a tooltip are left out of the comparison, and the kind test comes first so that
    // other controls do not reach the cast.
    for (const auto& c : w.controls())
        if (c->kind() == ui::Kind::CommandButton && c->toolTip().empty())
            visti.push_back(c->name() + "=" + dynamic_cast<ui::CommandButton&>(*c).caption());
    for (const Bottone& b : bottoni) attesi.push_back(std::string(b.controllo) + "=" + b.caption);
    EXPECT_EQ(visti, attesi);
}

// Both files hold values that must not show up: reading disco.ute would turn disco from "D:" into
// "E:", and reading dcu.dat would turn codcu from "4" into "9".
TEST_F(Men770Test, OpeningReadsNothing) {
    a.scrivi("c:\\disco.ute", "E:        ");
    a.scrivi("D:\\vrel\\dcu.dat", "$9");
    a.m.codcu = "4";
    men770 w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(a.m.disco, "D:");
    EXPECT_EQ(a.m.estensione, ".019");
    EXPECT_EQ(a.m.codcu, "4");
    EXPECT_EQ(d.box("Tx", 1).text(), "");
    EXPECT_EQ(d.box("Tx", 2).text(), "");
}

TEST_F(Men770Test, GatedButtonsRefuseUntilAPickTheOthersStartWithEmptyBoxes) {
    finestre(finestreMenu);
    cu("2019", 11, "GAMMA SRL");
    men770 w(a.m);
    auto& d = a.desktop.open(w);
    cancelloChiuso(d, bottoni, "rp2020");
    // Of the rows, just Command15 and Command9 have a null refusal text, so these two programs
    // start while the gate is shut.
    EXPECT_EQ(avviati(), (std::vector<std::string>{"D:\\vrel\\vr770\\2020\\m770indici",
                                                   "D:\\vrel\\vr770\\2020\\m770sostituti"}));
    scegli(0);
    d.click("Command10");
    EXPECT_EQ(d.box("Tx", 1).text(), "11");
    agisceDopoLaScelta(d, bottoni);
    for (const auto& f : finestreMenu) EXPECT_EQ(aperture[f], 1) << f;
}

TEST_F(Men770Test, ButtonsWhoseWindowIsNotBuiltAreDisabled) {
    men770 w(a.m);
    for (const Bottone& b : bottoni) {
        SCOPED_TRACE(b.controllo);
        // Command1 is disabled here although it also has a program: the window alone decides.
        EXPECT_EQ(w.find(b.controllo)->enabled(), b.finestra == nullptr);
    }
}

TEST_F(Men770Test, TheFrontispieceOpensAfterItsProgramEvenWhenTheProgramCannotStart) {
    finestre(finestreMenu);
    cu("2019", 11, "GAMMA SRL");
    men770 w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    a.desktop.onModal("sosti770", [this](ui::Driver& f) {
        EXPECT_EQ(a.programs.started.size(), 1u) << "the program is started first";
        f.closeBox();
    });
    d.click("Command1");
    a.programs.succeeds = false;
    a.desktop.expect(
        "Impossibile avviare il programma D:\\vrel\\vr770\\2020\\m770indici: non esiste o non e' eseguibile",
        "rp2020");
    chiudeAllApertura("sosti770");
    d.click("Command1");
    EXPECT_EQ(aperture["sosti770"], 2);
    // One start from each click: the failed attempt is recorded too, and the window opens after it
    // all the same.
    EXPECT_EQ(a.programs.started.size(), 2u);
}

}  // namespace
