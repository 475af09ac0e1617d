// The quadro CT page: opening with its warning and section default, the section rule, the save of
// its ten fields into the page's own copy of the record, and the ways out.

#include "frontispiece/quact.h"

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
const std::string senzaQuadro =
    "Non e' stata effettuata la scelta di presentazione del quadro CT nel Frontespizio";

// The current CU is set directly in the shared state, so each test opens the page without passing
// through another one. `apri` opens a new page at every call, which the tests with loops rely on.
struct QuactTest : PaginaTest {
    void SetUp() override {
        avvia(a);
        a.m.codcu = "7";
        scriviCU(a, 7, pieno(), tabella("3", "50", "50"));
    }
    ui::Driver& apri() { return a.desktop.open(finestra<quact>()); }
};

TEST_F(QuactTest, OpensWithTheFieldsAsStoredAndTheSectionsOfficeCodeProposed) {
    ui::Driver& d = apri();
    EXPECT_EQ(d.form().caption(), "Quadro CT");
    struct Caso {
        int box;
        std::string testo;
    };
    // Opening with section B changes only box 38, from the stored "123" to "000"; box 37 keeps
    // "111", because the other office code is blanked on leaving the section box and not on
    // loading.
    const Caso casi[] = {
        {1, "7"},
        {2, blanks("ALFA BETA SRL", 24) + " " + blanks("DIVISIONE", 24)},
        {34, blanks("3331234567", 12)},
        {8, blanks("info@alfa.it", 35)},
        {33, "B"},
        {35, "X"},
        {36, " "},
        {37, "111"},
        {38, "000"},  // section B: stored "123", proposed "000"
        {20, "BNCLCU75M52F205X"},
        {39, blanks("3339876543", 12)},
        {41, blanks("inter@studio.it", 45)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("Tx(" + std::to_string(c.box) + ")");
        EXPECT_EQ(d.box("Tx", c.box).text(), c.testo);
    }
    EXPECT_TRUE(d.box("Tx", 20).locked());
    EXPECT_FALSE(d.box("Tx", 38).locked());
    EXPECT_FALSE(a.m.file[1]);
    EXPECT_TRUE(a.desktop.boxes().empty()) << "field 16 is X: no warning";

    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    // The proposed code is saved although nobody typed it: box 38 is stored at 327 to 329. The 745
    // blanks from 456 run to position 1200.
    std::string atteso = con(pieno(), 327, "000");
    atteso = con(atteso, 456, std::string(745, ' '));
    EXPECT_EQ(record(a, 7), atteso) << "the stored office code becomes 000; all else as read";
}

TEST_F(QuactTest, WarnsWhenTheQuadroCTWasNotChosenAndOpensAllTheSame) {
    struct Caso {
        std::string campo16;
        bool avviso;
    };
    // Field 16 is the single character at position 201. Either case of X counts as chosen, and
    // anything else, not only a blank, gives the warning.
    const Caso casi[] = {{"X", false}, {"x", false}, {" ", true}, {"Y", true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo16);
        scriviCU(a, 7, con(pieno(), 201, c.campo16));
        // The message boxes of all the iterations pile up in the same desktop, so the count is
        // compared with the one before this opening.
        const std::size_t prima = a.desktop.boxes().size();
        if (c.avviso) a.desktop.expect(senzaQuadro, titolo);
        ui::Driver& d = apri();
        EXPECT_EQ(a.desktop.boxes().size(), prima + (c.avviso ? 1 : 0));
        EXPECT_TRUE(d.form().loaded());
        EXPECT_EQ(d.box("Tx", 34).text(), blanks("3331234567", 12));
    }
}

TEST_F(QuactTest, ANewCUShowsNuovaCertificazione) {
    // A blank name at 21 to 44 is what makes the page call the CU new. With section A the proposal
    // falls on box 37, from "111" to "000", and box 38 keeps its "123".
    scriviCU(a, 7, con(con(pieno(), 21, std::string(24, ' ')), 309, "a"));
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Tx", 2).text(), "Nuova Certificazione");
    EXPECT_EQ(d.box("Tx", 33).text(), "A") << "shown upper-cased";
    EXPECT_EQ(d.box("Tx", 37).text(), "000");
    EXPECT_EQ(d.box("Tx", 38).text(), "123");
}

TEST_F(QuactTest, WithoutACUOnlyTheCodeBoxIsFilledAndNothingIsSaved) {
    for (const char* codice : {"", "0"}) {
        SCOPED_TRACE(codice);
        a.m.codcu = codice;
        ui::Driver& d = apri();
        EXPECT_EQ(d.box("Tx", 1).text(), codice);
        EXPECT_EQ(d.box("Tx", 2).text(), "");
        EXPECT_EQ(d.box("Tx", 33).text(), "");
        a.desktop.expect("Devi prima selezionare la CU su cui lavorare", titolo);
        d.click("conferma");
        // With no CU number the archive name would be a bare FCU.020, so its absence shows that
        // the save stopped before opening a file.
        EXPECT_FALSE(a.esiste(dati + "\\FCU.020"));
    }
    EXPECT_EQ(a.desktop.boxes().size(), 2u) << "no warning about the quadro CT";
}

TEST_F(QuactTest, ACurrentCUWhoseFileIsGoneIsToldAndNothingIsWritten) {
    // The file goes after the set-up has written it, so `codcu` still names a CU that cannot be
    // read. Opening and saving each report it once, and neither creates it again.
    ASSERT_FALSE(a.files.remove(file("FCU", 7)));
    const std::string inesistente = "Archivio " + file("FCU", 7) + " inesistente";
    a.desktop.expect(inesistente, titolo);
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Tx", 2).text(), "");
    a.desktop.expect(inesistente, titolo);
    d.click("conferma");
    EXPECT_FALSE(a.esiste(file("FCU", 7)));
    EXPECT_EQ(a.desktop.boxes().size(), 2u) << "no warning about the quadro CT";
}

TEST_F(QuactTest, LeavingTheSectionBoxSetsTheOfficeCodes) {
    struct Caso {
        std::string sezione, sede37, sede38;
    };
    // Section B blanks box 37 and puts "000" in 38, and section A does the reverse, in either case
    // of the letter. Another letter or an empty box leaves both codes as typed.
    const Caso casi[] = {{"b", "   ", "000"},
                         {"A", "000", "   "},
                         {"a", "000", "   "},
                         {"C", "555", "666"},
                         {"", "555", "666"}};
    // No section stored, so that entering the box proposes nothing.
    scriviCU(a, 7, con(pieno(), 309, " "));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.sezione);
        ui::Driver& d = apri();
        // The office codes are typed before the section, because leaving box 33 is what rewrites
        // them. The values 555 and 666 differ from every proposal, so an untouched box can be
        // recognised.
        sostituisci(d, "Tx", 37, "555");
        sostituisci(d, "Tx", 38, "666");
        sostituisci(d, "Tx", 33, c.sezione);
        d.focus(d.box("Tx", 8));
        EXPECT_EQ(d.box("Tx", 37).text(), c.sede37);
        EXPECT_EQ(d.box("Tx", 38).text(), c.sede38);
    }
}

