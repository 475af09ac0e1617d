// One script, two desktops: played with real events on the Qt desktop and through ui/input.h on
// the scripted desktop, it leaves the window in the same state with the same events, so that a
// window's tests on the scripted desktop say what it does on the screen.

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>

#include "qt_script_runner.h"
#include "scheda.h"
#include "scripted_desktop.h"
#include "ui/qt/qt_desktop.h"

namespace {

using ui_qt_test::Scheda;

// A user filling in the window: typing and editing keys, Enter and Tab, the mouse on the list,
// the check box and the combo, a menu, a question answered, the picture button to close.
void compila(ui::Driver& d) {
    d.type("12");  // into Tx(1), which has the focus on opening
    d.key(ui::key::Return);
    d.type("Rossi\xE8");
    d.key(ui::key::Left);
    d.key(ui::key::Left);
    d.key(ui::key::Back);
    d.key(ui::key::Home);
    d.key(ui::key::Delete);
    d.key(ui::key::Tab);
    d.type("12a.5");
    d.key(ui::key::Tab, ui::shift::Shift);
    d.key(ui::key::End);
    d.choose(d.as<ui::ListBox>("List1"), 1);
    d.key(ui::key::Down);
    d.click("Check1");
    d.choose(d.as<ui::ComboBox>("Combo1"), 2);
    d.typeInto("comune", -1, "Roma");
    d.menu("apri");
    d.menu("chiudi");  // disabled: nothing happens
    d.click("conferma");
    d.click("esci");
}

// What a script leaves of a window, and the message boxes it saw (text, title, buttons, icon,
// answer).
struct Stato {
    std::vector<std::string> log;
    std::vector<std::string> testi;
    std::vector<int> selezioni;
    int lista, spunta, tipo, risposta;
    bool caricata;
    std::vector<std::string> finestre;
    std::vector<std::tuple<std::string, std::string, int, int, int>> domande;
    bool operator==(const Stato&) const = default;
};

template <class Boxes>
Stato statoDi(Scheda& f, const std::vector<std::string>& finestre, const Boxes& boxes) {
    Stato s{
        f.log,      {},       {}, f.lista->ListIndex(), f.spunta->value(), f.tipo->ListIndex(), f.risposta,
        f.loaded(), finestre, {}};
    for (ui::TextBox* box : {&f.Tx(1), &f.Tx(2), &f.Tx(3), f.comune}) {
        s.testi.push_back(box->text());
        s.selezioni.push_back(box->selStart());
        s.selezioni.push_back(box->selLength());
    }
    for (const auto& b : boxes) s.domande.emplace_back(b.text, b.title, b.buttons, b.icon, b.answer);
    return s;
}

// Plays the script on the scripted desktop and on the Qt desktop, on a Scheda that prepara
// adjusts, with one question expected and answered reply.
std::pair<Stato, Stato> suEntrambi(const ui::Script& script, int reply,
                                   const std::function<void(Scheda&)>& prepara) {
    testing_support::ScriptedDesktop scripted;
    Scheda suCarta(scripted);
    prepara(suCarta);
    scripted.onModal("scheda", script);
    scripted.expect("Confermi i dati?", "Scheda", reply);
    scripted.showModal(suCarta);
    EXPECT_EQ(scripted.pendingScripts() + scripted.pendingAnswers(), 0u);

    ui::qt::QtDesktop qt;
    testing_support::QtScriptRunner runner(qt);
    Scheda aSchermo(qt);
    prepara(aSchermo);
    runner.onModal("scheda", script);
    runner.expect("Confermi i dati?", "Scheda", reply);
    qt.showModal(aSchermo);
    EXPECT_EQ(runner.pendingScripts() + runner.pendingAnswers(), 0u);

    return {statoDi(suCarta, scripted.shown(), scripted.boxes()),
            statoDi(aSchermo, runner.shown(), runner.boxes())};
}

TEST(SameScript, LeavesTheSameWindowOnTheQtAndOnTheScriptedDesktop) {
    const auto [atteso, visto] = suEntrambi(compila, ui::mb::Yes, [](Scheda&) {});
    // The script did what it says, by hand.
    EXPECT_EQ(atteso.testi, (std::vector<std::string>{"12", "osi\xE8", "12.5", "Roma"}));
    EXPECT_EQ(atteso.lista, 2);
    EXPECT_EQ(atteso.spunta, 1);
    EXPECT_EQ(atteso.tipo, 2);
    EXPECT_EQ(atteso.risposta, ui::mb::Yes);
    EXPECT_FALSE(atteso.caricata);
    ASSERT_EQ(atteso.domande.size(), 1u);
    EXPECT_EQ(atteso.domande[0], std::make_tuple(std::string("Confermi i dati?"), std::string("Scheda"),
                                                 ui::mb::YesNo, ui::mb::Question, ui::mb::Yes));

    EXPECT_EQ(visto.log, atteso.log);
    EXPECT_EQ(visto.testi, atteso.testi);
    EXPECT_EQ(visto.selezioni, atteso.selezioni);
    EXPECT_EQ(visto.domande, atteso.domande);
    EXPECT_EQ(visto, atteso);
}

// A LostFocus handler that keeps the focus in an empty box: the click on a button or a check box
// still happens, once, on both desktops.
TEST(SameScript, AClickStillHappensWhenLostFocusKeepsTheFocus) {
    auto trattieni = [](Scheda& f) {
        f.Tx(2).LostFocus = [&f] {
            f.log.push_back("LostFocus 2");
            if (f.Tx(2).text().empty()) f.Tx(2).SetFocus();
        };
    };
    auto script = [](ui::Driver& d) {
        d.focus(d.box("Tx", 2));
        d.click("conferma");
        d.click("Check1");
        d.type("Verdi");
        d.click("esci");
    };
    const auto [atteso, visto] = suEntrambi(script, ui::mb::No, trattieni);
    const std::vector<std::string> log = {
        "Load",           "GotFocus 1",     "LostFocus 1",    "GotFocus 2",     "LostFocus 2",
        "GotFocus 2",     "Click conferma", "LostFocus 2",    "GotFocus 2",     "Click Check1 1",
        "KeyDown 2 86",   "KeyPress 2 86",  "Change 2 V",     "KeyDown 2 69",   "KeyPress 2 101",
        "Change 2 Ve",    "KeyDown 2 82",   "KeyPress 2 114", "Change 2 Ver",   "KeyDown 2 68",
        "KeyPress 2 100", "Change 2 Verd",  "KeyDown 2 73",   "KeyPress 2 105", "Change 2 Verdi",
        "LostFocus 2",    "Click esci",     "QueryUnload 1",  "Unload"};
    EXPECT_EQ(atteso.log, log);
    EXPECT_EQ(atteso.risposta, ui::mb::No);
    EXPECT_EQ(visto.log, atteso.log);
    EXPECT_EQ(visto, atteso);
}

// Boxes loaded with a field as stored, padded with blanks to its maximum length: the click that
// enters a box selects its value, so that a value typed then replaces it whole; a further click
// anywhere past the end of the real text puts the caret at that end, and what is typed follows
// it, on both desktops alike.
TEST(SameScript, AClickEntersABoxSelectingItsValueAndAFurtherClickPastItsTextTypesAtItsEnd) {
    auto imbottiti = [](Scheda& f) {
        f.Tx(2).setText("          ");
        f.Tx(3).setText("12          ");
        f.comune->setText("ROMA                ");
    };
    auto script = [](ui::Driver& d) {
        d.clickIn(d.box("Tx", 2), 0.5);
        d.type("ABCDEFGHIJ");
        d.clickIn(d.box("Tx", 3), 0.8);
        d.type("3456789012");
        d.clickIn(d.box("Tx", 3), 1.0);
        d.type("34");
        d.clickIn(d.box("comune"), 0.2);
        d.clickIn(d.box("comune"), 1.0);
        d.type(" NORD");
        d.click("conferma");
        d.click("esci");
    };
    const auto [atteso, visto] = suEntrambi(script, ui::mb::No, imbottiti);
    EXPECT_EQ(atteso.testi,
              (std::vector<std::string>{"", "ABCDEFGHIJ", "345678901234", "ROMA NORD           "}));
    EXPECT_EQ(visto.testi, atteso.testi);
    EXPECT_EQ(visto.selezioni, atteso.selezioni);
    EXPECT_EQ(visto.log, atteso.log);
}

// The clipboard's keys, on both desktops alike: a name typed, selected whole, cut and pasted into
// another box; a code pasted with Shift+Insert into the amount, whose filter keeps its letter out;
// a text from another program, with a letter Windows-1252 lacks, pasted with Ctrl+V.
TEST(SameScript, TheClipboardKeysActAlikeOnBothDesktops) {
    auto script = [](ui::Driver& d) {
        d.typeInto(d.box("Tx", 2), "Rossi\xE8");
        d.key('A', ui::shift::Ctrl);
        d.key('X', ui::shift::Ctrl);
        d.focus(d.box("comune"));
        d.key('V', ui::shift::Ctrl);
        d.key(ui::key::Home);
        d.key(ui::key::Right, ui::shift::None);
        d.paste("12a.5");
        d.focus(d.box("Tx", 3));
        d.key(ui::key::Insert, ui::shift::Shift);
        d.focus(d.box("Tx", 2));
        d.paste("\xC5\x81uk\xC3\xA0");
        d.click("conferma");
        d.click("esci");
    };
    const auto [atteso, visto] = suEntrambi(script, ui::mb::No, [](Scheda&) {});
    EXPECT_EQ(atteso.testi, (std::vector<std::string>{"", "?uk\xE0", "12.5", "R12a.5ossi\xE8"}));
    EXPECT_EQ(visto.testi, atteso.testi);
    EXPECT_EQ(visto.selezioni, atteso.selezioni);
    EXPECT_EQ(visto.log, atteso.log);
}

}  // namespace
