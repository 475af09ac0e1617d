// The pick list: what a caller gets back in esito, scelta and nscelta.

#include "shell/scrol.h"

#include <gtest/gtest.h>

#include "ambiente.h"
#include "payees/tabStatiEsteri.h"
#include "ui/keys.h"

namespace {

using testing_support::Ambiente;

struct ScrolTest : ::testing::Test {
    Ambiente a;
    void lista(std::vector<std::string> righe) {
        a.m.nelenco = 0;
        for (auto& r : righe) a.m.elenco[++a.m.nelenco] = r;
    }
    // Shows the pick list modally with the script, as every caller does.
    void scegli(ui::Script script) {
        a.desktop.onModal("scrol", std::move(script));
        scrol w(a.m);
        a.desktop.showModal(w);
    }
};

TEST_F(ScrolTest, ConfirmingTheSecondOfThreeLines) {
    lista({"  1 ROSSI SPA              ", "  2 BIANCHI SRL   ", "  3 VERDI"});
    scegli([](ui::Driver& d) {
        auto& l = d.as<ui::ListBox>("List1");
        EXPECT_EQ(l.items(), (std::vector<std::string>{"  1 ROSSI SPA              ", "  2 BIANCHI SRL   ",
                                                       "  3 VERDI"}));
        d.choose(l, 1);
        EXPECT_EQ(d.box("Text1").text(), "  2 BIANCHI SRL   ");
        d.click("Command3");
    });
    EXPECT_EQ(a.m.esito, 0);
    EXPECT_EQ(a.m.scelta, "  2 BIANCHI SRL   ");
    EXPECT_EQ(a.m.nscelta, 2);
}

TEST_F(ScrolTest, CancelTurnsTheClickedLineIntoBlanks) {
    lista({"AAA", "BBBBB"});
    scegli([](ui::Driver& d) {
        d.choose(d.as<ui::ListBox>("List1"), 1);
        d.click("Command1");
    });
    EXPECT_EQ(a.m.esito, 1);
    EXPECT_EQ(a.m.scelta, "     ");

    // The next use starts with no choice: confirming at once asks for one.
    a.desktop.expect("Scegli un elemento oppure clicca Annulla", "Selezione");
    scegli([](ui::Driver& d) {
        d.click("Command3");
        EXPECT_TRUE(d.form().loaded());
        d.click("Command1");
    });
    EXPECT_EQ(a.m.esito, 1);
    EXPECT_EQ(a.m.scelta, "");
}

// Esc cancels as the cancel button does, from the list with a line chosen: blanks in `scelta`, no
// pick. Before, it did nothing and the clerk had to reach the button.
TEST_F(ScrolTest, EscCancelsFromTheList) {
    lista({"AAA", "BBBBB"});
    scegli([](ui::Driver& d) {
        d.choose(d.as<ui::ListBox>("List1"), 1);
        d.key(ui::key::Escape);
        EXPECT_FALSE(d.form().loaded());
    });
    EXPECT_EQ(a.m.esito, 1);
    EXPECT_EQ(a.m.scelta, "     ");
    EXPECT_EQ(a.m.nscelta, 0);
}

TEST_F(ScrolTest, ConfirmWithoutAChoiceAsksForOne) {
    lista({});
    a.desktop.expect("Scegli un elemento oppure clicca Annulla", "Selezione");
    scegli([](ui::Driver& d) {
        d.click("Command3");
        EXPECT_TRUE(d.form().loaded());
        d.click("Command1");
    });
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].buttons, ui::mb::OKOnly);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::Critical);
    EXPECT_EQ(a.m.esito, 1);
}

TEST_F(ScrolTest, AnEarlierPickIsNeverAChoiceOfTheNextUse) {
    lista({"uno", "due"});
    scegli([](ui::Driver& d) {
        d.choose(d.as<ui::ListBox>("List1"), 1);
        d.click("Command3");
    });
    ASSERT_EQ(a.m.nscelta, 2);
    lista({"tre"});
    a.desktop.expect("Scegli un elemento oppure clicca Annulla", "Selezione");
    scegli([](ui::Driver& d) {
        EXPECT_EQ(d.box("Text1").text(), "");
        d.click("Command3");
        EXPECT_TRUE(d.form().loaded()) << "the earlier pick does not close the list";
        d.choose(d.as<ui::ListBox>("List1"), 0);
        d.click("Command3");
    });
    EXPECT_EQ(a.m.esito, 0);
    EXPECT_EQ(a.m.scelta, "tre");
    EXPECT_EQ(a.m.nscelta, 1);
}

