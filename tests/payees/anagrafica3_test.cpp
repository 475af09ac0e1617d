// The first self-employed page: opening, browsing within the capacity, saving and deleting, the
// check of Tx(1) by the kind of payee, the municipality searches and the keys.

#include "payees/anagrafica3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autonomi.h"
#include "shell/menlap.h"

namespace {

using namespace payees_test;
using testing_support::Ambiente;

// Record 1 as a sibling program and an earlier save left it, partly in lower case, with amounts,
// codes and 'Z' in the 216 positions after the last field.
const std::string registrato = autonomo({{1, "$"},
                                         {2, "rssmra80a01h501u"},
                                         {18, "rossi"},
                                         {42, "mario"},
                                         {66, "M"},
                                         {67, "01011980"},
                                         {75, "ROMA"},
                                         {99, "RM"},
                                         {101, "AB"},
                                         {103, "CD"},
                                         {105, "E"},
                                         {106, "MILANO"},
                                         {130, "MI"},
                                         {132, "F205"},
                                         {136, "TORINO"},
                                         {160, "TO"},
                                         {162, "L219"},
                                         {166, "x123"},
                                         {182, "parigi"},
                                         {206, "rue de la paix 1"},
                                         {230, "0"},
                                         {231, "029"},
                                         {234, "1000.00"},
                                         {294, "12"},
                                         {453, "descrizione"},
                                         {515, "X"},
                                         {583, "AB"},
                                         {585, std::string(216, 'Z')}});

// A CU of self-employed capacity 3 with record 1 above, and a small municipality table.
void prepara(Ambiente& a, const std::string& acu = registrato) {
    preparaCU(a);
    tabellaAutonomi(a, "3   ");
    a.scrivi(fileACU, acu);
    a.scrivi(fileComuni,
             comune("$", "H501", "ROMA", "RM", "00100") + comune("$", "F205", "MILANO", "MI", "20100") +
                 comune(" ", "F207", "MILANELLO", "MI", "20000") +
                 comune("$", "F206", "MILAZZO", "ME", "98057") + comune("$", "F704", "MONZA", "MB", "20900"));
}

struct Anagrafica3Test : ::testing::Test {
    Ambiente a;
    void SetUp() override { prepara(a); }
};

TEST_F(Anagrafica3Test, OpensOnRecordOneUpperCasedWithTheFocusOnTheKindOfPayee) {
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(w.caption(), "rp2021 - Anagrafica lavoro autonomo pagina 1 Certificazione ROSSI SPA");
    EXPECT_EQ(w.activeControl(), &d.box("Tx", 20));
    EXPECT_EQ(d.box("Tx", 20).text(), "0");
    EXPECT_EQ(d.box("Tx", 1).text(), "RSSMRA80A01H501U");
    EXPECT_EQ(d.box("Tx", 2).text(), blanks("ROSSI", 24));
    EXPECT_EQ(d.box("Tx", 3).text(), blanks("MARIO", 24));
    EXPECT_EQ(d.box("Tx", 27).text(), "12  ");
    EXPECT_EQ(d.box("Tx", 16).text(), "L219");
    EXPECT_EQ(d.box("record").text(), " 1");
    EXPECT_EQ(d.box("ureco").text(), "3");
    EXPECT_EQ(w.statusBar()->text(), " 0=persona fisica   1=persona giuridica");
    EXPECT_EQ(a.m.recAnagrafica, 1);
    EXPECT_TRUE(a.m.file[1]) << "the self-employed file stays open on channel 1";
    EXPECT_FALSE(a.m.file[2]);
    EXPECT_FALSE(a.m.file[10]);
    EXPECT_EQ(a.m.percorso[1], "D:\\vrel\\vr770\\2020\\dati\\ACU7.020");
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Anagrafica3Test, TheRecordNumberAndTheCapacityAreForDisplayOnly) {
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    soloLettura(d, d.box("record"));
    soloLettura(d, d.box("ureco"));
    EXPECT_EQ(d.box("record").text(), " 1");
    EXPECT_EQ(d.box("ureco").text(), "3");
}

TEST_F(Anagrafica3Test, ConfermaWritesThe584CharactersOfTheFifteenBoxesAndTheFieldsAsRead) {
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    d.typeInto("Tx", 2, "  Verdi  ");  // trimmed, case as typed
    d.typeInto("Tx", 3, "luigi");
    d.typeInto("Tx", 27, "123456");  // cut to its four characters
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("conferma");
    const std::string atteso = autonomo({{1, "$"},
                                         {2, "RSSMRA80A01H501U"},
                                         {18, "Verdi"},
                                         {42, "luigi"},
                                         {66, "M"},
                                         {67, "01011980"},
                                         {75, "ROMA"},
                                         {99, "RM"},
                                         {101, "AB"},
                                         {103, "CD"},
                                         {105, "E"},
                                         {106, "MILANO"},
                                         {130, "MI"},
                                         {132, "F205"},
                                         {136, "TORINO"},
                                         {160, "TO"},
                                         {162, "L219"},
                                         {166, "X123"},
                                         {182, "PARIGI"},
                                         {206, "RUE DE LA PAIX 1"},
                                         {230, "0"},
                                         {231, "029"},
                                         {234, "1000.00"},
                                         {294, "1234"},
                                         {453, "DESCRIZIONE"},
                                         {515, "X"},
                                         {583, "AB"},
                                         {585, std::string(216, 'Z')}});
    EXPECT_EQ(a.leggi(fileACU), atteso);
    EXPECT_EQ(w.activeControl(), w.find("recos"));
    EXPECT_EQ(a.desktop.boxes().size(), 1u) << "no message after the save";

    // Shown again, what was typed in lower case comes back in capitals.
    d.click("recop");
    EXPECT_EQ(d.box("Tx", 3).text(), blanks("LUIGI", 24));
    EXPECT_EQ(d.box("Tx", 2).text(), blanks("VERDI", 24));
}

TEST_F(Anagrafica3Test, NoToTheConfirmBoxWritesNothing) {
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    d.typeInto("Tx", 2, "VERDI");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::No);
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileACU), registrato);
    EXPECT_EQ(w.activeControl(), w.find("conferma"));
}