TEST_F(QuactTest, EnteringTheSectionBoxProposesItsOfficeCodeOnly) {
    scriviCU(a, 7, con(pieno(), 309, "A"));
    ui::Driver& d = apri();
    sostituisci(d, "Tx", 37, "555");
    // Entering the box sets only the code of the stored section. Box 38 keeps "123" here, whereas
    // leaving the box with section A would blank it.
    d.focus(d.box("Tx", 33));
    EXPECT_EQ(d.box("Tx", 37).text(), "000");
    EXPECT_EQ(d.box("Tx", 38).text(), "123");
    EXPECT_EQ(d.form().statusBar()->text(), " Tiposcelta Sezione Quadro CT");
}

TEST_F(QuactTest, SavingUpperCasesTheMarksAndKeepsEveryPosition) {
    ui::Driver& d = apri();
    sostituisci(d, "Tx", 33, "b");
    sostituisci(d, "Tx", 35, "x");
    sostituisci(d, "Tx", 36, "");
    // The outer blanks are there to be trimmed: the record gets "333" from the first position of
    // its 12, not " 333 ".
    sostituisci(d, "Tx", 34, " 333 ");
    sostituisci(d, "Tx", 8, "nuovo@alfa.it");
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    // Field 8 at 81, field 33 at 309, then 34 to 38 from 310; fields 39 to 48 where they were.
    std::string atteso = con(pieno(), 81, blanks("nuovo@alfa.it", 35));
    // These 21 characters cover 309 to 329: one for the section, 12 for box 34, one each for 35
    // and 36, and three each for the office codes. Box 37 is blank because leaving the section box
    // with "b" cleared it.
    atteso = con(atteso, 309, "B" + blanks("333", 12) + "X" + " " + "   " + "000");
    atteso = con(atteso, 456, std::string(745, ' '));
    EXPECT_EQ(record(a, 7), atteso);
    // `substr` counts from 0, so this is position 430 to 455, up to where the blank tail begins.
    // The bytes 1 and 2 must survive as they are, which a conversion to text and back could spoil.
    EXPECT_EQ(record(a, 7).substr(429, 26), "AB  RIS-47    \x01\x02RISERV-48 ");
    EXPECT_EQ(record(a, 7, 2), tabella("3", "50", "50"));
    EXPECT_TRUE(a.m.file[1]) << "the file stays open after a save";
}

