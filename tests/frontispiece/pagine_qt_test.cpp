// The three frontispiece pages handing over to one another on the real screen (Qt's offscreen
// platform): page 1 opened from the main window's menu, on to the intermediary and quadro CT pages
// shown without the modal flag, back again, and page 1 shown modally from page 2, with real
// mouse events; every page closed along the way goes without harm to the one that follows.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "frontispiece/bascu.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "shell/frmMain.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

struct SchermoFrontespizio : Schermo {
    SchermoFrontespizio() {
        m.finestre.registra("bascu", [](Modulo& modulo) { return std::make_unique<bascu>(modulo); });
        files.makeFolders("d:\\vrel\\vr770\\2020\\DATI");
        files.makeFolders("d:\\vrel\\tabcom");
        scrivi("c:\\disco.ute", "D:");
        scrivi("d:\\vrel\\dcu.dat", "$7");
        scrivi(cu_fixture::file("FCU", 7), cu_fixture::record1("ROSSI", "MARIO").replace(200, 1, "X"));
    }
};

// Lets the desktop delete the windows of the pages that were closed.
void assesta() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

TEST(PagineQt, ThePagesHandOverToOneAnother) {
    SchermoFrontespizio s;
    QtScriptRunner runner(s.desktop);
    frmMain principale(s.m);
    s.desktop.show(principale);
    QtDriver d(s.desktop, principale);

    runner.onModal("bascu", [](ui::Driver& p) {
        EXPECT_EQ(p.box("Tx", 47).text(), "7");
        p.click("avanti");
    });
    d.menu("frontespizio");
    assesta();
    ui::Form* inter = s.desktop.loadedForm("inter");
    ASSERT_NE(inter, nullptr);
    EXPECT_NE(s.desktop.windowOf(*inter), nullptr);

    QtDriver(s.desktop, *inter).click("avanti");
    assesta();
    EXPECT_EQ(s.desktop.loadedForm("inter"), nullptr);
    ui::Form* quact = s.desktop.loadedForm("quact");
    ASSERT_NE(quact, nullptr);

    QtDriver(s.desktop, *quact).click("indietro");
    assesta();
    EXPECT_EQ(s.desktop.loadedForm("quact"), nullptr);
    inter = s.desktop.loadedForm("inter");
    ASSERT_NE(inter, nullptr);

    runner.onModal("bascu", [](ui::Driver& p) { p.click("indietro"); });
    QtDriver(s.desktop, *inter).click("indietro");
    assesta();
    EXPECT_EQ(s.desktop.loadedForm("inter"), nullptr);
    EXPECT_EQ(s.desktop.loadedForm("bascu"), nullptr);
    EXPECT_TRUE(principale.loaded());
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    principale.Unload();
}

// Paging between the first two pages again and again: each showing of page 1 runs at the same
// depth of event loops as the first, so no round trip leaves a modal loop open beneath the next.
TEST(PagineQt, PagingBackAndForthKeepsTheStackOfLoopsFlat) {
    SchermoFrontespizio s;
    QtScriptRunner runner(s.desktop);
    frmMain principale(s.m);
    s.desktop.show(principale);
    QtDriver d(s.desktop, principale);

    std::vector<int> livelli;
    const auto avanti = [&livelli](ui::Driver& p) {
        livelli.push_back(QThread::currentThread()->loopLevel());
        p.click("avanti");
    };
    runner.onModal("bascu", avanti);
    d.menu("frontespizio");
    assesta();
    for (int giro = 0; giro < 4; ++giro) {
        ui::Form* inter = s.desktop.loadedForm("inter");
        ASSERT_NE(inter, nullptr) << "round trip " << giro;
        runner.onModal("bascu", avanti);
        QtDriver(s.desktop, *inter).click("indietro");
        assesta();
        EXPECT_EQ(QThread::currentThread()->loopLevel(), 0) << "round trip " << giro;
    }
    ASSERT_EQ(livelli.size(), 5u);
    for (int livello : livelli) EXPECT_EQ(livello, livelli.front());

    ui::Form* inter = s.desktop.loadedForm("inter");
    ASSERT_NE(inter, nullptr);
    runner.onModal("bascu", [](ui::Driver& p) { p.click("indietro"); });
    QtDriver(s.desktop, *inter).click("indietro");
    assesta();
    EXPECT_EQ(s.desktop.loadedForm("inter"), nullptr);
    EXPECT_EQ(s.desktop.loadedForm("bascu"), nullptr);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    principale.Unload();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
