// The keyboard user on the real screen (Qt's offscreen platform, an office screen of 1366 x 768),
// with real key events: the main window's menus open with F10 and with Alt and the underlined
// letter, the button that has the focus shows it, and the pick list of the foreign countries is
// worked with letters, Home, End, the page keys and Enter.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "app/registro.h"
#include "payees/tabStatiEsteri.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "shell/frmMain.h"
#include "shell/scrol.h"

namespace {

using namespace testing_support;

struct Principale : Schermo {
    Principale() {
        registraFinestre(m.finestre);
        files.makeFolders("D:\\vrel\\vr770\\2020\\DATI");
        scrivi("c:\\disco.ute", "D:        ");
    }
};

std::vector<std::string> testi(const QList<QAction*>& azioni) {
    std::vector<std::string> t;
    for (const QAction* a : azioni) t.push_back(a->text().toStdString());
    return t;
}

// The widget the keyboard's events go to: an open menu, else the focused widget.
QWidget* tastiera() {
    if (QWidget* p = QApplication::activePopupWidget()) return p;
    return QApplication::focusWidget();
}

// Each caption takes as its accelerator its first letter that no caption before it in the same
// menu (or on the bar) has taken; the captions themselves read as before.
TEST(TastieraQt, EveryMenuAndEntryHasItsOwnUnderlinedLetter) {
    Principale s;
    frmMain w(s.m);
    s.desktop.show(w);
    auto* barra = s.desktop.windowOf(w)->findChild<QMenuBar*>();
    ASSERT_NE(barra, nullptr);
    EXPECT_EQ(testi(barra->actions()), (std::vector<std::string>{"&Certificazione Unica", "&Modello 770"}));
    EXPECT_EQ(testi(barra->actions()[0]->menu()->actions()),
              (std::vector<std::string>{"&Creazione archivi", "&Tabella archivi", "&Frontespizio",
                                        "&Lavoro dipendente", "L&avoro autonomo", "&Impegno Trasmissione ",
                                        "&Elimina Certificazione", "E&sci"}));
    EXPECT_EQ(testi(barra->actions()[1]->menu()->actions()),
              (std::vector<std::string>{"&Gestione Dichiarazione"}));
    EXPECT_EQ(static_cast<ui::MenuItem&>(*w.find("autonomo")).caption(), "Lavoro autonomo");
    w.Unload();
}

// A clerk without a mouse: F10 opens the first menu, Esc closes it; Alt+M opens "Modello 770";
// Alt+C and then the entry's letter open "Lavoro autonomo", whose menu closes with its close box.
TEST(TastieraQt, F10AndAltWithTheLetterOpenTheMenus) {
    Principale s;
    QtScriptRunner runner(s.desktop);
    frmMain w(s.m);
    s.desktop.show(w);
    auto* barra = s.desktop.windowOf(w)->findChild<QMenuBar*>();
    ASSERT_NE(barra, nullptr);
    QMenu* cu = barra->actions()[0]->menu();
    QMenu* mod770 = barra->actions()[1]->menu();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.desktop.windowOf(w)));
    ASSERT_NE(tastiera(), nullptr);

    QTest::keyClick(tastiera(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), cu);
    QTest::keyClick(tastiera(), Qt::Key_Escape);
    if (QApplication::activePopupWidget()) QTest::keyClick(tastiera(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QTest::keyClick(tastiera(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), mod770);
    QTest::keyClick(tastiera(), Qt::Key_Escape);
    if (QApplication::activePopupWidget()) QTest::keyClick(tastiera(), Qt::Key_Escape);

    bool aperto = false;
    runner.onModal("menlap", [&](ui::Driver& d) {
        aperto = true;
        d.closeBox();
    });
    QTest::keyClick(tastiera(), Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), cu);
    QTest::keyClick(tastiera(), Qt::Key_A);
    EXPECT_TRUE(aperto) << "\"Lavoro autonomo\" did not open";
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_TRUE(w.loaded());
    w.Unload();
}

// The pick list of the 283 foreign countries: the button with the focus looks otherwise than
// without it; letters, Home, End and the page keys move the highlighted line, and Enter confirms it.
TEST(TastieraQt, ThePickListOfTheCountriesWorksFromTheKeyboard) {
    Principale s;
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

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(1366, 768)));
    return RUN_ALL_TESTS();
}
