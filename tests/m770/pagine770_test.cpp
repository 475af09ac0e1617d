// The representative page and the drafting, signature and commitment page of the Modello 770
// frontispiece through the scripted desktop: the three pages stacked and each saving its own
// fields, the save from the copies loaded, the choosers and combos, the date button, the focus
// rules, and the refusals.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/registro.h"
#include "frontespizio770.h"
#include "guasti.h"
#include "m770/REDAZ.h"
#include "m770/credbo.h"
#include "m770/rap770.h"
#include "m770/sosti770.h"
#include "recordfiles/archivi.h"
#include "shell/catena.h"
#include "ui/keys.h"

namespace {

using namespace m770_test;

// A box of a page and where its field stands: record (1 or 3), position, width, by the record
// descriptions.
struct Posto {
    int box, record, posizione, larghezza;
};

const Posto postiRedaz[] = {
    {1, 3, 169, 1},   {2, 3, 170, 1},   {3, 3, 171, 1},   {4, 3, 173, 1},   {5, 3, 174, 1},   {6, 3, 375, 1},
    {7, 3, 192, 1},   {8, 3, 378, 1},   {9, 3, 193, 2},   {10, 3, 175, 16}, {11, 3, 376, 1},  {12, 3, 377, 1},
    {13, 3, 408, 16}, {14, 3, 424, 1},  {15, 3, 425, 1},  {16, 3, 195, 1},  {17, 3, 196, 16}, {18, 3, 212, 1},
    {19, 3, 213, 16}, {20, 3, 229, 1},  {21, 3, 230, 16}, {22, 3, 426, 16}, {23, 3, 246, 1},  {24, 3, 247, 1},
    {25, 3, 248, 8},  {26, 3, 391, 16}, {27, 3, 407, 1},  {28, 3, 172, 1},
};
const Posto postiRap[] = {
    {1, 3, 296, 16}, {2, 3, 312, 24},  {3, 3, 336, 24},  {4, 3, 58, 1},    {5, 3, 59, 8},  {6, 3, 67, 24},
    {7, 3, 91, 2},   {8, 3, 258, 12},  {9, 3, 360, 2},   {10, 3, 50, 8},   {11, 3, 42, 8}, {12, 3, 93, 4},
    {13, 3, 97, 24}, {14, 3, 121, 24}, {15, 3, 145, 24}, {16, 1, 134, 11},
};
const Posto postiSosti[] = {
    {1, 3, 2, 1},    {2, 3, 256, 2}, {3, 3, 294, 2}, {4, 1, 21, 24},   {5, 1, 45, 24},  {6, 1, 4, 16},
    {7, 3, 3, 24},   {8, 3, 27, 2},  {9, 3, 29, 8},  {10, 3, 37, 1},   {11, 1, 69, 12}, {12, 1, 81, 35},
    {13, 1, 245, 6}, {14, 3, 38, 1}, {15, 3, 39, 2}, {16, 3, 278, 16}, {17, 3, 41, 1},
};

// The dates of record 3: birth of the agent and of the representative, the representative's
// appointment, the bankruptcy, the commitment.
bool data(const Posto& p) {
    return p.record == 3 && p.larghezza == 8 &&
           (p.posizione == 29 || p.posizione == 42 || p.posizione == 50 || p.posizione == 59 ||
            p.posizione == 248);
}

// A value that fills the whole field, different for every box of a page: the page's tag, the box
// number, repeated to the width; a one-character field takes a letter of its own, a date the day
// of the box's number in a month of the page's.
std::string valore(char tag, const Posto& p) {
    if (data(p)) {
        const std::string giorno = std::to_string(100 + p.box).substr(1);
        const std::string mese = std::to_string(101 + tag % 12).substr(1);
        return giorno + mese + "1970";
    }
    if (p.larghezza == 1) return std::string(1, static_cast<char>(tag + p.box));
    const std::string seme = std::string(1, tag) + std::to_string(p.box);
    std::string v;
    while (static_cast<int>(v.size()) < p.larghezza) v += seme;
    return v.substr(0, static_cast<std::size_t>(p.larghezza));
}

// Types every box of a page and puts the values into the expected records.
template <std::size_t N>
void compila(ui::Driver& d, const char* array, char tag, const Posto (&posti)[N], std::string& r1,
             std::string& r3) {
    for (const Posto& p : posti) {
        const std::string v = valore(tag, p);
        d.typeInto(array, p.box, v);
        std::string& r = p.record == 1 ? r1 : r3;
        r = con(r, p.posizione, v);
    }
}

std::string record1Cu() {
    return frontespizio({{1, "$"},
                         {3, "S"},
                         {4, "12345678903"},
                         {21, "ALFA BETA SRL"},
                         {45, "DIVISIONE"},
                         {134, "98765432109"},
                         {430, "AB"},
                         {444, "RISERV48"}});
}

struct Pagine770Test : Test770 {
    void SetUp() override {
        Test770::SetUp();
        registraFinestre(a.m.finestre);
        scriviCU(a, 7, record1Cu(), tabella14);
    }
};

// The three pages as the menu opens them, through the chain: each page opened from another is
// shown in its turn while the one beneath stays loaded and hidden, with what was typed into it; a
// page shown again keeps its boxes, and its save reads both records again first, so that it keeps
// what the pages above saved. Only one page is open on the screen at a time.
TEST_F(Pagine770Test, ThreeStackedPagesEachSaveTheirOwnFieldsAndKeepTheOthers) {
    std::string r1 = record1Da770(record1Cu());
    std::string r3 = record3({});
    std::string ignorato1 = r1, ignorato3 = r3;

    a.desktop.onModal("sosti770", [&](ui::Driver& sosti) {
        compila(sosti, "Tx", '0', postiSosti, ignorato1, ignorato3);  // typed, not saved yet
        sosti.click("Command5");
        EXPECT_TRUE(sosti.form().loaded()) << "it stays loaded beneath";
        EXPECT_FALSE(sosti.form().shown());
    });
    a.desktop.onModal("rap770", [&](ui::Driver& rap) {
        EXPECT_EQ(rap.form().caption(), "Mod. 770 - Dati Rappresentante");
        EXPECT_EQ(rap.box("tx", 16).text(), "98765432109");
        compila(rap, "tx", 'A', postiRap, r1, r3);
        rap.click("avanti");
        EXPECT_FALSE(rap.form().shown());
    });
    a.desktop.onModal("REDAZ", [&](ui::Driver& red) {
        EXPECT_EQ(red.form().caption(), "Mod. 770 - Redazione-Firma-Impegno");
        std::string ignorato = record1Da770(record1Cu());
        compila(red, "Tx", 'a', postiRedaz, ignorato, r3);
        confermaESuccesso();
        red.click("conferma");
        EXPECT_EQ(record(a, 7), record1Da770(record1Cu())) << "record 1 goes back as it was read";
        red.click("Command1");
    });
    a.desktop.onModal("rap770", [&](ui::Driver& rap) {
        EXPECT_EQ(rap.box("tx", 2).text(), valore('A', postiRap[1])) << "shown again as it was left";
        confermaESuccesso();
        rap.click("conferma");
        // Record 1 changed only at 134-144 (box 16) and from 456 on (NULs).
        EXPECT_EQ(record(a, 7), r1);
        EXPECT_EQ(record(a, 7, 3), r3) << "the drafting page's fields are kept";
        rap.click("indietro");
    });
    a.desktop.onModal("sosti770", [&](ui::Driver& sosti) {
        for (const Posto& p : postiSosti) {
            SCOPED_TRACE(p.box);
            EXPECT_EQ(trim(sosti.box("Tx", p.box).text()), trim(valore('0', p))) << "its edits are kept";
            std::string& r = p.record == 1 ? r1 : r3;
            r = con(r, p.posizione, valore('0', p));
        }
        confermaESuccesso();
        sosti.click("conferma");
        EXPECT_EQ(record(a, 7), r1);
        EXPECT_EQ(record(a, 7, 3), r3) << "the other pages' fields are kept";
        sosti.click("esci");
    });
    mostraCatena(a.m, "sosti770");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(a.desktop.shown(),
              (std::vector<std::string>{"sosti770", "rap770", "REDAZ", "rap770", "sosti770"}));
    EXPECT_FALSE(a.m.file[1]) << "esci closes every file";
    EXPECT_EQ(a.leggi(file("FCU", 7)).size(), 3600u);
}

// The drafting page opened straight from the first page ("Redazione/Firma"), and Esc there: the
// first page is shown again, and its save still writes both records.
TEST_F(Pagine770Test, TheFirstPageIsShownAgainOnceTheDraftingPageCloses) {
    a.desktop.onModal("sosti770", [](ui::Driver& sosti) {
        sosti.typeInto("Tx", 7, "ROMA");
        sosti.click("Command6");
    });
    a.desktop.onModal("REDAZ", [](ui::Driver& red) {
        red.typeInto("Tx", 1, "X");
        red.key(ui::key::Escape);
    });
    a.desktop.onModal("sosti770", [this](ui::Driver& sosti) {
        EXPECT_FALSE(a.m.file[1]) << "Esc closed every file";
        EXPECT_EQ(trim(sosti.box("Tx", 7).text()), "ROMA");
        confermaESuccesso();
        sosti.click("conferma");
        EXPECT_EQ(record(a, 7, 3), record3({{3, "ROMA"}}));
        sosti.click("indietro");
    });
    mostraCatena(a.m, "sosti770");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    EXPECT_EQ(a.desktop.shown(), (std::vector<std::string>{"sosti770", "REDAZ", "sosti770"}));
}

TEST_F(Pagine770Test, TheDraftingPageSavesFromItsCopiesAndSendsRecordOneBackAsRead) {
    scriviCU(a, 7, pieno(), tabella("3", "50", "50"));
    ui::Driver& d = a.desktop.open(finestra<REDAZ>());
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_EQ(a.m.denominazione, "ALFA BETA SRL DIVISIONE");  // without the fields' padding
    for (const Posto& p : postiRedaz) {
        SCOPED_TRACE(p.box);
        if (p.box != 1) {  // the box with the focus is trimmed
            EXPECT_EQ(d.box("Tx", p.box).text(), std::string(static_cast<std::size_t>(p.larghezza), ' '));
        }
        EXPECT_EQ(d.box("Tx", p.box).maxLength(),
                  data(p) ? 10 : p.larghezza);  // a date typed with separators
    }

    // Another page saves record 1 meanwhile: this page writes the copy it loaded.
    a.scrivi(file("FCU", 7), con(pieno(), 21, "ALTRO NOME") + tabella("3", "50", "50"));
    d.typeInto("Tx", 17, "abc");
    d.focus(d.box("Tx", 22));
    EXPECT_EQ(d.box("Tx", 17).text(), blanks("abc", 16)) << "boxes 1 to 17 are filled up on leaving";
    d.type("xyz");
    d.focus(d.box("Tx", 6));
    EXPECT_EQ(d.box("Tx", 22).text(), "xyz") << "boxes 18 to 28 are not";
    EXPECT_EQ(d.form().statusBar()->text(), " Tipologia Invio : 1=unico invio , 2=piu' flussi");
    d.focus(d.box("Tx", 28));
    EXPECT_EQ(a.m.avviso, " Gestione separata");
    a.clock.time = {2021, 3, 5, 9, 0, 0, 60};
    d.click("Command2");
    EXPECT_EQ(d.box("Tx", 25).text(), "05032021");

    // No writes nothing and shows nothing more.
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::No);
    d.click("conferma");
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(record(a, 7), con(pieno(), 21, "ALTRO NOME"));

