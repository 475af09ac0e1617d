// The main window on the real screen (Qt's offscreen platform): its window, menu bar and version
// text, a screenshot, and a whole use of a menu entry with real key and mouse events: the archive
// creation opened from the menu, a box typed into, Enter moving on, the message box answered.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdlib>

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

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI";

// A data root with the Qt desktop in place of the scripted one.
struct SchermoPrincipale : Schermo {
    SchermoPrincipale() {
        registraFinestre(m.finestre);
        EXPECT_FALSE(files.makeFolders(dati));
        scrivi("c:\\disco.ute", "D:        ");
    }
};

std::vector<std::string> voci(QMenu* menu) {
    std::vector<std::string> v;
    for (QAction* a : menu->actions())
        v.push_back(a->text().toStdString() + (a->isEnabled() ? "" : " (off)"));
    return v;
}

// The widget the keyboard's events go to: an open menu, else the focused widget.
QWidget* tastiera() {
    if (QWidget* p = QApplication::activePopupWidget()) return p;
    return QApplication::focusWidget();
}

TEST(FrmMainQt, TheWindowItsMenusAndAScreenshot) {
    SchermoPrincipale s;
    frmMain w(s.m);
    s.desktop.show(w);
    QWidget* finestra = s.desktop.windowOf(w);
    ASSERT_NE(finestra, nullptr);
    EXPECT_EQ(finestra->windowTitle().toStdString(), "Certificazione Unica e Modello 770 Versione 2021");
    EXPECT_EQ(finestra->size(), QSize(14685 / 15, 10650 / 15));
    auto* versione = qobject_cast<QLineEdit*>(s.desktop.widgetOf(*w.find("Text1")));
    ASSERT_NE(versione, nullptr);
    EXPECT_EQ(versione->text().toStdString(), "Versione 21.60");
    EXPECT_EQ(s.m.disco, "D:");

    auto* barra = finestra->findChild<QMenuBar*>();
    ASSERT_NE(barra, nullptr);
    const auto menus = barra->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text().toStdString(), "&Certificazione Unica");
    EXPECT_EQ(menus[1]->text().toStdString(), "&Modello 770");
    // Every entry has its window and is enabled.
    const auto cu = voci(menus[0]->menu());
    EXPECT_EQ(cu, (std::vector<std::string>{"&Creazione archivi", "&Tabella archivi", "&Frontespizio",
                                            "&Lavoro dipendente", "L&avoro autonomo",
                                            "&Impegno Trasmissione ", "&Elimina Certificazione", "E&sci"}));
    EXPECT_EQ(voci(menus[1]->menu()), (std::vector<std::string>{"&Gestione Dichiarazione"}));
    // Each takes as its accelerator its first letter not taken before it in its menu (or on the
    // bar); the captions themselves read as before.
    EXPECT_EQ(static_cast<ui::MenuItem&>(*w.find("autonomo")).caption(), "Lavoro autonomo");
    // A fixed border without minimise and maximise buttons.
    const Qt::WindowFlags flags = finestra->windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(finestra->minimumSize(), finestra->maximumSize());

    const std::string png = (s.root.path() / "frmMain.png").string();
    ASSERT_TRUE(s.desktop.screenshot(w, png));
    QImage foto(QString::fromStdString(png));
    EXPECT_EQ(foto.size(), QSize(14685 / 15, 10650 / 15));
    // CU770_SCREENSHOTS=DIR keeps the picture, for a person to look at.
    if (const char* dir = std::getenv("CU770_SCREENSHOTS"))
        foto.save(QString::fromStdString(std::string(dir) + "/frmMain.png"));
    w.Unload();
}

TEST(FrmMainQt, AMenuEntryOpensItsWindowAndTheUserCreatesACU) {
    SchermoPrincipale s;
    QtScriptRunner runner(s.desktop);
    frmMain w(s.m);
    s.desktop.show(w);
    QtDriver d(s.desktop, w);
    runner.onModal("crearchivio", [](ui::Driver& c) {
        c.click("Command2");  // proposes code 1 with the default table
        EXPECT_EQ(c.box("Tx", 1).text(), "1");
        c.focus(c.box("Tx", 3));
        c.type("20");  // the box was selected whole on entering: the text is replaced
        c.key(ui::key::Return);
        EXPECT_TRUE(c.box("Tx", 4).hasFocus());
        c.click("command3");
        c.click("command4");
    });
    runner.expect("Archivi correttamente creati", "rp2020", ui::mb::OK);
    d.menu("archivi");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    std::string fcu;
    EXPECT_FALSE(s.files.readAll(dati + "\\FCU1.020", fcu));
    EXPECT_EQ(fcu, "$" + std::string(1199, ' ') + "$320  50  100 ");
    EXPECT_TRUE(w.loaded());
    d.menu("esci");
    EXPECT_FALSE(w.loaded());
}

