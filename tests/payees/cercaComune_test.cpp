// The municipality search as a routine other windows call.

#include "payees/cercaComune.h"

#include <gtest/gtest.h>

#include "archivio.h"

namespace {

using namespace payees_test;
using testing_support::Ambiente;

// Runs the municipality search against a three-record table and checks what it leaves in the
// shared state. SetUp writes the table and fills the result fields with marker values, so that a
// pick shows as a change and a refusal as none. The search opens its pick list within the call, so
// each test queues the list's script or the expected box first, then calls and compares.
struct CercaComuneTest : ::testing::Test {
    Ambiente a;
    void SetUp() override {
        preparaCU(a);
        // MILANINO begins with "Mil" too, but its mark is "*" instead of "$", so a search that
        // ignored the mark would list it.
        a.scrivi(fileComuni, comune("$", "H501", "ROMA", "RM", "00100") +
                                 comune("$", "F205", "MILANO", "MI", "20100") +
                                 comune("*", "F206", "MILANINO", "MI", "20100"));
        a.m.canale = 1;
        a.m.numrec = 4;
        a.m.codiceComune = "OLD1";
        a.m.nomeComune = "PRIMA";
        a.m.provinciaComune = "PP";
        a.m.capComune = "11111";
    }
};

// The text is matched without its outer blanks and without regard to case: "  Mil " finds MILANO.
TEST_F(CercaComuneTest, APickSetsTheMunicipalityAndKeepsChannelAndRecord) {
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        auto& lista = s.as<ui::ListBox>("List1");
        EXPECT_EQ(lista.items(), std::vector<std::string>{"MILANO                   MI 20100 F205"});
        s.choose(lista, 0);
        s.click("Command3");
    });
    EXPECT_TRUE(cercaComune(a.m, "  Mil "));
    EXPECT_EQ(a.m.codiceComune, "F205");
    // The name comes back at its full field width, 24 characters, blanks included.
    EXPECT_EQ(a.m.nomeComune, "MILANO                  ");
    EXPECT_EQ(a.m.provinciaComune, "MI");
    EXPECT_EQ(a.m.capComune, "20100");
    EXPECT_EQ(a.m.canale, 1);
    EXPECT_EQ(a.m.numrec, 4);
    EXPECT_FALSE(a.m.file[10]);  // the table is closed again
}

// A row is selected before the box is closed, so a selection alone must not count as a pick.
TEST_F(CercaComuneTest, ACancelLeavesTheMunicipalityAsItWas) {
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 1);
        s.closeBox();
    });
    EXPECT_FALSE(cercaComune(a.m, ""));
    EXPECT_EQ(a.m.codiceComune, "OLD1");
    EXPECT_EQ(a.m.nomeComune, "PRIMA");
    EXPECT_EQ(a.m.provinciaComune, "PP");
    EXPECT_EQ(a.m.capComune, "11111");
    EXPECT_EQ(a.m.nelenco, 2);
}

// A table that is missing is named by its path, no list is shown, and no empty table is made.
TEST_F(CercaComuneTest, AMissingTableIsNamedAndNotCreated) {
    static_cast<void>(a.files.remove(fileComuni));  // a failure shows in the checks that follow
    a.desktop.expect("Tabella mancante: il file D:\\vrel\\tabcom\\comici.dat non esiste", "rp2020");
    EXPECT_FALSE(cercaComune(a.m, "ROMA"));
    EXPECT_FALSE(a.esiste(fileComuni));
    EXPECT_EQ(a.desktop.shown(), std::vector<std::string>{}) << "no pick list";
    EXPECT_EQ(a.m.nomeComune, "PRIMA");
    EXPECT_EQ(a.m.canale, 1);
    EXPECT_EQ(a.m.numrec, 4);
    EXPECT_FALSE(a.m.file[10]);
}

// A table that exists but is empty still shows the list, with no rows, unlike a missing one.
TEST_F(CercaComuneTest, AnEmptyTableListsNothing) {
    a.scrivi(fileComuni, "");
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        EXPECT_EQ(s.as<ui::ListBox>("List1").ListCount(), 0);
        s.click("Command1");
    });
    EXPECT_FALSE(cercaComune(a.m, "ROMA"));
    EXPECT_EQ(a.m.nomeComune, "PRIMA");
}

}  // namespace