    confermaESuccesso();
    d.click("conferma");
    EXPECT_EQ(record(a, 7), pieno()) << "positions 2 to 455 exactly as loaded, NULs after";
    EXPECT_EQ(record(a, 7, 3), record3({{196, "abc"}, {248, "05032021"}, {426, "xyz"}}));
    EXPECT_EQ(d.box("Tx", 22).text(), "xyz") << "the boxes keep their texts";
    EXPECT_TRUE(d.form().loaded());
    EXPECT_TRUE(a.m.file[1]);

    d.focus(d.box("Tx", 3));
    d.key(ui::key::Return);
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 3));
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    EXPECT_FALSE(a.m.file[1]) << "Esc closes every file";
}

TEST_F(Pagine770Test, ChoosersAndCombosPutTheirCodes) {
    ui::Driver& rap = a.desktop.open(finestra<rap770>());
    struct Scelta {
        const char* bottone;
        int riga;
        std::vector<std::pair<int, std::string>> box;
    };
    const Scelta scelte[] = {
        {"Command2", 11, {{12, "197 "}, {13, "ANTIGUA e BARBUDA (LEEWA"}}},
        {"Command1", 0, {{9, "00"}}},
        {"Command1", 15, {{9, "15"}}},
    };
    for (const Scelta& s : scelte) {
        SCOPED_TRACE(std::string(s.bottone) + " " + std::to_string(s.riga));
        a.desktop.onModal("scrol", scegli(s.riga));
        rap.click(s.bottone);
        for (const auto& [box, testo] : s.box) EXPECT_EQ(rap.box("tx", box).text(), testo);
        EXPECT_EQ(a.m.elenco[1], "") << "the list is emptied";
    }
    // Cancelled: nothing changes, the focus goes back to the button, the list is emptied.
    for (const char* bottone : {"Command1", "Command2"}) {
        a.desktop.onModal("scrol", [](ui::Driver& s) { s.click("Command1"); });
        rap.click(bottone);
        EXPECT_EQ(rap.form().activeControl(), rap.form().find(bottone));
        EXPECT_EQ(a.m.elenco[1], "");
    }
    EXPECT_EQ(rap.box("tx", 9).text(), "15");
    EXPECT_EQ(rap.box("tx", 12).text(), "197 ");
    confermaESuccesso();
    rap.click("conferma");
    EXPECT_EQ(record(a, 7, 3).substr(359, 2), "15");
    EXPECT_EQ(record(a, 7, 3).substr(92, 28), "197 ANTIGUA e BARBUDA (LEEWA");

    ui::Driver& red = a.desktop.open(finestra<REDAZ>());
    struct Voce {
        const char* combo;
        int voce, box;
        std::string codice, testo;
    };
    const Voce voci[] = {
        {"Combo1", 2, 16, "2", "Responsabile della S"},
        {"Combo2", 0, 18, " ", "Nessun dato"},
        {"Combo3", 4, 20, "4", "Collegio sindacale"},
        {"Combo4", 1, 23, "2", "predisposta dall 'intermediario"},
    };
    for (const Voce& v : voci) {
        SCOPED_TRACE(v.combo);
        auto& combo = red.as<ui::ComboBox>(v.combo);
        EXPECT_EQ(combo.ListCount(), v.box == 23 ? 2 : 5);
        red.choose(combo, v.voce);
        EXPECT_EQ(red.box("Tx", v.box).text(), v.codice);
        EXPECT_EQ(combo.text(), v.testo);
    }
}

