// datibonus: its box map, the save of the fields up to campo2 104 into the record last read, the
// keys and help texts, and the saves it refuses.

#include "sections/datibonus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "sezioni.h"

namespace {

using namespace sezioni_test;

// The box map by the record's positions: dates, days, in force, particular periods, the two bonus
// rows, then the hidden surname and first name.
const std::vector<Posto> posti = {{1, 300, 8},    {2, 308, 8},    {3, 294, 3},   {4, 2226, 3},
                                  {5, 316, 1},    {6, 317, 1},    {7, 1708, 1},  {8, 1709, 12},
                                  {9, 1721, 12},  {10, 1733, 12}, {11, 1745, 1}, {12, 1746, 12},
                                  {13, 1758, 12}, {14, 1770, 16}, {15, 18, 24},  {16, 42, 24}};

// Record 4: every field of the map different, the two dates dates, the days counts, an amount with leading
// blanks in field 170, a pension code without amounts, the tail the save must keep.
const std::string inizio = "15032019", fine = "30062020";
std::string quarto() {
    std::string r = recordCon(posti, {{1786, "F123"}, {4118, "CAMPO2"}, {5260, "CENTO4"}, {5266, coda}});
    r.replace(299, 8, inizio);
    r.replace(307, 8, fine);
    r.replace(293, 3, "365");  // the days are counts
    r.replace(2225, 3, "120");
    r.replace(1720, 12, "  12        ");
    return r;
}
std::string altro(const std::string& nome) {
    return record({{1, "$"}, {18, nome}, {300, "01012020"}, {5266, coda}});
}
const std::string libero = record({{5266, coda}});  // record 3: never in use

struct DatibonusTest : SezioneTest {
    std::string dcu;
    void SetUp() override {
        SezioneTest::SetUp();
        tabellaArchivi(a, "5   ");
        dcu = altro("UNO") + altro("DUE") + libero + quarto() + altro("CINQUE");
        a.scrivi(fileDCU, dcu);
    }
    ui::Driver& apri() { return SezioneTest::apri("datibonus"); }
    void vaiA(ui::Driver& d, int n) {
        sostituisci(d, d.box("reco"), std::to_string(n - 1));
        d.key(ui::key::Return);
        d.click("recos");
        ASSERT_EQ(d.box("reco").text(), std::to_string(n));
    }
};

TEST_F(DatibonusTest, EveryBoxShowsItsFieldAndTakesNoMoreThanItsWidth) {
    ui::Driver& d = apri();
    vaiA(d, 4);
    for (std::size_t i = 0; i < posti.size(); ++i) {
        SCOPED_TRACE("Tx(" + std::to_string(posti[i].box) + ")");
        ui::TextBox& box = d.box("Tx", posti[i].box);
        std::string atteso = valoreDi(i, posti[i].larghezza);
        if (posti[i].box == 9) atteso = "  12        ";
        if (posti[i].box == 1) atteso = inizio;
        if (posti[i].box == 2) atteso = fine;
        if (posti[i].box == 3) atteso = "365";
        if (posti[i].box == 4) atteso = "120";
        EXPECT_EQ(box.text(), atteso);
        // The date boxes take a date typed with separators; their fields keep eight digits.
        EXPECT_EQ(box.maxLength(), posti[i].box <= 2 ? 10 : posti[i].larghezza);
        EXPECT_EQ(box.visible(), posti[i].box <= 14);
    }
    EXPECT_EQ(d.as<ui::ComboBox>("lista").text(), std::string(23, 'O') + " " + std::string(23, 'P'))
        << "after a move the name loses its blanks at both ends";
    EXPECT_EQ(d.form().caption(), "CU - Dati del rapporto di lavoro e Bonus Irpef 2016");

    sostituisci(d, d.box("Tx", 1), "01/02/202099");
    EXPECT_EQ(d.box("Tx", 1).text(), "01/02/2020");
    sostituisci(d, d.box("Tx", 3), "36599");
    EXPECT_EQ(d.box("Tx", 3).text(), "365");
    EXPECT_EQ(d.box("Tx", 1).text(), "01022020") << "kept as ggmmaaaa on leaving the box";
}

// Record 4 starts at byte 18,001: the save changes bytes 18,001 to 23,265 and no other.
TEST_F(DatibonusTest, ConfermaWritesTheFirst5265CharactersOfTheRecordShown) {
    ui::Driver& d = apri();
    vaiA(d, 4);
    sostituisci(d, d.box("Tx", 8), "150.5");
    sostituisci(d, d.box("Tx", 2), "");
    d.focus(d.box("Tx", 9));  // entering trims "  12"
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("conferma");

    std::string atteso = dcu;
    atteso.replace(18000 + 307, 8, "        ");
    atteso.replace(18000 + 1708, 12, "150.5       ");
    atteso.replace(18000 + 1720, 12, "12          ");
    atteso.replace(18000 + 1785, 4, "    ");  // no pension amounts
    const std::string scritto = a.leggi(fileDCU);
    EXPECT_EQ(scritto.substr(0, 18000), dcu.substr(0, 18000));
    EXPECT_EQ(scritto.substr(23265), dcu.substr(23265));
    EXPECT_EQ(scritto, atteso);
    EXPECT_EQ(d.box("reco").text(), "4");
    EXPECT_EQ(d.form().activeControl(), d.form().find("recos"));
    EXPECT_EQ(d.box("Tx", 8).text(), "150.5") << "the boxes are not shown again";
    EXPECT_EQ(a.desktop.boxes().size(), 1u) << "the question only";
}

TEST_F(DatibonusTest, AnsweringNoWritesNothingAndKeepsTheEdits) {
    ui::Driver& d = apri();
    sostituisci(d, d.box("Tx", 6), "K");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::No);
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileDCU), dcu);
    EXPECT_EQ(d.box("Tx", 6).text(), "K");
}

