// What the three section menus share: the pick of "Cerca CU" and what it leaves behind, the boxes
// that only a pick fills, the return buttons, and the main window's entries that open the menus.

#include "shell/menuSezione.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "menu_supporto.h"
#include "shell/frmMain.h"
#include "shell/men770.h"
#include "shell/mendip.h"
#include "shell/menlap.h"

namespace {

using menu_supporto::frontespizio;
using menu_supporto::MenuTest;
using testing_support::Ambiente;

// Pairs a menu's name with a factory, so that a loop can build a fresh form on each turn. The
// Modulo passed in is the fixture's and lives on between turns, so whatever one menu leaves in it
// is still there for the next.
struct Menu {
    const char* nome;
    std::function<std::unique_ptr<ui::Form>(Modulo&)> crea;
};
const Menu menus[] = {
    {"mendip", [](Modulo& m) { return std::make_unique<mendip>(m); }},
    {"menlap", [](Modulo& m) { return std::make_unique<menlap>(m); }},
    {"men770", [](Modulo& m) { return std::make_unique<men770>(m); }},
};

using MenuSezioneTest = MenuTest;

// Two CUs are on disk, so the pick has to load the chosen record and not merely the one at hand.
// The record is cut by position: "0D" at 2 gives field 1 "0" and field 2 "D", and field 5 runs
// from 21 to 44, which makes 24 characters.
TEST_F(MenuSezioneTest, APickFillsTheBoxesCampoDenominazioneAndTheCurrentCUFile) {
    // Field 5 at 21, 6 at 45, 24 (import source) at 233, 46 two characters at 430, 47 at 432.
    a.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU3.020", frontespizio({{21, "BIANCHI"}}));
    a.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU45.020", frontespizio({{2, "0D"},
                                                                     {4, "RSSMRA80A01H501U"},
                                                                     {21, "  ROSSI"},
                                                                     {45, "MARIO"},
                                                                     {233, "2"},
                                                                     {411, "007"},
                                                                     {430, "AB"},
                                                                     {432, "RISERVATO"}}));
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.nome);
        // These fields and dcu.dat are reset on each turn. Without that, the "$45" written by the
        // previous menu's pick would satisfy the check on the file even if this menu wrote
        // nothing.
        a.m.campo[47] = "prima";
        a.m.campo[48] = "prima";
        a.scrivi("D:\\vrel\\dcu.dat", "$3");
        auto w = menu.crea(a.m);
        auto& d = a.desktop.open(*w);
        scegli(1);
        d.click("Command10");
        EXPECT_EQ(d.box("Tx", 1).text(), "45");
        EXPECT_EQ(d.box("Tx", 2).text(), "  ROSSI                  MARIO                   ");
        // 24 characters for each of the two name fields and one blank between them: 24 + 1 + 24 =
        // 49.
        EXPECT_EQ(d.box("Tx", 2).text().size(), 49u);
        EXPECT_EQ(a.m.codcu, "45");
        // The box and field 5 keep the record's padding, whereas this name is trimmed on both
        // sides before the two parts are joined by a blank.
        EXPECT_EQ(a.m.denominazione, "ROSSI MARIO");
        EXPECT_EQ(a.m.campo[1], "0");
        EXPECT_EQ(a.m.campo[2], "D");
        EXPECT_EQ(a.m.campo[3], "RSSMRA80A01H501U");
        EXPECT_EQ(a.m.campo[5], "  ROSSI                 ");
        EXPECT_EQ(a.m.campo[24], "2");
        EXPECT_EQ(a.m.campo[44], "007");
        EXPECT_EQ(a.m.campo[46], "A") << "one character, though the record gives two";
        EXPECT_EQ(a.m.campo[47], "prima") << "fields 47 and 48 are not taken";
        EXPECT_EQ(a.m.campo[48], "prima");
        EXPECT_EQ(a.leggi("D:\\vrel\\dcu.dat"), "$45");
        EXPECT_FALSE(a.m.file[1]) << "the frontispiece is closed again";
        EXPECT_FALSE(a.m.file[10]);
        EXPECT_TRUE(a.desktop.boxes().empty());
        // Unloads the menu before its form is destroyed at the end of the turn and the next one is
        // opened.
        d.click("Command11");
    }
}

// The joining blank is added even when the second part is empty, so "ALFA SPA" becomes "ALFA SPA
// ". In the box the 8 letters are padded to 24, then come the blank and 24 more blanks for the
// missing part.
TEST_F(MenuSezioneTest, ACompanyWithoutFirstNameGetsATrailingBlank) {
    cu("2020", 7, "ALFA SPA");
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    EXPECT_EQ(d.box("Tx", 2).text(), "ALFA SPA                 " + std::string(24, ' '));
    EXPECT_EQ(a.m.denominazione, "ALFA SPA ");
    EXPECT_EQ(a.leggi("D:\\vrel\\dcu.dat"), "$7");
}

