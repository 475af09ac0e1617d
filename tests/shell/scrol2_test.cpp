// The pick list with a filter on the description.

#include "shell/scrol2.h"

#include <gtest/gtest.h>

#include "ambiente.h"

namespace {

using testing_support::Ambiente;

// Each test starts from the same six-line list in a.m, the state that the window reads its lines
// from and leaves its result in.
struct Scrol2Test : ::testing::Test {
    Ambiente a;
    void SetUp() override {
        // The lines differ in what the filter must tell apart: case (ROMA, romano, Rom), the word
        // not at the start (AROMA) and a code with no description (0005).
        const char* righe[] = {"0001 ROMA", "0002 romano canavese", "0003 MILANO", "0004 AROMA", "0005",
                               "0006 Rom"};
        a.m.nelenco = 0;
        // The increment comes before the store, so the lines fill elenco[1] to elenco[6] and
        // nelenco ends at 6.
        for (const char* r : righe) a.m.elenco[++a.m.nelenco] = r;
    }
};

TEST_F(Scrol2Test, TheWindowIsThePickListWithAFilterRow) {
    scrol2 w(a.m);
    EXPECT_EQ(w.name(), "scrol2");
    EXPECT_EQ(w.caption(), "Selezione ");
    EXPECT_EQ(w.width(), 12825);
    EXPECT_EQ(w.height(), 12060);
    EXPECT_EQ(dynamic_cast<ui::Label&>(*w.find("Label3")).caption(), "Filtra per descrizione");
    ASSERT_NE(w.find("Text2"), nullptr);
    ASSERT_NE(w.find("Command2"), nullptr);
    EXPECT_EQ(w.find("Command3")->toolTip(), "Conferma e torna al men\xF9");
    EXPECT_EQ(w.find("Command1")->toolTip(), "Annulla");
}

TEST_F(Scrol2Test, TheFilterKeepsDescriptionsBeginningWithItWhateverTheCase) {
    a.desktop.onModal("scrol2", [](ui::Driver& d) {
        auto& lista = d.as<ui::ListBox>("List1");
        EXPECT_EQ(lista.ListCount(), 6);
        // The blanks around "rom" do not count. AROMA contains it but does not begin with it, so
        // it drops out with MILANO and 0005.
        d.typeInto("Text2", -1, "  rom ");
        d.click("Command2");
        EXPECT_EQ(lista.items(), (std::vector<std::string>{"0001 ROMA", "0002 romano canavese", "0006 Rom"}));
        // The list box counts from 0 and nscelta from 1, so index 1 comes back as 2.
        d.choose(lista, 1);
        d.click("Command3");
    });
    scrol2 w(a.m);
    a.desktop.showModal(w);
    EXPECT_EQ(a.m.esito, 0);
    EXPECT_EQ(a.m.scelta, "0002 romano canavese");
    EXPECT_EQ(a.m.nscelta, 2) << "the position among the lines shown";
    EXPECT_EQ(w.statoFiltro(), 5);
}

TEST_F(Scrol2Test, AFilterOfBlanksAsksForADescriptionAndLeavesTheListEmpty) {
    a.desktop.expect("Devi inserire la descrizione, o parte di essa, per poter effettuare la ricerca",
                     "rp2020");
    a.desktop.onModal("scrol2", [](ui::Driver& d) {
        d.typeInto("Text2", -1, "   ");
        d.click("Command2");
        // The list held all six lines at the opening, so a count of 0 shows that the refused
        // search cleared it.
        EXPECT_EQ(d.as<ui::ListBox>("List1").ListCount(), 0);
        d.click("Command1");
    });
    scrol2 w(a.m);
    a.desktop.showModal(w);
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].buttons, ui::mb::OKOnly);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::NoIcon);
    EXPECT_EQ(a.m.esito, 1);
    EXPECT_EQ(w.statoFiltro(), 5);
}

TEST_F(Scrol2Test, AFilterThatMatchesNothingEmptiesTheList) {
    a.desktop.onModal("scrol2", [](ui::Driver& d) {
        d.typeInto("Text2", -1, "TORINO");
        d.click("Command2");
        EXPECT_EQ(d.as<ui::ListBox>("List1").ListCount(), 0);
        // Emptying the box without pressing Command2 must raise no message: the request for a
        // description belongs to the search, not to the typing or to the cancel.
        d.typeInto("Text2", -1, "");
        d.click("Command1");
    });
    scrol2 w(a.m);
    a.desktop.showModal(w);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

}  // namespace