TEST_F(Anagrafica3Test, ARecordPastTheEndIsBlankAndASaveThereWrites584Characters) {
    Ambiente b;
    prepara(b, "");
    anagrafica3 w(b.m);
    auto& d = b.desktop.open(w);
    EXPECT_EQ(d.box("Tx", 2).text(), std::string(24, ' '));
    d.click("recos");
    d.click("recos");
    EXPECT_EQ(d.box("record").text(), " 3");
    d.typeInto("Tx", 2, "bianchi");
    b.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("conferma");
    // Records 1 and 2 are the gap the file fills with NUL characters; record 3 ends after 584.
    const std::string atteso = std::string(1600, '\0') + autonomo({{1, "$"}, {18, "bianchi"}}).substr(0, 584);
    EXPECT_EQ(b.leggi(fileACU), atteso);

    // A record of NUL characters is not in use: it shows blank boxes.
    d.click("recop");
    EXPECT_EQ(d.box("record").text(), " 2");
    EXPECT_EQ(d.box("Tx", 2).text(), std::string(24, ' '));
    EXPECT_EQ(d.box("Tx", 20).text(), " ");
    EXPECT_EQ(b.desktop.boxes().size(), 1u);
}

TEST_F(Anagrafica3Test, BrowsingStaysBetweenOneAndTheCapacityAndDropsUnsavedEdits) {
    a.scrivi(fileACU,
             registrato + autonomo({{1, "$"}, {18, "BIANCHI"}}) + autonomo({{1, "$"}, {18, "NERI"}}));
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    d.typeInto("Tx", 2, "MODIFICA");
    d.click("recop");
    EXPECT_EQ(d.box("record").text(), " 1");
    EXPECT_EQ(d.box("Tx", 2).text(), blanks("ROSSI", 24)) << "read again, the edit dropped";
    struct Passo {
        const char* bottone;
        const char* record;
        const char* cognome;
    };
    const Passo passi[] = {{"recos", " 2", "BIANCHI"}, {"recos", " 3", "NERI"},  {"recos", " 3", "NERI"},
                           {"recop", " 2", "BIANCHI"}, {"recop", " 1", "ROSSI"}, {"recop", " 1", "ROSSI"}};
    for (const Passo& p : passi) {
        d.click(p.bottone);
        SCOPED_TRACE(std::string(p.bottone) + p.record);
        EXPECT_EQ(d.box("record").text(), p.record);
        EXPECT_EQ(d.box("Tx", 2).text(), blanks(p.cognome, 24));
        EXPECT_EQ(a.m.recAnagrafica, std::stoi(p.record));
    }
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST(Anagrafica3, ACapacityOfZeroIsToldAndNeverReachesRecordZero) {
    struct Caso {
        const char* nome;
        std::string fcu;
    };
    const std::string record1 = "$" + std::string(1199, ' ');
    const Caso casi[] = {
        {"blank capacity", record1 + "$350      100 "},
        {"capacity 0", record1 + "$350  0   100 "},
        {"no archive table", record1},
    };
    // The box names the archive and what the click therefore does not do.
    const auto avviso = [](const std::string& conseguenza) {
        return "La CU 7 non ha record nell'archivio lavoratori autonomi (capacita' 0 nella Tabella "
               "archivi): " +
               conseguenza;
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Ambiente a;
        prepara(a);
        a.scrivi(fileFCU, c.fcu);
        a.desktop.expect(avviso("nessun dato potra' essere memorizzato"), "rp2021");
        anagrafica3 w(a.m);
        auto& d = a.desktop.open(w);
        EXPECT_EQ(d.box("ureco").text(), "0");
        a.desktop.expect(avviso("nessun dato memorizzato"), "rp2021");
        d.click("recos");
        a.desktop.expect(avviso("nessun dato memorizzato"), "rp2021");
        d.click("recop");
        EXPECT_EQ(a.m.recAnagrafica, 1);
        EXPECT_EQ(d.box("record").text(), " 1");
        EXPECT_EQ(a.desktop.boxes().size(), 3u);
        // Neither saving nor deleting reaches record 1: the same warning, no confirm box.
        const std::string prima = a.leggi(fileACU);
        d.typeInto("Tx", 2, "NUOVO");
        a.desktop.expect(avviso("nessun dato memorizzato"), "rp2021");
        d.click("conferma");
        a.desktop.expect(avviso("nessun record cancellato"), "rp2021");
        d.click("Command1");
        EXPECT_EQ(a.leggi(fileACU), prima);
        EXPECT_EQ(a.desktop.boxes().size(), 5u);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    }
}

TEST(Anagrafica3, ARecordThatCannotBeReadIsNeitherShownFromAnotherNorSaved) {
    Ambiente a;
    prepara(a);
    static_cast<void>(a.files.remove(fileACU));  // a failure shows in the checks that follow
    a.cartella(fileACU);                         // a folder where the file should be: it cannot be opened
    // What channel 1 read last belongs to another window's record.
    a.m.bufrec[1] = autonomo({{1, "$"}, {2, "BNCLRA90E52F205W"}, {18, "ALTRO"}});
    a.desktop.answer(ui::mb::OK);  // the record layer's box of the open; no read is tried
    a.desktop.expect("Impossibile leggere il record 1 dell'archivio lavoratori autonomi", "rp2021");
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    EXPECT_EQ(d.box("Tx", 1).text(), std::string(16, ' '));
    EXPECT_EQ(d.box("Tx", 2).text(), std::string(24, ' '));
    EXPECT_EQ(a.m.campo[2], std::string(24, ' '));

    d.typeInto("Tx", 2, "VERDI");
    // Refused before the question is asked.
    a.desktop.expect("Il record 1 non e' stato letto: nessun dato memorizzato", "rp2021");
    d.click("conferma");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(Anagrafica3Test, DeletingWritesEightHundredBlanksAndShowsTheRecordBlank) {
    a.scrivi(fileACU, registrato + autonomo({{1, "$"}, {18, "BIANCHI"}}));
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    a.desktop.expect("Conferma ", "Cancella dati", ui::mb::No);
    d.click("Command1");
    EXPECT_EQ(a.leggi(fileACU).substr(0, 800), registrato);

    a.desktop.expect("Conferma ", "Cancella dati", ui::mb::Yes);
    d.click("Command1");
    EXPECT_EQ(a.leggi(fileACU), std::string(800, ' ') + autonomo({{1, "$"}, {18, "BIANCHI"}}));
    EXPECT_EQ(d.box("record").text(), " 1");
    EXPECT_EQ(d.box("Tx", 1).text(), std::string(16, ' '));
    EXPECT_EQ(d.box("Tx", 2).text(), std::string(24, ' '));
    EXPECT_EQ(d.box("Tx", 20).text(), " ");
    EXPECT_EQ(a.m.campo[22], std::string(12, ' ')) << "the amounts are gone with the record";
    EXPECT_EQ(a.desktop.boxes().size(), 2u);
}

// Leaving Tx(1): the kind of payee decides the check; a refused entry sends the focus back and
// leaves what the user typed in the other boxes.
TEST(Anagrafica3, LeavingTheCodeBoxChecksByTheKindOfPayee) {
    struct Caso {
        const char* tipo;
        const char* digitato;
        const char* tx1;     // Tx(1) after leaving it (trimmed again when the focus comes back)
        const char* avviso;  // the validator's box, "" for none
        const char* sesso;
        const char* data;
        const char* comune;
        const char* provincia;
    };
    const std::string roma = blanks("ROMA", 24);
    const Caso casi[] = {
        // natural person: fiscal code, decoded into the birth boxes
        {"0", "rssmra80a01h501u", "RSSMRA80A01H501U", "", "M", "01011980", roma.c_str(), "RM"},
        {" ", "RSSMRA80A01H501U", "RSSMRA80A01H501U", "", "M", "01011980", roma.c_str(), "RM"},
        {"0", "RSSMRA80A01H501X", "RSSMRA80A01H501X", "Codice errato: il cin e'   U", "F", "31121999",
         "NAPOLI", "NA"},
        {"0", "RSSMRA80", "RSSMRA80", "Codice FORMALMENTE errato", "F", "31121999", "NAPOLI", "NA"},
        {"0", "0", "0", "", "F", "31121999", "NAPOLI", "NA"},
        {"0", "", "", "", "F", "31121999", "NAPOLI", "NA"},
        // a municipality the table does not hold: sex and date only, the typed municipality stays
        {"0", "VRDLGU75M41Z404L", "VRDLGU75M41Z404L", "", "F", "01081975", "NAPOLI", "NA"},
        // legal person: VAT number, its 11 characters and 5 blanks, nothing decoded
        {"1", "12345678903abcde", "12345678903     ", "", "F", "31121999", "NAPOLI", "NA"},
        {"1", "12345678901", "12345678901", "Codice errato: il cin e'    3", "F", "31121999", "NAPOLI", "NA"},
        {"1", "0", "0     ", "", "F", "31121999", "NAPOLI", "NA"},
        // any other kind, the empty one included: no check
        {"", "rssmra", "rssmra", "", "F", "31121999", "NAPOLI", "NA"},
        {"2", "rssmra", "rssmra", "", "F", "31121999", "NAPOLI", "NA"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("kind '") + c.tipo + "' code '" + c.digitato + "'");
        Ambiente a;
        prepara(a, "");
        // What an earlier search or decoding left: never copied into this payee's boxes.
        a.m.nomeComune = blanks("ROMA", 24);
        a.m.provinciaComune = "RM";
        anagrafica3 w(a.m);
        auto& d = a.desktop.open(w);
        d.typeInto("Tx", 20, c.tipo);
        d.typeInto("Tx", 4, "F");
        d.typeInto("Tx", 5, "31121999");
        d.typeInto("Tx", 6, "NAPOLI");
        d.typeInto("Tx", 7, "NA");
        d.typeInto("Tx", 1, c.digitato);
        const bool rifiutato = *c.avviso != '\0';
        if (rifiutato) a.desktop.expect(c.avviso, "rp2020");
        d.focus(d.at("Tx", 2));
        EXPECT_EQ(d.box("Tx", 1).text(), c.tx1);
        EXPECT_EQ(w.activeControl(), &d.box("Tx", rifiutato ? 1 : 2));
        EXPECT_EQ(d.box("Tx", 4).text(), c.sesso);
        EXPECT_EQ(d.box("Tx", 5).text(), c.data);
        EXPECT_EQ(d.box("Tx", 6).text(), c.comune);
        EXPECT_EQ(d.box("Tx", 7).text(), c.provincia);
        EXPECT_EQ(a.desktop.boxes().size(), rifiutato ? 1u : 0u);
        EXPECT_EQ(a.m.canale, 1);
        EXPECT_EQ(a.m.numrec, 1);
    }
}

TEST_F(Anagrafica3Test, ASearchFillsTheDomicileBoxesFromTheMunicipalityPicked) {
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    d.typeInto("Tx", 11, "mil");
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        auto& lista = s.as<ui::ListBox>("List1");
        EXPECT_EQ(lista.items(), (std::vector<std::string>{"MILANO                   MI 20100 F205",
                                                           "MILAZZO                  ME 98057 F206"}));
        s.choose(lista, 1);
        s.click("Command3");
    });
    d.click("Command2");
    EXPECT_EQ(d.box("Tx", 11).text(), blanks("MILAZZO", 24));
    EXPECT_EQ(d.box("Tx", 12).text(), "ME");
    EXPECT_EQ(d.box("Tx", 13).text(), "F206");
    EXPECT_EQ(a.m.canale, 1);
    EXPECT_EQ(a.m.numrec, 1);

    // The birth municipality: the name only, the province box is left alone.
    d.typeInto("Tx", 6, "ro");
    d.typeInto("Tx", 7, "ZZ");
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 0);
        s.click("Command3");
    });
    d.click("Command4");
    EXPECT_EQ(d.box("Tx", 6).text(), blanks("ROMA", 24));
    EXPECT_EQ(d.box("Tx", 7).text(), "ZZ");
}

