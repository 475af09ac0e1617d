// The first frontispiece page: opening on the current CU, its choosers, its own "Cerca CU", the
// save and the ways out, through the scripted desktop.

#include "frontispiece/bascu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../payees/autonomi.h"
#include "app/registro.h"
#include "frontespizio.h"
#include "guasti.h"
#include "recordfiles/archivi.h"
#include "shell/catena.h"
#include "shell/frmMain.h"
#include "ui/keys.h"

namespace {

using namespace frontespizio_test;

const std::string titolo = "rp2020";
const std::string memorizzato = "Memorizzazione effettuata";

struct BascuTest : PaginaTest {
    void SetUp() override {
        avvia(a);
        a.scrivi(dcuDat, "$7");
        scriviCU(a, 7, pieno(), tabella("3", "50", "50"));
    }
    ui::Driver& apri() { return a.desktop.open(finestra<bascu>()); }
};

TEST_F(BascuTest, OpensOnTheCurrentCUWithEveryFieldAsStored) {
    ui::Driver& d = apri();
    EXPECT_EQ(a.m.codcu, "7");
    EXPECT_EQ(d.box("Tx", 47).text(), "7");
    EXPECT_EQ(d.box("Text1").text(), blanks("ALFA BETA SRL", 24) + " " + blanks("DIVISIONE", 24));
    EXPECT_EQ(d.form().caption(), "Frontespizio - Dati sostituto - Anno 2021");

    struct Caso {
        int box;
        std::string testo;
        int larghezza;
    };
    const Caso casi[] = {
        {1, "0", 1},
        {3, "12345678903     ", 16},
        {5, blanks("ALFA BETA SRL", 24), 24},
        {8, blanks("info@alfa.it", 35), 35},
        {10, "01", 2},
        {14, "5   ", 4},
        {17, "X", 1},   // stored blank, shown "X"
        {18, "  ", 2},  // fields 18 to 23 are not shown on opening
        {22, std::string(8, ' '), 8},
        {26, "28022021", 10},  // a date box takes a date typed with separators
        {33, "B", 1},
        {42, blanks("  PROT1234", 17), 17},
        {46, "AB", 2},
        {0, "12 ", 0},   // payroll procedure: the payroll company code
        {44, "   ", 3},  // ... and no accounting code
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("Tx(" + std::to_string(c.box) + ")");
        EXPECT_EQ(d.box("Tx", c.box).text(), c.testo);
        EXPECT_EQ(d.box("Tx", c.box).maxLength(), c.larghezza);
    }
    EXPECT_FALSE(d.box("Tx", 20).visible());
    EXPECT_FALSE(d.box("Tx", 40).visible());
    EXPECT_EQ(a.m.campo[17], "X");
    EXPECT_EQ(a.m.campo[47], "  RIS-47    ");
    // The choosers read as the stored codes do: the text a choice of that line leaves there.
    EXPECT_EQ(d.as<ui::ComboBox>("tipocom").text(), "Normale");
    EXPECT_EQ(d.as<ui::ComboBox>("tipocert").text(), "LD + LA");
    EXPECT_EQ(d.as<ui::ComboBox>("Combo1").ListCount(), 3);
    EXPECT_FALSE(a.m.file[1]) << "the frontispiece file is closed once read";
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(BascuTest, TheCompanyCodeBoxesFollowTheStoredProcedure) {
    struct Caso {
        std::string procedura, ditta, contabilita;
    };
    const Caso casi[] = {{"1", "12 ", "   "}, {"2", "12 ", "   "}, {"3", "045", "045"}, {" ", "045", "045"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE("procedura " + c.procedura);
        scriviCU(a, 7, con(pieno(), 233, c.procedura), tabella("3", "50", "50"));
        ui::Driver& d = apri();
        EXPECT_EQ(d.box("Tx", 0).text(), c.ditta);
        EXPECT_EQ(d.box("Tx", 44).text(), c.contabilita);
    }
}

TEST_F(BascuTest, WithoutACurrentCUItShowsBlankBoxesAndSavesNothing) {
    a.scrivi(dcuDat, "");
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Tx", 47).text(), "");
    EXPECT_EQ(d.box("Text1").text(), "");
    EXPECT_EQ(d.box("Tx", 5).text(), std::string(24, ' '));
    d.click("conferma");
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_EQ(record(a, 7), pieno());
    d.click("indietro");
    EXPECT_FALSE(d.form().loaded());
    EXPECT_FALSE(a.esiste(dati + "\\FCU.020"));
    EXPECT_EQ(record(a, 7), pieno());
}

// A CU deleted while it stayed current, its file missing, empty or a link to nothing: the page
// says its file is gone and never makes it again, neither on saving nor in the recount on the way
// back; every file of the root stays as it was.
TEST_F(BascuTest, ACurrentCUWhoseFileIsGoneIsToldAndNothingIsWritten) {
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(file("FCU", 7), host));
    for (const char* stato : {"missing", "empty", "a link to nothing"}) {
        SCOPED_TRACE(stato);
        std::filesystem::remove(host);
        if (std::string(stato) == "empty") a.scrivi(file("FCU", 7), "");
        if (std::string(stato) == "a link to nothing")
            std::filesystem::create_symlink(host.string() + ".via", host);
        const auto prima = testing_support::istantanea(a.root.path());
        const auto visti = a.desktop.boxes().size();
        const std::string inesistente = "Archivio " + file("FCU", 7) + " inesistente";
        a.desktop.expect(inesistente, titolo);
        ui::Driver& d = apri();
        EXPECT_EQ(d.box("Tx", 5).text(), std::string(24, ' '));
        a.desktop.expect(inesistente, titolo);
        d.click("conferma");
        d.click("indietro");
        EXPECT_FALSE(d.form().loaded());
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
        EXPECT_EQ(a.desktop.boxes().size(), visti + 2);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    }
    for (const auto& b : a.desktop.boxes()) EXPECT_NE(b.text, memorizzato);
}

TEST_F(BascuTest, ANewCUIsANuovaCertificazioneSavedWithTheSignatureOnly) {
    const std::string nuovo = "$" + std::string(1199, ' ');
    scriviCU(a, 7, nuovo, tabella("3", "50", "50"));
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Text1").text(), "Nuova Certificazione");
    EXPECT_EQ(d.box("Tx", 17).text(), "X");
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    EXPECT_EQ(record(a, 7), con(con(nuovo, 202, "X"), 193, "0   0   "));  // recounted: no records
    EXPECT_EQ(record(a, 7, 2), tabella("3", "50", "50"));
    EXPECT_EQ(a.desktop.boxes().at(0).buttons, ui::mb::OKOnly);
}

TEST_F(BascuTest, ConfermaWritesTheBoxesTrimmedTheHiddenFieldsAndTheLastTwoAsRead) {
    ui::Driver& d = apri();
    d.typeInto("Tx", 12, "  VERDI");
    sostituisci(d, "Tx", 7, "");
    d.typeInto("Tx", 17, "Q");
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");

    // From the stored record: field 7 emptied, field 12 left-aligned, field 17 "X" whatever was
    // typed, the hidden field 19 (" 9") and 42 ("  PROT1234") trimmed, field 44 blank because
    // the payroll procedure shows no accounting code, fields 47 and 48 exactly as read, blanks
    // from position 456 on.
    std::string atteso = pieno();
    atteso = con(atteso, 69, std::string(12, ' '));
    atteso = con(atteso, 145, blanks("VERDI", 24));
    atteso = con(atteso, 202, "X");
    atteso = con(atteso, 205, "9 ");
    atteso = con(atteso, 388, blanks("PROT1234", 17));
    atteso = con(atteso, 411, "   ");
    atteso = con(atteso, 456, std::string(745, ' '));
    atteso = con(atteso, 193, "0   0   ");  // the save recounts: the CU has no records yet
    EXPECT_EQ(record(a, 7), atteso);
    EXPECT_EQ(record(a, 7).substr(429, 26), "AB  RIS-47    \x01\x02RISERV-48 ");
    EXPECT_EQ(record(a, 7, 2), tabella("3", "50", "50"));
    EXPECT_EQ(d.box("Tx", 12).text(), "  VERDI") << "the box keeps its text; the field is trimmed";
    EXPECT_EQ(a.m.campo[12], blanks("VERDI", 24));
    EXPECT_EQ(a.m.codcu, "7");
    EXPECT_FALSE(a.m.file[1]);
}

TEST_F(BascuTest, TheTypeListsPutTheirCodeInTheBoxAndTheirTextInTheCombo) {
    ui::Driver& d = apri();
    struct Caso {
        const char* combo;
        int voce;
        int box;
        std::string codice, testo;
    };
    const Caso casi[] = {
        {"tipocom", 2, 1, "2", "Sostituzione"},
        {"tipodit", 1, 2, "S", "Societ\xE0"},  // 0xE0: a grave in Windows-1252
        {"tipocert", 0, 4, "1", "Lavoro Dipendente"},
        {"tipocert", 2, 4, "3", "LD + LA"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.combo);
        auto& combo = d.as<ui::ComboBox>(c.combo);
        d.choose(combo, c.voce);
        EXPECT_EQ(d.box("Tx", c.box).text(), c.codice);
        EXPECT_EQ(combo.text(), c.testo);
    }
    d.choose(d.as<ui::ComboBox>("Combo1"), 1);  // "Ferrolo Marittimi"
    EXPECT_EQ(d.box("Tx", 24).text(), "2");
    d.choose(d.as<ui::ComboBox>("Combo1"), 2);
    EXPECT_EQ(d.box("Tx", 24).text(), "3");
}

TEST_F(BascuTest, TheRoleChooserListsTheFifteenRolesAndEmptiesTheListAfterUse) {
    ui::Driver& d = apri();
    std::vector<std::string> righe;
    a.desktop.onModal("scrol", scegliLeggendo(righe, 6));
    d.click("Command2");
    ASSERT_EQ(righe.size(), 15u);
    EXPECT_EQ(righe[0], "01 - Rappresentante legale o di fatto");
    EXPECT_EQ(righe[1], "02 - Curatore di eredit\xE0 giacente");
    EXPECT_EQ(righe[14], "15 - Liquidatore di pubblica amministrazione");
    EXPECT_EQ(d.box("Tx", 10).text(), "07");
    EXPECT_EQ(d.box("carica").text(), "Erede del contribuente");
    EXPECT_EQ(a.m.nelenco, 0);
    EXPECT_EQ(a.m.scelta, "");
    EXPECT_EQ(a.m.elenco[1], "");

    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    EXPECT_EQ(record(a, 7).substr(131, 2), "07");

    // Cancelled: the role stays.
    a.desktop.onModal("scrol", rinuncia());
    d.click("Command2");
    EXPECT_EQ(d.box("Tx", 10).text(), "07");
}

TEST_F(BascuTest, TheAtecoChooserListsTheEntriesUpToTheFirstNotInUse) {
    auto voce = [](const std::string& stato, const std::string& codice, const std::string& descrizione) {
        return stato + " " + codice + blanks(descrizione, 65) + std::string(7, ' ');
    };
    const std::string lunga(60, 'D');  // only its first 50 characters are listed
    a.scrivi("D:\\vrel\\vr770\\2020\\ateco.dat",
             voce("$", "011100", "Coltivazione di cereali") + voce("$", "620100", lunga) +
                 voce("$", "692000", "Attivita' contabili") + voce(" ", "999999", "Dopo la fine") +
                 voce("$", "888888", "Mai letta"));
    ui::Driver& d = apri();
    std::vector<std::string> righe;
    a.desktop.onModal("scrol", scegliLeggendo(righe, 1));
    d.click("Command1");
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], "011100 - " + blanks("Coltivazione di cereali", 50));
    EXPECT_EQ(righe[1], "620100 - " + std::string(50, 'D'));
    EXPECT_EQ(d.box("Tx", 27).text(), "620100");
    EXPECT_EQ(d.box("ateco").text(), std::string(50, 'D'));
    EXPECT_EQ(a.m.nelenco, 3) << "the list stays";
    EXPECT_FALSE(a.m.file[4]);

