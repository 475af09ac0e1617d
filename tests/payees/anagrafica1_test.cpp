// The first page of the employee master data, through the scripted desktop.

#include "payees/anagrafica1.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "archivio.h"
#include "guasti.h"
#include "payees/anagrafica2.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"
#include "shell/mendip.h"
#include "ui/keys.h"

namespace {

using namespace payees_test;
using testing_support::Ambiente;

const std::string coda(455, '~');  // positions 5546 to 6000, which no save writes

// Employee 1: every field of the first page, a few of the other groups, the tail.
const std::string rossi = record({{1, "$"},
                                  {2, "RSSMRA80A01H501U"},
                                  {18, "ROSSI"},
                                  {42, "MARIO"},
                                  {66, "M"},
                                  {67, "01011980"},
                                  {75, "ROMA"},
                                  {99, "RM"},
                                  {101, "01"},
                                  {103, "02"},
                                  {105, "1"},
                                  {106, "TORINO"},
                                  {130, "TO"},
                                  {132, "L219"},
                                  {136, "MILANO"},
                                  {160, "MI"},
                                  {162, "F205"},
                                  {166, "FR1234"},
                                  {234, "000000030000"},
                                  {498, "000000004800"},
                                  {510, "12 "},
                                  {513, "003"},
                                  {1786, "F123"},
                                  {1802, "000000000500"},
                                  {1826, "01012015"},
                                  {4118, "TFR"},
                                  {5530, "FONDOCF"},
                                  {5546, coda}});
const std::string bianchi =
    record({{1, "$"}, {2, "BNCLCU75M52F205X"}, {18, "BIANCHI"}, {182, "PARIGI"}, {5546, coda}});
const std::string verdi = record({{1, "$"}, {18, "VERDI"}, {5546, coda}});

struct Anagrafica1Test : ::testing::Test {
    // The windows outlive the desktop, which keeps a pointer to every window it opened.
    std::vector<std::unique_ptr<ui::Form>> finestre;
    Ambiente a;
    template <class Finestra = anagrafica1>
    Finestra& finestra() {
        auto f = std::make_unique<Finestra>(a.m);
        Finestra& w = *f;
        finestre.push_back(std::move(f));
        return w;
    }
    void SetUp() override {
        preparaCU(a);
        tabellaArchivi(a, "3   ");
        a.scrivi(fileDCU, rossi + bianchi + verdi);
        a.scrivi(fileComuni, comune("$", "H501", "ROMA", "RM", "00100") +
                                 comune("$", "F205", "MILANO", "MI", "20100") +
                                 comune(" ", "H502", "ROMAGNANO", "TO", "10090") +
                                 comune("$", "H511", "ROMANO CANAVESE", "TO", "10090") +
                                 comune("$", "A001", "ABANO TERME", "PD", "35031"));
    }
    std::string registrato(int n) const {
        return a.leggi(fileDCU).substr(static_cast<std::size_t>(n - 1) * 6000, 6000);
    }
};

TEST_F(Anagrafica1Test, OpensOnRecordOneWithItsFieldsAsStored) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    EXPECT_EQ(w.caption(), "rp2021 - Anagrafica dipendente - pagina 1 Ditta ROSSI SPA");
    EXPECT_EQ(d.box("ureco").text(), "3");
    EXPECT_EQ(d.box("record").text(), "1");
    EXPECT_EQ(a.m.recAnagrafica, 1);
    EXPECT_EQ(w.activeControl(), &d.box("Tx", 1));
    EXPECT_EQ(w.statusBar()->text(), " Digitare 0 se mancante o errato");
    EXPECT_EQ(d.box("Tx", 1).text(), "RSSMRA80A01H501U");

