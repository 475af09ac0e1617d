// The second page of the employee master data, through the scripted desktop.

#include "payees/anagrafica2.h"

#include <gtest/gtest.h>

#include <memory>

#include "archivio.h"
#include "recordfiles/testo.h"
#include "ui/keys.h"

namespace {

using namespace payees_test;
using testing_support::Ambiente;

const std::string coda(455, '~');

const std::string primo = record({{1, "$"}, {18, "ROSSI"}, {5546, coda}});
// Employee 2: the foreign residence, a few fields of the other groups, a supplementary-pension
// code without contributions, fields on both sides of position 5265, the tail.
const std::string secondo = record({{1, "$"},
                                    {2, "BNCLCU75M52F205X"},
                                    {18, "BIANCHI"},
                                    {166, "FR1234"},
                                    {182, "PARIGI"},
                                    {206, "RUE DE RIVOLI 1"},
                                    {231, "029"},
                                    {234, "000000030000"},
                                    {498, "000000004800"},
                                    {510, "12 "},
                                    {1786, "ABCD"},
                                    {5260, "C104"},
                                    {5266, "C105"},
                                    {5530, "C131"},
                                    {5546, coda}});

struct Anagrafica2Test : ::testing::Test {
    std::vector<std::unique_ptr<anagrafica2>> finestre;  // outlive the desktop
    Ambiente a;
    void SetUp() override {
        preparaCU(a);
        tabellaArchivi(a, "3   ");
        a.scrivi(fileDCU, primo + secondo);
        a.m.recAnagrafica = 2;
    }
    anagrafica2& finestra() { return *finestre.emplace_back(std::make_unique<anagrafica2>(a.m)); }
    std::string registrato(int n) const {
        return a.leggi(fileDCU).substr(static_cast<std::size_t>(n - 1) * 6000, 6000);
    }
    void salva() {
        a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::Yes);
        driver->click("conferma");
    }
    ui::Driver* driver = nullptr;
    ui::Driver& apri() { return *(driver = &a.desktop.open(finestra())); }
};

TEST_F(Anagrafica2Test, OpensOnTheRecordOfPageOneWithTheFieldsAsStored) {
    ui::Driver& d = apri();
    EXPECT_EQ(a.m.recAnagrafica, 0);
    EXPECT_EQ(d.form().caption(), "Anagrafica dipendente pagina 2  Ditta ROSSI SPA");
    EXPECT_EQ(d.box("record").text(), "2");
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 17));
    EXPECT_EQ(d.box("Tx", 17).text(), "FR1234");  // entered, so trimmed
    EXPECT_EQ(d.box("Tx", 18).text(), blanks("PARIGI", 24));
    EXPECT_EQ(d.box("Tx", 19).text(), blanks("RUE DE RIVOLI 1", 24));
    EXPECT_EQ(d.box("Tx", 20).text(), " ");
    EXPECT_EQ(d.box("Tx", 21).text(), "029");
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
}

TEST_F(Anagrafica2Test, TheRecordNumberIsForDisplayOnly) {
    ui::Driver& d = apri();
    soloLettura(d, d.box("record"));
    EXPECT_EQ(d.box("record").text(), "2");
}

TEST_F(Anagrafica2Test, TheSaveRereadsTheRecordAndWritesFiveFieldsUpToPosition5265) {
    ui::Driver& d = apri();
    d.typeInto("Tx", 17, "  ab12  ");
    // 27 characters: the box takes the 24 of its field, and the status bar says it is full.
    d.typeInto("Tx", 19, "viale della conciliazione 4");
    d.typeInto("Tx", 20, "x");
    // Meanwhile a sibling program changes field 22 and positions after 5265.
    std::string cambiato = secondo;
    cambiato.replace(233, 12, "000000099999");
    cambiato.replace(5265, 4, "NEW5");
    a.scrivi(fileDCU, primo + cambiato);
    salva();

    std::string atteso = cambiato;
    atteso.replace(165, 16, blanks("AB12", 16));
    atteso.replace(205, 24, "VIALE DELLA CONCILIAZION");
    atteso.replace(229, 1, "X");
    atteso.replace(1785, 4, "    ");  // 177 to 179 add up to 0
    EXPECT_EQ(a.leggi(fileDCU), primo + atteso);
    EXPECT_EQ(d.box("Tx", 20).text(), "x");  // the boxes keep the text as typed
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
}