TEST_F(ScrolTest, TheCloseBoxIsACancelNeverAnEarlierPick) {
    lista({"uno", "due"});
    scegli([](ui::Driver& d) {
        d.choose(d.as<ui::ListBox>("List1"), 1);
        d.click("Command3");
    });
    ASSERT_EQ(a.m.esito, 0);
    scegli([](ui::Driver& d) { d.closeBox(); });
    EXPECT_EQ(a.m.esito, 1);
    EXPECT_EQ(a.m.scelta, "") << "nothing was clicked in this showing";

    // Even after a confirm refused for want of a choice.
    a.m.scelta.clear();
    a.desktop.answer(ui::mb::OK);
    scegli([](ui::Driver& d) {
        d.click("Command3");
        d.closeBox();
    });
    EXPECT_EQ(a.m.esito, 1);
}

TEST_F(ScrolTest, ACountBeyondTheListIsCutToIt) {
    for (int i = 1; i <= Modulo::maxElenco; ++i) a.m.elenco[i] = std::to_string(i);
    a.m.nelenco = 20000;
    scegli([](ui::Driver& d) {
        auto& l = d.as<ui::ListBox>("List1");
        EXPECT_EQ(l.ListCount(), 9000);
        d.choose(l, 8999);
        d.click("Command3");
    });
    EXPECT_EQ(a.m.scelta, "9000");
    EXPECT_EQ(a.m.nscelta, 9000);
}

// A clerk picks a foreign country from the whole table with the keyboard alone: a letter goes to
// the next country whose name starts with it, wrapping round, whatever code stands before the
// name; Home, End and the page keys move as in any list (a page of the ten lines the list shows
// here, less one); Enter confirms the line highlighted.
TEST_F(ScrolTest, TheKeyboardPicksACountryFromTheWholeTable) {
    lista(std::vector<std::string>(tabStatiEsteri.begin(), tabStatiEsteri.end()));
    struct Passo {
        const char* tasti;  // typed, unless key is set
        int key;
        const char* riga;
    };
    const Passo passi[] = {
        {"i", 0, "114 INDIA"},
        {"I", 0, "129 INDONESIA"},
        {"III", 0, "040 IRLANDA"},
        {"iii", 0, "182 ISRAELE"},
        {"I", 0, "114 INDIA"},  // past the last, round to the first
        {"J", 0, "202 JERSEY (CHANNEL ISLANDS)"},
        {"", ui::key::End, "073 ZIMBABWE"},
        {"z", 0, "058 ZAMBIA"},
        {"", ui::key::Home, "238 ABU DHABI"},
        {"", ui::key::Up, "238 ABU DHABI"},
        {"", ui::key::PageDown, "133 ANGOLA"},
        {"", ui::key::PageDown, "227 ASCENSION (ISOLA) (GB)"},
        {"", ui::key::PageUp, "133 ANGOLA"},
        {"", ui::key::PageUp, "238 ABU DHABI"},
        {"0", 0, "002 AFGHANISTAN"},  // a digit goes by the code
        {"", ui::key::End, "073 ZIMBABWE"},
        {"", ui::key::PageDown, "073 ZIMBABWE"},
        {"k", 0, "269 KAZAIGSTAN"},
    };
    scegli([&](ui::Driver& d) {
        auto& l = d.as<ui::ListBox>("List1");
        d.focus(l);
        for (const Passo& p : passi) {
            SCOPED_TRACE(std::string(p.tasti) + " " + std::to_string(p.key));
            if (p.key)
                d.key(p.key);
            else
                d.type(p.tasti);
            EXPECT_EQ(l.text(), p.riga);
            EXPECT_EQ(d.box("Text1").text(), p.riga);
        }
        d.key(ui::key::Return);
    });
    EXPECT_EQ(a.m.esito, 0);
    EXPECT_EQ(a.m.scelta, "269 KAZAIGSTAN");
    EXPECT_EQ(a.m.nscelta, 137);
}

// Enter with no line highlighted is a confirm without a choice: it asks for one.
TEST_F(ScrolTest, EnterWithNoLineHighlightedAsksForOne) {
    lista({"uno", "due"});
    a.desktop.expect("Scegli un elemento oppure clicca Annulla", "Selezione");
    scegli([](ui::Driver& d) {
        d.focus(d.at("List1"));
        d.key(ui::key::Return);
        EXPECT_TRUE(d.form().loaded());
        d.type("d");
        d.key(ui::key::Return);
    });
    EXPECT_EQ(a.m.esito, 0);
    EXPECT_EQ(a.m.scelta, "due");
    EXPECT_EQ(a.m.nscelta, 2);
}

}  // namespace
