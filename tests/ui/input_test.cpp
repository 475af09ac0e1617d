// The form toolkit: the order of events a user's actions raise, as a Windows form raises them, and
// the scripted desktop that plays a test's script.

#include "ui/input.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "scripted_desktop.h"
#include "ui/desktop.h"

namespace {

using testing_support::ScriptedDesktop;

// A small data window: three boxes, a confirm button, a list, a check box, a menu.
class Prova : public ui::Form {
public:
    explicit Prova(ui::Desktop& d) : Form("prova", "Prova", 6000, 4000), desktop_(d) {
        auto& file = menu("file", "File");
        apri = &menuEntry(file, "apri", "Apri");
        chiudi = &menuEntry(file, "chiudi", "Chiudi");
        chiudi->setEnabled(false);
        textBox(Tx, 1, "Codice", 3);
        textBox(Tx, 2, "Nome", 10);
        textBox(Tx, 3, "Importo", 12);
        conferma = &button("conferma", "Conferma");
        lista = &listBox("List1");
        spunta = &checkBox("Check1", "Estero");
        Tx.onGotFocus([this](int i) { log.push_back("GotFocus " + std::to_string(i)); });
        Tx.onLostFocus([this](int i) { log.push_back("LostFocus " + std::to_string(i)); });
        Tx.onChange([this](int i) { log.push_back("Change " + std::to_string(i) + " " + Tx(i).text()); });
        Tx.onKeyDown([this](int i, int& k, int) {
            log.push_back("KeyDown " + std::to_string(i) + " " + std::to_string(k));
            if (k == ui::key::Return) Tx(i < 3 ? i + 1 : 1).SetFocus();
            if (k == ui::key::Escape) Unload();
        });
        Tx.onKeyPress([this](int i, int& a) {
            log.push_back("KeyPress " + std::to_string(i) + " " + std::to_string(a));
            // Only digits and "." in the amount.
            if (i == 3 && a >= 32 && !(a >= '0' && a <= '9') && a != '.') a = 0;
        });
        conferma->Click = [this] {
            log.push_back("Click conferma");
            risposta = desktop_.msgBox("Conferma ", ui::mb::YesNo, ui::mb::Question, "Modifica dei dati");
        };
        lista->Click = [this] { log.push_back("Click List1 " + lista->text()); };
        spunta->Click = [this] { log.push_back("Click Check1 " + std::to_string(spunta->value())); };
        apri->Click = [this] { log.push_back("menu apri"); };
        chiudi->Click = [this] { log.push_back("menu chiudi"); };
    }
    void onLoad() override {
        log.push_back("Load");
        lista->AddItem("uno");
        lista->AddItem("due");
    }
    void onQueryUnload(int& cancel, int mode) override {
        log.push_back("QueryUnload " + std::to_string(mode));
        cancel = rifiutaChiusura ? 1 : 0;
    }
    void onUnload(int&) override { log.push_back("Unload"); }

    ui::TextBoxArray Tx{"Tx"};
    ui::CommandButton* conferma;
    ui::ListBox* lista;
    ui::CheckBox* spunta;
    ui::MenuItem* apri;
    ui::MenuItem* chiudi;
    std::vector<std::string> log;
    bool rifiutaChiusura = false;
    int risposta = 0;

private:
    ui::Desktop& desktop_;
};

using Log = std::vector<std::string>;

TEST(Input, OpeningFocusesTheFirstBoxAndTypingRespectsTheMaximumLength) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    EXPECT_EQ(w.log, (Log{"Load", "GotFocus 1"}));
    w.log.clear();
    drv.type("12");
    drv.type("34");  // the fourth character does not fit in three
    EXPECT_EQ(w.Tx(1).text(), "123");
    EXPECT_EQ(w.log, (Log{"KeyDown 1 49", "KeyPress 1 49", "Change 1 1", "KeyDown 1 50", "KeyPress 1 50",
                          "Change 1 12", "KeyDown 1 51", "KeyPress 1 51", "Change 1 123", "KeyDown 1 52",
                          "KeyPress 1 52"}));
}

