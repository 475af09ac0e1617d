// annotazioni: the employee and the annotation codes and texts of the record shown, by the record's
// positions; the save of the record last read; the saves it refuses; no key handled.

#include <gtest/gtest.h>

#include "recordfiles/archivi.h"
#include "sezioni.h"

namespace {

using namespace sezioni_test;

// Surname, first name, fiscal code; the twelve automatic codes; the seven free rows (code, text).
std::vector<Posto> postiAnnotazioni() {
    std::vector<Posto> p = {{1, 18, 24}, {2, 42, 24}, {3, 2, 16}};
    for (int i = 0; i < 12; ++i) p.push_back({4 + i, 4702 + 2 * i, 2});
    for (int k = 1; k <= 7; ++k) {
        p.push_back({14 + 2 * k, 4726 + 2 * (k - 1), 2});
        p.push_back({15 + 2 * k, 4740 + 70 * (k - 1), 70});
    }
    return p;
}

struct AnnotazioniTest : SezioneTest {
    std::string dcu;
    void SetUp() override {
        SezioneTest::SetUp();
        tabellaArchivi(a, "3   ");
        dcu = record({{1, "$"}, {18, "UNO"}, {4702, "A1"}, {5266, coda}}) +
              recordCon(postiAnnotazioni(), {{1786, "F123"}, {5266, coda}}) + record({{5266, coda}});
        a.scrivi(fileDCU, dcu);
    }
};

TEST_F(AnnotazioniTest, EveryBoxShowsItsFieldAndTakesNoMoreThanItsWidth) {
    ui::Driver& d = apri("annotazioni");
    EXPECT_EQ(d.box("Tx", 4).text(), "A1");
    EXPECT_EQ(a.m.recAnagrafica, 1);
    d.click("recos");
    EXPECT_EQ(a.m.recAnagrafica, 2);
    const auto posti = postiAnnotazioni();
    for (std::size_t i = 0; i < posti.size(); ++i) {
        SCOPED_TRACE("Tx(" + std::to_string(posti[i].box) + ")");
        EXPECT_EQ(d.box("Tx", posti[i].box).text(), valoreDi(i, posti[i].larghezza));
        EXPECT_EQ(d.box("Tx", posti[i].box).maxLength(), posti[i].larghezza);
        EXPECT_EQ(d.box("Tx", posti[i].box).locked(), posti[i].box <= 3) << "the employee is only shown";
    }
    EXPECT_EQ(d.form().statusBar()->text(), "dsafsdfsdf");
    d.click("recos");
    d.click("recos");
    EXPECT_EQ(a.m.recAnagrafica, 3) << "not above the capacity";
    d.click("recp");
    d.click("recp");
    d.click("recp");
    EXPECT_EQ(a.m.recAnagrafica, 1);
}

// The save writes bytes 6,001 to 11,265 of the file (record 2 up to campo2 104) and no other.
TEST_F(AnnotazioniTest, ConfermaSavesTheCodesOfTheRecordShown) {
    ui::Driver& d = apri("annotazioni");
    d.click("recos");
    sostituisci(d, d.box("Tx", 4), "Z9");
    sostituisci(d, d.box("Tx", 29), "TESTO LIBERO");
    sostituisci(d, d.box("Tx", 16), "");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::No);
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileDCU), dcu);

    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("conferma");
    std::string atteso = dcu;
    atteso.replace(6000 + 4701, 2, "Z9");
    atteso.replace(6000 + 4725, 2, "  ");
    atteso.replace(6000 + 4740 + 6 * 70 - 1, 70, blanks("TESTO LIBERO", 70));
    atteso.replace(6000 + 1785, 4, "    ");  // no pension amounts
    EXPECT_EQ(a.leggi(fileDCU), atteso);
    EXPECT_EQ(a.desktop.boxes().size(), 2u) << "the two questions only";
}

// No key is handled but Esc, which closes every open file and the window as in every data window;
// F9 and Enter do nothing. esci leaves the employee file open.
TEST_F(AnnotazioniTest, OnlyEscIsHandled) {
    ui::Driver& d = apri("annotazioni");
    d.focus(d.box("Tx", 5));
    d.key(ui::key::F9);
    d.key(ui::key::Return);
    EXPECT_TRUE(d.form().loaded());
    EXPECT_TRUE(a.m.file[1]);
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 5));
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    for (const auto& f : a.m.file) EXPECT_FALSE(f);
    EXPECT_EQ(a.leggi(fileDCU), dcu);

    ui::Driver& e = apri("annotazioni");
    e.click("esci");
    EXPECT_TRUE(a.m.file[1]) << "esci leaves the employee file open";
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(AnnotazioniTest, RefusedSavesWriteNothing) {
    ui::Driver& d = apri("annotazioni");
    d.click("recos");
    d.click("recos");
    a.desktop.expect(
        "Il record 3 non e' in uso: inserire prima i dati anagrafici del dipendente. Nessun dato memorizzato",
        "rp2021");
    d.click("conferma");

    chiudiCanale(a.m, 1);  // no read is tried on it: only the employee file's own box
    a.desktop.expect("Impossibile leggere il record 2 dell'archivio dipendenti", "rp2021");
    d.click("recp");
    EXPECT_EQ(d.box("Tx", 4).text(), "  ");
    a.m.canale = 1;
    EXPECT_TRUE(apriArchivio(a.m));
    a.desktop.expect("Il record 2 non e' stato letto: nessun dato memorizzato", "rp2021");
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileDCU), dcu);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

}  // namespace
