// The two self-employed pages lead to each other through one loop: opened from the self-employed
// menu and walked back and forth hundreds of times, every page is shown at the same depth of the
// call stack, no page stays open behind the other, and the record holds what the pages saved. The
// employee pages go the same way: page 1's "avanti" shows page 2 from the loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "autonomi.h"
#include "payees/anagrafica1.h"
#include "payees/anagrafica2.h"
#include "shell/mendip.h"
#include "shell/menlap.h"

namespace {

using namespace payees_test;
using testing_support::Ambiente;

TEST(CatenaAutonomi, FiveHundredMovesFromTheMenuKeepTheDepthAndTheRecord) {
    Ambiente a;
    preparaCU(a);
    registraPagineAutonomi(a.m);
    // Record 1 in use with the agent's name in field 5, record 2 the archive table.
    a.scrivi(fileFCU, record({{1, "$"}, {21, "ROSSI SPA"}, {1201, "$350  3   100 "}}, 1214));
    const std::string altro = autonomo({{1, "$"}, {18, "BIANCHI"}});
    a.scrivi(fileACU, autonomo({{1, "$"},
                                {2, "RSSMRA80A01H501U"},
                                {18, "ROSSI"},
                                {42, "MARIO"},
                                {230, "0"},
                                {234, "1000.00"},
                                {585, std::string(216, 'Z')}}) +
                          altro);
    menlap menu(a.m);
    auto& d = a.desktop.open(menu);
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 0);
        s.click("Command3");
    });
    d.click("Command10");

    // Every script is this one lambda, so that the address of its local is the same for every
    // page shown at the same depth; it checks that the other page is not loaded, then acts.
    std::vector<const void*> profondita;
    const auto passo = [&](std::function<void(ui::Driver&)> azione) -> ui::Script {
        return [&, azione](ui::Driver& p) {
            char qui = 0;
            profondita.push_back(&qui);
            const char* altra = p.form().name() == "anagrafica3" ? "anagrafica4" : "anagrafica3";
            EXPECT_EQ(a.desktop.loadedForm(altra), nullptr);
            EXPECT_EQ(a.desktop.forms().size(), 2u) << "the menu and this page";
            azione(p);
        };
    };
    const int giri = 250;
    for (int i = 0; i < giri; ++i) {
        a.desktop.onModal("anagrafica3", passo([&, i](ui::Driver& p) {
                              EXPECT_EQ(p.box("record").text(), " 1");
                              p.typeInto("Tx", 2, "COGNOME" + std::to_string(i));
                              a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
                              p.click("conferma");
                              p.click("avanti");
                          }));
        a.desktop.onModal("anagrafica4", passo([&, i](ui::Driver& p) {
                              EXPECT_EQ(p.box("Tx", 19).text(), i == 0 ? "" : "VIA " + std::to_string(i - 1));
                              p.typeInto("Tx", 19, "via " + std::to_string(i));
                              a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
                              p.click("conferma");
                              p.click(i + 1 < giri ? "indietro" : "esci");
                          }));
    }
    d.click("Command1");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    ASSERT_EQ(profondita.size(), 2u * giri);
    EXPECT_EQ(std::count(profondita.begin(), profondita.end(), profondita.front()),
              static_cast<long>(profondita.size()))
        << "a page was shown inside another";
    EXPECT_EQ(a.desktop.loadedForm("anagrafica3"), nullptr);
    EXPECT_EQ(a.desktop.loadedForm("anagrafica4"), nullptr);
    EXPECT_TRUE(menu.loaded());
    const std::string atteso = autonomo({{1, "$"},
                                         {2, "RSSMRA80A01H501U"},
                                         {18, "COGNOME249"},
                                         {42, "MARIO"},
                                         {206, "VIA 249"},
                                         {230, "0"},
                                         {234, "1000.00"},
                                         {585, std::string(216, 'Z')}});
    EXPECT_EQ(a.leggi(fileACU), atteso + altro);
}

