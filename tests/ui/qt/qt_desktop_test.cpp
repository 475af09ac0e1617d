// The Qt desktop on the offscreen platform: real key and mouse events reach the form first and in
// a Windows form's order, the widgets mirror the form, message boxes, the close box, screenshots,
// the window's look and the layout of unplaced controls.

#include "ui/qt/qt_desktop.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "qt_driver.h"
#include "qt_script_runner.h"
#include "scheda.h"

namespace {

using testing_support::QtDriver;
using testing_support::QtScriptRunner;
using ui_qt_test::Scheda;
using Log = std::vector<std::string>;

[[maybe_unused]] testing::Environment* const qtApplication =
    testing::AddGlobalTestEnvironment(new testing_support::QtApplication);

class QtDesktopTest : public testing::Test {
protected:
    template <class W>
    W* widget(const ui::Control& c) {
        return qobject_cast<W*>(desktop.widgetOf(c));
    }
    // Shows the form modally, playing the script on it; every script and answer must be used.
    void play(ui::Form& form, ui::Script script) {
        runner.onModal(form.name(), std::move(script));
        desktop.showModal(form);
        EXPECT_EQ(runner.pendingScripts(), 0u);
        EXPECT_EQ(runner.pendingAnswers(), 0u);
    }
    // The point of a box where a click puts the caret at position, as the box itself tells.
    static QPoint pointAt(QLineEdit& box, int position) {
        for (int x = 1; x < box.width(); ++x)
            if (box.cursorPositionAt(QPoint(x, box.height() / 2)) == position) return {x, box.height() / 2};
        ADD_FAILURE() << "no point of the box for position " << position;
        return {1, 1};
    }

    ui::qt::QtDesktop desktop;
    QtScriptRunner runner{desktop};
};

TEST_F(QtDesktopTest, OpeningFocusesTheFirstBoxAndTypingRespectsTheMaximumLength) {
    Scheda f(desktop);
    play(f, [&](ui::Driver& d) {
        EXPECT_TRUE(desktop.windowOf(f)->isModal());
        EXPECT_EQ(QApplication::focusWidget(), desktop.widgetOf(f.Tx(1)));
        d.type("12345");
        EXPECT_EQ(widget<QLineEdit>(f.Tx(1))->text(), QStringLiteral("123"));
        d.key(ui::key::Escape);
    });
    const Log expected = {"Load",         "GotFocus 1",    "KeyDown 1 49",  "KeyPress 1 49", "Change 1 1",
                          "KeyDown 1 50", "KeyPress 1 50", "Change 1 12",   "KeyDown 1 51",  "KeyPress 1 51",
                          "Change 1 123", "KeyDown 1 52",  "KeyPress 1 52", "KeyDown 1 53",  "KeyPress 1 53",
                          "KeyDown 1 27", "QueryUnload 1", "Unload"};
    EXPECT_EQ(f.log, expected);
    EXPECT_EQ(f.Tx(1).text(), "123");
}

// A window without a caption shows an empty title bar, never the program's name; a caption set
// later shows as it is.
TEST_F(QtDesktopTest, AWindowWithoutCaptionShowsAnEmptyTitle) {
    Scheda f(desktop);
    f.setCaption("");
    play(f, [&](ui::Driver& d) {
        QWidget* finestra = desktop.windowOf(f);
        ASSERT_NE(finestra, nullptr);
        EXPECT_EQ(finestra->windowTitle(), QStringLiteral(" "));
        f.setCaption("Stampa");
        EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Stampa"));
        d.key(ui::key::Escape);
    });
}

TEST_F(QtDesktopTest, AKeyPressHandlerThatClearsTheCharacterKeepsItOut) {
    Scheda f(desktop);
    play(f, [&](ui::Driver& d) {
        d.typeInto(f.Tx(3), "1a.5");
        EXPECT_EQ(widget<QLineEdit>(f.Tx(3))->text(), QStringLiteral("1.5"));
        d.click(*f.esci);
    });
    const Log expected = {"Load",          "GotFocus 1",  "LostFocus 1",   "GotFocus 3",    "KeyDown 3 49",
                          "KeyPress 3 49", "Change 3 1",  "KeyDown 3 65",  "KeyPress 3 97", "KeyDown 3 190",
                          "KeyPress 3 46", "Change 3 1.", "KeyDown 3 53",  "KeyPress 3 53", "Change 3 1.5",
                          "LostFocus 3",   "Click esci",  "QueryUnload 1", "Unload"};
    EXPECT_EQ(f.log, expected);
}

TEST_F(QtDesktopTest, EnterInKeyDownMovesTheFocusOnTheScreenAndShiftTabMovesBack) {
    Scheda f(desktop);
    play(f, [&](ui::Driver& d) {
        d.type("7");
        d.key(ui::key::Return);
        EXPECT_TRUE(f.Tx(2).hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), desktop.widgetOf(f.Tx(2)));
        d.type("x");
        EXPECT_EQ(widget<QLineEdit>(f.Tx(2))->text(), QStringLiteral("x"));
        d.key(ui::key::Tab, ui::shift::Shift);
        EXPECT_EQ(QApplication::focusWidget(), desktop.widgetOf(f.Tx(1)));
        d.key(ui::key::Escape);
    });
    const Log expected = {"Load",           "GotFocus 1",  "KeyDown 1 55", "KeyPress 1 55", "Change 1 7",
                          "KeyDown 1 13",   "LostFocus 1", "GotFocus 2",   "KeyPress 2 13", "KeyDown 2 88",
                          "KeyPress 2 120", "Change 2 x",  "LostFocus 2",  "GotFocus 1",    "KeyDown 1 27",
                          "QueryUnload 1",  "Unload"};
    EXPECT_EQ(f.log, expected);
}