TEST_F(Anagrafica2Test, ASaveOfARecordNeverWrittenWritesBlanksAround) {
    a.m.recAnagrafica = 3;
    ui::Driver& d = apri();
    d.typeInto("Tx", 18, "Berlino");
    salva();
    EXPECT_EQ(a.leggi(fileDCU), primo + secondo + record({{1, "$"}, {182, "BERLINO"}}, 5265));
}

TEST_F(Anagrafica2Test, AnotherWindowsField49DoesNotShiftTheRecord) {
    a.m.campo[49] = "AUTONOMO1234";
    ui::Driver& d = apri();
    d.typeInto("Tx", 21, "067");
    salva();
    EXPECT_EQ(registrato(2).substr(497, 15), "00000000480012 ");
    EXPECT_EQ(registrato(2).substr(230, 3), "067");
    EXPECT_EQ(a.m.campo[49], "AUTONOMO1234");
}

TEST_F(Anagrafica2Test, TheChooserPutsTheCodeAndTheNameCutTo24) {
    struct Caso {
        int riga;
        const char* testo;
        const char* codice;
        const char* nome;
        const char* salvato;
    };
    const Caso casi[] = {
        {13, "999 APOLIDE", "999", "APOLIDE", "APOLIDE                 "},
        {11, "197 ANTIGUA e BARBUDA (LEEWARD ISLANDS)", "197", "ANTIGUA e BARBUDA (LEEWA",
         "ANTIGUA E BARBUDA (LEEWA"},
        {269, "244 UMM AL QAIWAIN (EMIRATI ARABI UNITI)", "244", "UMM AL QAIWAIN (EMIRATI ",
         "UMM AL QAIWAIN (EMIRATI "},
    };
    ui::Driver& d = apri();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        a.desktop.onModal("scrol", [&c](ui::Driver& s) {
            auto& lista = s.as<ui::ListBox>("List1");
            EXPECT_EQ(lista.ListCount(), 283);
            EXPECT_EQ(lista.List(c.riga), c.testo);
            s.choose(lista, c.riga);
            s.click("Command3");
        });
        const std::string prima = a.leggi(fileDCU);
        d.click("Command2");
        EXPECT_EQ(d.box("Tx", 21).text(), c.codice);
        EXPECT_EQ(d.box("Tx", 18).text(), c.nome);
        EXPECT_EQ(a.m.nelenco, 283);
        EXPECT_EQ(a.leggi(fileDCU), prima);  // nothing saved yet
        salva();
        EXPECT_EQ(registrato(2).substr(181, 24), c.salvato);
        EXPECT_EQ(registrato(2).substr(230, 3), c.codice);
    }
}

TEST_F(Anagrafica2Test, ACancelledChooserChangesNothing) {
    ui::Driver& d = apri();
    a.desktop.onModal("scrol", [](ui::Driver& s) {
        auto& lista = s.as<ui::ListBox>("List1");
        EXPECT_EQ(lista.List(0), "238 ABU DHABI");
        EXPECT_EQ(lista.List(282), "073 ZIMBABWE");
        s.choose(lista, 5);
        s.click("Command1");
    });
    d.click("Command2");
    EXPECT_EQ(d.box("Tx", 18).text(), blanks("PARIGI", 24));
    EXPECT_EQ(d.box("Tx", 21).text(), "029");
}

TEST_F(Anagrafica2Test, KeysMoveAmongTheFiveBoxes) {
    ui::Driver& d = apri();
    struct Caso {
        int da, tasto, a;
    };
    const Caso casi[] = {
        {17, ui::key::Up, 17},     {17, ui::key::Return, 18}, {20, ui::key::Return, 21},
        {21, ui::key::Return, 17}, {21, ui::key::Up, 20},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("from Tx(" + std::to_string(c.da) + ") key " + std::to_string(c.tasto));
        d.focus(d.box("Tx", c.da));
        d.key(c.tasto);
        EXPECT_EQ(d.form().activeControl(), &d.box("Tx", c.a));
    }
    EXPECT_EQ(a.desktop.boxes().size(), 0u);
    EXPECT_EQ(a.leggi(fileDCU), primo + secondo);
}

TEST_F(Anagrafica2Test, EscClosesEveryFileWithoutSaving) {
    ui::Driver& d = apri();
    d.typeInto("Tx", 18, "LONDRA");
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    for (const auto& f : a.m.file) EXPECT_FALSE(f);
    EXPECT_EQ(a.leggi(fileDCU), primo + secondo);
}