TEST_F(QuactTest, TheIntermediarysBoxesCannotBeTypedIntoAndAreWrittenBackAsRead) {
    ui::Driver& d = apri();
    for (int i : {20, 39, 41}) {
        SCOPED_TRACE(i);
        d.focus(d.box("Tx", i));
        d.key(ui::key::End);
        d.type("ZZ");
        d.key(ui::key::Delete);
    }
    EXPECT_EQ(d.box("Tx", 20).text(), "BNCLCU75M52F205X");
    EXPECT_EQ(d.box("Tx", 39).text(), "3339876543") << "entering trims even a locked box";
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    const std::string r = record(a, 7);
    EXPECT_EQ(r.substr(206, 16), "BNCLCU75M52F205X");
    // Box 39 was trimmed to 10 characters when entered, and the save pads it to 12 again, so the
    // fields after it do not move. The 58 characters are 12 + 1 + 45 from position 330.
    EXPECT_EQ(r.substr(329, 58), blanks("3339876543", 12) + "R" + blanks("inter@studio.it", 45));
}

TEST_F(QuactTest, EscClosesEveryFileAndThePageWithoutSaving) {
    ui::Driver& d = apri();
    // A second channel is opened on the CU's file to show that Escape closes channels the page
    // itself did not open.
    impostaCanale(a.m, 3, file("FCU", 7), 800);
    EXPECT_TRUE(apriArchivio(a.m));
    sostituisci(d, "Tx", 34, "999");
    d.key(ui::key::Return);
    d.key(ui::key::Down);
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 34)) << "Enter and the arrows do nothing";
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    EXPECT_FALSE(a.m.file[3]);
    EXPECT_EQ(record(a, 7), pieno());
}

TEST_F(QuactTest, WhatOtherWindowsDoMeanwhileDoesNotReachTheSave) {
    scriviCU(a, 8, frontespizio({{1, "$"}, {21, "GAMMA SPA"}, {201, "X"}}));
    ui::Driver& d = apri();
    // The shared field array and the current CU are both changed while the page is open. A save
    // that read either would write "?" into the fields or store the data in CU 8.
    for (int i = 1; i <= 48; ++i) a.m.campo[static_cast<std::size_t>(i)] = "?";
    a.m.codcu = "8";
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    std::string atteso = con(pieno(), 327, "000");
    atteso = con(atteso, 456, std::string(745, ' '));
    EXPECT_EQ(record(a, 7), atteso);
    EXPECT_EQ(record(a, 8), frontespizio({{1, "$"}, {21, "GAMMA SPA"}, {201, "X"}}));
}