    struct Caso {
        int box;
        std::string testo;
        int maxLength;
    };
    const Caso casi[] = {
        {2, blanks("ROSSI", 24), 24},
        {3, blanks("MARIO", 24), 24},
        {4, "M", 1},
        {5, "01011980", 10},  // a date box takes a date typed with separators
        {6, blanks("ROMA", 24), 24},
        {7, "RM", 2},
        {8, "003", 3},
        {9, "12 ", 3},
        {10, blanks("TORINO", 24), 24},
        {11, "TO", 2},
        {12, "F123", 4},
        {13, "01012015", 10},
        {14, "01", 2},
        {15, "02", 2},
        {16, "1", 1},
        {17, blanks("TORINO", 24), 24},
        {18, blanks("MILANO", 24), 24},
        {19, "TO", 2},
        {20, "L219", 4},
        {21, "MI", 2},
        {22, "F205", 4},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("Tx(" + std::to_string(c.box) + ")");
        EXPECT_EQ(d.box("Tx", c.box).text(), c.testo);
        EXPECT_EQ(d.box("Tx", c.box).maxLength(), c.maxLength);
    }
    EXPECT_EQ(d.box("Tx", 1).maxLength(), 16);
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
}

TEST_F(Anagrafica1Test, ConfermaSavesTheBoxesAtTheirPositionsAndLeavesTheRestAsStored) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    d.typeInto("Tx", 2, "Bianchi");  // the case stays as typed
    d.typeInto("Tx", 9, "7");
    d.typeInto("Tx", 10, "IGNORATO");  // shown only: field 11 comes from Tx(17)
    d.typeInto("Tx", 11, "XX");
    d.typeInto("Tx", 17, "  Asti");
    d.typeInto("Tx", 19, "AT");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("conferma");

    std::string atteso = rossi;
    atteso.replace(17, 24, blanks("Bianchi", 24));
    atteso.replace(105, 24, blanks("Asti", 24));
    atteso.replace(129, 2, "AT");
    atteso.replace(509, 3, "7  ");
    EXPECT_EQ(a.leggi(fileDCU), atteso + bianchi + verdi);
    // Field 48 at 498-509 and field 50 at 510-512, with nothing between them.
    EXPECT_EQ(registrato(1).substr(497, 15), "0000000048007  ");
    EXPECT_EQ(registrato(1).substr(5545), coda);
    EXPECT_EQ(w.activeControl(), &d.at("recos"));
    EXPECT_EQ(a.desktop.boxes().size(), 1u);  // the question only: a save reports nothing
}

TEST_F(Anagrafica1Test, ASaveCoversTheFirst5545PositionsOnly) {
    a.scrivi(fileDCU, "");  // record 1 of an empty file
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    d.typeInto("Tx", 2, "NERI");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileDCU), record({{1, "$"}, {18, "NERI"}}, 5545));
}

TEST_F(Anagrafica1Test, ConfermaAnsweredNoWritesNothing) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    d.typeInto("Tx", 3, "GIUSEPPE");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::No);
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileDCU), rossi + bianchi + verdi);
}

TEST_F(Anagrafica1Test, F9SavesAtOnceWithoutAskingAndKeepsTheFocus) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    d.typeInto("Tx", 3, "GIUSEPPE");
    d.key(ui::key::F9);
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
    EXPECT_EQ(w.activeControl(), &d.box("Tx", 3));
    std::string atteso = rossi;
    atteso.replace(41, 24, blanks("GIUSEPPE", 24));
    EXPECT_EQ(registrato(1), atteso);
}