    // Cancelled without a click: the code stays, and so does its description.
    a.desktop.onModal("scrol", rinuncia());
    d.click("Command1");
    EXPECT_EQ(d.box("Tx", 27).text(), "620100");
    EXPECT_EQ(d.box("ateco").text(), std::string(50, 'D'));

    // The description follows the code as it is typed: another code of the table, then one it
    // does not hold.
    sostituisci(d, "Tx", 27, "011100");
    EXPECT_EQ(d.box("ateco").text(), blanks("Coltivazione di cereali", 50));
    sostituisci(d, "Tx", 27, "999999");
    EXPECT_EQ(d.box("ateco").text(), "");
    EXPECT_FALSE(a.m.file[4]);
}

TEST_F(BascuTest, AMissingAtecoTableIsNamedAndNotCreated) {
    const std::string ateco = "D:\\vrel\\vr770\\2020\\ateco.dat";
    ui::Driver& d = apri();
    a.desktop.expect("Tabella mancante: il file " + ateco + " non esiste", titolo);
    d.click("Command1");
    EXPECT_FALSE(a.esiste(ateco));
    EXPECT_EQ(a.desktop.shown(), std::vector<std::string>{"bascu"}) << "no pick list";
    EXPECT_EQ(d.box("Tx", 27).text(), "620100");
    EXPECT_FALSE(a.m.file[4]);
}

