// The second fiscal page of an employee and its totals of deductions and net tax, through the
// scripted desktop.

#include "fiscal/datifiscali2.h"

#include <gtest/gtest.h>

#include "pagine.h"
#include "recordfiles/archivi.h"
#include "recordfiles/testo.h"

namespace {

using namespace fiscale_test;

// The 47 boxes: the field's position and width in the employee record.
struct Posto {
    int box;
    int posizione;
    int larghezza;
};
const Posto posti[] = {
    {1, 1509, 12},  {2, 1521, 12},  {3, 1533, 12},  {4, 1545, 12},  {5, 1557, 12},  {6, 1569, 12},
    {7, 1581, 12},  {8, 1814, 12},  {9, 1593, 12},  {10, 1605, 12}, {11, 1617, 12}, {12, 1629, 12},
    {13, 1641, 12}, {14, 1653, 12}, {15, 1257, 12}, {16, 1665, 12}, {17, 1677, 3},  {18, 1680, 4},
    {19, 1684, 12}, {20, 1696, 12}, {21, 2303, 12}, {22, 2315, 12}, {23, 2327, 12}, {24, 2339, 1},
    {25, 2340, 2},  {26, 2342, 12}, {27, 1419, 3},  {28, 1422, 12}, {29, 1434, 3},  {30, 1437, 12},
    {31, 1786, 4},  {32, 1790, 12}, {33, 1802, 12}, {34, 1826, 8},  {35, 1936, 16}, {36, 1984, 12},
    {37, 1996, 3},  {38, 1999, 12}, {39, 2041, 12}, {40, 2053, 12}, {41, 2065, 12}, {42, 2077, 12},
    {43, 2089, 12}, {44, 2101, 16}, {45, 2117, 1},  {46, 3008, 16}, {47, 3024, 1},
};
constexpr int totale = 1653, netta = 1257;  // positions of fields 162 and 122

// The amount boxes: all but the codes, the year, the check boxes, the date and the fiscal codes.
bool importo(int box) {
    for (int altro : {17, 18, 24, 25, 27, 29, 31, 34, 35, 37, 44, 45, 46, 47})
        if (box == altro) return false;
    return true;
}

// Each box's field holds the box's number, cut to the field's width: box 24 holds "2"; the date
// box (field 180, which takes a date typed with separators) a date.
constexpr int boxData = 34;
std::string numerato(const Posto& p) {
    if (p.box == boxData) return "03042015";
    return std::to_string(p.box).substr(0, static_cast<std::size_t>(p.larghezza));
}

// Every field of the page numbered, with the employee, field 50 and the tail.
std::string tutti() {
    std::vector<Pezzo> pezzi = {{1, "$"},    {2, "RSSMRA80A01H501U"}, {18, "ROSSI"}, {42, "MARIO"},
                                {510, "12"}, {5530, "FONDOCF"},       {5546, coda}};
    for (const Posto& p : posti) pezzi.push_back({p.posizione, numerato(p)});
    return record(pezzi);
}

// A record in use (employee BIANCHI) with the given texts in place.
std::string dipendente(std::vector<Pezzo> pezzi) {
    pezzi.insert(pezzi.begin(), {{1, "$"}, {18, "BIANCHI"}});
    pezzi.push_back({5546, coda});
    return record(pezzi);
}

struct Datifiscali2Test : PaginaTest {
    void SetUp() override {
        PaginaTest::SetUp();
        tabellaArchivi(a, "3   ");
    }
    ui::Driver& apri() { return PaginaTest::apri<datifiscali2>(); }
};

TEST_F(Datifiscali2Test, OpensOnRecordFiscaleWithTheFieldsAsStoredAndTheTotalsComputed) {
    a.scrivi(fileDCU, dipendente({}) + tutti());
    a.m.recFiscale = 2;
    ui::Driver& d = apri();
    ui::Form& w = d.form();
    EXPECT_EQ(w.caption(), "Dati fiscali Anno 2020 - pagina 2/2 Ditta ROSSI SPA");
    EXPECT_EQ(d.box("reco").text(), " 2");
    EXPECT_EQ(d.box("Text1").text(), " 2");
    EXPECT_EQ(d.box("Text2").text(), " 3");
    EXPECT_EQ(d.box("Text3").text(), "ROSSI " + blanks("MARIO", 24));
    EXPECT_EQ(a.m.recFiscale, 2);
    EXPECT_EQ(w.activeControl(), &d.box("Tx", 1));
    EXPECT_EQ(w.statusBar()->text(), " Imposta lorda - 361");
    for (const Posto& p : posti) {
        SCOPED_TRACE("Tx(" + std::to_string(p.box) + ")");
        std::string atteso = blanks(numerato(p), static_cast<std::size_t>(p.larghezza));
        // Gross tax 1 against deductions 2+3+7+8+9+10: total 1, net tax 0; the stored "14" and
        // "15" are never shown. Box 1 has the focus, which trimmed it.
        if (p.box == 1) atteso = "1";
        if (p.box == 14) atteso = blanks("1", 12);
        if (p.box == 15) atteso = blanks("0", 12);
        EXPECT_EQ(d.box("Tx", p.box).text(), atteso);
        // The amount boxes have no typing limit, their width judged with the whole value; the
        // date box takes a date typed with separators.
        EXPECT_EQ(d.box("Tx", p.box).maxLength(), p.box == boxData ? 10 : importo(p.box) ? 0 : p.larghezza);
        EXPECT_EQ(d.box("Tx", p.box).shownLength(), p.larghezza);
    }
    EXPECT_TRUE(a.desktop.boxes().empty());

    // F9 at once: the whole record as read, with the two totals as shown.
    d.key(ui::key::F9);
    std::string atteso = tutti();
    atteso.replace(totale - 1, 12, blanks("1", 12));
    atteso.replace(netta - 1, 12, blanks("0", 12));
    EXPECT_EQ(registrato(2), atteso);
    EXPECT_EQ(registrato(1), dipendente({}));
    EXPECT_EQ(a.m.recFiscale, 2);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

// One record per case; each is shown, checked, confirmed and its saved totals checked. The totals
// saved are those shown: rounded to cents.
TEST_F(Datifiscali2Test, TotalDeductionsAndNetTax) {
    struct Caso {
        const char* nome;
        std::vector<Pezzo> campi;  // at the positions of fields 150 (gross), 151, 152, 156, 179, 157, 158
        const char* totale;
        const char* netta;
        // A deduction stored with a third decimal by an earlier save: counted in the totals shown,
        // but no amount in euro, which a save refuses (ASaveNamesAnAmountWithAThirdDecimal).
        bool terzoDecimale = false;
    };
    const std::vector<Caso> casi = {
        {"sum below the gross tax",
         {{1509, "1000"},
          {1521, "300"},
          {1533, "200"},
          {1581, "0"},
          {1814, "100"},
          {1593, "50"},
          {1605, "0"}},
         "650",
         "350"},
        {"credits are not deductions",
         {{1509, "1000"}, {1545, "300"}, {1617, "200"}, {1641, "100"}},
         "0",
         "1000"},
        {"sum above the gross tax", {{1509, "1000"}, {1521, "600"}, {1605, "600"}}, "1000", "0"},
        {"no gross tax", {{1593, "50"}}, "0", "0"},
        {"a negative deduction", {{1509, "1000"}, {1581, "-50"}}, "-50", "1050"},
        {"10.005 rounds down", {{1509, "1000"}, {1521, "10"}, {1533, "0.005"}}, "10", "990", true},
        {"10.006 rounds up", {{1509, "1000"}, {1521, "10"}, {1533, "0.006"}}, "10.01", "989.99", true},
        {"a negative half cent", {{1509, "100"}, {1814, "-1.005"}}, "-1.01", "101.01", true},
        {"a negative fraction of a cent", {{1509, "100"}, {1814, "-0.004"}}, "0", "100", true},
        {"no leading zero", {{1509, "1"}, {1593, "0.1"}, {1605, "0.2"}}, ".3", ".7"},
        {"blanks inside a number", {{1509, "1 000"}, {1521, " 1 00"}}, "100", "900"},
        {"the stored totals are replaced",
         {{1509, "80"}, {1521, "30"}, {1653, "999"}, {1257, "888"}},
         "30",
         "50"},
        {"a deleted record", {}, "0", "0"},
    };
    std::string file;
    for (const Caso& c : casi) file += c.campi.empty() ? std::string(6000, ' ') : dipendente(c.campi);
    a.scrivi(fileDCU, file);
    tabellaArchivi(a, blanks(std::to_string(casi.size()), 4));

    ui::Driver& d = apri();
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ++n;
        if (n > 1) d.click("recs");
        ASSERT_EQ(d.box("reco").text(), " " + std::to_string(n));
        EXPECT_EQ(d.box("Tx", 14).text(), blanks(c.totale, 12));
        EXPECT_EQ(d.box("Tx", 15).text(), blanks(c.netta, 12));
        if (c.terzoDecimale) continue;  // saved in ASaveNamesAnAmountWithAThirdDecimal
        conferma(d);
        EXPECT_EQ(d.box("Tx", 14).text(), blanks(c.totale, 12));
        EXPECT_EQ(d.box("Tx", 15).text(), blanks(c.netta, 12));
        const std::string r = registrato(n);
        EXPECT_EQ(r.substr(0, 1), "$");
        EXPECT_EQ(r.substr(totale - 1, 12), blanks(c.totale, 12));
        EXPECT_EQ(r.substr(netta - 1, 12), blanks(c.netta, 12));
    }
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// A deduction an earlier save stored with a third decimal counts in the totals shown, but is no
// amount in euro: conferma and F9 alike name its box (which gets the focus) and write nothing;
// once the amount is typed again the record is saved.
TEST_F(Datifiscali2Test, ASaveNamesAnAmountWithAThirdDecimal) {
    const std::string primo = dipendente({{1509, "1000"}, {1521, "10"}, {1533, "0.005"}});
    a.scrivi(fileDCU, primo);
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Tx", 14).text(), blanks("10", 12));
    const std::string rifiuto =
        "Importo non valido in \"Detrazione per famiglie numerose\": 0.005. Un importo in euro ha al "
        "massimo due decimali, dopo la virgola: 1.234,56 oppure 1234.56: nessun dato memorizzato";
    a.desktop.expect(rifiuto, "rp2021");  // before the question
    d.click("conferma");
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 3));
    a.desktop.expect(rifiuto, "rp2021");
    d.key(ui::key::F9);
    EXPECT_EQ(a.leggi(fileDCU), primo);
    d.type("0,01");
    conferma(d);
    EXPECT_EQ(registrato(1).substr(1532, 12), blanks("0.01", 12));
    EXPECT_EQ(registrato(1).substr(totale - 1, 12), blanks("10.01", 12));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// "conferma" and F9 alike compute the totals again from the boxes as they stand (conferma whatever
// the answer): a total typed into box 14 is replaced by the one computed.
TEST_F(Datifiscali2Test, ConfermaAndF9RecomputeTheTotalsFromTheBoxes) {
    const std::string primo =
        dipendente({{1509, "1000"}, {1521, "300"}, {1533, "200"}, {1814, "100"}, {1593, "50"}});
    a.scrivi(fileDCU, primo);
    ui::Driver& d = apri();
    sostituisci(d, d.box("Tx", 2), "400");
    conferma(d, ui::mb::No);
    EXPECT_EQ(d.box("Tx", 14).text(), blanks("750", 12));
    EXPECT_EQ(d.box("Tx", 15).text(), blanks("250", 12));
    EXPECT_EQ(a.leggi(fileDCU), primo);

    sostituisci(d, d.box("Tx", 9), "150");  // not confirmed: F9 computes them
    d.key(ui::key::F9);
    std::string atteso = primo;
    atteso.replace(1520, 12, blanks("400", 12));
    atteso.replace(1592, 12, blanks("150", 12));
    atteso.replace(totale - 1, 12, blanks("850", 12));
    atteso.replace(netta - 1, 12, blanks("150", 12));
    EXPECT_EQ(registrato(1), atteso);
    EXPECT_EQ(d.box("Tx", 14).text(), blanks("850", 12));

    sostituisci(d, d.box("Tx", 14), "12,5");
    d.key(ui::key::F9);
    EXPECT_EQ(registrato(1), atteso);
    conferma(d);
    EXPECT_EQ(registrato(1), atteso) << "conferma writes the bytes F9 wrote";
    EXPECT_EQ(a.desktop.boxes().size(), 2u);
}

// Totals that cannot be saved are shown blank, and every save is refused, with the reason, until
// they are computed again by "conferma" from boxes that allow them. A total or net tax whose text
// would not fit the 12 characters of its field is never cut nor allowed to move another field. A
// gross tax or deduction stored as something other than a number read whole (by another program,
// or an earlier save) would count as another amount than the one shown ("12a0,50" as 12,
// "1234,56" as 1234): the box is named.
TEST_F(Datifiscali2Test, TotalsThatCannotBeSavedRefuseTheSave) {
    const std::string fuoriMisura =
        "Totale detrazioni o imposta netta oltre i 12 caratteri del campo: nessun dato memorizzato";
    const std::string nonCalcolati =
        ". Totale detrazioni e imposta netta non calcolati: nessun dato memorizzato";
    struct Caso {
        const char* nome;
        std::vector<Pezzo> campi;
        std::string avviso;
    };
    const std::vector<Caso> casi = {
        {"net tax of 13 digits", {{1509, "999999999999"}, {1521, "-1"}}, fuoriMisura},
        {"total of 13 characters",
         {{1509, "1000"}, {1521, "-99999999999"}, {1533, "-99999999999"}},
         fuoriMisura},
        {"beyond double precision", {{1509, "1E308"}, {1521, "1E308"}, {1533, "1E308"}}, fuoriMisura},
        {"a letter in a deduction",
         {{1509, "5000"}, {1521, "12a0,50"}},
         "Importo non valido in \"Detrazione carichi di famiglia\": 12a0,50" + nonCalcolati},
        {"a gross tax that is no number",
         {{1509, "5.000.00"}},
         "Importo non valido in \"Imposta lorda\": 5.000.00" + nonCalcolati},
    };
    std::string file;
    for (const Caso& c : casi) file += dipendente(c.campi);
    a.scrivi(fileDCU, file);
    tabellaArchivi(a, blanks(std::to_string(casi.size()), 4));
    ui::Driver& d = apri();
    for (std::size_t n = 1; n <= casi.size(); ++n) {
        SCOPED_TRACE(casi[n - 1].nome);
        if (n > 1) d.click("recs");
        EXPECT_EQ(d.box("Tx", 14).text(), std::string(12, ' '));
        EXPECT_EQ(d.box("Tx", 15).text(), std::string(12, ' '));
        d.focus(d.box("Tx", 17));  // the country code, not one of the amounts
        a.desktop.expect(casi[n - 1].avviso, "rp2021");
        d.key(ui::key::F9);
        a.desktop.expect(casi[n - 1].avviso, "rp2021");  // before any question
        d.click("conferma");
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    }
    EXPECT_EQ(a.leggi(fileDCU), file);

    // Record 5 with the gross tax typed again, record 4 with the deduction typed again, record 3
    // with a gross tax that fits: the totals are computed and the records saved.
    sostituisci(d, d.box("Tx", 1), "5000,00");
    conferma(d);
    EXPECT_EQ(registrato(5).substr(totale - 1, 12), blanks("0", 12));
    EXPECT_EQ(registrato(5).substr(netta - 1, 12), blanks("5000", 12));
    d.click("recp");
    sostituisci(d, d.box("Tx", 2), "1234,56");
    conferma(d);
    EXPECT_EQ(registrato(4).substr(totale - 1, 12), blanks("1234.56", 12));
    EXPECT_EQ(registrato(4).substr(netta - 1, 12), blanks("3765.44", 12));
    d.click("recp");
    sostituisci(d, d.box("Tx", 1), "900");
    // The totals now fit, but the deductions stored as "1E308" are no amounts in euro: the save
    // names the first of them and writes nothing, until they are typed again.
    a.desktop.expect(
        "Importo non valido in \"Detrazione carichi di famiglia\": 1E308. Un importo in euro ha al massimo "
        "due decimali, dopo la virgola: 1.234,56 oppure 1234.56: nessun dato memorizzato",
        "rp2021");
    d.click("conferma");
    EXPECT_EQ(a.leggi(fileDCU).substr(12000, 6000), dipendente(casi[2].campi));
    EXPECT_EQ(d.form().activeControl(), &d.box("Tx", 2));
    sostituisci(d, d.box("Tx", 2), "1.000.000");
    sostituisci(d, d.box("Tx", 3), "1000000");
    EXPECT_EQ(d.box("Tx", 2).text(), "1000000") << "the thousands points dropped on leaving";
    conferma(d);
    EXPECT_EQ(registrato(3).substr(totale - 1, 12), blanks("900", 12));
    EXPECT_EQ(registrato(3).substr(netta - 1, 12), blanks("0", 12));
    EXPECT_EQ(registrato(3).substr(1520, 12), blanks("1000000", 12));
}

// A deduction stored with a decimal comma ("1234,56", by another program) counts as 1234 for the
// totals shown, which are therefore shown blank; a save reads the box whole, as a typed amount is
// read, and stores 1234.56 with the totals that count it.
TEST_F(Datifiscali2Test, ASaveReadsAStoredDecimalCommaAsTheAmountItWrites) {
    a.scrivi(fileDCU, dipendente({{1509, "5000"}, {1605, "1234,56"}}));
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Tx", 14).text(), std::string(12, ' '));
    EXPECT_EQ(d.box("Tx", 15).text(), std::string(12, ' '));
    d.key(ui::key::F9);
    const std::string r = registrato(1);
    EXPECT_EQ(r.substr(1604, 12), blanks("1234.56", 12));
    EXPECT_EQ(r.substr(totale - 1, 12), blanks("1234.56", 12));
    EXPECT_EQ(r.substr(netta - 1, 12), blanks("3765.44", 12));
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(Datifiscali2Test, APensionCodeWithoutContributionsIsShownAndSavedBlank) {
    a.scrivi(fileDCU, dipendente({{1786, "F123"}, {1802, "0"}}) + dipendente({{1786, "F123"}, {1814, "5"}}));
    ui::Driver& d = apri();
    EXPECT_EQ(d.box("Tx", 31).text(), "    ");
    d.key(ui::key::F9);
    EXPECT_EQ(registrato(1).substr(1785, 4), "    ");
    d.click("recs");
    EXPECT_EQ(d.box("Tx", 31).text(), "F123") << "field 179, box 8, counts";
}

// A number typed into `reco` moves there on Enter; a save writes the record shown, whatever the
// record box holds, and navigation goes on from it.
TEST_F(Datifiscali2Test, EnterInTheRecordBoxMovesThereAndASaveWritesTheRecordShown) {
    tabellaArchivi(a, "10  ");
    std::string file;
    for (int i = 1; i <= 8; ++i)
        file += dipendente({{1509, std::to_string(i * 100)}, {1677, "R" + std::to_string(i)}});
    a.scrivi(fileDCU, file);
    a.m.recFiscale = 5;
    ui::Driver& d = apri();
    sostituisci(d, d.box("Tx", 35), "FONDO");
    sostituisci(d, d.box("reco"), "7");  // left without Enter
    conferma(d);
    std::string atteso = dipendente({{1509, "500"}, {1677, "R5"}, {1936, "FONDO"}});
    atteso.replace(totale - 1, 12, blanks("0", 12));
    atteso.replace(netta - 1, 12, blanks("500", 12));
    EXPECT_EQ(registrato(5).substr(0, 5545), atteso.substr(0, 5545));
    EXPECT_EQ(a.leggi(fileDCU).substr(5 * 6000), file.substr(5 * 6000)) << "record 7 unchanged";
    EXPECT_EQ(d.box("reco").text(), " 5");

    sostituisci(d, d.box("reco"), "7");
    d.key(ui::key::Return);
    EXPECT_EQ(d.box("Tx", 1).text(), "700") << "the first box, entered";
    EXPECT_EQ(d.box("Tx", 17).text(), blanks("R7", 3));
    d.click("recs");
    EXPECT_EQ(d.box("reco").text(), " 8");
    EXPECT_EQ(a.m.recFiscale, 8) << "every showing sets it";
}

TEST_F(Datifiscali2Test, ARecordNumberThatNamesNoRecordOfTheCUIsRefused) {
    const std::string file = dipendente({{1509, "10"}}) + dipendente({{1509, "20"}});
    a.scrivi(fileDCU, file);
    ui::Driver& d = apri();
    sostituisci(d, d.box("reco"), "2.0");
    d.key(ui::key::Return);  // 2.0 is record 2
    EXPECT_EQ(d.box("reco").text(), " 2");
    EXPECT_EQ(d.box("Tx", 1).text(), "20") << "the first box, entered";
    sostituisci(d, d.box("reco"), "2.5");
    a.desktop.expect(
        "Numero di record non valido: 2.5. Indicare un numero intero da 1 a 3: resta mostrato il record 2",
        "rp2021");
    d.key(ui::key::Return);
    EXPECT_EQ(d.box("reco").text(), " 2");
    EXPECT_EQ(a.m.numrec, 2);
    EXPECT_EQ(a.leggi(fileDCU), file);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

TEST_F(Datifiscali2Test, ARecordThatCannotBeReadIsNeitherShownNorSavedAsThisRecord) {
    const std::string file =
        dipendente({{1509, "10"}, {1521, "3"}, {2303, "R1"}}) + dipendente({{1509, "20"}});
    a.scrivi(fileDCU, file);
    ui::Driver& d = apri();
    chiudiCanale(a.m, 1);
    // No read is tried on the closed file: only the employee file's own box.
    a.desktop.expect("Impossibile leggere il record 2 dell'archivio dipendenti", "rp2021");
    d.click("recs");
    for (const Posto& p : posti) {
        SCOPED_TRACE("Tx(" + std::to_string(p.box) + ")");
        const std::string atteso = p.box == 14 || p.box == 15
                                       ? blanks("0", 12)
                                       : std::string(static_cast<std::size_t>(p.larghezza), ' ');
        EXPECT_EQ(d.box("Tx", p.box).text(), atteso);
    }
    a.m.canale = 1;
    EXPECT_TRUE(apriArchivio(a.m));
    d.focus(d.box("Tx", 1));
    a.desktop.expect("Il record 2 non e' stato letto: nessun dato memorizzato", "rp2021");
    d.key(ui::key::F9);
    EXPECT_EQ(a.leggi(fileDCU), file);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// The amount boxes keep the keys as a clerk types them, without a beep, and take the whole text
// when the box is left: the comma is the decimal mark, points before it are thousands points, a
// minus sign before the digits makes a negative deduction; what is no amount is named in a box and
// the focus stays there. The codes, the year, the date and the fiscal codes take every key.
TEST_F(Datifiscali2Test, AmountBoxesTakeAWholeAmountAndTheOthersEveryKey) {
    a.scrivi(fileDCU, dipendente({}));
    ui::Driver& d = apri();
    const std::string regola =
        ". Un importo in euro ha al massimo due decimali, dopo la virgola: 1.234,56 oppure 1234.56";
    struct Caso {
        int box;
        const char* tasti;
        const char* atteso;  // the box once left; nullptr: refused, with `rifiuto`
        std::string rifiuto;
    };
    const Caso casi[] = {
        {1, "5000", "5000", ""},
        {2, "1234,56", "1234.56", ""},
        {7, "-1,5", "-1.5", ""},
        {8, "1-2", nullptr, "Importo non valido in \"Ulteriore detrazione\": 1-2" + regola},
        {9, "12a0,50", nullptr, "Importo non valido in \"Totale detrazione per oneri\": 12a0,50" + regola},
        {10, "1,2,3", nullptr, "Importo non valido in \"Detrazione canoni locazione\": 1,2,3" + regola},
        {28, "28.500,00", "28500.00", ""},
        {17, "ab-c", "ab-", ""},
        {34, "1/2/2020", "01022020", ""},
        {35, "fnd 12", "fnd 12", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("Tx(" + std::to_string(c.box) + ") " + c.tasti);
        ui::TextBox& b = d.box("Tx", c.box);
        sostituisci(d, b, "");
        d.type(c.tasti);
        if (!c.atteso) a.desktop.expect(c.rifiuto, "rp2021");
        d.key(ui::key::Tab);
        EXPECT_EQ(b.text(), c.atteso ? c.atteso : c.tasti);
        EXPECT_EQ(d.form().activeControl() == &b, c.atteso == nullptr);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        if (!c.atteso) sostituisci(d, b, "");
    }
    EXPECT_EQ(a.desktop.beeps, 0);
    sostituisci(d, d.box("Tx", 8), "12");
    sostituisci(d, d.box("Tx", 9), "120,50");
    sostituisci(d, d.box("Tx", 10), "1,23");
    d.focus(d.box("Tx", 7));
    d.key(ui::key::End);
    d.key(ui::key::Back);
    d.type("7");
    EXPECT_EQ(d.box("Tx", 7).text(), "-1.7") << "Backspace corrects a wrong digit";
    // The totals count what the boxes show: 1234.56 + 12 + 120.5 + 1.23 - 1.7.
    conferma(d);
    EXPECT_EQ(d.box("Tx", 14).text(), blanks("1366.59", 12));
    EXPECT_EQ(d.box("Tx", 15).text(), blanks("3633.41", 12));
    const std::string r = registrato(1);
    EXPECT_EQ(r.substr(1520, 12), blanks("1234.56", 12));
    EXPECT_EQ(r.substr(1592, 12), blanks("120.50", 12));
    EXPECT_EQ(r.substr(1580, 12), blanks("-1.7", 12));
    EXPECT_EQ(r.substr(totale - 1, 12), blanks("1366.59", 12));
    EXPECT_EQ(r.substr(netta - 1, 12), blanks("3633.41", 12));
    EXPECT_EQ(r.substr(1825, 8), "01022020");  // the date as the records keep it
}

TEST_F(Datifiscali2Test, EnterUpAndEsc) {
    a.scrivi(fileDCU, dipendente({}));
    ui::Driver& d = apri();
    struct Caso {
        int da;
        int tasto;
        int a;
        const char* aiuto;
    };
    const Caso casi[] = {
        {47, ui::key::Return, 1, " Imposta lorda - 361"},
        {1, ui::key::Up, 1, " Imposta lorda - 361"},
        {30, ui::key::Return, 31, " Previdenza complementare - 411"},
        {31, ui::key::Up, 30, " Importo onere - 344"},
        {14, ui::key::Return, 15, " Imposta Netta - 375"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE("Tx(" + std::to_string(c.da) + ")");
        d.focus(d.box("Tx", c.da));
        d.key(c.tasto);
        EXPECT_EQ(d.form().activeControl(), &d.box("Tx", c.a));
        EXPECT_EQ(d.form().statusBar()->text(), c.aiuto);
    }
    d.typeInto("Tx", 5, "9");
    d.key(ui::key::Escape);
    EXPECT_FALSE(d.form().loaded());
    for (const auto& f : a.m.file) EXPECT_FALSE(f);
    EXPECT_EQ(a.leggi(fileDCU), dipendente({}));
}

TEST_F(Datifiscali2Test, NavigationStopsAtBothEnds) {
    a.scrivi(fileDCU, dipendente({{1509, "1"}}) + dipendente({{1509, "2"}}) + dipendente({{1509, "3"}}));
    ui::Driver& d = apri();
    d.click("recp");
    EXPECT_EQ(d.box("reco").text(), " 1");
    EXPECT_EQ(d.box("Tx", 15).text(), blanks("1", 12));
    d.click("recs");
    d.click("recs");
    d.click("recs");
    EXPECT_EQ(d.box("reco").text(), " 3");
    EXPECT_EQ(d.box("Tx", 15).text(), blanks("3", 12));
    EXPECT_EQ(a.m.recFiscale, 3) << "every showing sets it";
}

// Moved from record 5 to record 8 on page 2, "indietro" opens page 1 on record 8, the employee page
// 2 showed: what is typed on page 1 then lands on that employee.
TEST_F(Datifiscali2Test, IndietroOpensPageOneOnTheRecordShown) {
    tabellaArchivi(a, "10  ");
    a.scrivi(fileDCU, "");
    a.m.recFiscale = 5;
    ui::Driver& d = apri();
    for (int i = 0; i < 3; ++i) d.click("recs");
    ASSERT_EQ(d.box("reco").text(), " 8");
    ui::Form& pagina2 = d.form();
    bool aperta = false;
    a.desktop.onModal("datifiscali1", [&](ui::Driver& p) {
        aperta = true;
        EXPECT_FALSE(pagina2.loaded());
        EXPECT_EQ(p.form().caption(), "Dati fiscali Anno 2020 - pagina 1/2 Ditta ROSSI SPA");
        EXPECT_EQ(p.box("reco").text(), " 8");
        p.click("esci");
    });
    d.click("indietro");
    EXPECT_TRUE(aperta);
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
}

TEST_F(Datifiscali2Test, EsciClosesThePageAndLeavesTheEmployeeFileOpen) {
    a.scrivi(fileDCU, dipendente({}));
    ui::Driver& d = apri();
    d.click("esci");
    EXPECT_FALSE(d.form().loaded());
    EXPECT_TRUE(a.m.file[1]);
    EXPECT_EQ(a.desktop.shown().size(), 1u);
}

}  // namespace