// F9 and conferma ask the same of a record: a refused fiscal code is not stored either way, and
// its box shows once for each press.
TEST_F(Anagrafica1Test, F9AndConfermaBothRefuseACodeTheCheckRefuses) {
    const std::string errato = "RSSMRA80A01H501X";
    const std::string cin = "Codice errato: il cin e'   U";
    struct Caso {
        const char* nome;
        bool f9;
    };
    for (const Caso& c : {Caso{"F9", true}, Caso{"conferma", false}}) {
        SCOPED_TRACE(c.nome);
        Ambiente b;
        preparaCU(b);
        tabellaArchivi(b, "3   ");
        b.scrivi(fileDCU, rossi);
        anagrafica1 w(b.m);
        ui::Driver& d = b.desktop.open(w);
        d.typeInto("Tx", 1, errato);  // over the code selected on opening; the focus stays there
        b.desktop.expect(cin, "rp2020");
        if (c.f9)
            d.key(ui::key::F9);
        else
            d.click("conferma");  // leaving the box says why; the save says it no more
        EXPECT_EQ(b.desktop.boxes().size(), 1u);
        EXPECT_EQ(w.activeControl(), &d.box("Tx", 1));
        EXPECT_EQ(b.leggi(fileDCU), rossi);

        // Pressed again on the same code: refused again, with its box again.
        b.desktop.expect(cin, "rp2020");
        if (c.f9)
            d.key(ui::key::F9);
        else
            d.click("conferma");
        EXPECT_EQ(b.desktop.boxes().size(), 2u);
        EXPECT_EQ(b.leggi(fileDCU), rossi);

        // Put right, the same press saves.
        ui::TextBox& codice = d.box("Tx", 1);
        codice.setSelStart(0);
        codice.setSelLength(static_cast<int>(codice.text().size()));
        d.type("0");
        if (!c.f9) b.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        if (c.f9)
            d.key(ui::key::F9);
        else
            d.click("conferma");
        EXPECT_EQ(b.leggi(fileDCU).substr(1, 16), "0" + std::string(15, ' '));
        EXPECT_EQ(b.desktop.pendingAnswers(), 0u);
    }
}

// The boxes whose value no save takes (the domicile shown beside the one saved, the record number,
// the capacity) are locked: typing changes nothing in them, and a save stores what was there.
TEST_F(Anagrafica1Test, BoxesThatAreNeverSavedTakeNoTyping) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    for (ui::TextBox* box : {&d.box("Tx", 10), &d.box("Tx", 11), &d.box("record"), &d.box("ureco")})
        soloLettura(d, *box);
    EXPECT_EQ(d.box("Tx", 10).text(), "TORINO");
    EXPECT_EQ(d.box("Tx", 11).text(), "TO");
    for (int i : {1, 2, 3, 17, 19}) EXPECT_FALSE(d.box("Tx", i).locked()) << i;
    d.key(ui::key::F9);
    EXPECT_EQ(registrato(1), rossi);
}

TEST_F(Anagrafica1Test, NavigationStopsAtBothEndsAndDropsUnsavedChanges) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    d.typeInto("Tx", 2, "CAMBIATO");
    d.click("recop");
    EXPECT_EQ(d.box("record").text(), "1");
    EXPECT_EQ(d.box("Tx", 2).text(), blanks("ROSSI", 24));

    const char* cognomi[] = {"BIANCHI", "VERDI", "VERDI"};
    const char* numeri[] = {"2", "3", "3"};
    for (int i = 0; i < 3; ++i) {
        d.click("recos");
        EXPECT_EQ(d.box("record").text(), numeri[i]);
        EXPECT_EQ(d.box("Tx", 2).text(), blanks(cognomi[i], 24));
    }
    EXPECT_EQ(a.m.recAnagrafica, 3);
    EXPECT_EQ(a.leggi(fileDCU), rossi + bianchi + verdi);
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
}

// A "dati" folder beside "DATI": the archive table cannot be read (the record layer's box names
// both entries), and a capacity that could not be read is never told as a capacity of 0; a save
// then says the table was not read, and nothing is written.
TEST_F(Anagrafica1Test, ACapacityThatCouldNotBeReadIsNotACapacityOfZero) {
    std::filesystem::path anno;
    ASSERT_FALSE(a.files.map("D:\\vrel\\vr770\\2020", anno));
    std::filesystem::create_directory(anno / "dati");
    const auto prima = testing_support::istantanea(a.root.path());
    for (int i = 0; i < 8; ++i) a.desktop.answer(ui::mb::OK);
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    ASSERT_FALSE(a.desktop.boxes().empty());
    EXPECT_NE(a.desktop.boxes().front().text.find("FCU7.020"), std::string::npos)
        << a.desktop.boxes().front().text;
    for (const auto& b : a.desktop.boxes())
        EXPECT_EQ(b.text.find("non ha record"), std::string::npos) << b.text;
    EXPECT_EQ(d.box("ureco").text(), "");
    const std::size_t giaMostrate = a.desktop.boxes().size();
    d.key(ui::key::F9);
    ASSERT_EQ(a.desktop.boxes().size() - giaMostrate, 1u);
    EXPECT_EQ(a.desktop.boxes().back().text,
              "La tabella archivi della CU 7 non e' stata letta: nessun dato memorizzato");
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
}