TEST_F(Pagine770Test, TheRepresentativePageSavesAfterEscClosedEveryFileInTheDraftingPage) {
    ui::Driver& rap = a.desktop.open(finestra<rap770>());
    a.desktop.onModal("REDAZ", [](ui::Driver& red) {
        red.typeInto("Tx", 1, "X");
        red.key(ui::key::Escape);
    });
    rap.click("avanti");
    EXPECT_FALSE(a.m.file[1]);
    rap.typeInto("tx", 2, "  BIANCHI");
    rap.typeInto("tx", 3, "");
    confermaESuccesso();
    rap.click("conferma");
    EXPECT_EQ(record(a, 7, 3), record3({{312, "BIANCHI"}}));
    EXPECT_EQ(record(a, 7), record1Da770(record1Cu()));
    rap.focus(rap.box("tx", 7));
    EXPECT_EQ(rap.form().statusBar()->text(), " Provincia");
    rap.click("esci");
    EXPECT_FALSE(rap.form().loaded());
    EXPECT_FALSE(a.m.file[1]);
}

// Record 1 that could not be read is never written back, by either page.
TEST_F(Pagine770Test, NeitherPageWritesAFrontispieceItCouldNotRead) {
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(file("FCU", 7), host));
    // A folder in the file's place: it cannot be opened (a read-only file would still be read).
    const std::string contenuto = a.leggi(file("FCU", 7));
    auto guasto = [&host](bool si) {
        std::filesystem::remove(host);
        if (si) std::filesystem::create_directory(host);
    };
    guasto(true);
    a.desktop.answer(ui::mb::OK);  // the record layer: the open (no read is tried on no file)
    ui::Driver& red = a.desktop.open(finestra<REDAZ>());
    red.typeInto("Tx", 1, "X");
    a.desktop.expect(nonLetto, titolo);  // refused before the question
    red.click("conferma");

    guasto(false);
    a.scrivi(file("FCU", 7), contenuto);
    ui::Driver& rap = a.desktop.open(finestra<rap770>());
    guasto(true);
    rap.typeInto("tx", 2, "ROSSI");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    a.desktop.answer(ui::mb::OK);  // the open of the read again
    a.desktop.expect(nonLetto, titolo);
    rap.click("conferma");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_FALSE(successoMostrato());
    EXPECT_TRUE(std::filesystem::is_empty(host)) << "nothing was written";
    guasto(false);
    EXPECT_EQ(contenuto, record1Cu() + tabella14);
}

