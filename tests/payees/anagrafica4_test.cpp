// The second self-employed page: the foreign residence of the record the first page left, the
// country chooser, the save and the keys.

#include "payees/anagrafica4.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autonomi.h"
#include "recordfiles/testo.h"

namespace {

using namespace payees_test;
using testing_support::Ambiente;

// The number in each pair is a position counted from 1 in the record, so "ROSSI" starts at the
// 18th character. This record stands ahead of the one under test, and every later comparison of
// the whole archive also checks that it was left alone.
const std::string record1 = autonomo({{1, "$"}, {18, "ROSSI"}});
// Record 2: the first page's fields, a foreign residence, amounts, and 'Z' after position 584.
const std::string record2 = autonomo({{1, "$"},
                                      {2, "RSSMRA80A01H501U"},
                                      {18, "rossi"},
                                      {230, "0"},
                                      {166, "ab12"},
                                      {182, "parigi"},
                                      {206, "rue de la paix 1"},
                                      {231, "029"},
                                      {234, "1000.00"},
                                      {453, "testo"},
                                      {583, "AB"},
                                      {585, std::string(216, 'Z')}});

// Every test starts with two records in the archive and the page set on the second. The page takes
// its record number and its capacity from what is in place when it opens, so a test that needs
// other values changes them before opening it.
struct Anagrafica4Test : ::testing::Test {
    Ambiente a;
    void SetUp() override {
        preparaCU(a);
        // A capacity of 3 against two stored records leaves room for one more, which the save on
        // record 3 relies on.
        tabellaAutonomi(a, "3   ");
        a.scrivi(fileACU, record1 + record2);
        a.m.recAnagrafica = 2;  // as the first page leaves it
    }
};

TEST_F(Anagrafica4Test, WithoutSelfEmployedCapacityNothingIsSaved) {
    tabellaAutonomi(a, "0   ");
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    d.typeInto("Tx", 18, "LONDRA");
    // The expected box is queued before the click, because the click itself raises it and needs
    // its answer ready.
    a.desktop.expect(
        "La CU 7 non ha record nell'archivio lavoratori autonomi (capacita' 0 nella Tabella archivi): "
        "nessun dato memorizzato",
        "rp2021");
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileACU), record1 + record2);
    // One box in all means the refusal came before the confirm question, not after it.
    EXPECT_EQ(a.desktop.boxes().size(), 1u) << "no confirm box";
}

TEST_F(Anagrafica4Test, TheRecordNumberIsForDisplayOnly) {
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    soloLettura(d, d.box("record"));
    EXPECT_EQ(d.box("record").text(), "2");
}

TEST_F(Anagrafica4Test, OpensOnTheRecordOfTheFirstPageWithTheFocusOnTheStreet) {
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(w.caption(), "rp2021 - Anagrafica lavoro autonomo pagina 2 Certificazione ROSSI SPA");
    EXPECT_EQ(w.activeControl(), &d.box("Tx", 19));
    EXPECT_EQ(d.box("Tx", 19).text(), "RUE DE LA PAIX 1") << "trimmed on entering";
    // Only the box holding the focus is trimmed. The others show the field at its full width, 16
    // characters here and 24 for the name below, and in capitals although the record holds "ab12"
    // and "parigi".
    EXPECT_EQ(d.box("Tx", 17).text(), blanks("AB12", 16));
    EXPECT_EQ(d.box("Tx", 18).text(), blanks("PARIGI", 24));
    EXPECT_EQ(d.box("Tx", 21).text(), "029");
    EXPECT_EQ(d.box("record").text(), "2");
    EXPECT_EQ(w.statusBar()->text(), " Indirizzo");
    EXPECT_EQ(a.m.recAnagrafica, 2) << "this page never changes it";
    EXPECT_TRUE(a.m.file[1]);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Anagrafica4Test, ConfermaWritesTheFourBoxesInCapitalsAndEveryOtherFieldAsRead) {
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    // Blanks on both sides are dropped and the rest put in capitals by the save, so this is stored
    // as "X9Y8" from position 166.
    d.typeInto("Tx", 17, "  x9y8  ");
    d.typeInto("Tx", 19, "avenue des champs elysees 100");  // 29 characters: the box takes 24
    // The code is stored as typed, with no zero put in front: positions 231 to 233 go from "029"
    // to "29" and a blank.
    d.typeInto("Tx", 21, "29");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("conferma");
    // Capitals also reach fields this page doesn't show: "rossi" at 18 and "testo" at 453 come
    // back as "ROSSI" and "TESTO". The 216 characters from position 585 on must survive the save
    // unchanged.
    const std::string atteso = autonomo({{1, "$"},
                                         {2, "RSSMRA80A01H501U"},
                                         {18, "ROSSI"},
                                         {230, "0"},
                                         {166, "X9Y8"},
                                         {182, "PARIGI"},
                                         {206, "AVENUE DES CHAMPS ELYSEE"},
                                         {231, "29"},
                                         {234, "1000.00"},
                                         {453, "TESTO"},
                                         {583, "AB"},
                                         {585, std::string(216, 'Z')}});
    EXPECT_EQ(a.leggi(fileACU), record1 + atteso);
    EXPECT_EQ(w.activeControl(), w.find("conferma"));
    EXPECT_EQ(d.box("Tx", 19).text(), "avenue des champs elysee") << "the boxes keep what was typed";
    EXPECT_EQ(a.desktop.boxes().size(), 1u);

    // With No as the answer the archive must still equal the result of the first save, so the 999
    // just typed may not appear in it.
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::No);
    d.typeInto("Tx", 21, "999");
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileACU), record1 + atteso);
}