TEST_F(Anagrafica1Test, WithoutEmployeeCapacityThePageSaysSoAndNeverMovesToRecordZero) {
    // The box names the archive and what the click therefore does not do.
    const auto avviso = [](const std::string& conseguenza) {
        return "La CU 7 non ha record nell'archivio dipendenti (capacita' 0 nella Tabella archivi): " +
               conseguenza;
    };
    struct Caso {
        const char* nome;
        std::string frontespizio;
    };
    const Caso casi[] = {
        {"blank capacity", "$" + std::string(1199, ' ') + "$3    50  100 "},
        {"no archive table", "$" + std::string(1199, ' ')},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        a.scrivi(fileFCU, c.frontespizio);
        a.desktop.expect(avviso("nessun dato potra' essere memorizzato"), "rp2021");
        anagrafica1& w = finestra();
        ui::Driver& d = a.desktop.open(w);
        EXPECT_EQ(d.box("ureco").text(), "0");
        a.desktop.expect(avviso("nessun dato memorizzato"), "rp2021");
        d.click("recos");
        a.desktop.expect(avviso("nessun dato memorizzato"), "rp2021");
        d.click("recop");
        EXPECT_EQ(d.box("record").text(), "1");
        EXPECT_EQ(a.m.recAnagrafica, 1);
        // Neither saving (conferma, F9) nor deleting reaches record 1: the same warning, no
        // confirm box, and the file as it was.
        const std::string prima = a.leggi(fileDCU);
        d.typeInto("Tx", 2, "NUOVO");
        a.desktop.expect(avviso("nessun dato memorizzato"), "rp2021");
        d.click("conferma");
        a.desktop.expect(avviso("nessun dato memorizzato"), "rp2021");
        d.focus(d.box("Tx", 2));
        d.key(ui::key::F9);
        a.desktop.expect(avviso("nessun record cancellato"), "rp2021");
        d.click("Command1");
        EXPECT_EQ(a.leggi(fileDCU), prima);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        w.Unload();
    }
}

TEST_F(Anagrafica1Test, DeletingBlanksTheWholeRecordAndSavingItThenPutsItInUse) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    a.desktop.expect("Conferma ", "Cancella dati", ui::mb::Yes);
    d.click("Command1");
    EXPECT_EQ(registrato(1), std::string(6000, ' '));
    EXPECT_EQ(d.box("Tx", 2).text(), std::string(24, ' '));
    EXPECT_EQ(d.box("Tx", 12).text(), "    ");

    d.focus(d.box("Tx", 2));
    d.key(ui::key::F9);
    EXPECT_EQ(registrato(1), "$" + std::string(5999, ' '));
    EXPECT_EQ(a.leggi(fileDCU).substr(6000), bianchi + verdi);
}

// Record 2 in the gap that a save of record 3 opened past the end of the file: NULs alone. A save
// over it starts from a blank record, so the fields no page shows hold blanks, never NULs.
TEST_F(Anagrafica1Test, ASaveOverARecordNeverWrittenStartsFromBlanks) {
    a.scrivi(fileDCU, rossi + std::string(6000, '\0') + verdi);
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    d.click("recos");
    ASSERT_EQ(d.box("record").text(), "2");
    EXPECT_EQ(d.box("Tx", 2).text(), std::string(24, ' '));
    d.focus(d.box("Tx", 2));
    d.typeInto("Tx", 2, "NERI");
    d.key(ui::key::F9);
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
    EXPECT_EQ(registrato(2), record({{1, "$"}, {18, "NERI"}}, 5545) + std::string(455, '\0'));
    EXPECT_EQ(registrato(1), rossi);
    EXPECT_EQ(registrato(3), verdi);
}

