// The first two tax-assistance pages: the fields they carry into their boxes, the key filter with
// its beep, Enter and Up, browsing within the capacity, and that they never write.

#include <gtest/gtest.h>

#include "sezioni.h"

namespace {

using namespace sezioni_test;

// The tax-assistance fields each page shows, by their place in the employee record: page 1 the
// code and box (points 51, 52), the IRPEF balance, the regional surcharge and its region code, the
// municipal surcharge and its municipality code, the cedolare, the solidarity contribution, the
// separate taxation and the two IRPEF advances; page 2 the municipal-surcharge advance with its box
// and code, the cedolare instalments with their box, the suspended advances and the interest.
const std::vector<Posto> pagina1 = {
    {1, 517, 1},   {2, 518, 1},   {3, 519, 12},  {4, 531, 12},  {5, 543, 12},  {6, 555, 12},  {7, 615, 2},
    {8, 567, 12},  {9, 579, 12},  {10, 591, 12}, {11, 603, 12}, {12, 665, 4},  {13, 617, 12}, {14, 629, 12},
    {15, 641, 12}, {16, 653, 12}, {17, 669, 12}, {18, 681, 12}, {19, 693, 12}, {20, 705, 12}, {21, 741, 12},
    {22, 753, 12}, {23, 765, 12}, {24, 777, 12}, {27, 789, 12}, {28, 801, 12}};
const std::vector<Posto> pagina2 = {{1, 813, 1},  {2, 814, 12},  {3, 826, 4},   {4, 830, 12},
                                    {5, 842, 12}, {6, 854, 1},   {7, 891, 12},  {8, 903, 12},
                                    {9, 915, 12}, {10, 927, 12}, {11, 939, 12}, {12, 951, 12}};
// The boxes no field fills.
const std::vector<int> vuoti1 = {25, 26};
const std::vector<int> vuoti2 = {13, 14, 15, 16, 17, 18, 19, 20, 21};

struct AsfiscaleTest : SezioneTest {
    std::string dcu;
    void SetUp() override {
        SezioneTest::SetUp();
        tabellaArchivi(a, "6   ");
        for (int n = 1; n <= 6; ++n)
            dcu += record({{1, "$"},
                           {2, "CF" + std::to_string(n)},
                           {18, "NOME" + std::to_string(n)},
                           {519, "100" + std::to_string(n)},
                           {1790, "5"},
                           {1786, "F12" + std::to_string(n)},
                           {5530, "CAMPO131"}});
        a.scrivi(fileDCU, dcu);
    }
};

TEST_F(AsfiscaleTest, TheBoxesShowTheFieldsThePagesCarry) {
    for (int pagina : {1, 2}) {
        SCOPED_TRACE(pagina);
        const std::vector<Posto>& posti = pagina == 1 ? pagina1 : pagina2;
        // Each field its own text.
        std::vector<Pezzo> pezzi = {{1, "$"}, {5530, "CAMPO131"}, {5266, "CAMPO105"}};
        for (const Posto& p : posti)
            pezzi.push_back({p.posizione, valoreDi(static_cast<std::size_t>(p.posizione), p.larghezza)});
        a.scrivi(fileDCU, record(pezzi) + dcu.substr(6000));
        a.m.campo2[105] = "prima";
        ui::Driver& d = apri("asfiscale" + std::to_string(pagina));
        for (const Posto& p : posti) {
            SCOPED_TRACE("Tx(" + std::to_string(p.box) + ")");
            EXPECT_EQ(d.box("Tx", p.box).text(),
                      valoreDi(static_cast<std::size_t>(p.posizione), p.larghezza));
        }
        for (int box : pagina == 1 ? vuoti1 : vuoti2) EXPECT_EQ(d.box("Tx", box).text(), "") << box;
        EXPECT_EQ(a.m.campo2[105], pagina == 1 ? blanks("CAMPO105", 12) : "prima")
            << "page 2 stops at campo2 104";
        EXPECT_EQ(d.form().statusBar()->text(), "dsafsdfsdf");
        EXPECT_TRUE(a.desktop.boxes().empty());
    }
}

// Boxes 2, 3 and 7 to 24 (page 2: to 21) take digits and "." only; anything else, Backspace
// included, is refused with a beep, and the status bar says what the box takes.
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
        EXPECT_EQ(d.form().statusBar()->text(), c.accettato ? "dsafsdfsdf" : " Solo cifre e il punto");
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
        // An amount of record 1 (page 1 box 3, page 2 box 2) as stored.
        const ui::TextBox& importo = d.box("Tx", c.pagina == 1 ? 3 : 2);
        EXPECT_EQ(importo.text(), c.pagina == 1 ? blanks("1001", 12) : std::string(12, ' '))
            << "entering neither trims nor selects";
        EXPECT_EQ(importo.selLength(), 0);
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
    EXPECT_EQ(d.box("Tx", 4).text(), std::string(12, ' ')) << "record 1 read again";
    for (int i = 0; i < 4; ++i) d.click("recs");
    EXPECT_EQ(d.box("record").text(), "5");
    d.click("recs");
    d.click("recs");
    EXPECT_EQ(d.box("record").text(), "6");
    EXPECT_EQ(a.m.recAnagrafica, 6);
    EXPECT_EQ(d.box("Tx", 3).text(), blanks("1006", 12));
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