// A save on a frontispiece file that may only be read (the read-only attribute, which holds for
// root too) is refused with one box, the record layer's, that says the file is read-only and the
// data was not saved; no file changes. The same for each page that saves.
TEST_F(Pagine770Test, ASaveOnAReadOnlyFrontispieceIsRefusedWithOneBox) {
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(file("FCU", 7), host));
    std::filesystem::permissions(host,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const auto prima = testing_support::istantanea(a.root.path());
    auto salva = [this](ui::Driver& d, const char* array, int box) {
        d.typeInto(array, box, "ROSSI");
        const std::size_t giaMostrate = a.desktop.boxes().size();
        a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        a.desktop.answer(ui::mb::OK);
        d.click("conferma");
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        ASSERT_EQ(a.desktop.boxes().size() - giaMostrate, 2u) << "the question and one box";
        const std::string& t = a.desktop.boxes().back().text;
        EXPECT_TRUE(t.ends_with("FCU7.020 al record  1: file in sola lettura. I dati non sono stati salvati"))
            << t;
    };
    {
        SCOPED_TRACE("rap770");
        salva(a.desktop.open(finestra<rap770>()), "tx", 2);
    }
    {
        SCOPED_TRACE("REDAZ");
        salva(a.desktop.open(finestra<REDAZ>()), "Tx", 1);
    }
    {
        SCOPED_TRACE("sosti770");
        salva(a.desktop.open(finestra<sosti770>()), "Tx", 7);
    }
    EXPECT_FALSE(successoMostrato());
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
    std::filesystem::permissions(host, std::filesystem::perms::owner_all);
}