TEST_F(Anagrafica1Test, DeletionAnsweredNoKeepsTheRecord) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    a.desktop.expect("Conferma ", "Cancella dati", ui::mb::No);
    d.click("Command1");
    EXPECT_EQ(a.leggi(fileDCU), rossi + bianchi + verdi);
}

// A record the channel cannot read is not shown with what the channel read before (record 1
// here), and cannot be saved over the record asked for.
TEST_F(Anagrafica1Test, ARecordThatCannotBeReadIsNeitherShownNorSavedAsAnother) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    chiudiCanale(a.m, 1);
    // No read is tried on the closed file: only the employee file's own box.
    a.desktop.expect("Impossibile leggere il record 2 dell'archivio dipendenti", "rp2021");
    d.click("recos");
    EXPECT_EQ(d.box("record").text(), "2");
    for (int i = 1; i <= 22; ++i) {
        SCOPED_TRACE("Tx(" + std::to_string(i) + ")");
        EXPECT_EQ(trim(d.box("Tx", i).text()), "");
    }
    EXPECT_EQ(a.m.campo[22], std::string(12, ' '));  // not record 1's income
    EXPECT_EQ(a.m.campo2[131], std::string(16, ' '));

    // The file is open again (as another window would leave it): still nothing is written.
    a.m.canale = 1;
    EXPECT_TRUE(apriArchivio(a.m));
    d.typeInto("Tx", 2, "NUOVO");
    a.desktop.expect("Il record 2 non e' stato letto: nessun dato memorizzato", "rp2021");
    d.key(ui::key::F9);
    EXPECT_EQ(a.leggi(fileDCU), rossi + bianchi + verdi);

    // Moving on reads again.
    d.click("recos");
    EXPECT_EQ(d.box("Tx", 2).text(), blanks("VERDI", 24));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// Leaving the fiscal-code box: the check, then the decoding only of an accepted code.
TEST_F(Anagrafica1Test, LeavingTheFiscalCodeRewritesBirthDataOnlyFromAnAcceptedCode) {
    struct Caso {
        const char* digitato;
        const char* tx1;
        const char* avviso;  // the check's box, or none
        const char *sesso, *data, *comune, *provincia;
    };
    const std::string roma = blanks("ROMA", 24), milano = blanks("MILANO", 24);
    const Caso casi[] = {
        {"rssmra80a01h501u", "RSSMRA80A01H501U", nullptr, "M", "01011980", roma.c_str(), "RM"},
        {"BNCLCU75M52F205X", "BNCLCU75M52F205X", nullptr, "F", "12081975", milano.c_str(), "MI"},
        // Born abroad (Z404 is not in the table): the typed municipality stays, not Milano's.
        {"VRDGPP90T10Z404I", "VRDGPP90T10Z404I", nullptr, "M", "10121990", "DIGITATO", "ZZ"},
        {"RSSMRA80A01H501X", "RSSMRA80A01H501X", "Codice errato: il cin e'   U", "X", "09091999", "DIGITATO",
         "ZZ"},
        {"RSSMRA80A01H50", "RSSMRA80A01H50", "Codice FORMALMENTE errato", "X", "09091999", "DIGITATO", "ZZ"},
        {"0", "0", nullptr, "X", "09091999", "DIGITATO", "ZZ"},  // " Digitare 0 se mancante o errato"
    };
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.digitato);
        // A refused code keeps the focus in its box: the user corrects it first.
        if (w.activeControl() == &d.box("Tx", 1)) d.type("0");
        d.typeInto("Tx", 4, "X");
        d.typeInto("Tx", 5, "09091999");
        d.typeInto("Tx", 6, "DIGITATO");
        d.typeInto("Tx", 7, "ZZ");
        d.typeInto("Tx", 1, c.digitato);
        if (c.avviso) a.desktop.expect(c.avviso, "rp2020");
        d.key(ui::key::Return);
        EXPECT_EQ(d.box("Tx", 1).text(), c.tx1);
        EXPECT_EQ(w.activeControl(), &d.box("Tx", c.avviso ? 1 : 2));
        EXPECT_EQ(d.box("Tx", 4).text(), c.sesso);
        EXPECT_EQ(d.box("Tx", 5).text(), c.data);
        EXPECT_EQ(d.box("Tx", 6).text(), c.comune);
        EXPECT_EQ(d.box("Tx", 7).text(), c.provincia);
        EXPECT_EQ(a.m.canale, 1);
        EXPECT_EQ(a.m.numrec, 1);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    }
}