TEST(Input, EnterMovesTheFocusAndTheCharacterGoesToTheNewBox) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    w.log.clear();
    drv.key(ui::key::Return);
    EXPECT_TRUE(w.Tx(2).hasFocus());
    EXPECT_EQ(w.log, (Log{"KeyDown 1 13", "LostFocus 1", "GotFocus 2", "KeyPress 2 13"}));
    drv.key(ui::key::Return);
    drv.key(ui::key::Return);
    EXPECT_TRUE(w.Tx(1).hasFocus());  // wraps after the last box
}

// Two boxes whose LostFocus sends the focus back into them while they hold what they refuse (a
// date box, an amount box): a click from one into the other is refused by the box left, whose
// handler takes the focus back, and the box clicked into, which never had the focus, is not left:
// one refusal, no second one, no endless round of the two. Before, the box clicked into was
// "left" by the focus going back, refused in its turn, and so on until the stack ran out.
TEST(Input, AFocusSentBackByLostFocusDoesNotLeaveTheControlItWasGoingTo) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    int rifiuti = 0;
    for (int i : {1, 2})
        w.Tx(i).LostFocus = [&w, &rifiuti, i] {
            w.log.push_back("LostFocus " + std::to_string(i));
            if (w.Tx(i).text() == "no" && ++rifiuti < 100) w.Tx(i).SetFocus();
        };
    w.Tx(2).setText("no");
    drv.typeInto(w.Tx(1), "no");
    w.log.clear();
    drv.click(w.Tx(2));
    EXPECT_EQ(rifiuti, 1);
    EXPECT_TRUE(w.Tx(1).hasFocus());
    EXPECT_EQ(w.log, (Log{"LostFocus 1", "GotFocus 1"}));
    // Once the box left takes its text, the other is entered, and left, as any box.
    w.Tx(1).setText("si");
    w.log.clear();
    drv.click(w.Tx(2));
    EXPECT_TRUE(w.Tx(2).hasFocus());
    drv.click(w.Tx(3));
    EXPECT_TRUE(w.Tx(2).hasFocus());
    EXPECT_EQ(rifiuti, 2);
    EXPECT_EQ(w.log, (Log{"LostFocus 1", "GotFocus 2", "LostFocus 2", "GotFocus 2"}));
}

TEST(Input, AKeyPressHandlerKeepsCharactersOut) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    drv.typeInto(w.Tx(3), "1a2,5.0");
    EXPECT_EQ(w.Tx(3).text(), "125.0");
}

TEST(Input, TypingReplacesTheSelectionAndBackspaceErases) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    drv.typeInto(w.Tx(2), "ROSSI");
    w.Tx(2).setSelStart(0);
    w.Tx(2).setSelLength(5);
    drv.type("VERDI");
    EXPECT_EQ(w.Tx(2).text(), "VERDI");
    drv.key(ui::key::Back);
    drv.key(ui::key::Home);
    drv.key(ui::key::Delete);
    EXPECT_EQ(w.Tx(2).text(), "ERD");
    // A full box still takes a character that replaces its selection.
    drv.typeInto(w.Tx(1), "999");
    w.Tx(1).setSelStart(1);
    w.Tx(1).setSelLength(1);
    drv.type("0");
    EXPECT_EQ(w.Tx(1).text(), "909");
}

// A field shown as stored fills its box up to the maximum length with blanks: a character typed
// into it takes the place of a blank at the end, wherever the caret stands (the blanks before the
// caret give way only when nothing but blanks follows it); blanks inside the text never do.
TEST(Input, ACharacterTypedIntoAFullBoxTakesThePlaceOfABlankAtItsEnd) {
    struct Caso {
        const char* testo;  // ten characters: the box's maximum length
        int caret;
        const char* digitato;
        const char* atteso;
        int caretDopo;
    };
    const Caso casi[] = {
        {"ROSSI     ", 10, "X", "ROSSI    X", 10},   // at the right end, among the padding
        {"ROSSI     ", 5, "X", "ROSSIX    ", 6},     // right after the text
        {"ROSSI     ", 0, "X", "XROSSI    ", 1},     // at the start
        {"ROSSI     ", 7, "XY", "ROSSI  XY ", 9},    // among the padding, one after the other
        {"AB  CDEF  ", 3, "X", "AB X CDEF ", 4},     // inside the text: the end gives way
        {"          ", 10, "7", "         7", 10},   // a field of blanks
        {"ABCDEFGHI ", 10, "XY", "ABCDEFGHIX", 10},  // the second character finds no blank left
        {"ABCDEFGHIJ", 10, "X", "ABCDEFGHIJ", 10},   // full of text: refused
        {" ABCDEFGHI", 0, "X", " ABCDEFGHI", 0},     // a leading blank is not padding
        {"AB  CDEFGH", 2, "X", "AB  CDEFGH", 2},     // nor are blanks inside the text
    };
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    drv.focus(w.Tx(2));
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " at " + std::to_string(c.caret));
        w.Tx(2).setText(c.testo);
        w.Tx(2).setSelStart(c.caret);
        drv.type(c.digitato);
        EXPECT_EQ(w.Tx(2).text(), c.atteso);
        EXPECT_EQ(w.Tx(2).selStart(), c.caretDopo);
    }
}

