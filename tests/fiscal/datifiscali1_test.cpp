// The first fiscal page of an employee, through the scripted desktop.

#include "fiscal/datifiscali1.h"

#include <gtest/gtest.h>

#include "pagine.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"

namespace {

using namespace fiscale_test;

// The 28 boxes: the field's position and width in the employee record, and what record 1 holds
// there (some values with leading blanks, as another program may store them).
struct Voce {
    int box;
    int posizione;
    int larghezza;
    const char* valore;
};
const Voce voci[] = {
    {1, 234, 12, "30000.50"},   {2, 246, 12, "1200"}, {3, 258, 12, "  800"}, {4, 270, 12, "4"},
    {5, 282, 12, "5.5"},        {6, 294, 3, "365"},   {7, 297, 3, " 12"},    {8, 2226, 3, "7"},
    {9, 318, 12, "   4500.25"}, {10, 330, 12, "10"},  {11, 342, 12, "11"},   {12, 354, 12, "12"},
    {13, 366, 12, "13"},        {14, 378, 12, "14"},  {15, 390, 12, "15"},   {16, 402, 12, "16"},
    {17, 414, 12, "17"},        {18, 426, 12, "18"},  {19, 438, 12, "19"},   {20, 450, 12, "20"},
    {21, 462, 12, "21"},        {22, 474, 12, "22"},  {23, 486, 12, "23"},   {24, 498, 12, "000000002400"},
    {25, 2166, 12, "25"},       {26, 2178, 12, "26"}, {27, 2190, 12, "27"},  {28, 2202, 12, "28"},
};

std::string rossi() {
    std::vector<Pezzo> pezzi = {{1, "$"},       {2, "RSSMRA80A01H501U"}, {18, "ROSSI"},     {42, "MARIO"},
                                {510, "12 "},   {1786, "F123"},  // pension code, no contributions
                                {1509, "1000"}, {4118, "TFR"},           {5530, "FONDOCF"}, {5546, coda}};
    for (const Voce& v : voci) pezzi.push_back({v.posizione, v.valore});
    return record(pezzi);
}
// Record 1 as a save of this page leaves it: the boxes left-aligned, field 176 blank (its
// contributions add up to 0), with what the test typed into boxes on top.
std::string rossiSalvato(const std::vector<Pezzo>& digitati) {
    std::vector<Pezzo> pezzi = {
        {234, "30000.50    "}, {258, "800         "}, {297, "12 "}, {318, "4500.25     "}, {1786, "    "}};
    pezzi.insert(pezzi.end(), digitati.begin(), digitati.end());
    std::string r = rossi();
    for (const Pezzo& p : pezzi)
        r.replace(static_cast<std::size_t>(p.posizione - 1), p.testo.size(), p.testo);
    return r;
}
const std::string bianchi =
    record({{1, "$"}, {2, "BNCLCU75M52F205X"}, {18, "BIANCHI"}, {42, "LUCIA"}, {234, "111"}, {5546, coda}});
const std::string verdi = record({{1, "$"}, {18, "VERDI"}, {234, "333"}, {5546, coda}});

struct Datifiscali1Test : PaginaTest {
    void SetUp() override {
        PaginaTest::SetUp();
        tabellaArchivi(a, "3   ");
        a.scrivi(fileDCU, rossi() + bianchi + verdi);
    }
    ui::Driver& apri() { return PaginaTest::apri<datifiscali1>(); }
};

TEST_F(Datifiscali1Test, OpensOnRecordOneWithEveryFieldAsStored) {
    ui::Driver& d = apri();
    ui::Form& w = d.form();
    EXPECT_EQ(w.caption(), "Dati fiscali Anno 2020 - pagina 1/2 Ditta ROSSI SPA");
    EXPECT_EQ(d.box("reco").text(), " 1");
    EXPECT_EQ(d.box("Text1").text(), " 1");
    EXPECT_EQ(d.box("Text2").text(), " 3");
    EXPECT_EQ(d.box("Text3").text(), "ROSSI MARIO-RSSMRA80A01H501U");
    EXPECT_EQ(a.m.recFiscale, 1);
    // The focus is in box 1, which entering trimmed.
    EXPECT_EQ(w.activeControl(), &d.box("Tx", 1));
    EXPECT_EQ(d.box("Tx", 1).text(), "30000.50");
    EXPECT_EQ(w.statusBar()->text(), " Redditi di lavoro a tempo indeterminato - 1");
    for (const Voce& v : voci) {
        SCOPED_TRACE("Tx(" + std::to_string(v.box) + ")");
        if (v.box > 1) {
            EXPECT_EQ(d.box("Tx", v.box).text(), blanks(v.valore, static_cast<std::size_t>(v.larghezza)));
        }
        // The amount boxes have no typing limit (an amount typed with thousands points is longer
        // than its kept form), their width judged with the whole value; the others stop there.
        EXPECT_EQ(d.box("Tx", v.box).maxLength(), v.larghezza == 12 && v.box != 25 ? 0 : v.larghezza);
        EXPECT_EQ(d.box("Tx", v.box).shownLength(), v.larghezza);
    }
    EXPECT_TRUE(a.m.file[1]) << "the employee file stays open";
    EXPECT_EQ(a.m.canale, 1);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Datifiscali1Test, OpensOnTheRecordLastShownAndEveryShowingSetsIt) {
    a.m.recFiscale = 2;
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("reco").text(), " 2");
    EXPECT_EQ(d.box("Text3").text(), "BIANCHI LUCIA-BNCLCU75M52F205X");
    d.click("recs");
    EXPECT_EQ(a.m.recFiscale, 3);
    EXPECT_EQ(d.box("Text3").text(), "VERDI -");
    d.click("recp");
    d.click("recp");
    EXPECT_EQ(a.m.recFiscale, 1);
}

