// The first two tax-assistance pages: the fields they carry into their boxes, the key filter with
// its beep, Enter and Up, browsing within the capacity, and that they never write.

#include <gtest/gtest.h>

#include "sezioni.h"

namespace {

using namespace sezioni_test;

// The fields carried into boxes 2 to 21 on both pages (and 22 on page 1), by their place in the
// record; box 1 takes the CU point 1 amount on page 1, the fiscal code on page 2.
const std::vector<Posto> comuni = {{2, 18, 24},   {3, 42, 24},   {4, 66, 1},   {5, 67, 8},    {6, 75, 24},
                                   {7, 99, 2},    {8, 513, 3},   {9, 510, 3},  {10, 106, 24}, {11, 130, 2},
                                   {12, 1786, 4}, {13, 1826, 8}, {14, 101, 2}, {15, 103, 2},  {16, 105, 1},
                                   {17, 106, 24}, {18, 136, 24}, {19, 130, 2}, {20, 132, 4},  {21, 160, 2}};

struct AsfiscaleTest : SezioneTest {
    std::string dcu;
    void SetUp() override {
        SezioneTest::SetUp();
        tabellaArchivi(a, "6   ");
        for (int n = 1; n <= 6; ++n)
            dcu += record({{1, "$"},
                           {2, "CF" + std::to_string(n)},
                           {18, "NOME" + std::to_string(n)},
                           {234, "100" + std::to_string(n)},
                           {1790, "5"},
                           {1786, "F12" + std::to_string(n)},
                           {5530, "CAMPO131"}});
        a.scrivi(fileDCU, dcu);
    }
};

TEST_F(AsfiscaleTest, TheBoxesShowTheFieldsThePagesCarry) {
    for (int pagina : {1, 2}) {
        SCOPED_TRACE(pagina);
        std::vector<Posto> posti = comuni;
        posti.push_back(pagina == 1 ? Posto{1, 234, 12} : Posto{1, 2, 16});
        if (pagina == 1) posti.push_back({22, 162, 4});
        // Each field its own text: the same place gives the same text (boxes 10 and 17, 11 and 19).
        std::vector<Pezzo> pezzi = {{1, "$"}, {5530, "CAMPO131"}, {5266, "CAMPO105"}};
        for (const Posto& p : posti)
            pezzi.push_back({p.posizione, valoreDi(static_cast<std::size_t>(p.posizione), p.larghezza)});
        a.scrivi(fileDCU, record(pezzi) + dcu.substr(6000));
        a.m.campo2[105] = "prima";
        ui::Driver& d = apri("asfiscale" + std::to_string(pagina));
        for (const Posto& p : posti) {
            SCOPED_TRACE("Tx(" + std::to_string(p.box) + ")");
            std::string atteso = valoreDi(static_cast<std::size_t>(p.posizione), p.larghezza);
            if (p.box == 12) atteso = "    ";  // the pension code of a record without pension amounts
            EXPECT_EQ(d.box("Tx", p.box).text(), atteso);
        }
        for (int box = 23; box <= 28 && pagina == 1; ++box) EXPECT_EQ(d.box("Tx", box).text(), "");
        EXPECT_EQ(a.m.campo2[105], pagina == 1 ? blanks("CAMPO105", 12) : "prima")
            << "page 2 stops at campo2 104";
        EXPECT_EQ(d.form().statusBar()->text(), "dsafsdfsdf");
        EXPECT_TRUE(a.desktop.boxes().empty());
    }
}

// Boxes 2, 3 and 7 to 24 (page 2: to 21) take digits and "." only; anything else, Backspace
// included, is refused with a beep.
TEST_F(AsfiscaleTest, TheKeyFilterRefusesWithABeep) {
    struct Caso {
        int pagina;
        int box;
        int tasto;  // a character, or Backspace
        bool accettato;
    };
    const Caso casi[] = {
        {1, 3, 'a', false},          {1, 1, 'a', true},
        {1, 4, 'a', true},           {1, 3, '7', true},
        {1, 3, '.', true},           {1, 2, ',', false},
        {1, 7, '-', false},          {1, 24, 'x', false},
        {1, 25, 'x', true},          {1, 3, ui::key::Back, false},
        {1, 4, ui::key::Back, true}, {2, 21, 'a', false},
        {2, 4, 'a', true},           {2, 6, 'z', true},
        {2, 7, ' ', false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.pagina) + " Tx(" + std::to_string(c.box) + ") " +
                     std::to_string(c.tasto));
        ui::Driver& d = apri("asfiscale" + std::to_string(c.pagina));
        ui::TextBox& box = d.box("Tx", c.box);
        box.setText("12");
        d.focus(box);
        box.setSelStart(2);
        const int prima = a.desktop.beeps;
        if (c.tasto == ui::key::Back)
            d.key(ui::key::Back);
        else
            d.type(std::string(1, static_cast<char>(c.tasto)));
        const std::string atteso =
            c.tasto == ui::key::Back ? "1" : "12" + std::string(1, static_cast<char>(c.tasto));
        EXPECT_EQ(box.text(), c.accettato ? atteso : "12");
        EXPECT_EQ(a.desktop.beeps - prima, c.accettato ? 0 : 1);
        d.click("esci");
    }
}

