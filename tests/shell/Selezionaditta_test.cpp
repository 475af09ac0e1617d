// The chooser of the companies of the 2018 tax year.

#include "shell/Selezionaditta.h"

#include <gtest/gtest.h>

#include "ambiente.h"
#include "menu_supporto.h"

namespace {

using menu_supporto::frontespizio;
using testing_support::Ambiente;

// Drives the company chooser through a scripted desktop, over a small archive that the fixture
// writes afresh for each test. The 2018 folder mixes files that must be listed with ones that must
// not, so a single exact comparison of the list covers the filtering, the order and the trimming.
// The other tests open the same window and check what a choice, the confirm button and the exit
// button do.
struct SelezionadittaTest : ::testing::Test {
    Ambiente a;
    void SetUp() override {
        a.scrivi("c:\\disco.ute", "D:        ");
        // The current year differs from the folder's 2018 on purpose: code 3, stored under 2020,
        // would show up in the list if the window followed this value.
        a.m.anno = "2020";
        const std::string cartella = "D:\\vrel\\vr770\\2018\\dati\\";
        // Record 1 of code 7 is not in use: it is listed all the same.
        a.scrivi(cartella + "FCU7.020", frontespizio({{21, "  ROSSI"}, {45, "MARIO"}}, ' '));
        a.scrivi(cartella + "FCU12.020", frontespizio({{21, "ALFA SPA"}}));
        a.scrivi(cartella + "FCU123.020", frontespizio({{21, "BETA"}, {45, "GIUSEPPE"}}));
        a.scrivi(cartella + "FCU999.020", "");                 // an empty file: empty names
        a.scrivi(cartella + "FCU1000.020", frontespizio({}));  // past the codes
        a.scrivi(cartella + "FCU5.019", frontespizio({}));     // another extension
        a.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU3.020", frontespizio({{21, "ANNO CORRENTE"}}));
    }
};

TEST_F(SelezionadittaTest, ListsEveryFrontispieceOfThe2018Folder) {
    Selezionaditta w(a.m);
    EXPECT_EQ(w.caption(), "Selezione ditta");
    EXPECT_EQ(w.width(), 7170);
    EXPECT_EQ(w.height(), 2400);
    EXPECT_TRUE(w.fixedBorder());
    auto& d = a.desktop.open(w);
    EXPECT_EQ(a.m.disco, "D:");
    EXPECT_EQ(a.m.estensione, ".020");
    // Order is by number, as text order would put 12 before 7. The dash stays even when a name is
    // empty, so 999 gives "999 -".
    EXPECT_EQ(d.as<ui::ComboBox>("lista").items(),
              (std::vector<std::string>{"7 ROSSI-MARIO", "12 ALFA SPA-", "123 BETA-GIUSEPPE", "999 -"}));
    EXPECT_EQ(w.statusBar()->text(), " Selezionare la ditta dall'elenco. Premere CONFERMA per continuare.");
    EXPECT_EQ(d.box("Tx", 0).maxLength(), 60);
    EXPECT_EQ(w.find("conferma")->toolTip(), "Conferma selezione");
    EXPECT_EQ(w.find("esci")->toolTip(), "Esce e torna al menu");
    EXPECT_FALSE(a.m.file[1]);
    EXPECT_FALSE(a.m.file[10]);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(SelezionadittaTest, ChoosingALineShowsItsCodeAndItsName) {
    struct Caso {
        int riga;
        const char* codice;
        const char* testo;
    };
    // A choice splits the line at its first blank only: "12 ALFA SPA-" gives code "12" and leaves
    // "ALFA SPA-", inner blank included.
    const Caso casi[] = {{0, "7", "ROSSI-MARIO"}, {1, "12", "ALFA SPA-"}, {2, "123", "BETA-GIUSEPPE"}};
    Selezionaditta w(a.m);
    auto& d = a.desktop.open(w);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        auto& lista = d.as<ui::ComboBox>("lista");
        d.choose(lista, c.riga);
        EXPECT_EQ(d.box("Tx", 0).text(), c.codice);
        EXPECT_EQ(lista.text(), c.testo);
    }
}

TEST_F(SelezionadittaTest, ConfermaOpensTheWindowTheFunctionNamesThenCloses) {
    struct Caso {
        int funzione;
        const char* finestra;
    };
    // Both 5 and 12 lead to the same window, while 0 and 2 open none and still close the chooser.
    // No company is chosen in any case.
    const Caso casi[] = {{0, nullptr}, {1, "bascu"}, {5, "mendip"}, {12, "mendip"}, {2, nullptr}};
    int aperture = 0;
    for (const char* n : {"bascu", "mendip"})
        a.m.finestre.registra(
            n, [n, &aperture](Modulo&) { return std::make_unique<menu_supporto::Finta>(n, aperture); });
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.funzione);
        Selezionaditta w(a.m);
        w.funzioneDitta = c.funzione;
        auto& d = a.desktop.open(w);
        // Taken after the chooser is open, so that only a window opened by the confirm button adds
        // to the count.
        const std::size_t prima = a.desktop.shown().size();
        // Must be set before the click, which runs the modal window.
        if (c.finestra) a.desktop.onModal(c.finestra, [](ui::Driver& f) { f.closeBox(); });
        d.click("conferma");
        EXPECT_FALSE(w.loaded());
        ASSERT_EQ(a.desktop.shown().size(), prima + (c.finestra ? 1 : 0));
        if (c.finestra) {
            EXPECT_EQ(a.desktop.shown().back(), c.finestra);
        }
    }
    // One opening each for functions 1, 5 and 12.
    EXPECT_EQ(aperture, 3);
}

TEST_F(SelezionadittaTest, EsciCloses) {
    Selezionaditta w(a.m);
    auto& d = a.desktop.open(w);
    d.click("esci");
    EXPECT_FALSE(w.loaded());
}

}  // namespace