// A mouse press into a box puts the caret where it points, or at the end of the real text where
// it points past it (among the blanks that pad a field): the whole value typed then goes in, in
// order, while the padding lasts; a box whose text fills it refuses; a GotFocus that sets the
// selection itself keeps it.
TEST(Input, APressPastTheRealTextPutsTheCaretAtItsEnd) {
    struct Caso {
        const char* testo;  // ten characters: the box's maximum length
        int punto;          // the position the press points at
        int caret;
        const char* digitato;
        const char* atteso;
    };
    const Caso casi[] = {
        {"          ", 0, 0, "1003202112", "1003202112"},    // a field of blanks, at its left edge
        {"          ", 5, 0, "1003202112", "1003202112"},    // in its middle
        {"          ", 9, 0, "1003202112", "1003202112"},    // in its right half
        {"          ", 10, 0, "10032021123", "1003202112"},  // one more than the field holds
        {"ROSSI     ", 8, 5, " MARIO", "ROSSI MARI"},        // after a name, while the padding lasts
        {"ROSSI     ", 2, 2, "X", "ROXSSI    "},             // inside the text: where it points
        {"AB  CD    ", 9, 6, "EF", "AB  CDEF  "},            // blanks inside the text stay
        {"ABCDEFGHIJ", 5, 5, "X", "ABCDEFGHIJ"},             // full of text: refused
    };
    ScriptedDesktop d;
    Prova w(d);
    d.open(w);
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.testo) + " at " + std::to_string(c.punto));
        ui::input::focus(w, w.Tx(1));
        w.Tx(2).setText(c.testo);
        // The press that enters the box selects its value; the next one places the caret.
        ui::input::press(w, w.Tx(2), c.punto);
        EXPECT_TRUE(w.Tx(2).hasFocus());
        EXPECT_EQ(w.Tx(2).selStart(), 0);
        EXPECT_EQ(w.Tx(2).selLength(), 10);
        ui::input::press(w, w.Tx(2), c.punto);
        EXPECT_EQ(w.Tx(2).selStart(), c.caret);
        EXPECT_EQ(w.Tx(2).selLength(), 0);
        ui::input::type(w, c.digitato);
        EXPECT_EQ(w.Tx(2).text(), c.atteso);
    }
    // A value typed after the press that enters the box, or after Tab, replaces it whole.
    for (bool perTab : {false, true}) {
        SCOPED_TRACE(perTab ? "Tab" : "press");
        ui::input::focus(w, w.Tx(1));
        w.Tx(2).setText("ROSSI     ");
        if (perTab)
            ui::input::key(w, ui::key::Tab);
        else
            ui::input::press(w, w.Tx(2), 8);
        ASSERT_TRUE(w.Tx(2).hasFocus());
        ui::input::type(w, "VERDI");
        EXPECT_EQ(w.Tx(2).text(), "VERDI");
    }
    // A box whose GotFocus selects its text keeps that selection.
    w.Tx(3).GotFocus = [&w] {
        w.Tx(3).setSelStart(0);
        w.Tx(3).setSelLength(2);
    };
    w.Tx(3).setText("12          ");
    ui::input::press(w, w.Tx(3), 11);
    EXPECT_EQ(w.Tx(3).selStart(), 0);
    EXPECT_EQ(w.Tx(3).selLength(), 2);
}