TEST_F(Anagrafica3Test, ACancelledSearchChangesNoBox) {
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    d.typeInto("Tx", 14, "m");
    d.typeInto("Tx", 15, "XX");
    d.typeInto("Tx", 16, "9999");
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        EXPECT_EQ(s.as<ui::ListBox>("List1").ListCount(), 3) << "MILANO, MILAZZO, MONZA";
        s.choose(s.as<ui::ListBox>("List1"), 2);
        s.click("Command1");
    });
    d.click("Command3");
    EXPECT_EQ(d.box("Tx", 14).text(), "m");
    EXPECT_EQ(d.box("Tx", 15).text(), "XX");
    EXPECT_EQ(d.box("Tx", 16).text(), "9999");
}

// Esc closes every open file and the page wherever the focus is, the kind-of-payee box included
// (the page's Esc acts for the window, as on every data page).
TEST_F(Anagrafica3Test, EscClosesEveryFileAndThePageFromEveryBox) {
    for (int i : {20, 1, 2, 5, 27, 16}) {
        SCOPED_TRACE(i);
        Ambiente b;
        prepara(b, "");
        anagrafica3 w(b.m);
        auto& d = b.desktop.open(w);
        d.focus(d.at("Tx", i));
        d.key(ui::key::Escape);
        EXPECT_FALSE(w.loaded());
        for (const auto& f : b.m.file) EXPECT_FALSE(f);
        EXPECT_TRUE(b.desktop.boxes().empty());
    }
}