// F9 saves without asking, the focus staying in the box; a number typed into reco and not
// confirmed with Enter changes neither the record saved nor where the next move starts from; one
// confirmed that names no record of the CU is refused, and reco shows the record shown again.
TEST_F(DatibonusTest, F9SavesTheRecordShownAtOnce) {
    ui::Driver& d = apri();
    sostituisci(d, d.box("reco"), "4");
    sostituisci(d, d.box("Tx", 14), "RSSMRA80A01H501U");
    d.key(ui::key::F9);
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 14));
    std::string atteso = dcu;
    atteso.replace(1769, 16, "RSSMRA80A01H501U");
    EXPECT_EQ(a.leggi(fileDCU), atteso);
    d.click("recos");
    EXPECT_EQ(d.box("reco").text(), "2") << "from the record shown, not the 4 typed";
    sostituisci(d, d.box("reco"), "7");
    a.desktop.expect(
        "Numero di record non valido: 7. Indicare un numero intero da 1 a 5: resta mostrato il record 2",
        "rp2021");
    d.key(ui::key::Return);
    EXPECT_EQ(d.box("reco").text(), "2");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// Clearing a box gives blanks; a short text is followed by blanks; the other fields stay.
TEST_F(DatibonusTest, EachFieldIsSavedAtItsOwnWidth) {
    ui::Driver& d = apri();
    sostituisci(d, d.box("Tx", 1), "");
    sostituisci(d, d.box("Tx", 8), "abc");
    sostituisci(d, d.box("Tx", 3), "2000");  // one character too many
    d.key(ui::key::F9);
    std::string atteso = altro("UNO");
    atteso.replace(299, 8, "        ");
    atteso.replace(1708, 12, "abc         ");
    atteso.replace(293, 3, "200");
    EXPECT_EQ(a.leggi(fileDCU).substr(0, 6000), atteso);
}

TEST_F(DatibonusTest, OpensWithTheFocusInTheFirstBox) {
    ui::Driver& d = apri();
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 1));
    EXPECT_EQ(d.box("Tx", 1).text(), "01012020");
    EXPECT_EQ(d.box("Tx", 1).selLength(), 8);
    EXPECT_EQ(d.form().statusBar()->text(), a.m.avviso);
    EXPECT_FALSE(a.m.avviso.empty());
}

