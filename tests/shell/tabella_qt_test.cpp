// "Tabella archivi" and "Elimina Certificazione" on the real screen (Qt's offscreen platform), as a
// clerk uses them: a capacity clicked into and typed over is replaced whole, and each window stands
// at the size that holds its controls, which no resizing can cut.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QWidget>

#include "ambiente.h"
#include "controllo_finestre.h"
#include "cu_fixture.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "shell/Elicu.h"
#include "shell/crearchivio.h"
#include "shell/tabella.h"
#include "ui/keys.h"

namespace {

using namespace testing_support;

struct SchermoTabella : Schermo {
    SchermoTabella() {
        EXPECT_FALSE(files.makeFolders(cu_fixture::dati));
        scrivi("c:\\disco.ute", "D:");
        scrivi(cu_fixture::file("FCU", 7), cu_fixture::record1("ROSSI", "MARIO") + "$39   50  100 ");
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
        m.codcu = "7";
    }
};

// A capacity of 9: a click anywhere in its box and a 5 typed give 5, not 95; Tab into the next and
// 40 typed gives 40, not 5040. Both are saved so.
TEST(TabellaQt, ACapacityTypedAfterAClickOrTabReplacesTheOneShown) {
    SchermoTabella s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("tabella", [&](ui::Driver& p) {
        p.clickIn(p.box("Tx", 2), 0.8);
        p.type("5");
        EXPECT_EQ(p.box("Tx", 2).text(), "5");
        p.key(ui::key::Tab);
        EXPECT_EQ(p.form().activeControl(), &p.box("Tx", 3));
        p.type("40");
        EXPECT_EQ(s.testo(p.box("Tx", 3)), "40");
        runner.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        p.click("conferma");
        p.click("esci");
    });
    tabella w(s.m);
    s.desktop.showModal(w);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(s.leggi(cu_fixture::file("FCU", 7)).substr(1200), "$35   40  100 ");
}

// Each window is shown at the size that holds its controls, every control inside it, and keeps
// that size: a window that could be made smaller would cut its bottom row.
TEST(TabellaQt, BothWindowsStandAtTheSizeThatHoldsTheirControls) {
    SchermoTabella s;
    tabella t(s.m);
    Elicu e(s.m);
    for (ui::Form* f : std::initializer_list<ui::Form*>{&t, &e}) {
        SCOPED_TRACE(f->name());
        bool visto = false;
        s.desktop.setShownHook([&](ui::Form& shown) {
            if (&shown != f || visto) return;
            visto = true;
            for (const std::string& d : difetti(s.desktop, shown)) ADD_FAILURE() << d;
            const QWidget* finestra = s.desktop.windowOf(shown);
            ASSERT_NE(finestra, nullptr);
            EXPECT_EQ(finestra->minimumSize(), finestra->maximumSize()) << "it can be resized";
            s.foto(shown, shown.name());
            shown.Unload();
        });
        s.desktop.showModal(*f);
        EXPECT_TRUE(visto);
        s.desktop.setShownHook({});
    }
}

// "Creazione archivi": the combo beside the tipologia shows the line of the value its box holds,
// whoever put it there: the "3" that "Crea Nuova Certificazione" proposes shows its line without
// the combo being opened, a tipologia typed shows its own, one the list does not have none. The
// archive table takes the tipologia of the box (record 2 of the new CU's FCU). Before, the combo
// stood empty beside the 3 until it was opened.
TEST(TabellaQt, TheTipologiaComboShowsTheLineOfTheValueInItsBox) {
    SchermoTabella s;
    QtScriptRunner runner(s.desktop);
    runner.onModal("crearchivio", [&](ui::Driver& p) {
        auto* combo = qobject_cast<QComboBox*>(s.desktop.widgetOf(*p.form().find("Combo1")));
        ASSERT_NE(combo, nullptr);
        p.click("Command2");
        EXPECT_EQ(p.box("Tx", 1).text(), "1");
        EXPECT_EQ(p.box("Tx", 2).text(), "3");
        EXPECT_EQ(combo->currentText().toStdString(), "3=Lavoro dip.+auton.");
        p.clickIn(p.box("Tx", 2), 0.5);
        p.type("9");
        EXPECT_EQ(combo->currentText().toStdString(), "");
        p.key('A', ui::shift::Ctrl);
        p.type("2");
        EXPECT_EQ(combo->currentText().toStdString(), "2=Lavoro autonomo");
        runner.expect("Archivi correttamente creati", "rp2020");
        p.click("command3");
        p.click("command4");
    });
    crearchivio w(s.m);
    s.desktop.showModal(w);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_EQ(s.leggi(cu_fixture::file("FCU", 1)).substr(1200, 14), "$250  50  100 ");
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(1366, 768)));
    return RUN_ALL_TESTS();
}