// Enter moves to the next box as on the employee pages, in the order the page is read (each
// domicile's province and code after its municipality), wrapping after the last; Up to the
// previous one, never before the first. F9 saves at once, without asking, the focus where it was.
TEST_F(Anagrafica3Test, EnterAndUpMoveInReadingOrderAndF9Saves) {
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    const int ordine[] = {20, 1, 2, 3, 4, 5, 6, 7, 27, 11, 12, 13, 14, 15, 16};
    d.focus(d.at("Tx", 20));
    for (std::size_t k = 1; k <= std::size(ordine); ++k) {
        d.key(ui::key::Return);
        EXPECT_EQ(w.activeControl(), &d.box("Tx", ordine[k % std::size(ordine)])) << k;
    }
    d.focus(d.at("Tx", 12));
    d.key(ui::key::Up);
    EXPECT_EQ(w.activeControl(), &d.box("Tx", 11));
    d.focus(d.at("Tx", 20));
    d.key(ui::key::Up);
    EXPECT_EQ(w.activeControl(), &d.box("Tx", 20));
    d.typeInto("Tx", 2, "VERDI");
    d.key(ui::key::F9);
    EXPECT_EQ(w.activeControl(), &d.box("Tx", 2));
    EXPECT_EQ(a.leggi(fileACU).substr(17, 24), blanks("VERDI", 24)) << "record 1, field 2 at position 18";
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Anagrafica3Test, HelpTextsOfTheBoxes) {
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    struct Caso {
        int box;
        const char* testo;
    };
    const Caso casi[] = {
        {1, " Digitare 0 se mancante o errato"},
        {4, " M = Maschile     F = Femminile"},
        {6, " Comune o Stato Estero di nascita - Inserire i caratteri iniziali e premere il tasto ricerca"},
        {14, " Inserire i caratteri iniziali del Comune e premere il tasto ricerca"},
        {15, " Inserire la Provincia"},
        {16, " Codice Comune "},
        {27, " Record archivio dalvi"},
    };
    for (const Caso& c : casi) {
        d.focus(d.at("Tx", c.box));
        EXPECT_EQ(w.statusBar()->text(), c.testo) << c.box;
        EXPECT_EQ(a.m.avviso, c.testo);
    }
}