// A page saves records 1 and 3 as one: each call of the save that changes the disk fails in turn,
// and every time the root is as before, with the record layer's box; never record 1 new and record
// 3 old, and no journal left. The last, the folder's flush after the journal's removal, comes after
// the save's point of no return: both records new, and a warning before the page's success box.
TEST(Salva770SulDisco, EveryFailingCallLeavesBothRecordsAsBeforeOrAsAfter) {
    testing_support::Prova prova;
    prova.prepara = [](testing_support::Ambiente& a) {
        avvia(a);
        a.scrivi(dcuDat, "$7");
        scriviCU(a, 7, record1Cu(), tabella14);
        a.scrivi(file("FCU", 7), a.leggi(file("FCU", 7)) + std::string(1200 - 14, ' ') + record3({}));
    };
    prova.esegui = [](testing_support::Ambiente& a, const platform::FaultPlan& piano) {
        rap770 w(a.m);
        ui::Driver& d = a.desktop.open(w);
        d.typeInto("tx", 16, "11111111111");  // record 1
        d.typeInto("tx", 2, "ROSSI");         // record 3
        a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        if (piano.failAt == 9) a.desktop.answer(ui::mb::OK);  // the warning
        a.desktop.answer(ui::mb::OK);                         // the success box, or the failure's
        d.click("conferma");
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        chiudiArchivi(a.m);
    };
    int chiamate = 0;
    chiamate = testing_support::ogniChiamataFallisce(
        prova, [](testing_support::Ambiente& a, const platform::FaultPlan& piano,
                  const testing_support::Istantanea& prima, const testing_support::Istantanea& dopo) {
            SCOPED_TRACE("call " + std::to_string(piano.failAt));
            const auto ora = testing_support::istantanea(a.root.path());
            if (piano.failAt == 9) {
                ASSERT_EQ(a.desktop.boxes().size(), 3u);
                EXPECT_TRUE(a.desktop.boxes()[1].text.starts_with("Dati salvati nel file binario "));
                EXPECT_TRUE(ora == dopo) << testing_support::nonComePrimaNeDopo(prima, ora, dopo);
                return;
            }
            ASSERT_EQ(a.desktop.boxes().size(), 2u);
            const std::string& t = a.desktop.boxes().back().text;
            EXPECT_TRUE(ora == prima) << testing_support::nonComePrimaNeDopo(prima, ora, dopo);
            EXPECT_TRUE(t.ends_with(". I dati non sono stati salvati")) << t;
        });
    EXPECT_EQ(chiamate, 9) << "the journal made, written, flushed, the folder flushed, two records, the "
                              "file flushed, the journal removed, the folder flushed";
}