TEST_F(AsfiscaleTest, EnterAndUpWrapAndEnteringABoxChangesNothing) {
    struct Caso {
        int pagina;
        int da;
        int tasto;
        int a;
    };
    const Caso casi[] = {{1, 28, ui::key::Return, 1}, {1, 1, ui::key::Up, 1},      {1, 5, ui::key::Return, 6},
                         {1, 6, ui::key::Up, 5},      {2, 21, ui::key::Return, 1}, {2, 1, ui::key::Up, 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.pagina) + " " + std::to_string(c.da));
        ui::Driver& d = apri("asfiscale" + std::to_string(c.pagina));
        EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 1)) << "the page opens in box 1";
        d.focus(d.box("Tx", c.da));
        d.key(c.tasto);
        EXPECT_EQ(d.form().activeControl(), &d.box("Tx", c.a));
        EXPECT_EQ(d.box("Tx", 2).text(), blanks("NOME1", 24)) << "entering neither trims nor selects";
        EXPECT_EQ(d.box("Tx", 2).selLength(), 0);
        EXPECT_EQ(d.form().statusBar()->text(), "dsafsdfsdf");
        d.click("esci");
    }
}

TEST_F(AsfiscaleTest, BrowsesWithinTheCapacity) {
    ui::Driver& d = apri("asfiscale1");
    EXPECT_EQ(d.box("record").text(), "");
    d.typeInto("Tx", 4, "SCRITTO");
    d.click("recp");
    EXPECT_EQ(a.m.recAnagrafica, 1);
    EXPECT_EQ(d.box("Tx", 4).text(), " ") << "record 1 read again";
    for (int i = 0; i < 4; ++i) d.click("recs");
    EXPECT_EQ(d.box("record").text(), "5");
    d.click("recs");
    d.click("recs");
    EXPECT_EQ(d.box("record").text(), "6");
    EXPECT_EQ(a.m.recAnagrafica, 6);
    EXPECT_EQ(d.box("Tx", 1).text(), blanks("1006", 12));
    EXPECT_EQ(d.box("ureco").text(), "");
}

// Whatever is typed, pressed or closed, the files stay as they were; Esc closes every open file.
TEST_F(AsfiscaleTest, ThePagesWriteNothing) {
    const std::string fcu = a.leggi(fileFCU);
    for (int pagina : {1, 2}) {
        ui::Driver& d = apri("asfiscale" + std::to_string(pagina));
        for (int box : {1, 3, 4, 21}) d.typeInto("Tx", box, "9.5");
        d.click("conferma");
        d.click("recs");
        d.typeInto("Tx", 1, "X");
        d.key(ui::key::F9);
        d.key(ui::key::Escape);
        EXPECT_FALSE(d.form().loaded());
        for (const auto& f : a.m.file) EXPECT_FALSE(f);
        EXPECT_EQ(a.leggi(fileDCU), dcu);
        EXPECT_EQ(a.leggi(fileFCU), fcu);
        EXPECT_EQ(a.m.recAnagrafica, 2);
    }
}

// Page 2 opened from page 1 starts at record 1, and so does page 1 opened again from page 2.
TEST_F(AsfiscaleTest, EachPageOpensOnRecordOne) {
    ui::Driver& d = apri("asfiscale1");
    d.click("recs");
    d.click("recs");
    std::vector<std::string> visti;
    a.desktop.onModal("asfiscale2", [&](ui::Driver& p) {
        visti.push_back(p.as<ui::ComboBox>("lista").text());
        EXPECT_EQ(p.at("avanti").toolTip(), "Pagina 2");
        EXPECT_EQ(p.at("indietro").toolTip(), "Pagina 1");
        p.click("recs");
        p.click("indietro");
    });
    a.desktop.onModal("asfiscale1", [&](ui::Driver& p) {
        visti.push_back(p.as<ui::ComboBox>("lista").text());
        p.click("esci");
    });
    d.click("avanti");
    EXPECT_FALSE(d.form().loaded());
    EXPECT_EQ(visti, (std::vector<std::string>{"NOME1 ", "NOME1 "}));
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
}

}  // namespace
