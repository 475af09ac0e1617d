// The page chains of tax assistance and severance pay: each page's buttons and where they lead,
// pages that keep nothing, and a chain walked back and forth hundreds of times without a page
// being shown inside another, ended by one esci.

#include "shell/catena.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "sezioni.h"

namespace {

using namespace sezioni_test;

const char* const pagine[] = {"asfiscale1", "asfiscale2", "asfiscale3", "asfiscale4",
                              "tfr1",       "tfr2",       "tfr3",       "tfr4"};

struct CatenaTest : SezioneTest {
    void SetUp() override {
        SezioneTest::SetUp();
        tabellaArchivi(a, "2   ");
        a.scrivi(fileDCU, record({{1, "$"}, {18, "ROSSI"}}));
    }
    void nessunaPaginaAperta() {
        for (const char* p : pagine) EXPECT_EQ(a.desktop.loadedForm(p), nullptr) << p;
    }
};

// The page buttons of each shell: present or not, tooltip, the page shown; the caption; the
// buttons without action.
TEST_F(CatenaTest, EachPageLeadsToItsNeighbours) {
    struct Pagina {
        const char* nome;
        const char* caption;
        const char* indietro;  // the page shown, nullptr: no button
        const char* avanti;
        int primo, ultimo;  // the boxes
    };
    const Pagina casi[] = {
        {"asfiscale3", "CU - Assistenza Fiscale - Pagina 3", "asfiscale2", "asfiscale4", 1, 26},
        {"asfiscale4", "CU - Assistenza Fiscale - Pagina 4", "asfiscale3", nullptr, 0, 8},
        {"tfr1", "Dati del TFR - Pagina 1: Trattamento di fine rapporto", nullptr, "tfr2", 1, 19},
        {"tfr2", "Dati del TFR - Pagina 2: TFR e Altre indennit\xE0 maturate al 31/12/2000", "tfr1", "tfr3",
         0, 20},
        {"tfr3", "Dati del TFR - Pagina 3: TFR e Altre indennit\xE0 maturate dal 01/01/2001", "tfr2", "tfr4",
         1, 19},
        {"tfr4", "Dati del TFR - Pagina 4: Riepilogo TFR erogato", "tfr3", nullptr, 0, 23},
    };
    for (const Pagina& p : casi) {
        for (const char* bottone : {"indietro", "avanti"}) {
            SCOPED_TRACE(std::string(p.nome) + " " + bottone);
            const char* meta = std::string(bottone) == "indietro" ? p.indietro : p.avanti;
            ui::Driver& d = apri(p.nome);
            EXPECT_EQ(d.form().caption(), p.caption);
            for (int i = p.primo; i <= p.ultimo; ++i) EXPECT_NE(d.form().find("Tx", i), nullptr) << i;
            EXPECT_EQ(d.form().find("Tx", p.ultimo + 1), nullptr);
            for (const char* muto : {"conferma", "recp", "recs"}) d.click(muto);
            EXPECT_TRUE(d.form().loaded());
            ui::Control* c = d.form().find(bottone);
            if (!meta) {
                EXPECT_EQ(c, nullptr);
                d.click("esci");
                continue;
            }
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->toolTip(), std::string("Pagina ") + std::string(meta).back());
            std::string mostrata;
            a.desktop.onModal(meta, [&](ui::Driver& n) {
                mostrata = n.form().name();
                n.click("esci");
            });
            d.click(*c);
            EXPECT_FALSE(d.form().loaded());
            EXPECT_EQ(mostrata, meta);
            nessunaPaginaAperta();
            EXPECT_TRUE(a.desktop.boxes().empty());
        }
    }
}

// A value typed on a page is gone after a round trip; the shells touch no file.
TEST_F(CatenaTest, APageComesBackEmpty) {
    const std::string dcu = a.leggi(fileDCU);
    a.desktop.onModal("tfr2", [](ui::Driver& d) {
        d.typeInto("Tx", 1, "123");
        d.typeInto("Tx", 0, "2020");
        d.click("avanti");
    });
    a.desktop.onModal("tfr3", [](ui::Driver& d) { d.click("indietro"); });
    a.desktop.onModal("tfr2", [](ui::Driver& d) {
        EXPECT_EQ(d.box("Tx", 1).text(), "");
        EXPECT_EQ(d.box("Tx", 0).text(), "");
        d.click("esci");
    });
    mostraCatena(a.m, "tfr2");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    EXPECT_EQ(a.leggi(fileDCU), dcu);
    nessunaPaginaAperta();
}

// Back and forth over the whole of both chains, hundreds of moves: every page is shown at the same
// depth of the call stack (none inside another), and one esci ends the chain.
TEST_F(CatenaTest, HundredsOfMovesThenOneEsciLeaveNoPageOpen) {
    const std::vector<std::string> tfr = {"tfr1", "tfr2", "tfr3", "tfr4"};
    const std::vector<std::string> assistenza = {"asfiscale1", "asfiscale2", "asfiscale3", "asfiscale4"};
    for (const auto* catena : {&tfr, &assistenza}) {
        SCOPED_TRACE((*catena)[0]);
        std::vector<const void*> profondita;
        int mosse = 0;
        // Forwards to the last page, back to the first, 40 times: 240 moves, then esci.
        std::size_t i = 0;
        int verso = +1;
        for (int giro = 0; giro < 240; ++giro) {
            const std::string bottone = verso > 0 ? "avanti" : "indietro";
            a.desktop.onModal((*catena)[i], [&, bottone](ui::Driver& d) {
                char qui = 0;
                profondita.push_back(&qui);
                ++mosse;
                d.click(bottone);
            });
            i += static_cast<std::size_t>(verso);
            if (i == catena->size() - 1 || i == 0) verso = -verso;
        }
        a.desktop.onModal((*catena)[i], [](ui::Driver& d) { d.click("esci"); });
        mostraCatena(a.m, (*catena)[0]);
        EXPECT_EQ(mosse, 240);
        EXPECT_EQ(a.desktop.pendingScripts(), 0u);
        ASSERT_FALSE(profondita.empty());
        EXPECT_EQ(std::count(profondita.begin(), profondita.end(), profondita.front()),
                  static_cast<long>(profondita.size()))
            << "a page was shown inside another";
        nessunaPaginaAperta();
    }
}

}  // namespace