TEST_F(QtDesktopTest, EscapeThatUnloadsEndsShowModal) {
    Scheda f(desktop);
    QWidget* window = nullptr;
    play(f, [&](ui::Driver& d) {
        window = desktop.windowOf(f);
        EXPECT_TRUE(window->isVisible());
        d.key(ui::key::Escape);
        EXPECT_FALSE(window->isVisible());  // closed at once, though still inside its modal loop
    });
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(desktop.windowOf(f), nullptr);  // showModal has destroyed the window
    EXPECT_EQ(runner.shown(), Log{"scheda"});
    EXPECT_TRUE(desktop.forms().empty());
}

TEST_F(QtDesktopTest, ClickingAButtonRaisesLostFocusOfTheBoxBeforeClick) {
    Scheda f(desktop);
    runner.expect("Confermi i dati?", "Scheda", ui::mb::Yes);
    play(f, [&](ui::Driver& d) {
        d.typeInto(f.Tx(2), "Rossi");
        f.log.clear();
        d.click(*f.conferma);
        EXPECT_EQ(desktop.windowOf(f)->focusWidget(), desktop.widgetOf(*f.conferma));
        d.click(*f.esci);
    });
    EXPECT_EQ(f.log, (Log{"LostFocus 2", "Click conferma", "Click esci", "QueryUnload 1", "Unload"}));
    EXPECT_EQ(f.risposta, ui::mb::Yes);
    ASSERT_EQ(runner.boxes().size(), 1u);
    const auto& box = runner.boxes()[0];
    EXPECT_EQ(box.text, "Confermi i dati?");
    EXPECT_EQ(box.title, "Scheda");
    EXPECT_EQ(box.buttons, ui::mb::YesNo);
    EXPECT_EQ(box.icon, ui::mb::Question);
    EXPECT_EQ(box.answer, ui::mb::Yes);
}

TEST_F(QtDesktopTest, AMenuEntryRunsItsHandlerAndADisabledOneDoesNot) {
    Scheda f(desktop);
    play(f, [&](ui::Driver& d) {
        QMenuBar* bar = desktop.windowOf(f)->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->actions().size(), 1);
        EXPECT_EQ(bar->actions()[0]->iconText(), QStringLiteral("Archivio"));
        QAction* chiudi = desktop.actionOf(*f.chiudi);
        ASSERT_NE(chiudi, nullptr);
        EXPECT_EQ(chiudi->iconText(), QStringLiteral("Stampa & chiudi"));  // '&' shown, no accelerator
        EXPECT_FALSE(chiudi->isEnabled());
        d.menu(*f.apri);
        d.menu(*f.chiudi);
        f.chiudi->setEnabled(true);
        EXPECT_TRUE(chiudi->isEnabled());
        d.menu(*f.chiudi);
        f.apri->setVisible(false);
        EXPECT_FALSE(desktop.actionOf(*f.apri)->isVisible());
        d.key(ui::key::Escape);
    });
    EXPECT_EQ(f.log, (Log{"Load", "GotFocus 1", "menu apri", "menu chiudi", "KeyDown 1 27", "QueryUnload 1",
                          "Unload"}));
}

TEST_F(QtDesktopTest, TheCloseBoxAsksQueryUnloadAndACancelKeepsTheWindow) {
    Scheda f(desktop);
    f.rifiutaChiusura = true;
    play(f, [&](ui::Driver& d) {
        d.closeBox();
        EXPECT_TRUE(f.loaded());
        EXPECT_TRUE(desktop.windowOf(f)->isVisible());
        f.rifiutaChiusura = false;
        d.closeBox();
        EXPECT_FALSE(desktop.windowOf(f)->isVisible());
    });
    EXPECT_EQ(f.log, (Log{"Load", "GotFocus 1", "QueryUnload 0", "QueryUnload 0", "Unload"}));
    EXPECT_FALSE(f.loaded());
}

TEST_F(QtDesktopTest, AScreenshotIsAPngOfTheFormsPixelSize) {
    Scheda f(desktop, 6000, 4500);  // 400 x 300 pixels
    f.setFixedBorder(true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("scheda.png"));
    QSize window;
    play(f, [&](ui::Driver& d) {
        window = desktop.windowOf(f)->size();
        EXPECT_TRUE(desktop.screenshot(f, path.toStdString()));
        d.closeBox();
    });
    EXPECT_GT(QFileInfo(path).size(), 0);
    const QImage image(path, "PNG");
    ASSERT_FALSE(image.isNull());
    // The form's size, grown where its controls need more room.
    EXPECT_EQ(image.size(), window);
    EXPECT_GE(image.width(), 400);
    EXPECT_GE(image.height(), 300);
    // Widgets drawn, not a blank area: the top-left pixel's colour is not everywhere.
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; y += 3)
        for (int x = 0; x < image.width() && !drawn; x += 3) drawn = image.pixel(x, y) != image.pixel(0, 0);
    EXPECT_TRUE(drawn);
    EXPECT_FALSE(desktop.screenshot(f, path.toStdString()));  // no window any more
}