// The clipboard's keys in a box: Ctrl+A selects the whole text, Ctrl+C and Ctrl+Insert copy the
// selection, Ctrl+X and Shift+Delete cut it, Ctrl+V and Shift+Insert paste. A paste, trimmed and
// with each tab or line end inside it a blank, is typed character by character, as the keyboard
// does: KeyDown and KeyPress for each (so the amount's filter keeps the letter out), within the
// maximum length, '?' for a character Windows-1252 lacks.
TEST(Input, TheClipboardKeysCopyCutAndPasteThroughTheKeyboardsPath) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    drv.typeInto(w.Tx(2), "Rossi");
    drv.key('A', ui::shift::Ctrl);
    EXPECT_EQ(w.Tx(2).selStart(), 0);
    EXPECT_EQ(w.Tx(2).selLength(), 5);
    drv.key('C', ui::shift::Ctrl);
    EXPECT_EQ(drv.clipboardText(), "Rossi");
    EXPECT_EQ(w.Tx(2).text(), "Rossi");
    w.Tx(2).setSelStart(1);
    w.Tx(2).setSelLength(3);
    drv.key('X', ui::shift::Ctrl);
    EXPECT_EQ(drv.clipboardText(), "oss");
    EXPECT_EQ(w.Tx(2).text(), "Ri");
    drv.key(ui::key::Insert, ui::shift::Shift);  // pastes at the caret
    EXPECT_EQ(w.Tx(2).text(), "Rossi");
    w.Tx(2).setSelStart(0);
    w.Tx(2).setSelLength(1);
    drv.key(ui::key::Insert, ui::shift::Ctrl);
    EXPECT_EQ(drv.clipboardText(), "R");
    drv.key(ui::key::Delete, ui::shift::Shift);
    EXPECT_EQ(w.Tx(2).text(), "ossi");
    EXPECT_EQ(drv.clipboardText(), "R");
    drv.key('C', ui::shift::Ctrl);  // nothing selected: the clipboard keeps what it holds
    EXPECT_EQ(drv.clipboardText(), "R");
    drv.key(ui::key::Delete, ui::shift::Shift);  // nor does a cut; Shift+Delete erases as Delete
    EXPECT_EQ(drv.clipboardText(), "R");
    EXPECT_EQ(w.Tx(2).text(), "ssi");

    struct Caso {
        int box;
        const char* incollato;  // UTF-8, as another program leaves it
        const char* atteso;     // Windows-1252
    };
    const Caso casi[] = {
        {2, "Nicol\u00F2 \u0141uk", "Nicol\xF2 ?uk"},  // an accented letter, a letter Windows-1252 lacks
        {2, "12345678901234", ""},                     // longer than the box: refused whole
        {2, "\u20AC 5\tX\r\nsec", "\x80 5 X sec"},     // a tab and CR LF a blank each
        {2, " \t Rossi\tLia\r\n", "Rossi Lia"},        // trimmed at both ends
        {2, "A\n\rB\x01", "A  B"},  // LF, then CR: two line ends; another control character dropped
        {3, "12a.5", "12.5"},       // the amount's KeyPress keeps the letter out
        {1, "ABC", "ABC"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.incollato);
        ui::TextBox& box = w.Tx(c.box);
        box.setText("");
        drv.focus(box);
        w.log.clear();
        drv.paste(c.incollato);
        EXPECT_EQ(box.text(), c.atteso);
        EXPECT_EQ(drv.clipboardText(), c.incollato);  // the clipboard keeps the text whole
    }
    // Each pasted character raised KeyDown and KeyPress, as if typed.
    EXPECT_EQ(w.log, (Log{"KeyDown 1 86", "KeyDown 1 65", "KeyPress 1 65", "Change 1 A", "KeyDown 1 66",
                          "KeyPress 1 66", "Change 1 AB", "KeyDown 1 67", "KeyPress 1 67", "Change 1 ABC"}));
    // A paste longer than the box is refused whole, and the status bar says why: a name cut to the
    // box's width would pass for the one copied.
    w.Tx(1).setText("");
    drv.focus(w.Tx(1));
    w.log.clear();
    drv.paste("ABCD");
    EXPECT_EQ(w.Tx(1).text(), "");
    EXPECT_EQ(w.log, (Log{"KeyDown 1 86"})) << "not a character typed";
    // A locked box copies, but neither cuts nor takes a paste.
    w.Tx(2).setText("Verdi");
    w.Tx(2).setLocked(true);
    drv.focus(w.Tx(2));
    drv.key('A', ui::shift::Ctrl);
    drv.key('X', ui::shift::Ctrl);
    EXPECT_EQ(drv.clipboardText(), "Verdi");
    EXPECT_EQ(w.Tx(2).text(), "Verdi");
    drv.paste("Bianchi");
    EXPECT_EQ(w.Tx(2).text(), "Verdi");
}