TEST_F(Anagrafica3Test, AvantiOpensTheSecondPageOnTheStoredRecordWithoutSaving) {
    registraPagineAutonomi(a.m);
    a.scrivi(fileACU, registrato + autonomo({{1, "$"}, {18, "BIANCHI"}, {182, "berlino"}}));
    anagrafica3 w(a.m);
    auto& d = a.desktop.open(w);
    d.click("recos");
    d.typeInto("Tx", 2, "NON SALVATO");
    a.desktop.onModal("anagrafica4", [](ui::Driver& p) {
        EXPECT_EQ(p.box("record").text(), "2");
        EXPECT_EQ(p.box("Tx", 18).text(), blanks("BERLINO", 24));
        EXPECT_EQ(p.form().caption(),
                  "rp2021 - Anagrafica lavoro autonomo pagina 2 Certificazione ROSSI SPA");
        p.click("esci");
    });
    a.desktop.expect("Memorizzare le modifiche prima di cambiare pagina?", "rp2021",
                     ui::mb::No);  // the edits dropped, as asked
    d.click("avanti");
    EXPECT_FALSE(w.loaded());
    EXPECT_EQ(a.desktop.shown(), (std::vector<std::string>{"anagrafica3", "anagrafica4"}));
    EXPECT_EQ(a.leggi(fileACU), registrato + autonomo({{1, "$"}, {18, "BIANCHI"}, {182, "berlino"}}));
    EXPECT_EQ(a.m.recAnagrafica, 2);
}