TEST_F(MenuSezioneTest, ACancelledPickKeepsTheEarlierCU) {
    cu("2020", 5, "ROSSI", "MARIO");
    cu("2020", 6, "VERDI", "ANNA");
    menlap w(a.m);
    auto& d = a.desktop.open(w);
    scegli(0);
    d.click("Command10");
    // The script selects CU 6 before it cancels, so what is tested is that cancelling discards a
    // selection, not that nothing was selected.
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 1);
        s.click("Command1");  // Annulla
    });
    d.click("Command10");
    EXPECT_EQ(d.box("Tx", 1).text(), "5");
    EXPECT_EQ(a.m.codcu, "5");
    EXPECT_EQ(a.m.denominazione, "ROSSI MARIO");
    EXPECT_EQ(a.leggi("D:\\vrel\\dcu.dat"), "$5");
    // The gate stays open on CU 5.
    d.click("Command3");
    // A closed gate would have raised a box and started nothing; the started program shows that
    // the first pick still counts.
    ASSERT_EQ(a.programs.started.size(), 1u);
    EXPECT_EQ(a.programs.started[0].path, "D:\\vrel\\vr770\\2020\\cufiscaliaut");
}

// The scan leaves VERDI ANNA as the last record read. When the chosen file then fails to open,
// those fields must not be shown as the name of CU 3: the code is still taken and written to
// dcu.dat, but the name stays blank.
TEST_F(MenuSezioneTest, APickThatCannotReadItsFrontispieceShowsNoOtherCUsName) {
    cu("2020", 3, "ROSSI", "MARIO");
    cu("2020", 5, "VERDI", "ANNA");  // read last by the scan
    mendip w(a.m);
    auto& d = a.desktop.open(w);
    a.desktop.onModal("scrol", [this](ui::Driver& s) {
        // Between the scan and the pick a folder takes the chosen file's place, so it cannot be
        // opened (a read-only file would still be read).
        std::filesystem::path host;
        // A false result is the good one here: `host` then holds the real path behind the D: name.
        EXPECT_FALSE(a.files.map("D:\\vrel\\vr770\\2020\\DATI\\FCU3.020", host));
        // The file has to go first, since a directory cannot be created where a file of that name
        // exists.
        std::filesystem::remove(host);
        std::filesystem::create_directory(host);
        s.choose(s.as<ui::ListBox>("List1"), 0);
        s.click("Command3");
    });
    // Answers are queued before the click because the boxes come up while it runs. Only the text
    // of the first one is checked.
    for (int i = 0; i < 3; ++i) a.desktop.answer(ui::mb::OK);  // the record layer's boxes
    d.click("Command10");
    ASSERT_FALSE(a.desktop.boxes().empty());
    EXPECT_EQ(a.desktop.boxes()[0].text,
              "Errore tipo  75 nell'apertura del  file binarioD:\\vrel\\vr770\\2020\\DATI\\FCU3.020");
    EXPECT_EQ(d.box("Tx", 1).text(), "3");
    EXPECT_EQ(d.box("Tx", 2).text(), std::string(49, ' '));
    // Both name parts are empty after trimming, which leaves just the joining blank.
    EXPECT_EQ(a.m.denominazione, " ");
    EXPECT_EQ(a.leggi("D:\\vrel\\dcu.dat"), "$3");
}

TEST_F(MenuSezioneTest, TheBoxesOpenEmptyAndTypingCannotOpenTheGate) {
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.nome);
        auto w = menu.crea(a.m);
        auto& d = a.desktop.open(*w);
        EXPECT_EQ(d.box("Tx", 1).text(), "");
        EXPECT_EQ(d.box("Tx", 2).text(), "");
        // The box refuses the typed text. The click on Command2 below then shows that typing has
        // not counted as a pick either.
        d.typeInto("Tx", 1, "5");
        EXPECT_EQ(d.box("Tx", 1).text(), "");
        // The gate's title depends on the menu: "rp2021" for mendip, "rp2020" for the other two.
        a.desktop.expect("Devi prima selezionare la CU su cui lavorare",
                         menu.nome == std::string("mendip") ? "rp2021" : "rp2020");
        d.click("Command2");  // a gated button of each menu
        EXPECT_TRUE(a.programs.started.empty());
        d.click("Command11");
    }
}