// A box's Paste event sees the whole text, trimmed, before anything is typed: a window that takes the
// paste (leaving the text empty) sets the box itself and nothing is typed; one that leaves the text,
// or changes it, has that typed as the keyboard types it. A box without the event, and a locked
// box, are pasted into as before.
TEST(Input, APasteIsOfferedWholeToTheBoxBeforeItIsTyped) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    std::vector<std::string> offerti;
    w.Tx.onPaste([&](int i, std::string& t) {
        offerti.push_back(std::to_string(i) + ":" + t);
        if (i == 3) {
            w.Tx(3).setText("1234.56");  // taken whole, as the window reads it
            t.clear();
        }
        if (i == 2) t = "Mario";  // changed: the window's own text is typed instead
    });
    drv.focus(w.Tx(3));
    w.log.clear();
    drv.paste(" 1.234,56\r\n");  // a spreadsheet's cell
    EXPECT_EQ(w.Tx(3).text(), "1234.56");
    EXPECT_EQ(w.log, (Log{"KeyDown 3 86", "Change 3 1234.56"})) << "Ctrl+V, and no character typed";
    drv.focus(w.Tx(2));
    drv.paste("Luigi");
    EXPECT_EQ(w.Tx(2).text(), "Mario");
    w.Tx(1).setLocked(true);
    drv.focus(w.Tx(1));
    drv.paste("XYZ");
    EXPECT_EQ(offerti, (std::vector<std::string>{"3:1.234,56", "2:Luigi"})) << "a locked box takes no paste";
    EXPECT_EQ(w.Tx(1).text(), "");
}

TEST(Input, LockedAndDisabledBoxes) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    w.Tx(2).setLocked(true);
    drv.typeInto(w.Tx(2), "abc");
    EXPECT_EQ(w.Tx(2).text(), "");
    EXPECT_TRUE(w.Tx(2).hasFocus());  // a click still enters a locked box
    w.Tx(3).setEnabled(false);
    drv.focus(w.Tx(3));
    EXPECT_TRUE(w.Tx(2).hasFocus());
    w.Tx(3).SetFocus();
    EXPECT_TRUE(w.Tx(2).hasFocus());
    drv.key(ui::key::Tab);  // Tab skips the disabled box
    EXPECT_EQ(w.activeControl(), w.conferma);
    // Tab passes the locked box by, both ways.
    drv.focus(w.Tx(1));
    drv.key(ui::key::Tab);
    EXPECT_EQ(w.activeControl(), w.conferma);
    drv.key(ui::key::Tab, ui::shift::Shift);
    EXPECT_TRUE(w.Tx(1).hasFocus());
}

TEST(Input, ClickingAButtonTakesTheFocusBeforeItsClick) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    w.log.clear();
    d.expect("Conferma ", "Modifica dei dati", ui::mb::No);
    drv.click(*w.conferma);
    EXPECT_EQ(w.log, (Log{"LostFocus 1", "Click conferma"}));
    EXPECT_EQ(w.risposta, ui::mb::No);
    ASSERT_EQ(d.boxes().size(), 1u);
    EXPECT_EQ(d.boxes()[0].buttons, ui::mb::YesNo);
    EXPECT_EQ(d.boxes()[0].icon, ui::mb::Question);
    w.conferma->setEnabled(false);
    drv.click(*w.conferma);
    EXPECT_EQ(d.boxes().size(), 1u);
}

TEST(Input, ListsCheckBoxesAndMenus) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    w.log.clear();
    drv.choose(*w.lista, 1);
    drv.key(ui::key::Up);
    drv.choose(*w.lista, 0);  // clicking the selected line is still a click
    drv.click(*w.spunta);
    drv.click(*w.spunta);
    drv.menu(*w.apri);
    drv.menu(*w.chiudi);  // disabled: nothing
    EXPECT_EQ(w.log, (Log{"LostFocus 1", "Click List1 due", "Click List1 uno", "Click List1 uno",
                          "Click Check1 1", "Click Check1 0", "menu apri"}));
}