TEST_F(DatibonusTest, EnterAndUpMoveBetweenTheFourteenBoxes) {
    struct Caso {
        int da;
        int tasto;
        int a;
    };
    const Caso casi[] = {{6, ui::key::Return, 7}, {14, ui::key::Return, 1},  {1, ui::key::Up, 1},
                         {7, ui::key::Up, 6},     {13, ui::key::Return, 14}, {1, ui::key::Return, 2}};
    ui::Driver& d = apri();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.da) + " " + std::to_string(c.tasto));
        d.focus(d.box("Tx", c.da));
        d.key(c.tasto);
        EXPECT_EQ(d.form().activeControl(), &d.box("Tx", c.a));
    }
    EXPECT_FALSE(d.box("Tx", 15).canTakeFocus());
    EXPECT_FALSE(d.box("Tx", 16).canTakeFocus());
}

// Entering a box trims and selects its text and shows its help text; each box has its own.
TEST_F(DatibonusTest, EnteringABoxShowsItsHelpText) {
    ui::Driver& d = apri();
    vaiA(d, 4);
    std::vector<std::string> testi;
    for (int i = 1; i <= 14; ++i) {
        SCOPED_TRACE(i);
        ui::TextBox& box = d.box("Tx", i);
        d.focus(box);
        EXPECT_EQ(box.text(), trim(box.text()));
        EXPECT_EQ(box.selStart(), 0);
        EXPECT_EQ(box.selLength(), static_cast<int>(box.text().size()));
        const std::string testo = d.form().statusBar()->text();
        EXPECT_EQ(testo, a.m.avviso);
        ASSERT_GT(testo.size(), 1u);
        EXPECT_EQ(testo[0], ' ');
        EXPECT_EQ(std::count(testi.begin(), testi.end(), testo), 0);
        testi.push_back(testo);
    }
    auto& w = dynamic_cast<datibonus&>(d.form());
    w.messaggi(15);
    EXPECT_EQ(d.form().statusBar()->text(), testi.back());
    EXPECT_EQ(a.m.avviso, testi.back());
}

TEST_F(DatibonusTest, EscClosesEveryFileAndTheWindow) {
    ui::Driver& d = apri();
    EXPECT_TRUE(a.m.file[1]);
    d.focus(d.box("Tx", 5));
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    for (const auto& f : a.m.file) EXPECT_FALSE(f);
    EXPECT_EQ(a.leggi(fileDCU), dcu);
}

// The saves refused, by F9 and by conferma (which then does not ask), each writing nothing.
TEST_F(DatibonusTest, RefusedSavesWriteNothing) {
    struct Caso {
        const char* nome;
        std::function<void(DatibonusTest&, ui::Driver&)> prepara;
        std::string avviso;
    };
    const Caso casi[] = {
        {"not in use", [](DatibonusTest& t, ui::Driver& d) { t.vaiA(d, 3); },
         "Il record 3 non e' in uso: inserire prima i dati anagrafici del dipendente. Nessun dato "
         "memorizzato"},
        {"not read",
         [](DatibonusTest& t, ui::Driver& d) {
             chiudiCanale(t.a.m, 1);  // no read is tried on it: only the employee file's own box
             t.a.desktop.expect("Impossibile leggere il record 2 dell'archivio dipendenti", "rp2021");
             d.click("recos");
             t.a.m.canale = 1;  // the file open again, as another window might leave it
             EXPECT_TRUE(apriArchivio(t.a.m));
         },
         "Il record 2 non e' stato letto: nessun dato memorizzato"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ui::Driver& d = apri();
        c.prepara(*this, d);
        sostituisci(d, d.box("Tx", 7), "Z");
        a.desktop.expect(c.avviso, "rp2021");
        d.key(ui::key::F9);
        a.desktop.expect(c.avviso, "rp2021");
        d.click("conferma");
        EXPECT_EQ(a.leggi(fileDCU), dcu);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        d.click("esci");
    }

    tabellaArchivi(a, "0   ");
    a.desktop.answer(ui::mb::OK);
    ui::Driver& d = apri();
    a.desktop.expect(
        "La CU 7 non ha record nell'archivio dipendenti (capacita' 0 nella Tabella archivi): nessun dato "
        "memorizzato",
        "rp2021");
    d.focus(d.box("Tx", 1));
    d.key(ui::key::F9);
    EXPECT_EQ(a.leggi(fileDCU), dcu);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

}  // namespace