// A clerk pastes a fiscal code copied from a mail, in small letters, over the one shown, and a
// first name with an accented letter and one Windows-1252 lacks, copied with its line break: the
// code goes in as capitals and is decoded on leaving its box, as typed; the name is stored with
// '?' for the letter the archive cannot hold, and without the line break.
TEST_F(Anagrafica1Test, APastedCodeAndNameAreStoredAsTyped) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    d.focus(d.box("Tx", 1));
    d.key('A', ui::shift::Ctrl);
    d.paste("bnclcu75m52f205x");
    d.key(ui::key::Return);
    EXPECT_EQ(d.box("Tx", 1).text(), "BNCLCU75M52F205X");
    EXPECT_EQ(d.box("Tx", 4).text(), "F");
    d.focus(d.box("Tx", 3));
    d.key('A', ui::shift::Ctrl);
    d.paste("Nicol\u00F2 \u0141ukasz\r\n");
    EXPECT_EQ(d.box("Tx", 3).text(), "Nicol\xF2 ?ukasz");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
    d.click("conferma");
    EXPECT_EQ(registrato(1).substr(1, 16), "BNCLCU75M52F205X");
    EXPECT_EQ(registrato(1).substr(41, 24), blanks("Nicol\xF2 ?ukasz", 24));
    EXPECT_EQ(registrato(1).substr(65, 9), "F12081975");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(Anagrafica1Test, ASavedZeroIsThePlaceholderOfAMissingCode) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    d.typeInto("Tx", 1, "0");
    d.key(ui::key::Return);
    d.key(ui::key::F9);
    EXPECT_EQ(registrato(1).substr(1, 16), "0" + std::string(15, ' '));
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
}

TEST_F(Anagrafica1Test, TheSearchListsOnlyMatchingMunicipalitiesAndAPickFillsTheBoxes) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    d.typeInto("Tx", 17, "roma");
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        auto& lista = s.as<ui::ListBox>("List1");
        EXPECT_EQ(lista.items(), (std::vector<std::string>{"ROMA                     RM 00100 H501",
                                                           "ROMANO CANAVESE          TO 10090 H511"}));
        s.choose(lista, 1);
        s.click("Command3");
    });
    d.click("Command2");
    EXPECT_EQ(d.box("Tx", 17).text(), "ROMANO CANAVESE         ");
    EXPECT_EQ(d.box("Tx", 19).text(), "TO");
    EXPECT_EQ(d.box("Tx", 20).text(), "H511");
    EXPECT_EQ(a.m.canale, 1);
    EXPECT_EQ(a.m.numrec, 1);

    // An empty text lists every municipality in use, in the table's order.
    d.focus(d.box("Tx", 18));
    d.key(ui::key::Back);
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        auto& lista = s.as<ui::ListBox>("List1");
        EXPECT_EQ(lista.items(), (std::vector<std::string>{
                                     "ROMA                     RM 00100 H501",
                                     "MILANO                   MI 20100 F205",
                                     "ROMANO CANAVESE          TO 10090 H511",
                                     "ABANO TERME              PD 35031 A001",
                                 }));
        s.choose(lista, 3);
        s.click("Command3");
    });
    d.click("Command3");
    EXPECT_EQ(d.box("Tx", 18).text(), "ABANO TERME             ");
    EXPECT_EQ(d.box("Tx", 21).text(), "PD");
    EXPECT_EQ(d.box("Tx", 22).text(), "A001");

    // The birth municipality: the name only.
    d.typeInto("Tx", 6, "mil");
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 0);
        s.click("Command3");
    });
    d.click("Command4");
    EXPECT_EQ(d.box("Tx", 6).text(), "MILANO                  ");
    EXPECT_EQ(d.box("Tx", 7).text(), "RM");
}