// A save writes "$" and every field of the record: the boxes trimmed and padded to their widths,
// left-aligned whatever they were, the other fields as read (field 176 blank, since its
// contributions add up to 0), nothing for campo 49; positions 5546 to 6000 keep what they held.
TEST_F(Datifiscali1Test, ConfermaRewritesTheWholeRecordWithTheBoxesLeftAligned) {
    ui::Driver& d = apri();
    d.type("150.5");                 // over the selected text of box 1
    a.m.campo[49] = "QUARANTANOVE";  // left by a window of another record kind
    conferma(d);

    EXPECT_EQ(registrato(1), rossiSalvato({{234, "150.5       "}}));
    EXPECT_EQ(registrato(1).substr(497, 15), "00000000240012 ") << "field 50 right after field 48";
    EXPECT_EQ(a.leggi(fileDCU).substr(6000), bianchi + verdi);
    EXPECT_EQ(a.desktop.boxes().size(), 1u) << "the question only: a save reports nothing";
    EXPECT_EQ(a.m.recFiscale, 1);
    EXPECT_EQ(d.box("Tx", 3).text(), "  800       ") << "the boxes are not shown again";
}

TEST_F(Datifiscali1Test, ConfermaAnsweredNoWritesNothing) {
    ui::Driver& d = apri();
    d.type("9");
    conferma(d, ui::mb::No);
    EXPECT_EQ(a.leggi(fileDCU), rossi() + bianchi + verdi);
}

TEST_F(Datifiscali1Test, F9SavesAtOnceWithoutAskingAndKeepsTheFocus) {
    ui::Driver& d = apri();
    d.click("recs");
    d.typeInto("Tx", 2, "77");
    d.key(ui::key::F9);
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 2));
    std::string atteso = bianchi;
    atteso.replace(233, 12, "111         ");  // box 1, trimmed and padded again
    atteso.replace(245, 12, "77          ");
    EXPECT_EQ(registrato(2), atteso);
    EXPECT_EQ(registrato(1), rossi());
}