// "Creazione archivi" opened from the menu closes with Esc wherever the focus is, a button or the
// chooser included, as it does from a box; the main window stays.
TEST(FrmMainQt, EscClosesTheArchiveCreationWhereverTheFocusIs) {
    SchermoPrincipale s;
    QtScriptRunner runner(s.desktop);
    frmMain w(s.m);
    s.desktop.show(w);
    for (const char* dove : {"Command2", "Command1", "command3", "command4", "indietro", "Combo1", "Tx"}) {
        SCOPED_TRACE(dove);
        bool chiusa = false;
        runner.onModal("crearchivio", [&](ui::Driver& c) {
            ui::Control& fuoco = std::string(dove) == "Tx" ? c.box("Tx", 3) : c.at(dove);
            c.focus(fuoco);
            ASSERT_TRUE(fuoco.hasFocus());
            c.key(ui::key::Escape);
            chiusa = !c.form().loaded();
        });
        QtDriver(s.desktop, w).menu("archivi");
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_TRUE(chiusa) << "Esc left the window open";
        EXPECT_TRUE(w.loaded());
    }
    w.Unload();
}

// The tipologia of "Creazione archivi" is chosen from its list, never typed into: letters typed
// with the chooser's focus change neither what it shows nor the tipologia beside it.
TEST(FrmMainQt, TheArchiveCreationsTipologiaIsChosenNotTyped) {
    SchermoPrincipale s;
    QtScriptRunner runner(s.desktop);
    frmMain w(s.m);
    s.desktop.show(w);
    runner.onModal("crearchivio", [&](ui::Driver& c) {
        auto& combo = c.as<ui::ComboBox>("Combo1");
        c.choose(combo, 1);
        EXPECT_EQ(c.box("Tx", 2).text(), "2");
        c.focus(combo);
        c.key(ui::key::End);
        c.type("abc");
        EXPECT_EQ(combo.text(), "2=Lavoro autonomo");
        EXPECT_EQ(c.box("Tx", 2).text(), "2");
        auto* widget = qobject_cast<QComboBox*>(s.desktop.widgetOf(combo));
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(widget->isEditable());
        EXPECT_EQ(widget->currentText(), QString("2=Lavoro autonomo"));
        c.closeBox();
    });
    QtDriver(s.desktop, w).menu("archivi");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    w.Unload();
}

// A clerk at the keyboard in "Creazione archivi": the code proposed, Tab to the ✓ button and Enter
// creates the CU; Enter again on ✓ names each archive "Gia' esistente", one box each, closed with
// Enter as a clerk closes them, and no more; then Esc with the focus still on ✓ closes the window.
TEST(FrmMainQt, TheArchiveCreationAtTheKeyboardTellsEachArchiveOnceAndClosesWithEsc) {
    SchermoPrincipale s;
    frmMain w(s.m);
    s.desktop.show(w);
    std::vector<std::string> scatole;
    s.desktop.setMessageBoxHook([&](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        QTimer::singleShot(0, &box, [&box] { QTest::keyClick(&box, Qt::Key_Return); });
    });
    bool chiusa = false;
    s.desktop.setShownHook([&](ui::Form& f) {
        if (f.name() != "crearchivio") return;
        QTest::qWait(20);
        QtDriver c(s.desktop, f);
        c.click("Command2");
        c.focus(c.at("command3"));
        QWidget* conferma = s.desktop.widgetOf(c.at("command3"));
        QTest::keyClick(conferma, Qt::Key_Return);
        EXPECT_EQ(scatole, std::vector<std::string>{"Archivi correttamente creati"});
        scatole.clear();
        QTest::keyClick(s.desktop.widgetOf(c.at("command3")), Qt::Key_Return);
        EXPECT_EQ(scatole.size(), 4u);
        for (const std::string& t : scatole) EXPECT_NE(t.find("Gia' esistente"), std::string::npos) << t;
        QTest::qWait(50);
        EXPECT_EQ(scatole.size(), 4u) << "Enter repeated the boxes";
        EXPECT_TRUE(c.at("command3").hasFocus());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : conferma, Qt::Key_Escape);
        chiusa = !f.loaded();
        if (f.loaded()) f.Unload();
    });
    QtDriver(s.desktop, w).menu("archivi");
    s.desktop.setShownHook({});
    s.desktop.setMessageBoxHook({});
    EXPECT_TRUE(chiusa) << "Esc on the button left the window open";
    w.Unload();
}

