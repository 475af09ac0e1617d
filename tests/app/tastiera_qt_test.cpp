// The keyboard user on the real screen (Qt's offscreen platform, an office screen of 1366 x 768),
// with real key events: the button that has the focus shows it, and the pick list of the foreign
// countries is worked with letters, Home, End, the page keys and Enter, or a double-click.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <vector>

#include "app/registro.h"
#include "frontispiece/tabelleFrontespizio.h"
#include "payees/tabStatiEsteri.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "shell/scrol.h"

namespace {

using namespace testing_support;

// The widget the keyboard's events go to: an open menu, else the focused widget.
QWidget* tastiera() {
    if (QWidget* p = QApplication::activePopupWidget()) return p;
    return QApplication::focusWidget();
}

// The pick list of the 283 foreign countries: the button with the focus looks otherwise than
// without it; letters, Home, End and the page keys move the highlighted line, and Enter confirms it.
TEST(TastieraQt, ThePickListOfTheCountriesWorksFromTheKeyboard) {
    Schermo s;
    s.m.nelenco = 0;
    for (std::string_view r : tabStatiEsteri) s.m.elenco[++s.m.nelenco] = std::string(r);
    QtScriptRunner runner(s.desktop);
    scrol w(s.m);
    runner.onModal("scrol", [&](ui::Driver& d) {
        auto& lista = d.as<ui::ListBox>("List1");
        auto* vista = qobject_cast<QListWidget*>(s.desktop.widgetOf(lista));
        ASSERT_NE(vista, nullptr);

        // The focus mark: the confirm button's picture with the focus and without it.
        auto* conferma = qobject_cast<QPushButton*>(s.desktop.widgetOf(*d.form().find("Command3")));
        ASSERT_NE(conferma, nullptr);
        d.focus(d.at("Command3"));
        const QImage conFuoco = conferma->grab().toImage();
        d.focus(lista);
        const QImage senzaFuoco = conferma->grab().toImage();
        EXPECT_FALSE(conFuoco == senzaFuoco) << "the focused button looks as it does without the focus";

        auto riga = [&] { return lista.text(); };
        auto premi = [&](Qt::Key k) { QTest::keyClick(tastiera(), k); };
        QTest::keyClicks(tastiera(), "i");
        EXPECT_EQ(riga(), "114 INDIA");
        QTest::keyClicks(tastiera(), "Iiiiiii");
        EXPECT_EQ(riga(), "182 ISRAELE");
        QTest::keyClicks(tastiera(), "i");
        EXPECT_EQ(riga(), "114 INDIA");
        premi(Qt::Key_End);
        EXPECT_EQ(riga(), "073 ZIMBABWE");
        EXPECT_EQ(vista->currentRow(), 282);
        premi(Qt::Key_Home);
        EXPECT_EQ(riga(), "238 ABU DHABI");
        // Page Down goes to the last line the list shows whole, as in any list.
        premi(Qt::Key_PageDown);
        const int giu = vista->currentRow();
        const QRect vista1 = vista->viewport()->rect();
        EXPECT_GT(giu, 1);
        EXPECT_TRUE(vista1.contains(vista->visualItemRect(vista->item(giu))));
        premi(Qt::Key_PageUp);
        EXPECT_EQ(riga(), "238 ABU DHABI");
        QTest::keyClicks(tastiera(), "k");
        EXPECT_EQ(riga(), "269 KAZAIGSTAN");
        EXPECT_EQ(s.testo(*d.form().find("Text1")), "269 KAZAIGSTAN");
        premi(Qt::Key_Return);
    });
    s.desktop.showModal(w);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(s.m.esito, 0);
    EXPECT_EQ(s.m.scelta, "269 KAZAIGSTAN");
    EXPECT_EQ(s.m.nscelta, 137);
}

// The pick list opens with no line chosen, and shows none as chosen: the line the screen marks as
// current is always the list's own, so that Down goes to the first line, the next Down to the
// second, and Enter takes the line marked (here the representative's role 01, the second line).
TEST(TastieraQt, ThePickListShowsAsCurrentOnlyTheLineThatIs) {
    Schermo s;
    s.m.nelenco = 0;
    for (const char* c : tabCaricheCU) s.m.elenco[++s.m.nelenco] = c;
    QtScriptRunner runner(s.desktop);
    scrol w(s.m);
    runner.onModal("scrol", [&](ui::Driver& d) {
        auto& lista = d.as<ui::ListBox>("List1");
        auto* vista = qobject_cast<QListWidget*>(s.desktop.widgetOf(lista));
        ASSERT_NE(vista, nullptr);
        QTest::qWait(20);
        ASSERT_EQ(tastiera(), vista) << "the list has the focus as the window opens";
        EXPECT_EQ(lista.ListIndex(), -1);
        EXPECT_EQ(vista->currentRow(), -1) << "the screen marks a line the list has not chosen";
        EXPECT_TRUE(vista->selectedItems().isEmpty());
        QTest::keyClick(tastiera(), Qt::Key_Down);
        EXPECT_EQ(lista.ListIndex(), 0);
        EXPECT_EQ(vista->currentRow(), 0);
        QTest::keyClick(tastiera(), Qt::Key_Down);
        EXPECT_EQ(lista.ListIndex(), 1);
        EXPECT_EQ(vista->currentRow(), 1);
        QTest::keyClick(tastiera(), Qt::Key_Up);
        QTest::keyClick(tastiera(), Qt::Key_Down);
        EXPECT_EQ(vista->currentRow(), 1);
        QTest::keyClick(tastiera(), Qt::Key_Return);
    });
    s.desktop.showModal(w);
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(s.m.esito, 0);
    EXPECT_EQ(s.m.scelta, tabCaricheCU[1]);
    EXPECT_EQ(s.m.nscelta, 2);
}

// A double-click on a line of the pick list takes it, as Enter does: in the chooser and in the one
// with the filter row, opened by name as the windows open them.
TEST(TastieraQt, ADoubleClickOnALineOfThePickListTakesIt) {
    for (const char* nome : {"scrol", "scrol2"}) {
        SCOPED_TRACE(nome);
        Schermo s;
        registraFinestre(s.m.finestre);
        s.m.nelenco = 0;
        for (const char* c : tabCaricheCU) s.m.elenco[++s.m.nelenco] = c;
        std::unique_ptr<ui::Form> w = s.m.finestre.crea(nome, s.m);
        bool aperta = false;
        std::vector<std::string> scatole;
        s.desktop.setMessageBoxHook([&](QMessageBox& box) {
            scatole.push_back(box.text().toStdString());
            box.escapeButton()->click();
        });
        s.desktop.setShownHook([&](ui::Form& f) {
            if (&f != w.get()) return;
            auto* vista = qobject_cast<QListWidget*>(s.desktop.widgetOf(*f.find("List1")));
            ASSERT_NE(vista, nullptr);
            // As the mouse sends a double-click: a click, then the second press and its release.
            const QPoint riga = vista->visualItemRect(vista->item(2)).center();
            QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, riga);
            QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, riga);
            if (f.loaded()) QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, riga);
            aperta = f.loaded();
            if (aperta) f.Unload();
        });
        s.desktop.showModal(*w);
        s.desktop.setShownHook({});
        s.desktop.setMessageBoxHook({});
        EXPECT_EQ(scatole, std::vector<std::string>{});
        EXPECT_FALSE(aperta) << "the double-click left the list open";
        EXPECT_EQ(s.m.esito, 0);
        EXPECT_EQ(s.m.scelta, tabCaricheCU[2]);
        EXPECT_EQ(s.m.nscelta, 3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(1366, 768)));
    return RUN_ALL_TESTS();
}
