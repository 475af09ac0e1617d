// The intermediary and commitment page: opening on the CU in memory, the intermediary table, the
// save of its eight fields into the page's own copy of the record, and its own "Cerca CU".

#include "frontispiece/inter.h"

#include <gtest/gtest.h>

#include "app/registro.h"
#include "frontespizio.h"
#include "recordfiles/archivi.h"
#include "shell/catena.h"
#include "ui/keys.h"

namespace {

using namespace frontespizio_test;

const std::string titolo = "rp2020";
const std::string memorizzato = "Memorizzazione effettuata";
const std::string soggeti = "D:\\vrel\\tabcom\\SOGGETO";

// One record of the intermediary table: a person, or (societa) a company.
std::string soggetto(const std::string& cognome, const std::string& nome, bool societa = false,
                     const std::string& denominazione = "") {
    return payees_test::record({{1, "$"},
                                {2, "10"},
                                {4, "STDNTN70A01F205Y"},
                                {20, cognome},
                                {44, nome},
                                {197, denominazione},
                                {421, societa ? "\x01" : "0"},
                                {434, "studio@pec.it"},
                                {489, "33312345678"}},
                               500);
}
const std::string libero = std::string(500, ' ');

// Record 1 of CU 8: another agent, another intermediary.
std::string secondo() {
    return frontespizio(
        {{1, "$"}, {21, "GAMMA SPA"}, {203, "3"}, {223, "1"}, {232, "X"}, {330, "3471111111"}});
}

struct InterTest : PaginaTest {
    void SetUp() override {
        avvia(a);
        a.m.codcu = "7";
        scriviCU(a, 7, pieno(), tabella("3", "50", "50"));
        std::string tabella;
        for (int n = 1; n <= 10; ++n)
            tabella += n == 7   ? soggetto("BIANCHI", "LUCA")
                       : n == 3 ? soggetto("", "", true, "STUDIO ASSOCIATO")
                                : libero;
        a.scrivi(soggeti, tabella);
    }
    ui::Driver& apri() { return a.desktop.open(finestra<inter>()); }
};

TEST_F(InterTest, OpensOnTheCUInMemoryWithItsIntermediaryAndCommitment) {
    a.scrivi(dcuDat, "$8");  // not read: the page takes codcu as it finds it
    ui::Driver& d = apri();
    EXPECT_EQ(d.form().caption(), "Dati dell'Intermediario");
    struct Caso {
        int box;
        std::string testo;
    };
    const Caso casi[] = {
        {1, "7"},
        {2, blanks("ALFA BETA SRL", 24) + " " + blanks("DIVISIONE", 24)},
        {18, "7 "},
        {0, blanks("BIANCHI", 24) + blanks("LUCA", 20)},
        {19, " 9"},
        {20, "BNCLCU75M52F205X"},
        {21, "2"},
        {7, "Dichiarazione predisposta dal Soggetto che invia"},
        {22, "01022021"},
        {23, "X"},  // stored blank: always "X" on opening
        {39, blanks("3339876543", 12)},
        {41, blanks("inter@studio.it", 45)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("Tx(" + std::to_string(c.box) + ")");
        EXPECT_EQ(d.box("Tx", c.box).text(), c.testo);
    }
    EXPECT_EQ(a.m.codcu, "7");
    EXPECT_EQ(a.m.campo[5], blanks("ALFA BETA SRL", 24));
    EXPECT_FALSE(a.m.file[1]);
    EXPECT_FALSE(a.m.file[5]);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(InterTest, TheNameOfTheIntermediaryAndTheCommitmentTextFollowTheRecord) {
    struct Caso {
        std::string codice, tipo, nome, impegno;
    };
    const Caso casi[] = {
        {"3 ", "1", blanks("STUDIO ASSOCIATO", 44), "Dichiarazione predisposta dal Contribuente"},
        {"5 ", "3", std::string(44, ' '), ""},  // record 5 not in use still gives its (blank) name
        {"  ", " ", "", ""},
        {"0 ", "2", "", "Dichiarazione predisposta dal Soggetto che invia"},
        {"AB", "x", "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        scriviCU(a, 7, con(con(pieno(), 203, c.codice), 223, c.tipo));
        ui::Driver& d = apri();
        EXPECT_EQ(d.box("Tx", 0).text(), c.nome);
        EXPECT_EQ(d.box("Tx", 7).text(), c.impegno);
    }
}

TEST_F(InterTest, WithoutACUOnlyTheCodeBoxIsFilledAndNothingIsRead) {
    std::filesystem::path tabellaSoggetti;
    ASSERT_FALSE(a.files.map(soggeti, tabellaSoggetti));
    std::filesystem::remove(tabellaSoggetti);
    for (const char* codice : {"", "0"}) {
        SCOPED_TRACE(codice);
        a.m.codcu = codice;
        ui::Driver& d = apri();
        EXPECT_EQ(d.box("Tx", 1).text(), codice);
        EXPECT_EQ(d.box("Tx", 2).text(), "");
        EXPECT_EQ(d.box("Tx", 18).text(), "");
        EXPECT_EQ(d.box("Tx", 23).text(), "");
        EXPECT_FALSE(a.esiste(soggeti));

        // Nothing to save to: the page says a CU must be chosen.
        a.desktop.expect("Devi prima selezionare la CU su cui lavorare", titolo);
        d.click("conferma");
        EXPECT_FALSE(a.esiste(dati + "\\FCU.020"));
        EXPECT_FALSE(a.esiste(file("FCU", 0)));
    }
}

TEST_F(InterTest, ACurrentCUWhoseFileIsGoneIsToldAndNothingIsWritten) {
    ASSERT_FALSE(a.files.remove(file("FCU", 7)));
    const std::string inesistente = "Archivio " + file("FCU", 7) + " inesistente";
    a.desktop.expect(inesistente, titolo);
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Tx", 1).text(), "7");
    EXPECT_EQ(d.box("Tx", 2).text(), "");
    a.desktop.expect(inesistente, titolo);
    d.click("conferma");
    EXPECT_FALSE(a.esiste(file("FCU", 7)));
    EXPECT_EQ(a.desktop.boxes().size(), 2u);
}

TEST_F(InterTest, TheSearchListsTheIntermediariesInUseAndThePickFillsTheBoxes) {
    ui::Driver& d = apri();
    std::vector<std::string> righe;
    a.desktop.onModal("scrol", scegliLeggendo(righe, 0));
    d.click("Command3");
    const std::vector<std::string> attese = {"03 " + blanks("STUDIO ASSOCIATO", 44),
                                             "07 " + blanks("BIANCHI", 24) + blanks("LUCA", 20)};
    EXPECT_EQ(righe, attese);
    EXPECT_EQ(d.box("Tx", 18).text(), "3");
    EXPECT_EQ(d.box("Tx", 0).text(), blanks("STUDIO ASSOCIATO", 44));
    EXPECT_EQ(d.box("Tx", 20).text(), "STDNTN70A01F205Y");
    EXPECT_EQ(d.box("Tx", 19).text(), "10");
    EXPECT_EQ(d.box("Tx", 39).text(), "33312345678 ");
    EXPECT_EQ(d.box("Tx", 41).text(), blanks("studio@pec.it", 45));
    EXPECT_FALSE(a.m.file[5]);
    EXPECT_EQ(record(a, 7), pieno()) << "nothing is stored before conferma";

    // Saved: the eight fields of the page, every other field exactly as read (leading blanks of
    // field 42 included), field 23 "X", blanks after position 455.
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    std::string atteso = pieno();
    atteso = con(atteso, 203, "3 10STDNTN70A01F205Y");
    atteso = con(atteso, 232, "X");
    atteso = con(atteso, 330, "33312345678 ");
    atteso = con(atteso, 343, blanks("studio@pec.it", 45));
    atteso = con(atteso, 456, std::string(745, ' '));
    EXPECT_EQ(record(a, 7), atteso);
    EXPECT_EQ(record(a, 7, 2), tabella("3", "50", "50"));
    EXPECT_TRUE(a.m.file[1]) << "the file stays open after a save";

    // A cancelled search changes nothing.
    a.desktop.onModal("scrol", rinuncia());
    d.click("Command3");
    EXPECT_EQ(d.box("Tx", 18).text(), "3");
}

// Without the intermediary table the page opens without a name, the search says which file is
// missing and lists nothing, and no empty table is made.
TEST_F(InterTest, AMissingIntermediaryTableIsNamedAndNotCreated) {
    static_cast<void>(a.files.remove(soggeti));  // a failure shows in the checks that follow
    ui::Driver& d = apri();
    EXPECT_EQ(trim(d.box("Tx", 0).text()), "");
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_FALSE(a.esiste(soggeti));
    const std::string codice = d.box("Tx", 18).text();
    a.desktop.expect("Tabella mancante: il file D:\\vrel\\tabcom\\SOGGETO non esiste", "rp2020");
    d.click("Command3");
    EXPECT_EQ(a.desktop.shown(), std::vector<std::string>{"inter"}) << "no pick list";
    EXPECT_EQ(d.box("Tx", 18).text(), codice);
    EXPECT_FALSE(a.esiste(soggeti));
    EXPECT_FALSE(a.m.file[5]);
}

TEST_F(InterTest, SavingTrimsTheBoxesAndFillsThemUpToTheirWidths) {
    ui::Driver& d = apri();
    sostituisci(d, "Tx", 22, " 5/3/2021 ");
    sostituisci(d, "Tx", 41, "");
    sostituisci(d, "Tx", 18, "12");
    d.focus(d.box("Tx", 19));  // entering does not trim: " 9" stays, and is trimmed by the save
    EXPECT_EQ(d.box("Tx", 19).text(), " 9");
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    const std::string r = record(a, 7);
    EXPECT_EQ(r.substr(202, 4), "129 ");
    EXPECT_EQ(r.substr(223, 8), "05032021");
    EXPECT_EQ(r.substr(342, 45), std::string(45, ' '));
    EXPECT_EQ(r.substr(429, 26), "AB  RIS-47    \x01\x02RISERV-48 ");
    EXPECT_EQ(d.box("Tx", 22).maxLength(), 10);  // a date typed with separators; the field keeps 8
}

// The boxes show the fields with their filling blanks, up to their maximum lengths: a character
// typed where the caret stands takes a blank's place, and the save writes the field at its width.
TEST_F(InterTest, ACharacterTypedIntoABoxFilledWithItsBlanksIsSaved) {
    struct Caso {
        const char* dove;
        int destre;  // Right presses after Home; -1: End, the right end of the box
        std::string campo41;
    };
    const Caso casi[] = {
        {"at the right end", -1, "inter@studio.it" + std::string(29, ' ') + "X"},
        {"after the text", 15, blanks("inter@studio.itX", 45)},
        {"at the start", 0, blanks("Xinter@studio.it", 45)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dove);
        scriviCU(a, 7, pieno(), tabella("3", "50", "50"));
        ui::Driver& d = apri();
        d.focus(d.box("Tx", 41));
        ASSERT_EQ(d.box("Tx", 41).text().size(), 45u) << "shown with its blanks";
        d.key(c.destre < 0 ? ui::key::End : ui::key::Home);
        for (int i = 0; i < c.destre; ++i) d.key(ui::key::Right);
        d.type("X");
        a.desktop.expect(memorizzato, titolo);
        d.click("conferma");
        // The page's other fields trimmed and refilled, "X" in field 23, blanks past the last field.
        std::string atteso = con(pieno(), 205, "9 ");
        atteso = con(atteso, 232, "X");
        atteso = con(atteso, 343, c.campo41);
        atteso = con(atteso, 456, std::string(745, ' '));
        EXPECT_EQ(record(a, 7), atteso);
    }
}

TEST_F(InterTest, TheCommitmentChooserAndTheDateButton) {
    a.clock.time = {2021, 3, 5, 9, 0, 0, 60};
    ui::Driver& d = apri();
    std::vector<std::string> righe;
    a.desktop.onModal("scrol", scegliLeggendo(righe, 0));
    d.click("Command4");
    EXPECT_EQ(righe, (std::vector<std::string>{"1 = Dichiarazione predisposta dal Contribuente",
                                               "2 = Dichiarazione predisposta dal Soggetto che invia"}));
    EXPECT_EQ(d.box("Tx", 21).text(), "1");
    EXPECT_EQ(d.box("Tx", 7).text(), "Dichiarazione predisposta dal Contribuente");
    d.click("Command5");
    EXPECT_EQ(d.box("Tx", 22).text(), "05032021");
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    EXPECT_EQ(record(a, 7).substr(222, 9), "105032021");
}

// The page saves its own copy of the CU it shows: another window that meanwhile unpacks a record
// into `campo` or changes `codcu` changes neither what it writes nor where.
TEST_F(InterTest, WhatOtherWindowsDoMeanwhileDoesNotReachTheSave) {
    scriviCU(a, 8, secondo());
    ui::Driver& d = apri();
    for (int i = 1; i <= 48; ++i) a.m.campo[static_cast<std::size_t>(i)] = "?";
    a.m.codcu = "8";
    sostituisci(d, "Tx", 39, "3400000000");
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    std::string atteso = pieno();
    atteso = con(atteso, 205, "9 ");  // the page's field 19, trimmed
    atteso = con(atteso, 232, "X");
    atteso = con(atteso, 330, blanks("3400000000", 12));
    atteso = con(atteso, 456, std::string(745, ' '));
    EXPECT_EQ(record(a, 7), atteso);
    EXPECT_EQ(record(a, 8), secondo());
}

TEST_F(InterTest, CercaCUShowsTheChosenCUAndSavesItsOwnRecord) {
    scriviCU(a, 8, secondo());
    a.scrivi(dcuDat, "$7");
    ui::Driver& d = apri();
    a.desktop.onModal("scrol", scegli(1));
    d.click("Command1");
    EXPECT_EQ(a.m.codcu, "8");
    EXPECT_EQ(a.leggi(dcuDat), "$7") << "the current-CU file is not rewritten";
    EXPECT_EQ(d.box("Tx", 1).text(), "8");
    EXPECT_EQ(d.box("Tx", 2).text(), blanks("GAMMA SPA", 24) + " " + std::string(24, ' '));
    EXPECT_EQ(d.box("Tx", 18).text(), "3 ");
    EXPECT_EQ(d.box("Tx", 0).text(), blanks("STUDIO ASSOCIATO", 44));
    EXPECT_EQ(d.box("Tx", 20).text(), std::string(16, ' '));
    EXPECT_EQ(d.box("Tx", 7).text(), "Dichiarazione predisposta dal Contribuente");
    EXPECT_EQ(d.box("Tx", 39).text(), blanks("3471111111", 12));
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    EXPECT_EQ(record(a, 8), secondo()) << "CU 8's own fields, nothing of CU 7";
    EXPECT_EQ(record(a, 7), pieno());

    // Cancelled: the page stays on CU 8.
    a.desktop.onModal("scrol", rinuncia());
    d.click("Command1");
    EXPECT_EQ(a.m.codcu, "8");
    EXPECT_EQ(d.box("Tx", 1).text(), "8");
}

TEST_F(InterTest, AFailedWriteSaysTheDataWasNotSaved) {
    ui::Driver& d = apri();
    inCartella(a, file("FCU", 7));
    a.desktop.answer(ui::mb::OK);  // the record layer's box of the open, and no other
    d.click("conferma");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    const std::string& ultimo = a.desktop.boxes().back().text;
    EXPECT_TRUE(ultimo.ends_with(". I dati non sono stati salvati")) << ultimo;
}

// Every box shows its own help text, never one left by another box or another window; Esc closes
// every file and the page, without saving, as in the other data pages; Enter does nothing.
TEST_F(InterTest, EveryBoxShowsItsOwnHelpTextAndEscClosesThePage) {
    a.m.avviso = " Nome del dipendente (24 caratteri)";  // left by another window
    ui::Driver& d = apri();
    const std::pair<int, const char*> aiuti[] = {
        {22, " Data impegno  ggmmaaaa - Premi il pulsante per la data odierna"},
        {18, " Codice Intermediario: premere il pulsante per cercarlo"},
        {19, " Tipo Fornitore"},
        {39, " Cellulare Intermediario"},
        {41, " Email Intermediario"},
        {7, " Tipo impegno: premere il pulsante per sceglierlo"},
        {23, " X = Firma presente"},
    };
    for (const auto& [box, aiuto] : aiuti) {
        SCOPED_TRACE(box);
        d.focus(d.box("Tx", box));
        EXPECT_EQ(d.form().statusBar()->text(), aiuto);
    }
    d.key(ui::key::Return);
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 23));
    sostituisci(d, "Tx", 41, "perso@x.it");
    impostaCanale(a.m, 5, soggeti, 500);
    EXPECT_TRUE(apriArchivio(a.m));
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    EXPECT_FALSE(a.m.file[5]) << "Esc closes every file";
    EXPECT_EQ(record(a, 7), pieno()) << "nothing is saved";
}

// The pages of the chain one after another: avanti shows the quadro CT page in this page's place,
// indietro the first page; nothing typed and not confirmed is saved.
TEST_F(InterTest, AvantiShowsTheQuadroCTPageAndIndietroTheFirstPage) {
    registraFinestre(a.m.finestre);
    a.scrivi(dcuDat, "$7");
    a.desktop.onModal("inter", [this](ui::Driver& p) {
        sostituisci(p, "Tx", 41, "perso@x.it");
        a.desktop.expect("Memorizzare le modifiche prima di cambiare pagina?", "rp2020",
                         ui::mb::No);  // the edits dropped, as asked
        p.click("avanti");
        EXPECT_FALSE(p.form().loaded());
    });
    a.desktop.onModal("quact", [](ui::Driver& p) { p.click("indietro"); });
    a.desktop.onModal("inter", [](ui::Driver& p) {
        EXPECT_EQ(p.box("Tx", 41).text(), blanks("inter@studio.it", 45)) << "read again, as stored";
        p.click("indietro");
    });
    std::string codice;
    a.desktop.onModal("bascu", [&codice](ui::Driver& p) {
        codice = p.box("Tx", 47).text();
        p.closeBox();
    });
    mostraCatena(a.m, "inter");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    EXPECT_EQ(codice, "7");
    EXPECT_EQ(a.desktop.shown(), (std::vector<std::string>{"inter", "quact", "inter", "bascu"}));
    EXPECT_EQ(record(a, 7).substr(342, 45), blanks("inter@studio.it", 45)) << "nothing typed is saved";
}

}  // namespace