// "Creazione archivi" with a clerk who holds Enter a moment long, as the keyboard of an X server
// then repeats it: Enter held on ✓ for a CU that exists shows its first "Gia' esistente" box and
// leaves it for the clerk to read, each box is answered by a press of its own, and the Enter still
// down after the last box presses ✓ no more; Esc then closes the window.
TEST(FrmMainQt, EnterHeldOnTheCreateButtonAnswersOneBoxAtATime) {
    SchermoPrincipale s;
    frmMain w(s.m);
    s.desktop.show(w);
    std::vector<std::string> scatole;
    std::vector<std::string> chiuseDalleRipetizioni;
    s.desktop.setMessageBoxHook([&](QMessageBox& box) {
        scatole.push_back(box.text().toStdString());
        // The box's keyboard: its button with the focus.
        QWidget* tasti = box.focusWidget() ? box.focusWidget() : &box;
        // The Enter that showed the box is still down.
        repeatKey(tasti, Qt::Key_Return, QStringLiteral("\r"), 3);
        if (!box.isVisible()) {
            chiuseDalleRipetizioni.push_back(scatole.back());
            return;
        }
        QTest::keyRelease(tasti, Qt::Key_Return);
        QTest::keyPress(tasti, Qt::Key_Return);  // answers the box, and stays down
    });
    bool chiusa = false;
    s.desktop.setShownHook([&](ui::Form& f) {
        if (f.name() != "crearchivio") return;
        QtDriver c(s.desktop, f);
        c.click("Command2");
        c.focus(c.at("command3"));
        QWidget* conferma = s.desktop.widgetOf(c.at("command3"));
        QTest::keyPress(conferma, Qt::Key_Return);
        repeatKey(conferma, Qt::Key_Return, QStringLiteral("\r"), 3);
        QTest::keyRelease(conferma, Qt::Key_Return);
        EXPECT_EQ(scatole, std::vector<std::string>{"Archivi correttamente creati"});
        scatole.clear();
        QTest::keyPress(conferma, Qt::Key_Return);
        // The Enter that answered the last box is still down: its repeats come to ✓.
        repeatKey(conferma, Qt::Key_Return, QStringLiteral("\r"), 3);
        QTest::keyRelease(conferma, Qt::Key_Return);
        EXPECT_EQ(scatole.size(), 4u) << "the repeats of Enter pressed ✓ again";
        for (const std::string& t : scatole) EXPECT_NE(t.find("Gia' esistente"), std::string::npos) << t;
        EXPECT_TRUE(c.at("command3").hasFocus());
        QTest::keyClick(conferma, Qt::Key_Escape);
        chiusa = !f.loaded();
        if (f.loaded()) f.Unload();
    });
    QtDriver(s.desktop, w).menu("archivi");
    s.desktop.setShownHook({});
    s.desktop.setMessageBoxHook({});
    EXPECT_EQ(chiuseDalleRipetizioni, std::vector<std::string>{}) << "boxes closed unread";
    EXPECT_TRUE(chiusa) << "Esc on ✓ left the window open";
    w.Unload();
}

// A clerk without a mouse: F10 opens the first menu, Esc closes it; Alt+M opens "Modello 770";
// Alt+C and then the entry's letter open "Lavoro autonomo", whose menu closes with its close box.
TEST(FrmMainQt, F10AndAltWithTheLetterOpenTheMenus) {
    SchermoPrincipale s;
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

// The pick list "Elimina Certificazione" opens over itself, over the main window, stands wholly
// inside the office screen, with a title bar of 30 pixels above it, at a place the program gives it
// rather than one a window manager chooses (which may run off the screen's bottom).
TEST(FrmMainQt, ThePickListOfTheDeletionStandsInsideTheScreen) {
    SchermoPrincipale s;
    for (int codice : {7, 12})
        s.scrivi(cu_fixture::file("FCU", codice), cu_fixture::record1("ROSSI", "MARIO") + "$320  50  100 ");
    QtScriptRunner runner(s.desktop);
    frmMain w(s.m);
    s.desktop.show(w);
    QRect occupa;
    bool posta = false;
    runner.onModal("Elicu", [](ui::Driver& d) {
        d.click("Command3");
        d.closeBox();
    });
    runner.onModal("scrol", [&](ui::Driver& d) {
        const QWidget* finestra = s.desktop.windowOf(d.form());
        occupa = QRect(finestra->pos(), finestra->size() + QSize(0, 30));
        posta = finestra->testAttribute(Qt::WA_Moved);
        d.click("Command1");
    });
    QtDriver(s.desktop, w).menu("eli");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_TRUE(posta) << "the pick list's place is left to the window manager";
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(occupa))
        << occupa.x() << "," << occupa.y() << " " << occupa.width() << "x" << occupa.height();
    w.Unload();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // An office screen of 1366 x 768, which holds the window at its own size.
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication(QSize(1366, 768)));
    return RUN_ALL_TESTS();
}
