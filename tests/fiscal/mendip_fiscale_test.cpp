// The employee menu with the windows of the system: "Dati fiscali 1" opens the first fiscal page.

#include <gtest/gtest.h>

#include "../shell/cu_fixture.h"
#include "app/registro.h"
#include "shell/mendip.h"

namespace {

using testing_support::Ambiente;

TEST(MendipFiscale, DatiFiscali1IsEnabledAndOpensTheFirstPageOnTheChosenCU) {
    Ambiente a;
    cu_fixture::avvia(a);
    cu_fixture::cu(a, 7, "ROSSI", "SPA",
                   "$3"
                   "2   ");
    a.scrivi(cu_fixture::file("DCU", 7), "$" + std::string(232, ' ') + "150.5");
    registraFinestre(a.m.finestre);
    mendip w(a.m);
    ui::Driver& d = a.desktop.open(w);
    EXPECT_TRUE(d.at("Command3").enabled());
    // Page 2 is registered like every window, but only page 1 opens it: "Dati fiscali 2" starts
    // the sibling program and opens no window (one shown without a script fails the test).
    EXPECT_TRUE(a.m.finestre.esiste("datifiscali2"));

    a.desktop.onModal("scrol", cu_fixture::scegli(0));
    d.click("Command10");
    bool aperta = false;
    a.desktop.onModal("datifiscali1", [&](ui::Driver& p) {
        aperta = true;
        EXPECT_EQ(p.form().caption(), "Dati fiscali Anno 2020 - pagina 1/2 Ditta ROSSI SPA");
        EXPECT_EQ(p.box("Text2").text(), " 2");
        EXPECT_EQ(p.box("Tx", 1).text(), "150.5");
        p.click("esci");
    });
    d.click("Command3");
    EXPECT_TRUE(aperta);
    d.click("Command19");
    ASSERT_EQ(a.programs.started.size(), 1u);
    EXPECT_EQ(a.programs.started[0].path, "D:\\vrel\\vr770\\2020\\cufiscali2");
    EXPECT_TRUE(w.loaded()) << "the menu stays open";
}

}  // namespace