TEST_F(QtDesktopTest, WidgetsMirrorTheFormWithoutCallingBack) {
    Scheda f(desktop);
    play(f, [&](ui::Driver& d) {
        f.log.clear();
        f.Tx(2).setText("Bianchi");
        auto* nome = widget<QLineEdit>(f.Tx(2));
        EXPECT_EQ(nome->text(), QStringLiteral("Bianchi"));
        f.Tx(2).setSelStart(2);
        f.Tx(2).setSelLength(3);
        EXPECT_EQ(nome->selectedText(), QStringLiteral("anc"));
        f.Tx(3).setEnabled(false);
        EXPECT_FALSE(desktop.widgetOf(f.Tx(3))->isEnabled());
        f.Tx(1).setLocked(true);
        EXPECT_TRUE(widget<QLineEdit>(f.Tx(1))->isReadOnly());
        f.comune->setVisible(false);
        EXPECT_TRUE(desktop.widgetOf(*f.comune)->isHidden());

        auto* lista = widget<QListWidget>(*f.lista);
        f.lista->AddItem("quattro");
        ASSERT_EQ(lista->count(), 4);
        EXPECT_EQ(lista->item(3)->text(), QStringLiteral("quattro"));
        f.lista->setListIndex(1);
        EXPECT_EQ(lista->currentRow(), 1);
        f.spunta->setValue(1);
        EXPECT_TRUE(widget<QCheckBox>(*f.spunta)->isChecked());
        f.tipo->setListIndex(2);
        EXPECT_EQ(widget<QComboBox>(*f.tipo)->currentText(), QStringLiteral("erede"));
        f.stato->setText("Pronto");
        EXPECT_EQ(widget<QLabel>(*f.stato)->text(), QStringLiteral("Pronto"));
        f.setCaption("Scheda anagrafica");
        EXPECT_EQ(desktop.windowOf(f)->windowTitle(), QStringLiteral("Scheda anagrafica"));
        f.cerniera->setCaption("Domicilio");
        EXPECT_EQ(widget<QGroupBox>(*f.cerniera)->title(), QStringLiteral("Domicilio"));
        f.lista->Clear();
        EXPECT_EQ(lista->count(), 0);
        d.key(ui::key::Escape);
    });
    // Each change raised its event once: the widgets' own signals did not come back to the form.
    EXPECT_EQ(f.log, (Log{"Change 2 Bianchi", "Click List1 due", "Click Check1 1", "Click Combo1 erede",
                          "KeyDown 1 27", "QueryUnload 1", "Unload"}));
}

TEST_F(QtDesktopTest, AccentedLettersCrossTheScreenEdgeAsWindows1252) {
    Scheda f(desktop);
    play(f, [&](ui::Driver& d) {
        f.Tx(2).setText("Citt\xE0 \x80");
        EXPECT_EQ(widget<QLineEdit>(f.Tx(2))->text(), QString::fromUtf16(u"Citt\u00E0 \u20AC"));
        d.focus(*f.comune);
        // The key event of an Italian keyboard's è key, as Qt delivers it.
        QTest::sendKeyEvent(QTest::Click, desktop.windowOf(f)->focusWidget(), Qt::Key_Egrave,
                            QString::fromUtf16(u"\u00E8"), Qt::NoModifier);
        d.type("\x80");
        EXPECT_EQ(f.comune->text(), "\xE8\x80");
        EXPECT_EQ(widget<QLineEdit>(*f.comune)->text(), QString::fromUtf16(u"\u00E8\u20AC"));
        d.click(*f.esci);
    });
}

TEST_F(QtDesktopTest, AClickEntersABoxSelectingItsValueThenPutsTheCaretWhereItPoints) {
    Scheda f(desktop);
    f.Tx(3).GotFocus = [&f] {
        f.Tx(3).setSelStart(0);
        f.Tx(3).setSelLength(static_cast<int>(f.Tx(3).text().size()));
    };
    play(f, [&](ui::Driver& d) {
        f.Tx(2).setText("ABCDEFGH");
        f.Tx(3).setText("123456");
        auto* nome = widget<QLineEdit>(f.Tx(2));
        QTest::mouseClick(nome, Qt::LeftButton, {}, pointAt(*nome, 4));
        EXPECT_TRUE(f.Tx(2).hasFocus());
        EXPECT_EQ(f.Tx(2).selStart(), 0);
        EXPECT_EQ(f.Tx(2).selLength(), 8);
        EXPECT_EQ(nome->selectedText(), QStringLiteral("ABCDEFGH"));
        QTest::mouseClick(nome, Qt::LeftButton, {}, pointAt(*nome, 4));
        EXPECT_EQ(f.Tx(2).selStart(), 4);
        EXPECT_EQ(f.Tx(2).selLength(), 0);
        EXPECT_EQ(nome->cursorPosition(), 4);
        auto* importo = widget<QLineEdit>(f.Tx(3));
        QTest::mouseClick(importo, Qt::LeftButton, {}, pointAt(*importo, 2));
        EXPECT_EQ(f.Tx(3).selStart(), 0);
        EXPECT_EQ(f.Tx(3).selLength(), 6);
        EXPECT_EQ(importo->selectedText(), QStringLiteral("123456"));
        d.key(ui::key::Escape);
    });
}