TEST_F(Anagrafica4Test, ASaveOnARecordNotInUseHoldsOnlyTheFourFields) {
    a.m.recAnagrafica = 3;  // past the end of the file
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    for (int i : {17, 18, 19, 21}) EXPECT_EQ(trim(d.box("Tx", i).text()), "") << i;
    d.typeInto("Tx", 17, "q1");
    d.typeInto("Tx", 18, "oslo");
    d.typeInto("Tx", 19, "karl johans gate 1");
    d.typeInto("Tx", 21, "048");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("conferma");
    // The "$" in position 1 is not typed by anyone: the save puts it there. A new record has
    // nothing beyond position 584 to carry over, so the archive grows by exactly 584 characters.
    const std::string atteso =
        autonomo({{1, "$"}, {166, "Q1"}, {182, "OSLO"}, {206, "KARL JOHANS GATE 1"}, {231, "048"}})
            .substr(0, 584);
    EXPECT_EQ(a.leggi(fileACU), record1 + record2 + atteso);
}

TEST_F(Anagrafica4Test, TheCountryChooserPutsTheCodeAndTheNameCutToTwentyFourCharacters) {
    struct Caso {
        int riga;
        const char* codice;
        const char* nome;
    };
    // The first number is the row in the list, counted from 0, so 282 is the last of 283. Names
    // longer than 24 characters are cut, not refused, and the cut may leave a blank at the end, as
    // in "UMM AL QAIWAIN (EMIRATI ". A short name such as "ZIMBABWE" is not padded.
    const Caso casi[] = {
        {282, "073", "ZIMBABWE"},
        {13, "999", "APOLIDE"},
        {11, "197", "ANTIGUA e BARBUDA (LEEWA"},
        {269, "244", "UMM AL QAIWAIN (EMIRATI "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        anagrafica4 w(a.m);
        auto& d = a.desktop.open(w);
        // The steps are registered first because the click on Command2 doesn't return until the
        // chooser has closed.
        a.desktop.onModal("scrol", [&c](ui::Driver& s) {
            auto& lista = s.as<ui::ListBox>("List1");
            // A failed ASSERT leaves only this lambda, not the whole test.
            ASSERT_EQ(lista.ListCount(), 283);
            EXPECT_EQ(lista.List(0), "238 ABU DHABI");
            EXPECT_EQ(lista.List(282), "073 ZIMBABWE");
            s.choose(lista, c.riga);
            s.click("Command3");
        });
        d.click("Command2");
        EXPECT_EQ(d.box("Tx", 21).text(), c.codice);
        EXPECT_EQ(d.box("Tx", 18).text(), c.nome);
        EXPECT_EQ(a.m.nelenco, 283);
        EXPECT_EQ(a.leggi(fileACU), record1 + record2) << "the chooser saves nothing";
        d.click("esci");
    }
}

TEST_F(Anagrafica4Test, ACancelledChooserChangesNothing) {
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 5);
        s.click("Command1");
    });
    d.click("Command2");
    EXPECT_EQ(d.box("Tx", 21).text(), "029");
    EXPECT_EQ(d.box("Tx", 18).text(), blanks("PARIGI", 24));

    // The next use starts with no choice: a confirm at once asks for one, and a cancel follows.
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        // Row 5, picked before the earlier cancel, must be forgotten, or this confirm would accept
        // it without a box. The chooser stays open after the message, so the cancel still has
        // something to close.
        s.click("Command3");
        s.click("Command1");
    });
    a.desktop.expect("Scegli un elemento oppure clicca Annulla", "Selezione");
    d.click("Command2");
    EXPECT_EQ(d.box("Tx", 21).text(), "029");
    EXPECT_EQ(d.box("Tx", 18).text(), blanks("PARIGI", 24));
}