// From the employee menu: page 1, moved to record 2, "avanti"; page 2 is shown by the loop (at the
// depth page 1 was shown at, with page 1 closed) on record 2, and its "indietro" ends the chain:
// back at the menu, with no page open.
// A window that cannot be made for want of memory (its construction throws std::bad_alloc) is
// refused with a box, whether the menu opens it or a page of the chain leads to it, and the run
// goes on: the menu stays, and opens the employee pages again.
TEST(CatenaDipendenti, AWindowThatCannotBeMadeForWantOfMemoryIsRefusedAndTheRunGoesOn) {
    Ambiente a;
    preparaCU(a);
    bool senzaMemoria = true;
    a.m.finestre.registra("anagrafica1", [&senzaMemoria](Modulo& m) -> std::unique_ptr<ui::Form> {
        if (senzaMemoria) throw std::bad_alloc();
        return std::make_unique<anagrafica1>(m);
    });
    a.m.finestre.registra("anagrafica2",
                          [](Modulo&) -> std::unique_ptr<ui::Form> { throw std::bad_alloc(); });
    a.scrivi(fileFCU, record({{1, "$"}, {21, "ROSSI SPA"}, {1201, "$33   50  100 "}}, 1214));
    a.scrivi(fileDCU, record({{1, "$"}, {18, "ROSSI"}}));
    mendip menu(a.m);
    auto& d = a.desktop.open(menu);
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 0);
        s.click("Command3");
    });
    d.click("Command10");
    const std::string box = "Impossibile aprire la finestra: memoria insufficiente";
    a.desktop.expect(box, "rp2020");
    d.click("Command1");  // the menu opens page 1
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_TRUE(menu.loaded());
    // Page 1 made, page 2 not: its "avanti" is refused, the chain ends, the menu stays.
    senzaMemoria = false;
    a.desktop.onModal("anagrafica1", [](ui::Driver& p) { p.click("avanti"); });
    a.desktop.expect(box, "rp2020");
    d.click("Command1");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(a.desktop.boxes().size(), 2u);
    EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Critical);
    EXPECT_TRUE(menu.loaded());
    EXPECT_EQ(a.leggi(fileDCU), record({{1, "$"}, {18, "ROSSI"}})) << "nothing saved on the way";
}

TEST(CatenaDipendenti, AvantiShowsPageTwoFromTheLoopAndIndietroEndsTheChain) {
    Ambiente a;
    preparaCU(a);
    a.m.finestre.registra("anagrafica1", [](Modulo& m) { return std::make_unique<anagrafica1>(m); });
    a.m.finestre.registra("anagrafica2", [](Modulo& m) { return std::make_unique<anagrafica2>(m); });
    a.scrivi(fileFCU, record({{1, "$"}, {21, "ROSSI SPA"}, {1201, "$33   50  100 "}}, 1214));
    a.scrivi(fileDCU,
             record({{1, "$"}, {18, "ROSSI"}}) + record({{1, "$"}, {18, "BIANCHI"}, {182, "PARIGI"}}));
    mendip menu(a.m);
    auto& d = a.desktop.open(menu);
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 0);
        s.click("Command3");
    });
    d.click("Command10");
    // Both scripts are this one lambda, so that the address of its local is the same for two pages
    // shown at the same depth.
    std::vector<const void*> profondita;
    const auto passo = [&](std::function<void(ui::Driver&)> azione) -> ui::Script {
        return [&, azione](ui::Driver& p) {
            char qui = 0;
            profondita.push_back(&qui);
            azione(p);
        };
    };
    a.desktop.onModal("anagrafica1", passo([](ui::Driver& p) {
                          p.click("recos");
                          p.click("avanti");
                      }));
    a.desktop.onModal("anagrafica2", passo([&](ui::Driver& p) {
                          EXPECT_EQ(a.desktop.loadedForm("anagrafica1"), nullptr);
                          EXPECT_EQ(p.box("record").text(), "2");
                          EXPECT_EQ(p.box("Tx", 18).text(), blanks("PARIGI", 24));
                          p.click("indietro");
                      }));
    d.click("Command1");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    ASSERT_EQ(profondita.size(), 2u);
    EXPECT_EQ(profondita[0], profondita[1]) << "page 2 was shown inside page 1's handler";
    EXPECT_EQ(a.desktop.loadedForm("anagrafica1"), nullptr);
    EXPECT_EQ(a.desktop.loadedForm("anagrafica2"), nullptr);
    EXPECT_TRUE(menu.loaded());
    menu.Unload();
}

}  // namespace