TEST_F(BascuTest, AnAtecoTableWhoseFirstEntryIsNotInUseGivesAnEmptyList) {
    a.scrivi("D:\\vrel\\vr770\\2020\\ateco.dat", " 011100" + std::string(73, ' '));
    ui::Driver& d = apri();
    std::vector<std::string> righe{"x"};
    a.desktop.onModal("scrol", scegliLeggendo(righe));
    d.click("Command1");
    EXPECT_TRUE(righe.empty());
    EXPECT_EQ(d.box("Tx", 27).text(), "620100");
}

TEST_F(BascuTest, TheDateButtonPutsTodayWithoutSeparators) {
    a.clock.time = {2021, 3, 5, 9, 0, 0, 60};
    ui::Driver& d = apri();
    d.click("Command5");
    EXPECT_EQ(d.box("Tx", 26).text(), "05032021");
    EXPECT_EQ(a.m.campo[26], "05032021");
}

TEST_F(BascuTest, CercaCUMakesThePickCurrentAtOnceAndShowsItsFrontispiece) {
    scriviCU(a, 8, frontespizio({{1, "$"}, {21, "GAMMA SPA"}, {203, "12"}, {233, "3"}, {411, "077"}}),
             tabella("2", "0", "10"));
    a.m.denominazione = "PRIMA";
    ui::Driver& d = apri();
    a.desktop.onModal("scrol", scegli(1));
    d.click("Command3");
    EXPECT_EQ(a.m.codcu, "8");
    EXPECT_EQ(a.leggi(dcuDat), "$8");
    EXPECT_EQ(a.m.denominazione, "PRIMA");
    EXPECT_EQ(d.box("Tx", 47).text(), "8");
    EXPECT_EQ(d.box("Text1").text(), blanks("GAMMA SPA", 24) + " " + std::string(24, ' '));
    EXPECT_EQ(d.box("Tx", 18).text(), "12") << "the hidden boxes are filled too";
    EXPECT_EQ(d.box("Tx", 17).text(), "X");
    EXPECT_EQ(d.box("Tx", 0).text(), "077");
    EXPECT_EQ(d.box("Tx", 44).text(), "077");
    EXPECT_FALSE(a.m.file[1]);

    // Closed with Esc: nothing is saved, CU 8 stays current, and its counts are recounted.
    d.focus(d.box("Tx", 5));
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    EXPECT_EQ(a.leggi(dcuDat), "$8");
    EXPECT_EQ(
        record(a, 8),
        frontespizio({{1, "$"}, {21, "GAMMA SPA"}, {193, "0   0"}, {203, "12"}, {233, "3"}, {411, "077"}}));
}

