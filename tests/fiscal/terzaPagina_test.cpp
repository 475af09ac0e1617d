// The two third fiscal pages: window definitions whose only actions are their page buttons.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "ambiente.h"
#include "fiscal/datifiscali1.h"
#include "fiscal/datifiscali2.h"
#include "fiscal/datifiscali3.h"
#include "fiscal/fiscarr.h"
#include "ui/driver.h"

namespace {

using testing_support::Ambiente;

// Opens fiscarr and datifiscali3 on a scripted desktop, checks the boxes each holds, then follows
// their buttons to where they lead. The registry builds a page that a button asks for by name,
// while apri builds the starting page directly. A test that expects another page queues its script
// with onModal before the click, and a flag set in the script proves that the page opened. Tests
// that reach page one or two first write the disk file and set the year, extension and CU code in
// the shared module.
struct TerzaPaginaTest : ::testing::Test {
    // Members are destroyed in reverse order, so this must stay declared before a: the desktop
    // inside a goes first, the windows after it.
    std::vector<std::unique_ptr<ui::Form>> finestre;  // outlive the desktop
    Ambiente a;
    // The pages reach one another by name, through the registry, as in the system.
    void SetUp() override {
        a.m.finestre.registra("datifiscali1", [](Modulo& m) { return std::make_unique<datifiscali1>(m); });
        a.m.finestre.registra("datifiscali2", [](Modulo& m) { return std::make_unique<datifiscali2>(m); });
        a.m.finestre.registra("datifiscali3", [](Modulo& m) { return std::make_unique<datifiscali3>(m); });
    }
    template <class Finestra>
    ui::Driver& apri() {
        // A growing vector moves the pointers, not the windows, so drivers and forms from earlier
        // calls stay valid.
        return a.desktop.open(*finestre.emplace_back(std::make_unique<Finestra>(a.m)));
    }
    // The box indices of a page, and whether they all start empty and unlimited.
    static std::set<int> boxes(const ui::Form& f) {
        std::set<int> indici;
        for (const auto& c : f.controls()) {
            if (c->name() != "Tx") continue;
            indici.insert(c->index());
            // The cast to a reference throws if a control named Tx is not a text box, which fails
            // the test.
            const auto& b = dynamic_cast<const ui::TextBox&>(*c);
            EXPECT_EQ(b.text(), "");
            EXPECT_EQ(b.maxLength(), 0);
        }
        return indici;
    }
};

// Both ends are included: da(49, 73) gives 25 indices. A primo above ultimo gives an empty set.
std::set<int> da(int primo, int ultimo) {
    std::set<int> s;
    for (int i = primo; i <= ultimo; ++i) s.insert(i);
    return s;
}

TEST_F(TerzaPaginaTest, FiscarrHasBoxes49To73AndItsButtons) {
    ui::Driver& d = apri<fiscarr>();
    EXPECT_EQ(d.form().name(), "fiscarr");
    EXPECT_EQ(d.form().caption(), "CU - Dati Fiscali - Pagina 3");
    EXPECT_EQ(boxes(d.form()), da(49, 73));
    EXPECT_EQ(d.box("Tx", 73).label()->caption(), "Codice fiscale sostituto");
    EXPECT_EQ(d.box("Tx", 70).label()->caption(), "Paretcipazioni Mesi");
    EXPECT_EQ(d.at("indietro").toolTip(), "Pagina 1");
    EXPECT_EQ(d.at("avanti").toolTip(), "Pagina 3");
    EXPECT_EQ(d.as<ui::ComboBox>("lista").ListCount(), 0);
}

TEST_F(TerzaPaginaTest, Datifiscali3HasBoxes0To25And49) {
    ui::Driver& d = apri<datifiscali3>();
    EXPECT_EQ(d.form().name(), "datifiscali3");
    EXPECT_EQ(d.form().caption(), "CU - Dati Fiscali - Pagina 3");
    std::set<int> attesi = da(0, 25);
    attesi.insert(49);
    EXPECT_EQ(boxes(d.form()), attesi);
    EXPECT_EQ(d.box("Tx", 49).label()->caption(), "Redditi erog. altri sogg. 1");
    EXPECT_EQ(d.box("Tx", 25).label()->caption(), "Ritenute IRPEF");
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 49)) << "the first box in reading order";
}