// The self-employed menu reaches the page by its window name once the system registers it, and
// only for the CU picked in that opening of the menu.
TEST_F(Anagrafica3Test, TheSelfEmployedMenuOpensThePageOnTheCuPicked) {
    {
        menlap senza(a.m);
        EXPECT_FALSE(senza.find("Command1")->enabled()) << "no page registered, no button";
    }
    a.m.finestre.registra("anagrafica3", [](Modulo& m) { return std::make_unique<anagrafica3>(m); });
    // Record 1 in use with the agent's name in field 5, record 2 the archive table.
    a.scrivi(fileFCU, record({{1, "$"}, {21, "ROSSI SPA"}, {1201, "$350  3   100 "}}, 1214));
    menlap menu(a.m);
    auto& d = a.desktop.open(menu);
    EXPECT_TRUE(d.at("Command1").enabled());
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 0);
        s.click("Command3");
    });
    d.click("Command10");
    a.desktop.onModal("anagrafica3", [](ui::Driver& p) {
        EXPECT_EQ(p.form().caption(),
                  "rp2021 - Anagrafica lavoro autonomo pagina 1 Certificazione ROSSI SPA ");
        EXPECT_EQ(p.box("record").text(), " 1");
        EXPECT_EQ(p.box("Tx", 2).text(), blanks("ROSSI", 24));
        p.click("esci");
    });
    d.click("Command1");
    EXPECT_EQ(a.desktop.shown(), (std::vector<std::string>{"menlap", "scrol", "anagrafica3"}));
}

TEST_F(Anagrafica3Test, TabVisitsTheControlsInThePagesOrder) {
    anagrafica3 w(a.m);
    a.desktop.open(w);
    std::vector<std::string> giro;
    ui::Control* c = w.activeControl();
    do {
        giro.push_back(c->path());
        c = w.nextInTabOrder(c, true);
    } while (c != w.activeControl());
    // The record number and the capacity, locked, are passed by.
    EXPECT_EQ(giro, (std::vector<std::string>{"Tx(20)",   "Tx(1)",    "Tx(2)",    "Tx(3)",    "recop",
                                              "recos",    "esci",     "avanti",   "conferma", "Tx(4)",
                                              "Tx(5)",    "Tx(6)",    "Tx(7)",    "Tx(27)",   "Tx(11)",
                                              "Tx(14)",   "Tx(12)",   "Tx(13)",   "Tx(15)",   "Tx(16)",
                                              "indietro", "Command1", "Command4", "Command2", "Command3"}));
}

}  // namespace