// A clerk types amounts with the keypad, whose decimal key types the comma on an Italian keyboard.
// An amount box keeps the keys as typed, without a beep; leaving it reads the whole text: an
// amount takes its kept form ("28.500,00" is 28500.00, "12.345.678,90", longer than the field as
// typed, is not cut), anything else (a sign, a third decimal, a second comma, a letter, a kept form
// longer than the field) is named in a box and the focus stays, the text as typed, for the clerk to
// type it again. The days are a whole number, judged whole in the same way; the bonus code takes
// the digits and "." only, with a beep.
TEST_F(Datifiscali1Test, AmountsAreTypedWholeAndJudgedOnLeavingTheBox) {
    const std::string regola =
        ". Un importo in euro ha al massimo due decimali, dopo la virgola: 1.234,56 oppure 1234.56";
    struct Caso {
        int box;
        const char* tasti;
        const char* atteso;  // the box once left; nullptr: refused, with `rifiuto`
        std::string rifiuto;
        const char* ripreso = nullptr;  // what the clerk types again in a refused box
    };
    const Caso casi[] = {
        {1, "28500,00", "28500.00", ""},
        {2, "1234,56", "1234.56", ""},
        {3, "28.500,00", "28500.00", ""},  // a thousands point
        {11, "1.234.567,8", "1234567.8", ""},
        {4, "12.345.678,90", "12345678.90", ""},
        {9, "-1,2 a.5+x", nullptr, "Importo non valido in \"Ritenute IRPEF\": -1,2 a.5+x" + regola, "1.25"},
        {28, "0,5,", nullptr, "Importo non valido in \"Imposta sostitutiva\": 0,5," + regola, "0,5"},
        {10, "12,345,67", nullptr, "Importo non valido in \"Add. reg. IRPEF\": 12,345,67" + regola, "12,34"},
        {12, "1.5.", nullptr, "Importo non valido in \"Add. regionale rapporti cessati\": 1.5." + regola,
         "1.5"},
        {13, "12,345", nullptr, "Importo non valido in \"Add.Com.Saldo Anno P.\": 12,345" + regola, "12,3"},
        {5, "-100", nullptr,
         "Importo non valido in \"Assegni coniuge\": -100. Gli importi di questa pagina non hanno segno: "
         "1.234,56 oppure 1234.56",
         "100"},
        {16, "1.000", nullptr,
         "Importo non valido in \"Add.Com.Rapp. cessati Anno\": 1.000. Un punto seguito da tre cifre non "
         "separa i decimali, che sono al massimo due, e le migliaia vanno scritte con i decimali: 1000 "
         "oppure "
         "1.000,00",
         "1.000,00"},
        {14, "1.234.567.890,12", nullptr,
         "Importo troppo lungo in \"Add.Com.Acconto Anno\": 1.234.567.890,12. Il campo ha 12 caratteri",
         "1234567,12"},
    };
    ui::Driver& d = apri();
    for (const Caso& c : casi) {
        SCOPED_TRACE("Tx(" + std::to_string(c.box) + ") " + c.tasti);
        ui::TextBox& b = d.box("Tx", c.box);
        sostituisci(d, b, "");
        d.type(c.tasti);
        EXPECT_EQ(b.text(), c.tasti) << "the keys as typed";
        if (!c.atteso) a.desktop.expect(c.rifiuto, "rp2021");
        d.key(ui::key::Tab);
        EXPECT_EQ(b.text(), c.atteso ? c.atteso : c.tasti);
        EXPECT_EQ(d.form().activeControl() == &b, c.atteso == nullptr);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        if (c.ripreso) sostituisci(d, b, c.ripreso);
    }
    EXPECT_EQ(a.desktop.beeps, 0);
    // A wrong digit corrected with Backspace.
    sostituisci(d, d.box("Tx", 15), "1234,57");
    d.key(ui::key::Back);
    d.type("6");
    // The days box keeps the keys as typed and takes a whole number whole: "2,5" is refused when
    // the box is left (it was stored as 25, the comma dropped with a beep), 25 is taken.
    sostituisci(d, d.box("Tx", 6), "2,5");
    EXPECT_EQ(d.box("Tx", 6).text(), "2,5");
    EXPECT_EQ(a.desktop.beeps, 0);
    a.desktop.expect("Giorni detrazioni: numero non valido (2,5), indicare un numero intero di sole cifre",
                     "rp2021");
    d.key(ui::key::Tab);
    EXPECT_TRUE(d.box("Tx", 6).hasFocus());
    sostituisci(d, d.box("Tx", 6), "25");
    // The bonus code: digits and "." only.
    sostituisci(d, d.box("Tx", 25), "1A");
    EXPECT_EQ(a.desktop.beeps, 1);
    EXPECT_EQ(d.form().statusBar()->text(), " Solo cifre e il punto");
    d.key(ui::key::F9);
    const std::string r = registrato(1);
    EXPECT_EQ(r.substr(233, 12), "28500.00    ");
    EXPECT_EQ(r.substr(245, 12), "1234.56     ");
    EXPECT_EQ(r.substr(257, 12), "28500.00    ");
    EXPECT_EQ(r.substr(269, 12), "12345678.90 ");
    EXPECT_EQ(r.substr(281, 12), "100         ");
    EXPECT_EQ(r.substr(293, 3), "25 ");  // the days box is 3 characters wide
    EXPECT_EQ(r.substr(317, 12), "1.25        ");
    EXPECT_EQ(r.substr(329, 12), "12.34       ");
    EXPECT_EQ(r.substr(341, 12), "1234567.8   ");
    EXPECT_EQ(r.substr(353, 12), "1.5         ");
    EXPECT_EQ(r.substr(365, 12), "12.3        ");
    EXPECT_EQ(r.substr(377, 12), "1234567.12  ");
    EXPECT_EQ(r.substr(389, 12), "1234.56     ");
    EXPECT_EQ(r.substr(401, 12), "1000.00     ");
    EXPECT_EQ(r.substr(2165, 12), "1           ");
    EXPECT_EQ(r.substr(2201, 12), "0.5         ");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(Datifiscali1Test, EnterAndUpMoveBetweenTheBoxesWithTheirHelpTexts) {
    ui::Driver& d = apri();
    struct Caso {
        int da;
        int tasto;
        int a;
        const char* aiuto;
    };
    const Caso casi[] = {
        {28, ui::key::Return, 1, " Redditi di lavoro a tempo indeterminato - 1"},
        {8, ui::key::Return, 9, " Ritenute Irpef - 21"},
        {1, ui::key::Up, 1, " Redditi di lavoro a tempo indeterminato - 1"},
        {5, ui::key::Up, 4, " Altri redditi assimilati - 4"},
        {27, ui::key::Return, 28, " Imposta sostitutiva- 576"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("Tx(" + std::to_string(c.da) + ")");
        d.focus(d.box("Tx", c.da));
        d.key(c.tasto);
        EXPECT_EQ(d.form().activeControl(), &d.box("Tx", c.a));
        EXPECT_EQ(d.form().statusBar()->text(), c.aiuto);
        EXPECT_EQ(a.m.avviso, c.aiuto);
    }
    // Entering a box trims it and selects all of it.
    d.key(ui::key::Up);
    EXPECT_EQ(d.box("Tx", 27).text(), "27");
    EXPECT_EQ(d.box("Tx", 27).selLength(), 2);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Datifiscali1Test, EscClosesEveryFileAndThePageWithoutSaving) {
    ui::Driver& d = apri();
    a.m.canale = 3;
    impostaCanale(a.m, 3, fileFCU, 1200);
    EXPECT_TRUE(apriArchivio(a.m));
    d.typeInto("Tx", 4, "9");
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    for (const auto& f : a.m.file) EXPECT_FALSE(f);
    EXPECT_EQ(a.leggi(fileDCU), rossi() + bianchi + verdi);
}

TEST_F(Datifiscali1Test, EsciAndIndietroCloseThePageAndLeaveTheEmployeeFileOpen) {
    for (const char* bottone : {"esci", "indietro"}) {
        SCOPED_TRACE(bottone);
        ui::Driver& d = apri();
        d.typeInto("Tx", 4, "9");
        d.click(bottone);
        EXPECT_FALSE(d.form().loaded());
        EXPECT_TRUE(a.m.file[1]);
        EXPECT_EQ(a.leggi(fileDCU), rossi() + bianchi + verdi);
    }
}

TEST_F(Datifiscali1Test, NavigationStopsAtBothEndsAndDropsUnsavedEdits) {
    ui::Driver& d = apri();
    d.typeInto("Tx", 2, "999");
    d.click("recp");
    EXPECT_EQ(d.box("reco").text(), " 1");
    EXPECT_EQ(d.box("Tx", 2).text(), blanks("1200", 12));
    const char* attesi[] = {"111", "333", "333"};
    for (const char* atteso : attesi) {
        d.click("recs");
        EXPECT_EQ(d.box("Tx", 1).text(), blanks(atteso, 12));
    }
    EXPECT_EQ(d.box("reco").text(), " 3");
    EXPECT_EQ(a.leggi(fileDCU), rossi() + bianchi + verdi);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

// The number typed into the record box moves to that record on Enter, as the navigation buttons
// move (edits not saved are dropped); a save writes the record the page shows, never the page's
// data over another employee. A number typed and left without Enter is not taken.
TEST_F(Datifiscali1Test, EnterInTheRecordBoxMovesThereAndASaveWritesTheRecordShown) {
    tabellaArchivi(a, "5   ");
    ui::Driver& d = apri();
    d.typeInto("Tx", 2, "42");
    sostituisci(d, d.box("reco"), "3");  // not confirmed with Enter
    d.focus(d.box("Tx", 2));
    EXPECT_EQ(d.box("reco").text(), " 1");
    d.key(ui::key::F9);
    const std::string primo = rossiSalvato({{246, "42          "}});
    EXPECT_EQ(a.leggi(fileDCU), primo + bianchi + verdi) << "employee 3 keeps his data";

    d.typeInto("Tx", 2, "7");              // dropped by the move
    sostituisci(d, d.box("reco"), " 3 ");  // blanks around the number do not matter
    d.key(ui::key::Return);
    EXPECT_EQ(d.box("reco").text(), " 3");
    EXPECT_EQ(d.box("Text1").text(), " 3");
    EXPECT_TRUE(d.box("Tx", 1).hasFocus()) << "Enter moves on to the first box";
    EXPECT_EQ(d.box("Tx", 1).text(), "333") << "entered: trimmed";
    EXPECT_EQ(d.box("Text3").text(), "VERDI -");
    EXPECT_EQ(a.m.recFiscale, 3);
    sostituisci(d, d.box("Tx", 2), "15,5");
    conferma(d);
    std::string verdiSalvato = verdi;
    verdiSalvato.replace(245, 12, "15.5        ");
    EXPECT_EQ(a.leggi(fileDCU), primo + bianchi + verdiSalvato);
    d.click("recp");
    EXPECT_EQ(d.box("reco").text(), " 2");
    EXPECT_EQ(d.box("Tx", 1).text(), blanks("111", 12));
    EXPECT_EQ(a.desktop.boxes().size(), 1u) << "the question of conferma only";
}

// On Enter, a number that names no record of the CU (a fraction, 0 or less, beyond the capacity,
// or no number at all) is refused: the page stays on its record, the box shows its number again,
// and nothing is written.
TEST_F(Datifiscali1Test, ARecordNumberThatNamesNoRecordOfTheCUIsRefused) {
    ui::Driver& d = apri();
    d.click("recs");
    const char* const numeri[] = {"1.5", "0", "-1", "4", "abc", ""};
    for (const char* n : numeri) {
        SCOPED_TRACE(n);
        sostituisci(d, d.box("reco"), n);
        const std::string testo = *n ? std::string(": ") + n : "";
        a.desktop.expect("Numero di record non valido" + testo +
                             ". Indicare un numero intero da 1 a 3: resta mostrato il record 2",
                         "rp2021");
        d.key(ui::key::Return);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(d.box("reco").text(), " 2");
        EXPECT_EQ(d.box("Tx", 1).text(), blanks("111", 12));
        EXPECT_EQ(a.m.recFiscale, 2);
    }
    d.focus(d.box("Tx", 1));
    d.key(ui::key::F9);
    EXPECT_EQ(a.leggi(fileDCU).substr(0, 6000), rossi());
    EXPECT_EQ(registrato(2).substr(0, 5545), bianchi.substr(0, 5545).replace(233, 12, "111         "));
    EXPECT_EQ(registrato(3), verdi);
}

// Without an employee capacity the page shows record 1 all the same, and says that the CU has no
// employee records when a save or a move is asked for: no record is written, none beyond the
// capacity (record 0 least of all) is read.
TEST_F(Datifiscali1Test, WithoutEmployeeCapacityNothingCanBeSavedAndNoOtherRecordIsReached) {
    tabellaArchivi(a, "    ");
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Text2").text(), " 0");
    EXPECT_EQ(d.box("Tx", 1).text(), "30000.50") << "record 1 is read all the same";
    const char* const senza =
        "La CU 7 non ha record nell'archivio dipendenti (capacita' 0 nella Tabella archivi): nessun dato "
        "memorizzato";
    a.desktop.expect(senza, "rp2021");
    d.key(ui::key::F9);

    a.desktop.expect(senza, "rp2021");
    d.click("recs");
    EXPECT_EQ(d.box("reco").text(), " 1");
    EXPECT_EQ(a.m.recFiscale, 1);
    EXPECT_EQ(d.box("Tx", 1).text(), "30000.50");
    EXPECT_EQ(a.leggi(fileDCU), rossi() + bianchi + verdi);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// A record the channel cannot read is shown blank, never with the fields read before, and a save
// of it is refused.
TEST_F(Datifiscali1Test, ARecordThatCannotBeReadIsNeitherShownNorSavedAsThisRecord) {
    ui::Driver& d = apri();
    chiudiCanale(a.m, 1);
    // No read is tried on the closed file: only the employee file's own box.
    a.desktop.expect("Impossibile leggere il record 2 dell'archivio dipendenti", "rp2021");
    d.click("recs");
    EXPECT_EQ(d.box("reco").text(), " 2");
    for (const Voce& v : voci) {
        SCOPED_TRACE("Tx(" + std::to_string(v.box) + ")");
        EXPECT_EQ(d.box("Tx", v.box).text(), std::string(static_cast<std::size_t>(v.larghezza), ' '));
    }
    EXPECT_EQ(a.m.campo2[131], std::string(16, ' '));
    EXPECT_EQ(d.box("Text3").text(), " -");

    a.m.canale = 1;  // the file open again, as another window might leave it
    EXPECT_TRUE(apriArchivio(a.m));
    d.typeInto("Tx", 2, "5");
    a.desktop.expect("Il record 2 non e' stato letto: nessun dato memorizzato", "rp2021");
    d.key(ui::key::F9);
    // Refused before the question is asked.
    a.desktop.expect("Il record 2 non e' stato letto: nessun dato memorizzato", "rp2021");
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileDCU), rossi() + bianchi + verdi);

    d.click("recs");  // a record read again can be saved
    d.focus(d.box("Tx", 2));
    d.key(ui::key::F9);
    EXPECT_EQ(registrato(3), verdi);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(Datifiscali1Test, ADeletedRecordShowsBlanksAndASaveMakesItInUse) {
    a.scrivi(fileDCU, rossi() + std::string(6000, ' ') + verdi);
    ui::Driver& d = apri();
    d.click("recs");
    for (const Voce& v : voci) {
        SCOPED_TRACE("Tx(" + std::to_string(v.box) + ")");
        EXPECT_EQ(d.box("Tx", v.box).text(), std::string(static_cast<std::size_t>(v.larghezza), ' '));
    }
    EXPECT_EQ(d.box("Text3").text(), " -");
    d.focus(d.box("Tx", 1));
    d.key(ui::key::F9);
    EXPECT_EQ(registrato(2), "$" + std::string(5999, ' '));
}

// The record box takes as many typed characters as a capacity has digits (four), and shows the
// record number after a leading blank; a key it refuses is said in the status bar.
TEST_F(Datifiscali1Test, TheRecordBoxTakesTheFourDigitsOfACapacity) {
    tabellaArchivi(a, "1300");
    a.m.recFiscale = 100;
    ui::Driver& d = apri();
    ui::TextBox& reco = d.box("reco");
    EXPECT_EQ(reco.text(), " 100");
    EXPECT_EQ(d.box("Text1").text(), " 100");
    d.focus(reco);
    reco.setSelStart(4);
    d.type("1");
    EXPECT_EQ(reco.text(), " 100") << "four characters: full";
    EXPECT_EQ(d.form().statusBar()->text(),
              " Il campo accetta al massimo 4 caratteri: selezionare il testo da sostituire");
    sostituisci(d, reco, "12345");
    EXPECT_EQ(reco.text(), "1234");
    reco.setSelStart(1);
    reco.setSelLength(1);  // over a selection: still four at most
    d.type("9");
    EXPECT_EQ(reco.text(), "1934");
    d.key(ui::key::Back);
    EXPECT_EQ(reco.text(), "134");
    sostituisci(d, reco, "1250");
    d.key(ui::key::Return);
    EXPECT_EQ(reco.text(), " 1250");
    EXPECT_EQ(a.m.recFiscale, 1250);
}

// "avanti" closes the page and opens the second one on the record this page showed last.
TEST_F(Datifiscali1Test, AvantiOpensTheSecondPageOnTheRecordShownLast) {
    ui::Driver& d = apri();
    d.click("recs");
    d.typeInto("Tx", 2, "5");  // dropped
    ui::Form& pagina1 = d.form();
    bool aperta = false;
    a.desktop.onModal("datifiscali2", [&](ui::Driver& p) {
        aperta = true;
        EXPECT_EQ(p.form().caption(), "Dati fiscali Anno 2020 - pagina 2/2 Ditta ROSSI SPA");
        EXPECT_EQ(p.box("reco").text(), " 2");
        EXPECT_FALSE(pagina1.loaded()) << "page 1 closed first";
        p.click("esci");
    });
    a.desktop.expect("Memorizzare le modifiche prima di cambiare pagina?", "rp2021",
                     ui::mb::No);  // the edits dropped, as asked
    d.click("avanti");
    EXPECT_TRUE(aperta);
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
    EXPECT_EQ(a.leggi(fileDCU), rossi() + bianchi + verdi);
}

}  // namespace