// A data window's GotFocus shows the box's help in the status bar, and may fill another box: only
// what it does to the box clicked decides where the caret goes.
TEST_F(QtDesktopTest, AGotFocusThatSelectsKeepsItsSelectionWhateverElseItChanges) {
    Scheda f(desktop);
    f.Tx(2).GotFocus = [&f] {
        f.stato->setText(" Nome");
        f.comune->setText("MILANO");
    };
    f.Tx(3).GotFocus = [&f] {
        f.Tx(3).setText("123456");  // trimmed, as the data windows enter a box
        f.Tx(3).setSelStart(0);
        f.Tx(3).setSelLength(6);
        f.stato->setText(" Importo");
        f.comune->setText("ROMA");
    };
    play(f, [&](ui::Driver& d) {
        f.Tx(2).setText("ABCDEFGH");
        f.Tx(3).setText("123456      ");
        auto* nome = widget<QLineEdit>(f.Tx(2));
        QTest::mouseClick(nome, Qt::LeftButton, {}, pointAt(*nome, 4));
        EXPECT_EQ(f.Tx(2).selStart(), 0);
        EXPECT_EQ(f.Tx(2).selLength(), 8);
        auto* importo = widget<QLineEdit>(f.Tx(3));
        QTest::mouseClick(importo, Qt::LeftButton, {}, QPoint(importo->width() - 3, importo->height() / 2));
        EXPECT_EQ(f.Tx(3).selStart(), 0);
        EXPECT_EQ(f.Tx(3).selLength(), 6);
        EXPECT_EQ(importo->selectedText(), QStringLiteral("123456"));
        d.type("7");
        EXPECT_EQ(f.Tx(3).text(), "7");
        d.key(ui::key::Escape);
    });
}

TEST_F(QtDesktopTest, TheMouseChoosesInListsAndCombosAndTicksCheckBoxes) {
    Scheda f(desktop);
    f.lista->DblClick = [&f] { f.log.push_back("DblClick List1 " + f.lista->text()); };
    play(f, [&](ui::Driver& d) {
        d.choose(*f.lista, 2);
        auto* lista = widget<QListWidget>(*f.lista);
        EXPECT_EQ(lista->currentRow(), 2);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {},
                           lista->visualItemRect(lista->item(2)).center());
        d.click(*f.spunta);
        EXPECT_TRUE(widget<QCheckBox>(*f.spunta)->isChecked());
        d.choose(*f.tipo, 1);
        EXPECT_EQ(widget<QComboBox>(*f.tipo)->currentIndex(), 1);
        d.click(*f.spunta);
        EXPECT_FALSE(widget<QCheckBox>(*f.spunta)->isChecked());
        d.click(*f.esci);
    });
    EXPECT_EQ(f.log, (Log{"Load", "GotFocus 1", "LostFocus 1", "Click List1 tre", "DblClick List1 tre",
                          "Click Check1 1", "Click Combo1 autonomo", "Click Check1 0", "Click esci",
                          "QueryUnload 1", "Unload"}));
    EXPECT_EQ(f.tipo->text(), "autonomo");
}

// A question window opened modally by a handler of another modal window.
class Domanda : public ui::Form {
public:
    Domanda() : Form("domanda", "Domanda", 4500, 2250) {
        quanti = &textBox("Text1", "Quanti?", 4);
        button("ok", "OK").Click = [this] { Unload(); };
    }
    ui::TextBox* quanti;
};

TEST_F(QtDesktopTest, AModalWindowOpensFromAHandlerOfAnotherAndTheKeysComeBack) {
    Scheda f(desktop);
    Domanda domanda;
    f.apri->Click = [&] {
        f.log.push_back("menu apri");
        desktop.showModal(domanda);
        f.log.push_back("domanda chiusa " + domanda.quanti->text());
    };
    runner.onModal("domanda", [&](ui::Driver& d) {
        EXPECT_EQ(QApplication::focusWidget(), desktop.widgetOf(*domanda.quanti));
        EXPECT_TRUE(desktop.windowOf(f)->isVisible());
        d.type("42");
        d.click("ok");
    });
    play(f, [&](ui::Driver& d) {
        d.menu(*f.apri);
        d.type("9");
        d.key(ui::key::Escape);
    });
    EXPECT_EQ(f.log, (Log{"Load", "GotFocus 1", "menu apri", "domanda chiusa 42", "KeyDown 1 57",
                          "KeyPress 1 57", "Change 1 9", "KeyDown 1 27", "QueryUnload 1", "Unload"}));
    EXPECT_EQ(runner.shown(), (Log{"scheda", "domanda"}));
    EXPECT_FALSE(domanda.loaded());
}