TEST_F(Anagrafica2Test, ConfermaAnsweredNoWritesNothing) {
    ui::Driver& d = apri();
    d.typeInto("Tx", 18, "LONDRA");
    a.desktop.expect("Conferma ", "Modifica dei dati", ui::mb::No);
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileDCU), primo + secondo);
    EXPECT_EQ(d.box("Tx", 18).text(), "LONDRA");
}

TEST_F(Anagrafica2Test, WithoutEmployeeCapacityNothingIsSaved) {
    tabellaArchivi(a, "0   ");
    ui::Driver& d = apri();
    d.typeInto("Tx", 18, "LONDRA");
    a.desktop.expect(
        "La CU 7 non ha record nell'archivio dipendenti (capacita' 0 nella Tabella archivi): nessun dato "
        "memorizzato",
        "rp2021");
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileDCU), primo + secondo);
    EXPECT_EQ(a.desktop.boxes().size(), 1u) << "no confirm box";
}

TEST_F(Anagrafica2Test, HelpTexts) {
    struct Caso {
        int box;
        const char* testo;
    };
    const Caso casi[] = {
        {17, " Digitare il codice di identificazione fiscale estero"},
        {18, " Paese estero - clicca la lente per selezionare"},
        {19, " Indirizzo"},
        {20, " Barrare con X nei casi previsti"},
        {21, " Indicare il codice corrispondente dello stato estero"},
    };
    ui::Driver& d = apri();
    for (const Caso& c : casi) {
        d.focus(d.box("Tx", c.box));
        EXPECT_EQ(d.form().statusBar()->text(), c.testo);
    }
}

// A record the channel cannot read is not shown with what the channel read before, and the save,
// which reads the record again, writes nothing when that read fails.
TEST_F(Anagrafica2Test, ARecordThatCannotBeReadIsNeitherShownNorSaved) {
    a.m.bufrec[1] = secondo;  // left by a window that read employee 2 of another CU
    a.m.recAnagrafica = 1;
    static_cast<void>(a.files.remove(fileDCU));  // a failure shows in the checks that follow
    a.cartella(cartella + "DCU7.020");           // a folder where the file should be: it cannot be opened
    a.desktop.answer(ui::mb::OK);                // the record layer's box of the open; no read is tried
    a.desktop.expect("Impossibile leggere il record 1 dell'archivio dipendenti", "rp2021");
    ui::Driver& d = apri();
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    for (int i = 17; i <= 21; ++i) EXPECT_EQ(trim(d.box("Tx", i).text()), "") << "Tx(" << i << ")";
    EXPECT_EQ(a.m.campo[2], std::string(24, ' '));

    d.typeInto("Tx", 18, "LONDRA");
    // Refused before the question is asked: the record was not read when the page opened.
    a.desktop.expect("Il record 1 non e' stato letto: nessun dato memorizzato", "rp2021");
    d.click("conferma");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// The read of the page's record fails when the page opens (a damaged disk: the reads before and
// after it go well): the boxes show blanks, and the save refuses the record before its question,
// though reading it again at the save would succeed. Before, that read again went well and the
// save wrote the blank boxes over the stored foreign residence.
TEST_F(Anagrafica2Test, ARecordWhoseOpeningReadFailedIsNeverWrittenBack) {
    platform::FaultPlan piano;
    a.files.injectFaults(&piano);
    {
        anagrafica2 prova(a.m);  // counts the opening's reads
        a.desktop.open(prova);
        prova.Unload();
    }
    const int letture = piano.reads;
    ASSERT_GT(letture, 0);
    a.m.recAnagrafica = 2;
    piano = platform::FaultPlan{.failReadAt = letture};  // the last read of the opening: the record
    a.desktop.answer(ui::mb::OK);                        // the record layer's box
    a.desktop.expect("Impossibile leggere il record 2 dell'archivio dipendenti", "rp2021");
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Tx", 18).text(), std::string(24, ' '));
    a.desktop.expect("Il record 2 non e' stato letto: nessun dato memorizzato", "rp2021");
    d.click("conferma");
    a.files.injectFaults(nullptr);
    EXPECT_EQ(a.leggi(fileDCU), primo + secondo);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

}  // namespace