TEST(Input, EscUnloadsAndTheCloseBoxCanBeRefused) {
    ScriptedDesktop d;
    Prova w(d);
    auto& drv = d.open(w);
    w.rifiutaChiusura = true;
    drv.closeBox();
    EXPECT_TRUE(w.loaded());
    w.rifiutaChiusura = false;
    w.log.clear();
    drv.key(ui::key::Escape);
    EXPECT_FALSE(w.loaded());
    EXPECT_EQ(w.log, (Log{"KeyDown 1 27", "QueryUnload 1", "Unload"}));
}

// A window that opens another modally: the second one's script plays while the first waits.
class Apre : public ui::Form {
public:
    explicit Apre(ui::Desktop& d) : Form("apre", "Apre", 3000, 2000), desktop_(d) {
        auto& b = button("Command1", "Apri");
        b.Click = [this] {
            Prova p(desktop_);
            desktop_.showModal(p);
            testoVisto = p.Tx(2).text();
        };
    }
    std::string testoVisto;

private:
    ui::Desktop& desktop_;
};

TEST(ScriptedDesktop, PlaysTheScriptOfAModalWindowAndFailsOnWhatNobodyExpected) {
    ScriptedDesktop d;
    Apre w(d);
    auto& drv = d.open(w);
    d.onModal("prova", [](ui::Driver& p) {
        p.typeInto("Tx", 2, "BIANCHI");
        p.key(ui::key::Escape);
    });
    drv.click("Command1");
    EXPECT_EQ(w.testoVisto, "BIANCHI");
    EXPECT_EQ(d.shown(), (std::vector<std::string>{"apre", "prova"}));
    EXPECT_EQ(d.pendingScripts(), 0u);

    // A modal window without a script, and one left open by its script, fail the test.
    EXPECT_NONFATAL_FAILURE(drv.click("Command1"), "no script");
    d.onModal("prova", [](ui::Driver&) {});
    EXPECT_NONFATAL_FAILURE(drv.click("Command1"), "still open");
    EXPECT_NONFATAL_FAILURE(d.msgBox("Boh", ui::mb::OKOnly, 0, "rp2020"), "unexpected message box");
}

// A window that takes keys for itself wherever the focus is (its key preview), with a box of three
// characters and a status bar.
class Anteprima : public ui::Form {
public:
    Anteprima() : Form("anteprima", "Anteprima", 6000, 4000) {
        codice = &textBox("codice", "Codice", 3);
        conferma = &button("conferma", "Conferma");
        barra = &statusBarControl("barra");
        conferma->KeyDown = [this](int& k, int) { log.push_back("KeyDown conferma " + std::to_string(k)); };
    }
    ui::TextBox* codice;
    ui::CommandButton* conferma;
    ui::StatusBar* barra;
    Log log;

private:
    void onKeyPreview(int& keyCode, int) override {
        log.push_back("Preview " + std::to_string(keyCode));
        if (keyCode == ui::key::F9) keyCode = 0;
    }
};

TEST(Input, TheWindowSeesEveryKeyFirstWhereverTheFocusIs) {
    ScriptedDesktop d;
    Anteprima w;
    d.open(w);
    ui::input::focus(w, *w.conferma);
    ui::input::key(w, ui::key::F9);
    ui::input::key(w, ui::key::Return);
    w.setFocus(nullptr);
    EXPECT_TRUE(ui::input::key(w, ui::key::F9)) << "a key with no control focused still reaches the window";
    EXPECT_EQ(w.log, (Log{"Preview 120", "Preview 13", "KeyDown conferma 13", "Preview 120"}));
}

// A box that is full says so in the status bar rather than refuse a key in silence.
TEST(Input, AFullBoxRefusesAKeyAndTheStatusBarSaysSo) {
    ScriptedDesktop d;
    Anteprima w;
    d.open(w);
    ui::input::focus(w, *w.codice);
    ui::input::type(w, "1234");
    EXPECT_EQ(w.codice->text(), "123");
    EXPECT_EQ(w.barra->text(),
              " Il campo accetta al massimo 3 caratteri: selezionare il testo da sostituire");
}

}  // namespace