// A key held down repeats where it was pressed, as long as the keyboard stays there: Backspace held
// in a box erases on; Enter held on a button whose Click asks with a box neither answers the box by
// its repeats nor, held again after a press of its own has answered the box, presses the button
// beneath once more.
TEST_F(QtDesktopTest, AKeyHeldDownRepeatsOnlyWhereItWasPressed) {
    Scheda f(desktop);
    int scatole = 0;
    bool apertaDopoLeRipetizioni = false;
    desktop.setMessageBoxHook([&](QMessageBox& box) {
        ++scatole;
        // The box's keyboard: its button with the focus.
        QWidget* tasti = box.focusWidget() ? box.focusWidget() : &box;
        // The Enter that pressed the button is still down.
        testing_support::repeatKey(tasti, Qt::Key_Return, QStringLiteral("\r"), 3);
        apertaDopoLeRipetizioni = box.isVisible();
        if (!box.isVisible()) return;
        QTest::keyRelease(tasti, Qt::Key_Return);
        QTest::keyPress(tasti, Qt::Key_Return);  // answers Si', and stays down
    });
    play(f, [&](ui::Driver& d) {
        d.focus(f.Tx(2));
        d.type("ROSSI");
        QWidget* nome = desktop.widgetOf(f.Tx(2));
        QTest::keyPress(nome, Qt::Key_Backspace);
        testing_support::repeatKey(nome, Qt::Key_Backspace, QStringLiteral("\b"), 2);
        QTest::keyRelease(nome, Qt::Key_Backspace);
        EXPECT_EQ(f.Tx(2).text(), "RO");

        d.focus(*f.conferma);
        QWidget* conferma = desktop.widgetOf(*f.conferma);
        QTest::keyPress(conferma, Qt::Key_Return);
        // The Enter that answered the box is still down: its repeats come to the button.
        testing_support::repeatKey(conferma, Qt::Key_Return, QStringLiteral("\r"), 3);
        QTest::keyRelease(conferma, Qt::Key_Return);
        d.click(*f.esci);
    });
    desktop.setMessageBoxHook({});
    EXPECT_TRUE(apertaDopoLeRipetizioni) << "the repeats of Enter answered the box";
    EXPECT_EQ(scatole, 1) << "the repeats of Enter pressed the button again";
    EXPECT_EQ(f.risposta, ui::mb::Yes);
    EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "Click conferma"), 1);
}

// Lines of the window without a place given: in reading order, labels beside their boxes.
TEST_F(QtDesktopTest, LabelsSitLeftOfTheirBoxesAndButtonsInARowAtTheBottom) {
    Scheda f(desktop);
    play(f, [&](ui::Driver& d) {
        QWidget* client = desktop.widgetOf(f.Tx(1))->parentWidget();
        for (int i : {1, 2, 3}) {
            SCOPED_TRACE(i);
            const QRect box = desktop.widgetOf(f.Tx(i))->geometry();
            const QRect label = desktop.widgetOf(*f.Tx(i).label())->geometry();
            EXPECT_LE(label.right(), box.left());
            EXPECT_LT(label.top(), box.bottom());  // on the same row
            EXPECT_GT(label.bottom(), box.top());
            EXPECT_EQ(box.left(), desktop.widgetOf(f.Tx(1))->x());  // the boxes line up
            if (i > 1) {
                EXPECT_GT(box.top(), desktop.widgetOf(f.Tx(i - 1))->geometry().bottom());
            }
        }
        // A box is as wide as its maximum length in digits.
        const QFontMetrics digits = desktop.widgetOf(f.Tx(1))->fontMetrics();
        EXPECT_GE(desktop.widgetOf(f.Tx(1))->width(), digits.horizontalAdvance(QStringLiteral("000")));
        EXPECT_LT(desktop.widgetOf(f.Tx(1))->width(), digits.horizontalAdvance(QStringLiteral("000000")));
        EXPECT_GE(desktop.widgetOf(f.Tx(2))->width(), digits.horizontalAdvance(QStringLiteral("0000000000")));
        EXPECT_LT(desktop.widgetOf(f.Tx(2))->width(), desktop.widgetOf(f.Tx(3))->width());
        // The buttons share one row at the bottom, below everything else.
        const QRect conferma = desktop.widgetOf(*f.conferma)->geometry();
        const QRect esci = desktop.widgetOf(*f.esci)->geometry();
        EXPECT_EQ(conferma.top(), esci.top());
        EXPECT_GT(esci.left(), conferma.right());
        EXPECT_LT(client->height() - conferma.bottom(), 20);
        // The frame holds its box; nothing overlaps in the client area.
        EXPECT_EQ(desktop.widgetOf(*f.comune)->parentWidget(), desktop.widgetOf(*f.cerniera));
        std::vector<QRect> placed;
        for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            placed.push_back(w->geometry());
        for (size_t a = 0; a < placed.size(); ++a)
            for (size_t b = a + 1; b < placed.size(); ++b)
                EXPECT_FALSE(placed[a].intersects(placed[b])) << a << " " << b;
        // The status bar runs along the bottom edge.
        const QWidget* window = desktop.windowOf(f);
        const QRect stato = desktop.widgetOf(*f.stato)->geometry();
        EXPECT_EQ(stato.bottom(), window->height() - 1);
        EXPECT_EQ(stato.width(), window->width());
        d.closeBox();
    });
}

// Twelve boxes in a window too short for them: they go on in a second column.
class Elenco : public ui::Form {
public:
    Elenco() : Form("elenco", "Elenco", 9000, 3000) {
        for (int i = 1; i <= 12; ++i) textBox(Tx, i, "Campo " + std::to_string(i), 8);
        button("fine", "Fine").Click = [this] { Unload(); };
        auto& nota = label("nota", "Posto dato");
        nota.setGeometry({1500, 300, 1500, 300});
    }
    ui::TextBoxArray Tx{"Tx"};
};