TEST_F(Anagrafica1Test, ACancelledOrFruitlessSearchChangesNoBox) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    struct Caso {
        const char* testo;
        std::size_t righe;
    };
    const Caso casi[] = {{"mil", 1}, {"XYZ", 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        d.typeInto("Tx", 17, c.testo);
        a.desktop.onModal("scrol", [&c](ui::Driver& s) {
            auto& lista = s.as<ui::ListBox>("List1");
            EXPECT_EQ(lista.items().size(), c.righe);
            if (c.righe) s.choose(lista, 0);
            s.click("Command1");
        });
        d.click("Command2");
        EXPECT_EQ(d.box("Tx", 17).text(), c.testo);
        EXPECT_EQ(d.box("Tx", 19).text(), "TO");
        EXPECT_EQ(d.box("Tx", 20).text(), "L219");
    }
}

TEST_F(Anagrafica1Test, AListOfMoreThan9000MunicipalitiesStopsAtItsLimitAndSaysSo) {
    struct Caso {
        int comuni;
        bool avviso;
    };
    for (const Caso c : {Caso{9000, false}, Caso{9001, true}}) {
        SCOPED_TRACE(c.comuni);
        std::string tabella;
        for (int i = 1; i <= c.comuni; ++i)
            tabella += comune("$", "A000", "COMUNE " + std::to_string(i), "AA", "00000");
        a.scrivi(fileComuni, tabella);
        anagrafica1& w = finestra();
        ui::Driver& d = a.desktop.open(w);
        d.typeInto("Tx", 6, "comune");
        if (c.avviso)
            a.desktop.expect(
                "Trovati piu' di 9000 comuni: la lista mostra i primi 9000. Precisare il nome per "
                "restringere la ricerca.",
                "rp2021");
        a.desktop.onModal("scrol", [](ui::Driver& s) {
            auto& lista = s.as<ui::ListBox>("List1");
            EXPECT_EQ(lista.ListCount(), 9000);
            EXPECT_EQ(lista.List(8999), "COMUNE 9000              AA 00000 A000");
            s.click("Command1");
        });
        d.click("Command4");
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(a.desktop.pendingScripts(), 0u);
        w.Unload();
    }
}

TEST_F(Anagrafica1Test, EnterAndUpMoveAmongTheBoxes) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    struct Caso {
        int da;
        int tasto;
        int a;
    };
    const Caso casi[] = {
        {1, ui::key::Up, 1},      {1, ui::key::Return, 2},   {3, ui::key::Return, 4}, {4, ui::key::Up, 3},
        {22, ui::key::Return, 1}, {17, ui::key::Return, 18}, {5, ui::key::Down, 5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("from Tx(" + std::to_string(c.da) + ") key " + std::to_string(c.tasto));
        d.focus(d.box("Tx", c.da));
        d.key(c.tasto);
        EXPECT_EQ(w.activeControl(), &d.box("Tx", c.a));
    }
}

TEST_F(Anagrafica1Test, EscClosesEveryFileAndThePage) {
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    a.m.canale = 5;
    impostaCanale(a.m, 5, cartella + "ALTRO.DAT", 10);
    EXPECT_TRUE(apriArchivio(a.m));
    ASSERT_TRUE(a.m.file[1] && a.m.file[5]);
    d.focus(d.box("Tx", 3));
    d.key(ui::key::Escape);
    EXPECT_FALSE(w.loaded());
    for (const auto& f : a.m.file) EXPECT_FALSE(f);
}