TEST_F(BascuTest, EscClosesEveryFileAndThePageWithoutSaving) {
    ui::Driver& d = apri();
    a.cartella("D:\\vrel\\tabcom");
    impostaCanale(a.m, 5, "D:\\vrel\\tabcom\\SOGGETO", 500);
    EXPECT_TRUE(apriArchivio(a.m));
    d.typeInto("Tx", 7, "999");
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    EXPECT_FALSE(a.m.file[5]);
    // The telephone typed is not stored; the counts are those of the recount on closing.
    EXPECT_EQ(record(a, 7), con(con(pieno(), 193, "0   0   "), 456, std::string(745, ' ')));
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(BascuTest, EnteringABoxTrimsAndSelectsItAndShowsItsHelpText) {
    ui::Driver& d = apri();
    d.focus(d.box("Tx", 5));
    EXPECT_EQ(d.box("Tx", 5).text(), "ALFA BETA SRL");
    EXPECT_EQ(d.box("Tx", 5).selLength(), 13);
    EXPECT_EQ(d.form().statusBar()->text(), " Cognome/Nome o Denominazione");
    d.focus(d.box("Tx", 32));  // no help text of its own
    EXPECT_EQ(d.form().statusBar()->text(), " Cognome/Nome o Denominazione");
    EXPECT_EQ(d.box("Tx", 32).text(), "001");
    d.focus(d.box("Tx", 26));
    EXPECT_EQ(d.form().statusBar()->text(),
              " Data consegna CU gg+mm+aaaa - Premi il pulsante per inserire la data odierna");
    d.focus(d.box("Tx", 47));
    EXPECT_EQ(a.m.avviso, " Selezionare la CU");
    // Enter and the arrow do not move the focus.
    d.key(ui::key::Return);
    d.key(ui::key::Up);
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 47));
}

