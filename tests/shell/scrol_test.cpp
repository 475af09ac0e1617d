// The pick list: what a caller gets back in esito, scelta and nscelta.

#include "shell/scrol.h"

#include <gtest/gtest.h>

#include "ambiente.h"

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

}  // namespace