namespace {

const std::string fcu7 = file("FCU", 7);

// CU 7's frontispiece file with its three records, as a page's save finds it.
void preparaFrontespizio(testing_support::Ambiente& a) {
    avvia(a);
    a.scrivi(dcuDat, "$7");
    scriviCU(a, 7, record1Cu(), tabella14);
    a.scrivi(fcu7, a.leggi(fcu7) + std::string(1200 - 14, ' ') + record3({}));
}

// The representative page saves records 1 and 3: the company's code into record 1, the surname and
// the place into record 3, in two of its sectors.
void salvaRappresentante(testing_support::Ambiente& a) {
    rap770 w(a.m);
    ui::Driver& d = a.desktop.open(w);
    d.typeInto("tx", 16, "11111111111");  // record 1, position 134
    d.typeInto("tx", 2, "ROSSI");         // record 3, position 312
    d.typeInto("tx", 14, "MILANO");       // record 3, position 121
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    chiudiArchivi(a.m);
}

// The representative page opened again (its open takes back a save stopped half-way): the three
// boxes the save writes show all of its values or none of them, and no box is shown.
void riapreRappresentante(testing_support::Ambiente& a) {
    {
        rap770 w(a.m);
        ui::Driver& d = a.desktop.open(w);
        // A field as the page shows it: its whole width, blanks after the value.
        const auto mostra = [&d](int box) {
            std::string t = d.box("tx", box).text();
            t.erase(t.find_last_not_of(' ') + 1);
            return t;
        };
        const bool r1 = mostra(16) == "11111111111";
        EXPECT_EQ(mostra(2) == "ROSSI", r1) << "one record without the other";
        EXPECT_EQ(mostra(14) == "MILANO", r1) << "record 3 in part";
        chiudiArchivi(a.m);
    }
    EXPECT_TRUE(a.desktop.boxes().empty()) << a.desktop.boxes().front().text;
    EXPECT_FALSE(a.esiste(platform::winJournalOf(fcu7)));
}

// Every file of the root before and after the whole save.
struct Stati {
    testing_support::Istantanea prima, dopo;
    Stati() {
        testing_support::Ambiente a;
        preparaFrontespizio(a);
        prima = testing_support::istantanea(a.root.path());
        salvaRappresentante(a);
        dopo = testing_support::istantanea(a.root.path());
    }
};

// A run on a root made in `cartella` (the system's temporary folder when empty).
std::unique_ptr<testing_support::Ambiente> ambienteIn(const std::string& cartella) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string prima = tmp != nullptr ? tmp : "";
    if (!cartella.empty()) ::setenv("TMPDIR", cartella.c_str(), 1);
    auto a = std::make_unique<testing_support::Ambiente>();
    if (tmp != nullptr)
        ::setenv("TMPDIR", prima.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    return a;
}

}  // namespace

// The process killed at each call of a page's save that changes the disk (kill -9, a power cut):
// once the page opens the frontispiece file again (which takes back a save stopped half-way), it
// shows both new records or both old ones, never the new record 1 with the old record 3, and every
// file of the root is as before the save or as after it, no journal left.
TEST(Salva770SulDisco, AKillAtAnyCallLeavesBothRecordsOldOrBothNew) {
    const Stati s;
    ASSERT_FALSE(s.prima == s.dopo);
    int uccisi = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed at call " + std::to_string(k));
        testing_support::Ambiente a;
        preparaFrontespizio(a);
        if (!testing_support::uccisoAllaChiamata(a, salvaRappresentante, k)) break;
        ++uccisi;
        riapreRappresentante(a);
        const auto ora = testing_support::istantanea(a.root.path());
        EXPECT_TRUE(ora == s.prima || ora == s.dopo)
            << testing_support::nonComePrimaNeDopo(s.prima, ora, s.dopo);
    }
    EXPECT_EQ(uccisi, 9);
}