// The CU code box only shows the CU: typing there changes nothing, and a save goes to the CU shown,
// which stays current. The CU is chosen with "Cerca CU".
TEST_F(BascuTest, TheCodeBoxOnlyShowsTheCU) {
    scriviCU(a, 8, frontespizio({{1, "$"}, {21, "GAMMA SPA"}}));
    ui::Driver& d = apri();
    EXPECT_TRUE(d.box("Tx", 47).locked());
    sostituisci(d, "Tx", 47, "8");
    EXPECT_EQ(d.box("Tx", 47).text(), "7");
    d.typeInto("Tx", 13, "LUCA");
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    EXPECT_EQ(a.m.codcu, "7");
    EXPECT_EQ(record(a, 7).substr(168, 24), blanks("LUCA", 24));
    EXPECT_EQ(record(a, 8), frontespizio({{1, "$"}, {21, "GAMMA SPA"}}));
    EXPECT_EQ(a.leggi(dcuDat), "$7");
}

TEST_F(BascuTest, AFailedWriteSaysTheDataWasNotSaved) {
    ui::Driver& d = apri();
    inCartella(a, file("FCU", 7));
    a.desktop.answer(ui::mb::OK);  // the record layer's box of the open, and no other
    d.click("conferma");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    const std::string& ultimo = a.desktop.boxes().back().text;
    EXPECT_TRUE(ultimo.ends_with(". I dati non sono stati salvati")) << ultimo;
    for (const auto& b : a.desktop.boxes()) EXPECT_NE(b.text, memorizzato);
}