TEST_F(Anagrafica4Test, EnterAndUpMoveInFieldOrder) {
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    struct Passo {
        int da;
        int tasto;
        int a;
    };
    // Return goes round from 21 to 17, while Up stops at 17 and doesn't go round.
    const Passo passi[] = {
        {17, ui::key::Return, 18}, {18, ui::key::Return, 19}, {19, ui::key::Return, 21},
        {21, ui::key::Return, 17}, {17, ui::key::Up, 17},     {21, ui::key::Up, 19},
        {18, ui::key::Up, 17},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(std::to_string(p.da) + " key " + std::to_string(p.tasto));
        // The focus is set afresh for each step, so a wrong move in one doesn't upset the next.
        d.focus(d.at("Tx", p.da));
        d.key(p.tasto);
        EXPECT_EQ(w.activeControl(), &d.box("Tx", p.a));
    }
    EXPECT_EQ(a.leggi(fileACU), record1 + record2);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Anagrafica4Test, EscClosesEveryFileAndThePageAndTheFirstPageIsNotShown) {
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    // Text typed but not saved is there so that the last check proves Esc drops it.
    d.typeInto("Tx", 18, "LONDRA");
    d.key(ui::key::Escape);
    EXPECT_FALSE(w.loaded());
    for (const auto& f : a.m.file) EXPECT_FALSE(f);
    EXPECT_EQ(a.desktop.shown(), (std::vector<std::string>{"anagrafica4"}));
    EXPECT_EQ(a.leggi(fileACU), record1 + record2);
}

TEST_F(Anagrafica4Test, IndietroShowsTheFirstPageOnRecordOne) {
    // The page opens the first one by its name, so that name has to be registered before indietro
    // is clicked.
    registraPagineAutonomi(a.m);
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    a.desktop.onModal("anagrafica3", [](ui::Driver& p) {
        // The first page shows the number with a blank in front, unlike this page, where record 2
        // reads "2".
        EXPECT_EQ(p.box("record").text(), " 1");
        EXPECT_EQ(p.box("Tx", 2).text(), blanks("ROSSI", 24));
        p.click("esci");
    });
    d.click("indietro");
    EXPECT_FALSE(w.loaded());
    EXPECT_EQ(a.desktop.shown(), (std::vector<std::string>{"anagrafica4", "anagrafica3"}));
    EXPECT_EQ(a.m.recAnagrafica, 1);
}

TEST_F(Anagrafica4Test, ARecordThatCannotBeReadIsNotSaved) {
    a.m.recAnagrafica = 0;  // no record number the file can place
    // The buffer is filled with record 2 as if left from an earlier read. If the page used it
    // after the failed read, box 18 would show "PARIGI" instead of 24 blanks.
    a.m.bufrec[1] = record2;
    // Answers are used in the order they are queued, so these two must come before the page's own
    // message.
    for (int i = 0; i < 2; ++i) a.desktop.answer(ui::mb::OK);  // the record layer's boxes
    a.desktop.expect("Impossibile leggere il record 0 dell'archivio lavoratori autonomi", "rp2021");
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(d.box("Tx", 18).text(), std::string(24, ' ')) << "nothing from the record read before";
    d.typeInto("Tx", 18, "LONDRA");
    // Refused before the question is asked.
    a.desktop.expect("Il record 0 non e' stato letto: nessun dato memorizzato", "rp2021");
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileACU), record1 + record2);
    // Nothing left over proves that every box scripted above did appear.
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(Anagrafica4Test, HelpTexts) {
    anagrafica4 w(a.m);
    auto& d = a.desktop.open(w);
    struct Caso {
        int box;
        const char* testo;
    };
    // Box 19 comes last because the page opens with the focus on it; after the others, going there
    // is a real move.
    const Caso casi[] = {
        {17, " Digitare il codice di identificazione fiscale estero"},
        {18, " Paese estero - clicca la lente per selezionare"},
        {21, " Indicare il codice corrispondente dello stato estero"},
        {19, " Indirizzo"},
    };
    for (const Caso& c : casi) {
        d.focus(d.at("Tx", c.box));
        EXPECT_EQ(w.statusBar()->text(), c.testo) << c.box;
    }
}

TEST_F(Anagrafica4Test, TabVisitsTheControlsInThePagesOrder) {
    anagrafica4 w(a.m);
    a.desktop.open(w);
    std::vector<std::string> giro;
    ui::Control* c = w.activeControl();
    // The test is at the end of the loop because the walk starts on the very control that ends it.
    // Tab follows another order than Enter: from 18 it goes to 21, where Enter goes to 19.
    do {
        giro.push_back(c->path());
        c = w.nextInTabOrder(c, true);
    } while (c != w.activeControl());
    // The record number, locked, is passed by.
    EXPECT_EQ(giro, (std::vector<std::string>{"Tx(19)", "Tx(17)", "Command2", "Tx(18)", "Tx(21)", "indietro",
                                              "esci", "conferma"}));
}

}  // namespace