TEST_F(MenuSezioneTest, TheCodeRowAndTheReturnButtons) {
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.nome);
        auto w = menu.crea(a.m);
        EXPECT_TRUE(w->fixedBorder());
        EXPECT_TRUE(w->centred());
        EXPECT_EQ(dynamic_cast<ui::Label&>(*w->find("Label6")).caption(), "Codice CU");
        // The tests of the button order rely on these three tooltips: they tell the section
        // buttons apart by their empty tooltip.
        EXPECT_EQ(w->find("Command10")->toolTip(), "Cerca CU");
        EXPECT_EQ(w->find("Command11")->toolTip(), "Torna al Menu' principale");
        EXPECT_EQ(w->find("indietro")->toolTip(), "Indietro");
    }
}

// All three ways out unload the menu and leave the main window loaded, but only "indietro" shows
// the main window again, which adds an entry to the list of shown windows.
TEST_F(MenuSezioneTest, ReturnButtonsAndTheCloseBoxUnloadTheMenu) {
    frmMain principale(a.m);
    a.desktop.open(principale);
    struct Caso {
        const char* azione;
        bool mostraPrincipale;
    };
    const Caso casi[] = {{"Command11", false}, {"indietro", true}, {"close box", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.azione);
        mendip w(a.m);
        auto& d = a.desktop.open(w);
        // Taken after the menu has opened, so that only a window shown by the way out is counted.
        const std::size_t prima = a.desktop.shown().size();
        // The std::string makes this a comparison of text; two const char* would be compared as
        // pointers.
        if (c.azione == std::string("close box"))
            d.closeBox();
        else
            d.click(c.azione);
        EXPECT_FALSE(w.loaded());
        EXPECT_TRUE(principale.loaded());
        ASSERT_EQ(a.desktop.shown().size(), prima + (c.mostraPrincipale ? 1 : 0));
        if (c.mostraPrincipale) {
            EXPECT_EQ(a.desktop.shown().back(), "frmMain");
        }
    }
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(MenuSezioneTest, TheMainWindowOpensEachMenuModally) {
    struct Caso {
        const char* voce;
        const char* finestra;
    };
    const Caso casi[] = {{"dipendente", "mendip"}, {"autonomo", "menlap"}, {"me770", "men770"}};
    for (const Menu& menu : menus) a.m.finestre.registra(menu.nome, menu.crea);
    frmMain principale(a.m);
    auto& d = a.desktop.open(principale);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.voce);
        EXPECT_TRUE(d.as<ui::MenuItem>(c.voce).enabled());
        // Queued before the menu entry is chosen: the window is modal, so the script has to close
        // it for d.menu to return.
        a.desktop.onModal(c.finestra, [](ui::Driver& f) {
            EXPECT_EQ(f.box("Tx", 1).text(), "");
            f.click("Command11");
        });
        d.menu(c.voce);
        EXPECT_EQ(a.desktop.shown().back(), c.finestra);
    }
    // The checks inside the scripts count only if the scripts ran; none left over means that each
    // menu really opened.
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
}

// Opened right after start, the 770 menu finds the frontispieces with what the main window set.
TEST_F(MenuSezioneTest, The770MenuUsesWhatTheMainWindowSet) {
    // A fresh environment, because the fixture presets drive, year and extension in `a`. Here they
    // must come from the main window: E: is read from disco.ute, and the file is found only with
    // the year 2020 and ".020".
    Ambiente b;
    b.scrivi("c:\\disco.ute", "E:        ");
    b.scrivi("E:\\vrel\\vr770\\2020\\DATI\\FCU9.020", frontespizio({{21, "NERI"}}));
    b.m.finestre.registra("men770", [](Modulo& m) { return std::make_unique<men770>(m); });
    frmMain principale(b.m);
    auto& d = b.desktop.open(principale);
    b.desktop.onModal("men770", [&b](ui::Driver& f) {
        // The script for the pick list is queued from within the menu's script, just before the
        // click that opens the list.
        b.desktop.onModal("scrol", [](ui::Driver& s) {
            // Stops the script before it chooses a line that does not exist, should the scan have
            // looked in the wrong folder.
            ASSERT_EQ(s.as<ui::ListBox>("List1").ListCount(), 1);
            s.choose(s.as<ui::ListBox>("List1"), 0);
            s.click("Command3");
        });
        f.click("Command10");
        EXPECT_EQ(f.box("Tx", 1).text(), "9");
        f.click("Command11");
    });
    d.menu("me770");
    // The path also proves the drive: the current CU is written to E:, not to the fixture's D:.
    EXPECT_EQ(b.leggi("E:\\vrel\\dcu.dat"), "$9");
    EXPECT_EQ(b.m.denominazione, "NERI ");
}

}  // namespace