// A data root whose every file is read-only (the attribute, which holds for root too): the start
// and the page open without a box and show the stored data; a save is refused with one box, the
// record layer's, that names the cause and says that the data was not saved, and no file changes.
TEST_F(BascuTest, AReadOnlyRootShowsTheDataAndASaveSaysWhyItWasNotSaved) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(a.root.path()))
        if (e.is_regular_file())
            std::filesystem::permissions(
                e.path(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const auto prima = testing_support::istantanea(a.root.path());
    frmMain principale(a.m);
    a.desktop.open(principale);
    ui::Driver& d = apri();
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_EQ(d.box("Text1").text(), blanks("ALFA BETA SRL", 24) + " " + blanks("DIVISIONE", 24));
    d.typeInto("Tx", 13, "LUCA");
    a.desktop.answer(ui::mb::OK);  // the record layer's box
    d.click("conferma");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    ASSERT_EQ(a.desktop.boxes().size(), 1u) << "one box for one refusal";
    const std::string& testo = a.desktop.boxes()[0].text;
    EXPECT_EQ(testo.rfind("Errore di scrittura tipo  70 nel file binario ", 0), 0u) << testo;
    const std::string fine = "FCU7.020 al record  1: file in sola lettura. I dati non sono stati salvati";
    EXPECT_EQ(testo.substr(testo.size() - std::min(testo.size(), fine.size())), fine) << testo;
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
}

TEST_F(BascuTest, IndietroRecountsTheStoredRecordAndShowsTheMainWindow) {
    frmMain principale(a.m);
    a.desktop.open(principale);
    a.scrivi(file("DCU", 7), payees_test::record({{1, "$"}, {234, "1000.00"}}) +
                                 payees_test::record({{1, "$"}, {246, "50"}}) +
                                 payees_test::record({{1, "$"}}));
    a.scrivi(file("ACU", 7), payees_test::autonomo({{1, "$"}, {282, "10"}}));
    ui::Driver& d = apri();
    d.typeInto("Tx", 7, "0999999");  // typed, never confirmed
    d.click("indietro");
    EXPECT_FALSE(d.form().loaded());
    EXPECT_EQ(a.desktop.shown().back(), "frmMain");
    std::string atteso = con(pieno(), 193, "2   1   ");
    atteso = con(atteso, 456, std::string(745, ' '));
    EXPECT_EQ(record(a, 7), atteso) << "the stored telephone stays; the counts are replaced";
    EXPECT_TRUE(a.desktop.boxes().empty());
}

// The supply windows want the counts before they run, and say "go to the frontispiece and save".
// Doing just that recounts: the save at once, and every way of closing the page, so that the
// counts stored are those of the CU's records however the clerk leaves.
TEST_F(BascuTest, ASaveAndEveryWayOfClosingRecount) {
    struct Caso {
        const char* nome;
        std::function<void(ui::Driver&)> chiudi;
    };
    const Caso casi[] = {
        {"Esc",
         [](ui::Driver& d) {
             d.focus(d.box("Tx", 5));
             d.key(ui::key::Escape);
         }},
        {"close box", [](ui::Driver& d) { d.closeBox(); }},
        {"indietro", [](ui::Driver& d) { d.click("indietro"); }},
        {"avanti", [](ui::Driver& d) { d.click("avanti"); }},
    };
    const std::string contati = con(con(pieno(), 193, "2   1   "), 456, std::string(745, ' '));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        testing_support::Ambiente b;
        avvia(b);
        b.scrivi(dcuDat, "$7");
        b.cartella("D:\\vrel\\tabcom");
        scriviCU(b, 7, pieno(), tabella("3", "50", "50"));
        frmMain principale(b.m);
        b.desktop.open(principale);
        bascu pagina(b.m);
        ui::Driver& d = b.desktop.open(pagina);
        // Two employees and one self-employed payee with amounts come in while the page is open.
        b.scrivi(file("DCU", 7), payees_test::record({{1, "$"}, {234, "1000.00"}}) +
                                     payees_test::record({{1, "$"}, {246, "50"}}) +
                                     payees_test::record({{1, "$"}}));
        b.scrivi(file("ACU", 7), payees_test::autonomo({{1, "$"}, {282, "10"}}));
        c.chiudi(d);
        EXPECT_FALSE(pagina.loaded());
        EXPECT_EQ(record(b, 7), contati);
        EXPECT_FALSE(b.m.file[1]);
    }

    // The save: recounted at once, the count boxes showing what was stored.
    a.scrivi(file("DCU", 7), payees_test::record({{1, "$"}, {234, "1000.00"}}));
    a.scrivi(file("ACU", 7), "");
    ui::Driver& d = apri();
    // The count boxes only show the recount's counts: typing goes nowhere.
    for (int i : {14, 15}) EXPECT_TRUE(d.box("Tx", i).locked()) << i;
    sostituisci(d, "Tx", 14, "40");
    EXPECT_NE(trim(d.box("Tx", 14).text()), "40");
    a.desktop.expect(memorizzato, titolo);
    d.click("conferma");
    EXPECT_TRUE(d.form().loaded());
    EXPECT_EQ(record(a, 7).substr(192, 8), "1   0   ");
    EXPECT_EQ(trim(d.box("Tx", 14).text()), "1");
    EXPECT_EQ(trim(d.box("Tx", 15).text()), "0");
}