// conferma, the navigation buttons and the list do nothing; no button touches a file.
TEST_F(TerzaPaginaTest, OnlyThePageButtonsAct) {
    // Both pages have a box 49, so the same steps serve for each.
    for (int pagina = 0; pagina < 2; ++pagina) {
        SCOPED_TRACE(pagina == 0 ? "fiscarr" : "datifiscali3");
        ui::Driver& d = pagina == 0 ? apri<fiscarr>() : apri<datifiscali3>();
        d.typeInto("Tx", 49, "1234.5 testo");
        for (const char* bottone : {"conferma", "recp", "recs"}) d.click(bottone);
        d.focus(d.at("lista"));
        d.type("x");
        EXPECT_TRUE(d.form().loaded());
        EXPECT_EQ(d.box("Tx", 49).text(), "1234.5 testo");
        d.click("esci");
        EXPECT_FALSE(d.form().loaded());
    }
    EXPECT_TRUE(a.desktop.boxes().empty());
    // The two windows are the ones opened by the loop, one per pass; no button added a third.
    EXPECT_EQ(a.desktop.shown().size(), 2u);
    for (const auto& f : a.m.file) EXPECT_FALSE(f);
    // This test never writes the disk file, so finding it would mean a page had created it.
    EXPECT_FALSE(a.esiste("c:\\disco.ute"));
}

TEST_F(TerzaPaginaTest, FiscarrAvantiOnlyCloses) {
    ui::Driver& d = apri<fiscarr>();
    d.click("avanti");
    EXPECT_FALSE(d.form().loaded());
    EXPECT_EQ(a.desktop.shown(), std::vector<std::string>{"fiscarr"});
}

// indietro opens the second page as the first page does, on recFiscale.
TEST_F(TerzaPaginaTest, FiscarrIndietroOpensPageTwo) {
    a.scrivi("c:\\disco.ute", "D:");
    // The "$" and 1199 blanks fill the first 1200 characters, so "$39   " starts the second
    // record.
    a.scrivi("D:\\vrel\\vr770\\2020\\DATI\\FCU7.020", "$" + std::string(1199, ' ') + "$3" + "9   ");
    a.m.anno = "2020";
    a.m.estensione = ".020";
    a.m.codcu = "7";
    a.m.recFiscale = 4;
    ui::Driver& d = apri<fiscarr>();
    // Taken before the click because the script checks it after fiscarr has closed; finestre keeps
    // the window alive.
    ui::Form& terza = d.form();
    bool aperta = false;
    a.desktop.onModal("datifiscali2", [&](ui::Driver& p) {
        aperta = true;
        EXPECT_FALSE(terza.loaded());
        EXPECT_EQ(p.box("reco").text(), " 4");
        p.click("esci");
    });
    d.click("indietro");
    EXPECT_TRUE(aperta);
}

TEST_F(TerzaPaginaTest, Datifiscali3IndietroShowsThePageAgainWithEmptyBoxes) {
    ui::Driver& d = apri<datifiscali3>();
    d.typeInto("Tx", 0, "100");
    bool aperta = false;
    a.desktop.onModal("datifiscali3", [&](ui::Driver& p) {
        aperta = true;
        // A different address shows that the registry built a new window, not that the old one was
        // emptied.
        EXPECT_NE(&p.form(), &d.form());
        EXPECT_EQ(p.box("Tx", 0).text(), "");
        p.click("esci");
    });
    d.click("indietro");
    EXPECT_TRUE(aperta);
    EXPECT_FALSE(d.form().loaded());
}

TEST_F(TerzaPaginaTest, Datifiscali3AvantiOpensPageOne) {
    a.scrivi("c:\\disco.ute", "D:");
    a.m.anno = "2020";
    a.m.estensione = ".020";
    a.m.codcu = "7";
    // Only the folder is made, with no CU file in it; page one must still open, on record 1.
    a.cartella("D:\\vrel\\vr770\\2020\\DATI");
    ui::Driver& d = apri<datifiscali3>();
    bool aperta = false;
    a.desktop.onModal("datifiscali1", [&](ui::Driver& p) {
        aperta = true;
        EXPECT_EQ(p.box("reco").text(), " 1");
        p.click("esci");
    });
    d.click("avanti");
    EXPECT_TRUE(aperta);
}

}  // namespace