TEST_F(QtDesktopTest, RowsThatDoNotFitContinueInASecondColumn) {
    Elenco f;
    play(f, [&](ui::Driver& d) {
        QWidget* client = desktop.widgetOf(f.Tx(1))->parentWidget();
        int second = 0;  // the first box of the second column
        for (int i = 1; i <= 12; ++i) {
            const QRect box = desktop.widgetOf(f.Tx(i))->geometry();
            EXPECT_LE(box.bottom(), client->height()) << i;
            if (!second && box.left() > desktop.widgetOf(f.Tx(1))->geometry().right()) second = i;
        }
        ASSERT_GT(second, 1);
        // The second column starts at its top: as high as the first, or higher where the first
        // starts below the label the window placed over it.
        EXPECT_LE(desktop.widgetOf(f.Tx(second))->y(), desktop.widgetOf(f.Tx(1))->y());
        EXPECT_GT(desktop.widgetOf(f.Tx(second - 1))->y(), desktop.widgetOf(f.Tx(1))->y());
        // A control with a place of its own is there: twips / 15.
        EXPECT_EQ(desktop.widgetOf(*f.find("nota"))->geometry(), QRect(100, 20, 100, 20));
        d.click("fine");
    });
}

// Whether a font is fixed-pitch, judged by what it shows: narrow and wide characters take the same
// width (Qt's own flag says no for monospaced families that do not declare themselves so).
bool tuttiLargiUguali(const QFont& f) {
    const QFontMetrics fm(f);
    const int larghezza = fm.horizontalAdvance(QStringLiteral("iiii"));
    for (const char* t : {"WWWW", "mmmm", "...."})
        if (fm.horizontalAdvance(QString::fromLatin1(t)) != larghezza) return false;
    return larghezza > 0;
}

// A window's look: fixed size without minimise and maximise, fonts, pictures, combo styles.
class Varie : public ui::Form {
public:
    Varie() : Form("varie", "Varie & prove", 6000, 4500) {
        setFixedBorder(true);
        setCentred(true);
        lista = &listBox("List1");
        lista->setFont({"Courier", 12, false});
        aperta = &comboBox("Combo1", "Aperta");
        aperta->setFont({"Consolas", 11.25, false});
        chiusa = &comboBox("Combo2", "Chiusa", ui::ComboBox::Style::DropDownList);
        logo = &image("logo", "logo");
        ignota = &image("ignota", "nessuna");
        tinta = &shape("Shape1");
        tinta->setFillColour(0x336699);
        conferma = &pictureButton("conferma", "conferma", "Conferma");
        stampa = &pictureButton("stampa", "timbro", "Stampa il modello");
    }
    ui::ListBox* lista;
    ui::ComboBox* aperta;
    ui::ComboBox* chiusa;
    ui::Image* logo;
    ui::Image* ignota;
    ui::Shape* tinta;
    ui::CommandButton* conferma;
    ui::CommandButton* stampa;
};

TEST_F(QtDesktopTest, TheWindowTakesTheFormsSizeCaptionFontsAndPictures) {
    Varie f;
    play(f, [&](ui::Driver& d) {
        QWidget* window = desktop.windowOf(f);
        EXPECT_EQ(window->size(), QSize(400, 300));
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(window->windowTitle(), QString::fromUtf16(u"Varie & prove"));
        // Tahoma 12, or the default sans at 12 points where Tahoma is missing.
        EXPECT_EQ(QFontInfo(window->font()).pointSize(), 12);
        // Courier, or another fixed-pitch family where it is missing: one whose characters are all
        // as wide, whatever the family's own files say of it.
        const QFont courier = desktop.widgetOf(*f.lista)->font();
        EXPECT_TRUE(tuttiLargiUguali(courier)) << QFontInfo(courier).family().toStdString();
        EXPECT_EQ(QFontInfo(courier).pointSize(), 12);
        // Consolas, or another fixed-pitch family where it is missing.
        const QFont consolas = desktop.widgetOf(*f.aperta)->font();
        EXPECT_TRUE(tuttiLargiUguali(consolas)) << QFontInfo(consolas).family().toStdString();
        EXPECT_TRUE(widget<QComboBox>(*f.aperta)->isEditable());
        EXPECT_FALSE(widget<QComboBox>(*f.chiusa)->isEditable());
        // "logo" is one of the application's own pictures; an image whose picture the application
        // lacks shows nothing, not an empty frame, and takes no room.
        auto* logo = widget<QLabel>(*f.logo);
        EXPECT_FALSE(logo->pixmap().isNull());
        auto* ignota = widget<QLabel>(*f.ignota);
        EXPECT_EQ(ignota->frameShape(), QFrame::NoFrame);
        EXPECT_TRUE(ignota->pixmap().isNull());
        EXPECT_TRUE(ignota->geometry().isEmpty());
        EXPECT_EQ(desktop.widgetOf(*f.tinta)->palette().color(QPalette::Window), QColor(0x33, 0x66, 0x99));
        // "conferma" is a picture of the application; "timbro" is none and shows its tooltip.
        auto* conferma = widget<QPushButton>(*f.conferma);
        EXPECT_FALSE(conferma->icon().isNull());
        EXPECT_EQ(conferma->toolTip(), QStringLiteral("Conferma"));
        auto* stampa = widget<QPushButton>(*f.stampa);
        EXPECT_TRUE(stampa->icon().isNull());
        EXPECT_EQ(stampa->text(), QStringLiteral("Stampa il modello"));
        d.closeBox();
    });
}

// A form that unloads itself, or hides itself, in Load is never shown.
class Rinuncia : public ui::Form {
public:
    explicit Rinuncia(bool nascondi) : Form("rinuncia", "Rinuncia", 3000, 2000), nascondi_(nascondi) {
        textBox("Text1", "", 5);
    }

protected:
    void onLoad() override {
        if (nascondi_)
            Hide();
        else
            Unload();
    }

private:
    bool nascondi_;
};