// A write of the save that the kill cuts part way (the host took some of its bytes): the journal's
// own (cut short: removed, the file untouched), record 1's or record 3's, each cut at bytes inside
// its sectors and at their edges. The file shows the cut record half new before the page opens it
// again; once it does, both records are old, and every file of the root is as before the save.
TEST(Salva770SulDisco, AWriteTheKillCutsPartWayIsTakenBack) {
    const Stati s;
    const std::string giornale = platform::winJournalOf(fcu7);
    struct Scrittura {
        const char* cosa;
        int chiamata;
        std::size_t offset;  // in the frontispiece file; none for the journal
        std::vector<std::size_t> byte;
    };
    for (const Scrittura& w : {
             Scrittura{"the journal", 2, 0, {1, 8, 15, 16, 23, 24, 100, 1000, 2500}},
             Scrittura{"record 1", 5, 0, {1, 134, 138, 300, 456, 500, 512, 700, 1024, 1100, 1199}},
             Scrittura{"record 3", 6, 2400, {1, 120, 125, 160, 311, 314, 512, 1199}},
         })
        for (const std::size_t n : w.byte) {
            SCOPED_TRACE(std::string(w.cosa) + " cut after " + std::to_string(n) + " bytes");
            testing_support::Ambiente a;
            preparaFrontespizio(a);
            ASSERT_TRUE(testing_support::uccisoAllaChiamata(a, salvaRappresentante, w.chiamata, n));
            const std::string ora = a.leggi(fcu7), vecchio = s.prima.at("d/vrel/vr770/2020/DATI/FCU7.020"),
                              nuovo = s.dopo.at("d/vrel/vr770/2020/DATI/FCU7.020");
            if (w.chiamata == 2) {
                ASSERT_EQ(a.leggi(giornale).size(), n);
            } else {
                std::string atteso =
                    w.offset == 0 ? vecchio : nuovo.substr(0, w.offset) + vecchio.substr(w.offset);
                atteso.replace(w.offset, n, nuovo.substr(w.offset, n));
                ASSERT_TRUE(ora == atteso) << "the write cut where the plan cut it";
            }
            riapreRappresentante(a);
            const auto stato = testing_support::istantanea(a.root.path());
            EXPECT_TRUE(stato == s.prima) << testing_support::nonComePrimaNeDopo(s.prima, stato, s.dopo);
        }
    // The taking back cut part way too: killed between the save's records, then the page's open
    // killed inside its write of record 1's earlier bytes (its first call that changes the disk);
    // the next open takes back what is left of the save.
    for (const std::size_t n : {1, 134, 138, 456, 512, 700, 1199}) {
        SCOPED_TRACE("the taking back of record 1 cut after " + std::to_string(n) + " bytes");
        testing_support::Ambiente a;
        preparaFrontespizio(a);
        ASSERT_TRUE(testing_support::uccisoAllaChiamata(a, salvaRappresentante, 6));
        const auto apre = [](testing_support::Ambiente& b) {
            rap770 w(b.m);
            b.desktop.open(w);
        };
        ASSERT_TRUE(testing_support::uccisoAllaChiamata(a, apre, 1, n));
        ASSERT_TRUE(a.esiste(giornale));
        const std::string vecchio = s.prima.at("d/vrel/vr770/2020/DATI/FCU7.020"),
                          nuovo = s.dopo.at("d/vrel/vr770/2020/DATI/FCU7.020");
        ASSERT_TRUE(a.leggi(fcu7).substr(0, 1200) == vecchio.substr(0, n) + nuovo.substr(n, 1200 - n))
            << "record 1 put back up to the cut";
        riapreRappresentante(a);
        const auto stato = testing_support::istantanea(a.root.path());
        EXPECT_TRUE(stato == s.prima) << testing_support::nonComePrimaNeDopo(s.prima, stato, s.dopo);
    }
}

// The whole root copied (cp -a: new inodes, new birth times) after a kill at any call of the save,
// to another folder of the disk and to a tmpfs, and the page opened on the copy: the journal that
// went with the archive is its own, which the archive's bytes show, and is taken back there; both
// records old or both new, and every file of the copy as before the save or as after it.
TEST(Salva770SulDisco, ARootCopiedWithAJournalPendingIsTakenBackWhereItIsOpened) {
    const Stati s;
    std::vector<std::string> cartelle = {""};
    if (std::filesystem::is_directory("/dev/shm")) cartelle.push_back("/dev/shm");
    for (const std::string& cartella : cartelle) {
        int pendenti = 0;
        for (int k = 1;; ++k) {
            SCOPED_TRACE("killed at call " + std::to_string(k) + ", copied to " +
                         (cartella.empty() ? "another folder" : cartella));
            testing_support::Ambiente a;
            preparaFrontespizio(a);
            if (!testing_support::uccisoAllaChiamata(a, salvaRappresentante, k)) break;
            pendenti += !a.leggi(platform::winJournalOf(fcu7)).empty();
            const auto copia = ambienteIn(cartella);
            copia->m.disco = "D:";  // as the run on the first root started
            copia->m.anno = "2020";
            copia->m.estensione = ".020";
            const std::string cp =
                "cp -a '" + a.root.path().string() + "/.' '" + copia->root.path().string() + "'";
            ASSERT_EQ(std::system(cp.c_str()), 0) << cp;
            riapreRappresentante(*copia);
            const auto ora = testing_support::istantanea(copia->root.path());
            EXPECT_TRUE(ora == s.prima || ora == s.dopo)
                << testing_support::nonComePrimaNeDopo(s.prima, ora, s.dopo);
        }
        EXPECT_EQ(pendenti, 6) << "from the journal's flush to its removal";
    }
}