// avanti closes the page and the chain shows the intermediary page in its place; nothing typed on
// the first page is saved.
TEST_F(BascuTest, AvantiShowsTheIntermediaryPageWithoutSaving) {
    registraFinestre(a.m.finestre);
    a.cartella("D:\\vrel\\tabcom");
    a.m.codcu = "7";
    a.desktop.onModal("bascu", [this](ui::Driver& p) {
        p.typeInto("Tx", 7, "0999999");
        a.desktop.expect("Memorizzare le modifiche prima di cambiare pagina?", "rp2020",
                         ui::mb::No);  // the edits dropped, as asked
        p.click("avanti");
        EXPECT_FALSE(p.form().loaded());
    });
    std::string codice;
    a.desktop.onModal("inter", [&codice](ui::Driver& p) {
        codice = p.box("Tx", 1).text();
        p.closeBox();
    });
    mostraCatena(a.m, "bascu");
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    EXPECT_EQ(codice, "7");
    EXPECT_EQ(a.desktop.shown(), (std::vector<std::string>{"bascu", "inter"}));
    EXPECT_EQ(record(a, 7), con(con(pieno(), 193, "0   0   "), 456, std::string(745, ' ')))
        << "nothing typed is saved; the counts are recounted on closing";
}

// A frontispiece whose record 1 cannot be read shows blank and is never written back: neither by
// conferma, which says why, nor by the recount when the page closes.
TEST_F(BascuTest, ARecordThatCouldNotBeReadIsNeitherSavedNorRecounted) {
    const auto prima = testing_support::istantanea(a.root.path());
    platform::FaultPlan piano{.failReadAt = 3};  // c:\disco.ute, dcu.dat, then record 1
    a.files.injectFaults(&piano);
    a.desktop.answer(ui::mb::OK);  // the record layer's box
    ui::Driver& d = apri();
    a.files.injectFaults(nullptr);
    EXPECT_EQ(d.box("Tx", 5).text(), std::string(24, ' '));
    EXPECT_EQ(d.box("Text1").text(), "");
    a.desktop.expect("Il frontespizio della CU non e' stato letto: nessun dato memorizzato", titolo);
    d.click("conferma");
    d.click("indietro");
    EXPECT_FALSE(d.form().loaded());
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
    for (const auto& b : a.desktop.boxes()) EXPECT_NE(b.text, memorizzato);
}

// Each description follows the code it describes, on opening and after every change: the role
// beside its code, the agent's name beside its fields (also once a new CU is saved), the types
// beside their codes.
TEST_F(BascuTest, EachDescriptionFollowsItsCode) {
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("carica").text(), "Rappresentante legale o di fatto");
    a.desktop.onModal("scrol", scegli(14));
    d.click("Command2");
    EXPECT_EQ(d.box("carica").text(), "Liquidatore di pubblica amministrazione");
    sostituisci(d, "Tx", 10, "01");
    EXPECT_EQ(d.box("carica").text(), "Rappresentante legale o di fatto");
    sostituisci(d, "Tx", 10, "99");
    EXPECT_EQ(d.box("carica").text(), "");
    sostituisci(d, "Tx", 4, "2");
    EXPECT_EQ(d.as<ui::ComboBox>("tipocert").text(), "Lavoro Autonomo");

    scriviCU(a, 7, "$" + std::string(1199, ' '), tabella("3", "50", "50"));
    ui::Driver& nuova = apri();
    EXPECT_EQ(nuova.box("Text1").text(), "Nuova Certificazione");
    EXPECT_EQ(nuova.box("carica").text(), "");
    nuova.typeInto("Tx", 5, "ROSSI SPA");
    EXPECT_EQ(nuova.box("Text1").text(), blanks("ROSSI SPA", 24) + " " + std::string(24, ' '));
    a.desktop.expect(memorizzato, titolo);
    nuova.click("conferma");
    EXPECT_EQ(nuova.box("Text1").text(), blanks("ROSSI SPA", 24) + " " + std::string(24, ' '));
}

TEST_F(BascuTest, TheMainWindowsFrontespizioEntryOpensThePageModally) {
    a.m.finestre.registra("bascu", [](Modulo& m) { return std::make_unique<bascu>(m); });
    frmMain principale(a.m);
    ui::Driver& d = a.desktop.open(principale);
    auto& voce = d.as<ui::MenuItem>("frontespizio");
    EXPECT_TRUE(voce.enabled());
    std::string nome;
    a.desktop.onModal("bascu", [&nome](ui::Driver& p) {
        nome = p.box("Text1").text();
        p.click("indietro");
    });
    d.menu(voce);
    EXPECT_EQ(nome, blanks("ALFA BETA SRL", 24) + " " + blanks("DIVISIONE", 24));
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
}

}  // namespace