TEST_F(QtDesktopTest, AFormThatUnloadsOrHidesItselfInLoadIsNotShown) {
    for (bool nascondi : {false, true}) {
        SCOPED_TRACE(nascondi);
        Rinuncia f(nascondi);
        desktop.showModal(f);
        EXPECT_EQ(f.loaded(), nascondi);
        EXPECT_FALSE(f.shown());
        EXPECT_EQ(desktop.windowOf(f), nullptr);
    }
    EXPECT_TRUE(runner.shown().empty());
}

// A modeless window the desktop owns: it goes when unloaded.
class Figlio : public ui::Form {
public:
    explicit Figlio(bool& distrutto) : Form("figlio", "Figlio", 3000, 2000), distrutto_(distrutto) {
        button("ok", "OK").Click = [this] { Unload(); };
    }
    ~Figlio() override { distrutto_ = true; }

private:
    bool& distrutto_;
};

TEST_F(QtDesktopTest, RunEndsWhenTheLastFormIsUnloadedAndDropsOwnedForms) {
    Scheda principale(desktop);
    bool distrutto = false;
    desktop.setShownHook([&](ui::Form& f) {
        if (f.name() == "scheda") {
            desktop.show(std::make_unique<Figlio>(distrutto));
            return;
        }
        EXPECT_FALSE(desktop.windowOf(f)->isModal());
        QtDriver(desktop, f).click("ok");
        QtDriver(desktop, principale).key(ui::key::Escape);
    });
    QObject guard;
    QTimer::singleShot(10000, &guard, [] {
        ADD_FAILURE() << "run() did not end";
        QCoreApplication::exit(1);
    });
    EXPECT_EQ(desktop.run(principale), 0);
    EXPECT_FALSE(principale.loaded());
    EXPECT_TRUE(distrutto);
    EXPECT_TRUE(desktop.forms().empty());
    EXPECT_EQ(desktop.windowOf(principale), nullptr);
}

// A modeless window whose owner keeps the form and drops it from the form's own click handler
// (the way a page is dropped when the chain moves on): the window loses its widgets at once and
// goes on the event loop's next turn, and nothing touches the form after that.
class Lasciato : public ui::Form {
public:
    explicit Lasciato(std::function<void()> lascia) : Form("lasciato", "Lasciato", 3000, 2000) {
        textBox("nome", "Nome", 10);
        button("via", "Via").Click = std::move(lascia);
    }
};

TEST_F(QtDesktopTest, AFormDroppedFromItsOwnHandlerTakesItsWindowWithItLater) {
    std::unique_ptr<Lasciato> f;
    f = std::make_unique<Lasciato>([&] { f.reset(); });
    desktop.show(*f);
    ASSERT_NE(desktop.windowOf(*f), nullptr);
    EXPECT_EQ(desktop.forms().size(), 1u);
    QtDriver(desktop, *f).click("via");
    EXPECT_EQ(f, nullptr);
    EXPECT_TRUE(desktop.forms().empty());
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // A second form of the same name opens as a new window: nothing of the first is left.
    Lasciato g([] {});
    desktop.show(g);
    ASSERT_NE(desktop.windowOf(g), nullptr);
    EXPECT_TRUE(desktop.windowOf(g)->isVisible());
    EXPECT_EQ(desktop.forms().size(), 1u);
    g.Unload();
}

// Message boxes: exactly the text and title, the buttons and icon asked for, and the answer of
// the button pressed; Esc and the close box answer Cancel, else No, else OK.
class QtMessageBoxTest : public testing::Test {
protected:
    ui::qt::QtDesktop desktop;
};

TEST_F(QtMessageBoxTest, ShowsTheButtonsAndIconAskedForAndReturnsTheAnswer) {
    struct Caso {
        int buttons, icon;
        QMessageBox::StandardButtons qtButtons;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButton pressed;
        int answer;
    };
    const Caso casi[] = {
        {ui::mb::OKOnly, ui::mb::Information, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, 1},
        {ui::mb::OKCancel, ui::mb::Exclamation, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning,
         QMessageBox::Cancel, 2},
        {ui::mb::AbortRetryIgnore, ui::mb::Critical,
         QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Critical,
         QMessageBox::Ignore, 5},
        {ui::mb::YesNoCancel, ui::mb::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Question, QMessageBox::No, 7},
        {ui::mb::YesNo, ui::mb::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
         QMessageBox::Yes, 6},
        {ui::mb::RetryCancel, ui::mb::NoIcon, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::NoIcon,
         QMessageBox::Retry, 4},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.buttons);
        bool shown = false;
        desktop.setMessageBoxHook([&](QMessageBox& box) {
            shown = box.isVisible();
            EXPECT_EQ(box.text(), QString::fromUtf16(u"L'archivio \u00E8 pieno: continuo?"));
            EXPECT_EQ(box.windowTitle(), QStringLiteral("Attenzione"));
            EXPECT_EQ(box.standardButtons(), c.qtButtons);
            EXPECT_EQ(box.icon(), c.qtIcon);
            if (QAbstractButton* b = box.button(c.pressed)) {
                QTest::mouseClick(b, Qt::LeftButton);
            } else {
                ADD_FAILURE() << "no such button";
                box.done(0);
            }
        });
        EXPECT_EQ(desktop.msgBox("L'archivio \xE8 pieno: continuo?", c.buttons, c.icon, "Attenzione"),
                  c.answer);
        EXPECT_TRUE(shown);
    }
}