// A sibling program of the suite rewrites record 3 after a kill between the save's two records: the
// page's open takes record 1 back, keeps the sibling's record 3, and names it in a box before the
// page shows both.
TEST(Salva770SulDisco, ARecordASiblingWroteAfterAKillIsKeptAndNamedByThePage) {
    const Stati s;
    testing_support::Ambiente a;
    preparaFrontespizio(a);
    ASSERT_TRUE(testing_support::uccisoAllaChiamata(a, salvaRappresentante, 6));
    const std::string suo = record3({{312, "BIANCHI"}});
    {
        std::filesystem::path host;
        ASSERT_FALSE(a.files.map(fcu7, host));
        const int fd = ::open(host.c_str(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, suo.data(), suo.size(), 2400), static_cast<ssize_t>(suo.size()));
        ::close(fd);
    }
    a.desktop.expect(
        "Salvataggio interrotto annullato nel file binario " + fcu7 +
            " (giornale di salvataggio ~FCU7.020.giornale), tranne il record 3, scritto nel frattempo "
            "da un altro programma: controllarne i dati",
        titolo);
    {
        rap770 w(a.m);
        ui::Driver& d = a.desktop.open(w);
        EXPECT_EQ(d.box("tx", 16).text(), "98765432109") << "record 1 as before the save";
        EXPECT_TRUE(d.box("tx", 2).text().starts_with("BIANCHI "));
        chiudiArchivi(a.m);
    }
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    auto atteso = s.prima;
    std::string& frontespizio = atteso.at("d/vrel/vr770/2020/DATI/FCU7.020");
    frontespizio.replace(2400, 1200, suo);
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == atteso);
}

// The bonus-credit page runs the representative page's routines over its three boxes.
TEST_F(Pagine770Test, TheBonusCreditPageRunsTheRepresentativeRoutinesOverItsThreeBoxes) {
    const std::string salvato = record3({{58, "M"},
                                         {145, "VIA ESTERA 1"},
                                         {296, "VRDGPP75M10F205T"},
                                         {312, "VERDI"},
                                         {336, "GIUSEPPE"},
                                         {360, "01"},
                                         {93, "197 "}});
    scriviCU(a, 7, record1Cu(), tabella14 + std::string(1186, '\0') + salvato);
    ui::Driver& d = a.desktop.open(finestra<credbo>());
    EXPECT_EQ(d.form().caption(), "Mod. 770 - Credito Bonus");
    EXPECT_EQ(d.form().width(), 11265);
    struct Caso {
        int box;
        std::string testo, aiuto;
    };
    const Caso casi[] = {{3, blanks("GIUSEPPE", 24), " Nome"},
                         {15, blanks("VIA ESTERA 1", 24), " Indirizzo"},
                         {1, "VRDGPP75M10F205T", " Codice fiscale"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(d.box("tx", c.box).text(), c.testo);
        EXPECT_EQ(d.box("tx", c.box).maxLength(), static_cast<int>(c.testo.size()));
        d.focus(d.box("tx", c.box));
        EXPECT_EQ(d.form().statusBar()->text(), c.aiuto);
    }
    EXPECT_EQ(d.form().find("tx", 2), nullptr);

    // A role or a state chosen for the boxes it lacks changes nothing; a cancel gives the focus back.
    a.desktop.onModal("scrol", scegli(3));
    d.click("Command1");
    a.desktop.onModal("scrol", scegli(0));  // "238 ABU DHABI"
    d.click("Command2");
    a.desktop.onModal("scrol", [](ui::Driver& s) { s.click("Command1"); });
    d.click("Command2");
    EXPECT_EQ(d.form().activeControl(), d.form().find("Command2"));
    EXPECT_EQ(a.m.elenco[1], "");

    sostituisci(d, "tx", 3, "ANNA");
    sostituisci(d, "tx", 15, "");
    confermaESuccesso();
    d.click("conferma");
    EXPECT_EQ(record(a, 7, 3), con(con(salvato, 336, blanks("ANNA", 24)), 145, std::string(24, ' ')));
    EXPECT_EQ(record(a, 7), record1Da770(record1Cu()));
}

}  // namespace
