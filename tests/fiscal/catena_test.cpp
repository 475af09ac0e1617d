// The fiscal pages lead to one another through one loop: walked back and forth hundreds of times,
// every page is shown at the same depth of the call stack, no page stays open behind another,
// and what the pages saved on the way is in the employee file at the end.

#include "shell/catena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "pagine.h"

namespace {

using namespace fiscale_test;

const char* const pagine[] = {"datifiscali1", "datifiscali2", "datifiscali3", "fiscarr"};

struct CatenaFiscaleTest : PaginaTest {
    const std::string rossi = record({{1, "$"}, {18, "ROSSI"}, {42, "MARIO"}, {1509, "5000"}, {5546, coda}});
    const std::string bianchi = record({{1, "$"}, {18, "BIANCHI"}, {234, "111"}, {5546, coda}});

    void SetUp() override {
        PaginaTest::SetUp();
        tabellaArchivi(a, "2   ");
        a.scrivi(fileDCU, rossi + bianchi);
    }
    // A script that notes where it runs, the address of one of its locals (the same for every page
    // shown at the same depth: every script is this one lambda), checks that the page shown is the
    // only one of the chain loaded, then acts.
    std::vector<const void*> profondita;
    ui::Script passo(std::function<void(ui::Driver&)> azione) {
        return [this, azione](ui::Driver& d) {
            char qui = 0;
            profondita.push_back(&qui);
            for (const char* p : pagine) {
                if (p == d.form().name()) continue;
                EXPECT_EQ(a.desktop.loadedForm(p), nullptr) << p;
            }
            EXPECT_EQ(a.desktop.forms().size(), 1u);
            azione(d);
        };
    }
};

// From fiscarr (indietro: page 2), then page 2 (indietro) and page 1 (avanti) in turn, 500 moves in
// all, ended by page 1's esci: page 1 saves an income on each visit (F9), page 2 drops what is typed
// into it. Then datifiscali3's two buttons: itself, then page 1.
TEST_F(CatenaFiscaleTest, FiveHundredMovesKeepTheDepthAndTheRecords) {
    int mosse = 0;
    a.desktop.onModal("fiscarr", passo([&](ui::Driver& d) {
                          ++mosse;
                          d.click("indietro");
                      }));
    std::string ultimo;
    for (int i = 0; i < 250; ++i) {
        a.desktop.onModal("datifiscali2", passo([&, i](ui::Driver& d) {
                              EXPECT_EQ(d.box("reco").text(), " 1");
                              d.typeInto("Tx", 2, std::to_string(i));  // never saved
                              ++mosse;
                              a.desktop.expect("Memorizzare le modifiche prima di cambiare pagina?", "rp2021",
                                               ui::mb::No);  // the edits dropped, as asked
                              d.click("indietro");
                          }));
        a.desktop.onModal("datifiscali1", passo([&, i](ui::Driver& d) {
                              ultimo = std::to_string(1000 + i) + ".5";
                              sostituisci(d, d.box("Tx", 1), std::to_string(1000 + i) + ",5");
                              d.key(ui::key::F9);
                              if (i + 1 == 250) {
                                  d.click("esci");
                                  return;
                              }
                              ++mosse;
                              d.click("avanti");
                          }));
    }
    mostraCatena(a.m, "fiscarr");
    EXPECT_EQ(mosse, 500);
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    ASSERT_EQ(profondita.size(), 501u);
    EXPECT_EQ(std::count(profondita.begin(), profondita.end(), profondita.front()),
              static_cast<long>(profondita.size()))
        << "a page was shown inside another";
    std::string atteso = rossi;
    atteso.replace(233, 12, blanks(ultimo, 12));
    EXPECT_EQ(a.leggi(fileDCU), atteso + bianchi);
    // No box but page 2's question on each of its visits, answered No.
    EXPECT_EQ(a.desktop.boxes().size(), 250u);
    for (const auto& box : a.desktop.boxes())
        EXPECT_EQ(box.text, "Memorizzare le modifiche prima di cambiare pagina?");
    for (const char* p : pagine) EXPECT_EQ(a.desktop.loadedForm(p), nullptr) << p;

    // datifiscali3: "indietro" shows itself again, "avanti" page 1, at the same depth.
    profondita.clear();
    for (int i = 0; i < 3; ++i)
        a.desktop.onModal("datifiscali3", passo([&](ui::Driver& d) { d.click("indietro"); }));
    a.desktop.onModal("datifiscali3", passo([&](ui::Driver& d) { d.click("avanti"); }));
    a.desktop.onModal("datifiscali1", passo([&](ui::Driver& d) {
                          EXPECT_EQ(d.box("Tx", 1).text(), ultimo);  // trimmed: the page opens in this box
                          d.click("esci");
                      }));
    mostraCatena(a.m, "datifiscali3");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    ASSERT_EQ(profondita.size(), 5u);
    EXPECT_EQ(std::count(profondita.begin(), profondita.end(), profondita.front()), 5);
}

}  // namespace