// The buttons speak Italian, as a Windows message box of an Italian program does.
TEST_F(QtMessageBoxTest, TheButtonsReadInItalian) {
    struct Bottone {
        QMessageBox::StandardButton qt;
        const char16_t* testo;
    };
    struct Caso {
        int buttons;
        std::vector<Bottone> bottoni;
    };
    const Caso casi[] = {
        {ui::mb::OKOnly, {{QMessageBox::Ok, u"OK"}}},
        {ui::mb::OKCancel, {{QMessageBox::Ok, u"OK"}, {QMessageBox::Cancel, u"Annulla"}}},
        {ui::mb::AbortRetryIgnore,
         {{QMessageBox::Abort, u"Interrompi"},
          {QMessageBox::Retry, u"Riprova"},
          {QMessageBox::Ignore, u"Ignora"}}},
        {ui::mb::YesNoCancel,
         {{QMessageBox::Yes, u"S\u00EC"}, {QMessageBox::No, u"No"}, {QMessageBox::Cancel, u"Annulla"}}},
        {ui::mb::YesNo, {{QMessageBox::Yes, u"S\u00EC"}, {QMessageBox::No, u"No"}}},
        {ui::mb::RetryCancel, {{QMessageBox::Retry, u"Riprova"}, {QMessageBox::Cancel, u"Annulla"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.buttons);
        desktop.setMessageBoxHook([&](QMessageBox& box) {
            EXPECT_EQ(box.buttons().size(), static_cast<qsizetype>(c.bottoni.size()));
            for (const Bottone& b : c.bottoni) {
                QAbstractButton* w = box.button(b.qt);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->text().toStdString(), QString::fromUtf16(b.testo).toStdString());
                EXPECT_TRUE(w->isVisible());
            }
            box.escapeButton()->click();
        });
        desktop.msgBox("Conferma ", c.buttons, ui::mb::Question, "Modifica dei dati");
    }
}

// A box as short as "Conferma " is still as wide as its title, with the title bar's icon and
// buttons beside it, so that the title bar never cuts it.
TEST_F(QtMessageBoxTest, ABoxShowsItsWholeTitle) {
    for (const char* titolo : {"Modifica dei dati", "Cancella dati", "Accesso"}) {
        SCOPED_TRACE(titolo);
        int larga = 0;
        desktop.setMessageBoxHook([&](QMessageBox& box) {
            larga = box.width();
            box.escapeButton()->click();
        });
        desktop.msgBox("Conferma ", ui::mb::YesNo, ui::mb::Question, titolo);
        const int titoloLargo = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                    .horizontalAdvance(QString::fromLatin1(titolo));
        EXPECT_GE(larga, titoloLargo + ui::qt::titleBarRoom);
    }
}

// Enter, where the focus stands when the box opens, presses its first button, or the one the
// default-button flag names.
TEST_F(QtMessageBoxTest, EnterPressesTheDefaultButton) {
    struct Caso {
        int buttons, answer;
    };
    const Caso casi[] = {
        {ui::mb::OKOnly, 1},
        {ui::mb::YesNo, 6},
        {ui::mb::YesNo | ui::mb::DefaultButton2, 7},
        {ui::mb::OKCancel | ui::mb::DefaultButton2, 2},
        {ui::mb::YesNoCancel | ui::mb::DefaultButton3, 2},
        {ui::mb::AbortRetryIgnore | ui::mb::DefaultButton2, 4},
        {ui::mb::OKOnly | ui::mb::DefaultButton2, 1},  // a button the box does not have: the first
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.buttons);
        desktop.setMessageBoxHook([&](QMessageBox& box) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &box, Qt::Key_Return);
            if (box.isVisible()) {
                ADD_FAILURE() << "Enter left the box open";
                box.done(0);
            }
        });
        EXPECT_EQ(desktop.msgBox("Eliminare?", c.buttons, ui::mb::Question, "Conferma"), c.answer);
    }
}

TEST_F(QtMessageBoxTest, EscapeAndTheCloseBoxAnswerCancelElseNoElseOK) {
    struct Caso {
        int buttons, answer;
    };
    const Caso casi[] = {
        {ui::mb::OKOnly, 1},      {ui::mb::OKCancel, 2},         {ui::mb::YesNoCancel, 2}, {ui::mb::YesNo, 7},
        {ui::mb::RetryCancel, 2}, {ui::mb::AbortRetryIgnore, 3},  // Abort: Windows lets such a box go only by
                                                                  // a button
    };
    for (const auto& c : casi)
        for (bool closeBox : {false, true}) {
            SCOPED_TRACE(std::to_string(c.buttons) + (closeBox ? " close box" : " Esc"));
            desktop.setMessageBoxHook([&](QMessageBox& box) {
                if (closeBox)
                    box.close();
                else
                    QTest::keyClick(&box, Qt::Key_Escape);
                if (box.isVisible()) {
                    ADD_FAILURE() << "the box stayed open";
                    box.done(0);
                }
            });
            EXPECT_EQ(desktop.msgBox("Uscire?", c.buttons, ui::mb::Question, "Fine"), c.answer);
        }
}

}  // namespace