TEST_F(QuactTest, CercaCUShowsTheChosenCUAndSavesItsOwnRecord) {
    // CU 8 has no name, no X at 201 and section A with "321" stored, so choosing it must run the
    // same steps as an opening: the new-CU title, the warning and "000" in box 37.
    const std::string otto =
        frontespizio({{1, "$"}, {81, "gamma@spa.it"}, {309, "A"}, {324, "321"}, {327, "654"}});
    scriviCU(a, 8, otto);
    ui::Driver& d = apri();
    a.desktop.onModal("scrol", scegli(1));
    a.desktop.expect(senzaQuadro, titolo);  // CU 8 has no quadro CT chosen
    d.click("Command1");
    EXPECT_EQ(a.m.codcu, "8");
    EXPECT_EQ(d.box("Tx", 1).text(), "8");
    EXPECT_EQ(d.box("Tx", 2).text(), "Nuova Certificazione");
    EXPECT_EQ(d.box("Tx", 8).text(), blanks("gamma@spa.it", 35));
    EXPECT_EQ(d.box("Tx", 37).text(), "000");
    EXPECT_EQ(d.box("Tx", 38).text(), "654");
    EXPECT_EQ(d.box("Tx", 20).text(), std::string(16, ' '));
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    // Only the proposed office code differs. The tail from 456 needs no overlay here, since this
    // record is blank there already.
    EXPECT_EQ(record(a, 8), con(otto, 324, "000"));
    EXPECT_EQ(record(a, 7), pieno());
}

TEST_F(QuactTest, AFailedWriteSaysTheDataWasNotSaved) {
    ui::Driver& d = apri();
    // The obstacle is set after the page has loaded, so the reading succeeds and only the open
    // made by the save fails.
    inCartella(a, file("FCU", 7));
    a.desktop.answer(ui::mb::OK);  // the record layer's box of the open, and no other
    d.click("conferma");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    const std::string& ultimo = a.desktop.boxes().back().text;
    EXPECT_TRUE(ultimo.ends_with(". I dati non sono stati salvati")) << ultimo;
}

TEST_F(QuactTest, IndietroShowsTheIntermediaryPageAndEsciClosesThePage) {
    registraFinestre(a.m.finestre);
    a.cartella("D:\\vrel\\tabcom");  // the intermediary page reads its table there
    // The two scripts for "quact" are used in the order they are registered: the first edits and
    // goes back, the second checks the page shown again after "inter". Answering No must drop the
    // 999, so the second one finds the value on disk.
    a.desktop.onModal("quact", [this](ui::Driver& p) {
        sostituisci(p, "Tx", 34, "999");
        a.desktop.expect("Memorizzare le modifiche prima di cambiare pagina?", "rp2020",
                         ui::mb::No);  // the edits dropped, as asked
        p.click("indietro");
        EXPECT_FALSE(p.form().loaded());
    });
    a.desktop.onModal("inter", [](ui::Driver& p) { p.click("avanti"); });
    a.desktop.onModal("quact", [](ui::Driver& p) {
        EXPECT_EQ(p.box("Tx", 34).text(), blanks("3331234567", 12)) << "read again, as stored";
        p.click("esci");
        EXPECT_FALSE(p.form().loaded());
    });
    // All the scripts have to be registered before this call, which keeps showing the next page
    // until "esci" ends the chain.
    mostraCatena(a.m, "quact");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    EXPECT_EQ(a.desktop.shown(), (std::vector<std::string>{"quact", "inter", "quact"}));
    EXPECT_EQ(record(a, 7), pieno());
}

}  // namespace
