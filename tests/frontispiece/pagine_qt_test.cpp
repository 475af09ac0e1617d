// The three frontispiece pages handing over to one another on the real screen (Qt's offscreen
// platform): page 1 opened from the main window's menu, on to the intermediary and quadro CT pages
// and back again, each page shown in the place of the one it follows, with real mouse events;
// every page closed along the way goes without harm to the one that follows.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "app/registro.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "shell/frmMain.h"
#include "ui/qt/qt_desktop.h"

namespace {

using namespace testing_support;

struct SchermoFrontespizio : Schermo {
    SchermoFrontespizio() {
        registraFinestre(m.finestre);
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

// Each page shown modally in its turn, one open at a time: the menu opens page 1, avanti and
// indietro lead on and back, and the last indietro returns to the main window.
TEST(PagineQt, ThePagesHandOverToOneAnother) {
    SchermoFrontespizio s;
    QtScriptRunner runner(s.desktop);
    frmMain principale(s.m);
    s.desktop.show(principale);
    QtDriver d(s.desktop, principale);

    std::vector<std::string> aperte;
    const auto passo = [&](const char* bottone) {
        return [&aperte, &s, bottone](ui::Driver& p) {
            // One page of the chain open at a time.
            for (const char* nome : {"bascu", "inter", "quact"})
                if (nome != p.form().name()) EXPECT_EQ(s.desktop.loadedForm(nome), nullptr) << nome;
            aperte.push_back(p.form().name());
            p.click(bottone);
        };
    };
    runner.onModal("bascu", passo("avanti"));
    runner.onModal("inter", passo("avanti"));
    runner.onModal("quact", passo("indietro"));
    runner.onModal("inter", passo("indietro"));
    runner.onModal("bascu", passo("indietro"));
    d.menu("frontespizio");
    assesta();
    EXPECT_EQ(aperte, (std::vector<std::string>{"bascu", "inter", "quact", "inter", "bascu"}));
    for (const char* nome : {"bascu", "inter", "quact"})
        EXPECT_EQ(s.desktop.loadedForm(nome), nullptr) << nome;
    EXPECT_TRUE(principale.loaded());
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    principale.Unload();
}

// Paging between the first two pages again and again: each showing of a page runs at the same
// depth of event loops as the first, so no round trip leaves a modal loop open beneath the next.
TEST(PagineQt, PagingBackAndForthKeepsTheStackOfLoopsFlat) {
    SchermoFrontespizio s;
    QtScriptRunner runner(s.desktop);
    frmMain principale(s.m);
    s.desktop.show(principale);
    QtDriver d(s.desktop, principale);

    std::vector<int> livelli;
    const auto vai = [&livelli](const char* bottone) {
        return [&livelli, bottone](ui::Driver& p) {
            livelli.push_back(QThread::currentThread()->loopLevel());
            p.click(bottone);
        };
    };
    for (int giro = 0; giro < 5; ++giro) {
        runner.onModal("bascu", vai("avanti"));
        runner.onModal("inter", vai("indietro"));
    }
    runner.onModal("bascu", vai("indietro"));
    d.menu("frontespizio");
    assesta();
    EXPECT_EQ(QThread::currentThread()->loopLevel(), 0);
    ASSERT_EQ(livelli.size(), 11u);
    for (int livello : livelli) EXPECT_EQ(livello, livelli.front());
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
