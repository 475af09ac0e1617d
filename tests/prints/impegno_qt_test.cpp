// The CU commitment letter on the real screen (Qt's offscreen platform), opened from the main
// window's menu: after "Cerca CU" has filled its boxes with names of full width, every box still
// holds its text and overlaps nothing; and the 770 letter at its size.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>

#include "controllo_finestre.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo_qt.h"
#include "shell/frmMain.h"

namespace {

using namespace testing_support;
using schermo_qt::Schermo;

TEST(ImpegnoQt, TheCULetterHoldsAFullNameAfterItsPick) {
    Schermo s;
    std::string fcu(1200, ' ');
    fcu.replace(0, 1, "$");
    fcu.replace(20, 48, "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUV");
    fcu.replace(202, 2, "1 ");
    s.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU7.020", fcu);
    s.scrivi(
        "D:\\vrel\\tabcom\\SOGGETO",
        "$" + std::string(18, ' ') + "ABCDEFGHIJKLMNOPQRSTUVWXABCDEFGHIJKLMNOPQRST" + std::string(437, ' '));
    QtScriptRunner runner(s.desktop);
    frmMain principale(s.m);
    s.desktop.show(principale);
    QtDriver d(s.desktop, principale);

    runner.onModal("scrol", [](ui::Driver& l) {
        l.choose(l.as<ui::ListBox>("List1"), 0);
        l.click("Command3");
    });
    runner.onModal("ImpeCU", [&s](ui::Driver& w) {
        EXPECT_EQ(s.desktop.windowOf(w.form())->windowTitle().toStdString(),
                  "Impegno alla presentazione telematica");
        w.click("Command10");
        EXPECT_EQ(w.box("Tx", 3).text().size(), 49u);
        EXPECT_EQ(w.box("Tx", 1).text().size(), 45u);
        // What this test is about: the boxes (the walk of every window judges the rest).
        for (const std::string& difetto : difetti(s.desktop, w.form()))
            if (difetto.find("Tx(") != std::string::npos) ADD_FAILURE() << difetto;
        s.fotografa(w.form(), "ImpeCU");
        w.click("esci");
    });
    d.menu("impt");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    principale.Unload();
}

TEST(ImpegnoQt, The770LetterAtItsSize) {
    Schermo s;
    s.scrivi("D:\\vrel\\tabcom\\SOGGETO", "$" + std::string(499, ' '));
    auto w = s.m.finestre.crea("Impe77", s.m);
    ASSERT_TRUE(w);
    QtScriptRunner runner(s.desktop);
    runner.expect("Contrllare Dati intermediario", "rp2020");
    s.desktop.show(*w);
    QWidget* finestra = s.desktop.windowOf(*w);
    ASSERT_NE(finestra, nullptr);
    EXPECT_GE(finestra->width(), (7965 + 7) / 15);
    EXPECT_GE(finestra->height(), (6210 + 7) / 15);
    auto* nome = qobject_cast<QLineEdit*>(s.desktop.widgetOf(*w->find("Tx", 3)));
    ASSERT_NE(nome, nullptr);
    EXPECT_EQ(nome->text().toStdString(), "ROSSI ");
    EXPECT_TRUE(nome->isReadOnly());
    s.fotografa(*w, "Impe77");
    w->Unload();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