TEST_F(Anagrafica1Test, EsciAndIndietroCloseThePageAndLeaveTheFileOpen) {
    for (const char* pulsante : {"esci", "indietro"}) {
        SCOPED_TRACE(pulsante);
        anagrafica1& w = finestra();
        ui::Driver& d = a.desktop.open(w);
        d.click(pulsante);
        EXPECT_FALSE(w.loaded());
        EXPECT_TRUE(a.m.file[1]);
        EXPECT_EQ(a.m.percorso[1], "D:\\vrel\\vr770\\2020\\dati\\DCU7.020");
    }
}

TEST_F(Anagrafica1Test, AvantiClosesThePageAndOpensPageTwoOnTheRecordShown) {
    // The second page is shown by the page chain, from the registry, as the menus show pages.
    a.m.finestre.registra("anagrafica2", [](Modulo& m) { return std::make_unique<anagrafica2>(m); });
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    d.click("recos");
    a.desktop.onModal("anagrafica2", [&w](ui::Driver& p) {
        EXPECT_FALSE(w.loaded());
        EXPECT_EQ(p.box("record").text(), "2");
        EXPECT_EQ(p.box("Tx", 18).text(), blanks("PARIGI", 24));
        p.click("esci");
    });
    d.click("avanti");
    EXPECT_FALSE(w.loaded());
    EXPECT_EQ(a.m.recAnagrafica, 0);
    EXPECT_EQ(a.desktop.shown().back(), "anagrafica2");
}

TEST_F(Anagrafica1Test, EachBoxShowsItsHelpText) {
    struct Caso {
        int box;
        const char* testo;
    };
    const Caso casi[] = {
        {2, " Cognome del dipendente (24 caratteri)"},
        {4, " M = Maschile     F = Femminile"},
        {5, " Data di nascita nel formato ggmmaaaa o digitare otto zeri se mancante"},
        {8, " Codice ditta paghe "},
        {13, " Data iscrizione Fondo di Previdenza complementare   ggmmaaaa"},
        {18, " Inserire il Comune"},
        {21, " Inserire la Provincia"},
        {22, " Codice Comune "},
    };
    anagrafica1& w = finestra();
    ui::Driver& d = a.desktop.open(w);
    for (const Caso& c : casi) {
        d.focus(d.box("Tx", c.box));
        EXPECT_EQ(a.m.avviso, c.testo);
        EXPECT_EQ(w.statusBar()->text(), c.testo);
        EXPECT_EQ(d.box("Tx", c.box).selLength(), static_cast<int>(d.box("Tx", c.box).text().size()));
    }
    EXPECT_EQ(d.box("Tx", 2).text(), "ROSSI");  // trimmed on entering
}

// The employee menu opens the page by its window name, on the CU picked in that opening of the menu.
TEST_F(Anagrafica1Test, TheEmployeeMenuOpensThePageOnTheCuPicked) {
    a.m.finestre.registra("anagrafica1", [](Modulo& m) { return std::make_unique<anagrafica1>(m); });
    a.scrivi(fileFCU, record({{1, "$"}, {21, "ROSSI SPA"}, {1201, "$32   50  100 "}}, 1214));
    mendip& menu = finestra<mendip>();
    ui::Driver& d = a.desktop.open(menu);
    EXPECT_TRUE(d.at("Command1").enabled());
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        s.choose(s.as<ui::ListBox>("List1"), 0);
        s.click("Command3");
    });
    d.click("Command10");
    a.desktop.onModal("anagrafica1", [](ui::Driver& p) {
        EXPECT_EQ(p.form().caption(), "rp2021 - Anagrafica dipendente - pagina 1 Ditta ROSSI SPA ");
        EXPECT_EQ(p.box("ureco").text(), "2");
        EXPECT_EQ(p.box("Tx", 2).text(), blanks("ROSSI", 24));
        p.click("esci");
    });
    d.click("Command1");
    EXPECT_EQ(a.desktop.shown(), (std::vector<std::string>{"mendip", "scrol", "anagrafica1"}));
    menu.Unload();
}

}  // namespace
