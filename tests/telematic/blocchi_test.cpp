// The field blocks as data: one loop walks a record's table of rows and appends, for each row
// whose conditions hold, the blocks of its value form; amounts raise the run totals by their
// rounded value whether or not they are written.

#include "telematic/blocchi.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ambiente.h"
#include "fornitura_fixture.h"
#include "recordfiles/testo.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using namespace telematico;

const std::string cartella = "D:\\vrel\\vr770\\2020\\dati";
// A record head 89 characters long with "G" in place 1, so the first block a row appends starts at
// offset 89; the loops that cut blocks out of a record start from that number.
const std::string testa = Testo(89).a(1, "G").s;

// Runs rows against field texts that each test sets by hand. The tests fill campo, accoda walks
// the rows over fonti, and the blocks come back as texts while the amounts pile up in totali.
struct BlocchiTest : ::testing::Test {
    Ambiente a;
    // Built from a.m, so it must stay declared after a: members are constructed in the order of
    // their declaration.
    FileTelematico f{a.m};
    std::vector<std::string> campi = std::vector<std::string>(51);
    // 1001 places let a field number serve as the index: daCampo(22) reads what a test puts in
    // campo[22].
    std::vector<std::string> campo = std::vector<std::string>(1001);
    std::vector<std::string> campo2 = std::vector<std::string>(1001);
    // Carried over from one accoda call to the next, never cleared by it. A test that needs a
    // known start fills it first.
    std::array<double, 31> totali{};
    Fonti fonti;

    void SetUp() override {
        a.cartella(cartella);
        ASSERT_TRUE(f.crea(cartella + "\\TCU1"));
        // Fonti is given the addresses of the vectors, so a test may change a field after this and
        // the next walk reads the new text.
        fonti.campi = &campi;
        fonti.campo = &campo;
        fonti.campo2 = &campo2;
    }
    // The blocks the rows append to a new record, as 24-character texts.
    std::vector<std::string> accoda(std::span<const Blocco> righe) {
        // Each call opens a new record, so the blocks of an earlier call in the same test do not
        // show up in the result.
        f.iniziaRecord(testa);
        accodaBlocchi(f, righe, fonti, totali);
        const std::string_view r = f.recordInCorso();
        std::vector<std::string> out;
        // A block is 24 characters, 8 of code and 16 of value. A record of 137 characters gives
        // two, at offsets 89 and 113; a tail shorter than 24 would be left out. The pieces are
        // copied, so the result does not depend on the record's buffer.
        for (std::size_t p = 89; p + 24 <= r.size(); p += 24) out.emplace_back(r.substr(p, 24));
        return out;
    }
};

TEST_F(BlocchiTest, EachValueFormUnderItsConditions) {
    struct Caso {
        const char* nome;
        // Filled by position: code, source, form, the number n the form uses, then the condition.
        Blocco riga;
        std::string campo;  // the text of campo 22
        std::vector<std::string> attesi;
    };
    // Values fill 16 places: the date is 8 blanks and 8 digits, the count "5" with n = 3 becomes
    // 13 blanks and "005". A continuation repeats the code and spends one place on "+", so it
    // carries 15 characters: an address of 35 is cut into 16, 15 and 4. A condition without a
    // source of its own tests the row's source, here the part cut out: "A2" writes nothing for
    // character 1 and "2" for character 2.
    const Caso casi[] = {
        {"as stored",
         {"DA001001", daCampo(22), Forma::comeRegistrato},
         "RSSMRA80A01H501U",
         {"DA001001RSSMRA80A01H501U"}},
        {"as stored, blank", {"DA002004", daCampo(22), Forma::comeRegistrato}, " ", {"DA002004" + b(16)}},
        {"as stored when a number",
         {"CT001002", daCampo(22), Forma::comeRegistrato, 0, {Prova::positivo}},
         "3351234567  ",
         {"CT001002"
          "3351234567" +
          b(6)}},
        {"as stored when a number: none",
         {"CT001002", daCampo(22), Forma::comeRegistrato, 0, {Prova::positivo}},
         b(12),
         {}},
        {"trimmed text",
         {"DB001051", daCampo(22), Forma::ridotto, 0, {Prova::nonVuoto}},
         " A",
         {"DB001051A" + b(15)}},
        {"trimmed text: blank", {"DB001051", daCampo(22), Forma::ridotto, 0, {Prova::nonVuoto}}, "  ", {}},
        {"date",
         {"DB001008", daCampo(22), Forma::aDestra, 8, {Prova::positivo}},
         "01031999",
         {"DB001008" + b(8) + "01031999"}},
        {"date: zeros", {"DB001008", daCampo(22), Forma::aDestra, 8, {Prova::positivo}}, "00000000", {}},
        {"box",
         {"DB001010", daCampo(22), Forma::casella, 0, {Prova::ugualeX}},
         "X",
         {"DB001010" + b(15) + "1"}},
        {"box: small letter", {"DB001010", daCampo(22), Forma::casella, 0, {Prova::ugualeX}}, "x", {}},
        {"count",
         {"DB001006", daCampo(22), Forma::zeri, 3, {Prova::positivo}},
         "5  ",
         {"DB001006" + b(13) + "005"}},
        {"region code",
         {"DB001075", daCampo(22), Forma::zeri, 2, {Prova::nonVuoto}},
         "7 ",
         {"DB001075" + b(14) + "07"}},
        {"region code 0",
         {"DB001075", daCampo(22), Forma::zeri, 2, {Prova::nonVuoto}},
         "0 ",
         {"DB001075" + b(14) + "00"}},
        {"whole number", {"DB001341", daCampo(22), Forma::intero}, "001", {"DB001341" + b(15) + "1"}},
        {"whole number: zero", {"DB001341", daCampo(22), Forma::intero}, "   ", {}},
        {"whole number: decimals",
         {"DB001378", daCampo(22), Forma::intero},
         "2020.4",
         {"DB001378" + b(12) + "2020"}},
        {"fiscal code",
         {"DB001526", daCampo(22), Forma::codiceFiscale},
         "01234567897 ",
         {"DB00152601234567897" + b(5)}},
        {"fiscal code: 16, a blank before it",
         {"DB001526", daCampo(22), Forma::codiceFiscale},
         " RSSMRA80A01H501U",
         {"DB001526RSSMRA80A01H501U"}},
        {"fiscal code: empty", {"DB001526", daCampo(22), Forma::codiceFiscale}, "", {}},
        {"two blocks",
         {"DA002002", daCampo(22), Forma::dueBlocchi},
         "DELLA VALLE FILIPPONI   ",
         {"DA002002DELLA VALLE FILI", "DA002002+PPONI" + b(10)}},
        {"two blocks when not blank",
         {"DA001003", daCampo(22), Forma::dueBlocchi, 0, {Prova::nonVuoto}},
         b(24),
         {}},
        {"three blocks",
         {"DA001009", daCampo(22), Forma::treBlocchi, 0, {Prova::nonVuoto}},
         "mario.rossi@ab.it" + b(18),
         {"DA001009MARIO.ROSSI@AB.I", "DA001009+T" + b(14)}},  // the file is in capitals
        {"three blocks: all three",
         {"DA001009", daCampo(22), Forma::treBlocchi},
         "mario.rossi.contabilita@studio12.it",
         {"DA001009MARIO.ROSSI.CONT", "DA001009+ABILITA@STUDIO1", "DA001009+2.IT" + b(11)}},
        {"first character",
         {"DB001054", parte(daCampo(22), 1, 1), Forma::aDestra, 1, {Prova::positivo}},
         "12",
         {"DB001054" + b(15) + "1"}},
        {"first character, a letter",
         {"DB001054", parte(daCampo(22), 1, 1), Forma::aDestra, 1, {Prova::positivo}},
         "A2",
         {}},
        {"second character",
         {"DB001055", parte(daCampo(22), 2, 1), Forma::aDestra, 1, {Prova::positivo}},
         "A2",
         {"DB001055" + b(15) + "2"}},
        {"fixed text", {"DA003002", fisso(""), Forma::casella}, "", {"DA003002" + b(15) + "1"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        campo[22] = c.campo;
        // The whole list is compared, so an empty attesi also proves that the row wrote no block
        // at all.
        EXPECT_EQ(accoda(std::span<const Blocco>(&c.riga, 1)), c.attesi);
    }
}

TEST_F(BlocchiTest, AmountsAreReadWholeRoundedWrittenAboveZeroAndAlwaysTotalled) {
    struct Caso {
        std::string campo;
        std::vector<std::string> attesi;
        // What slot 2 must grow by: the rounded amount, not the text's own value. 1234.006 adds
        // 1234.01, and 0.004 rounds to 0, so it adds nothing and writes no block.
        double totale;
    };
    const Caso casi[] = {
        {"1234.5      ", {"DB001001" + b(9) + "1234,50"}, 1234.5},
        {"1234,56", {"DB001001" + b(9) + "1234,56"}, 1234.56},  // the Italian way, as a page takes it
        {"1.234,56", {"DB001001" + b(9) + "1234,56"}, 1234.56},
        {"  12.50", {"DB001001" + b(11) + "12,50"}, 12.5},
        {"1234.005", {"DB001001" + b(9) + "1234,00"}, 1234},  // the rounding's 0.499
        {"1234.006", {"DB001001" + b(9) + "1234,01"}, 1234.01},
        {"0.5", {"DB001001" + std::string(13, '0') + ",50"}, 0.5},  // 13 zeros for an integer part 0
        {"0.004", {}, 0},
        {"", {}, 0},
        {std::string(12, '\0'), {}, 0},
    };
    const Blocco riga[] = {
        {.codice = "DB001001", .sorgente = daCampo(22), .forma = Forma::importo, .totali = {2}}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.campo);
        // Starting from 100 shows that the walk adds to the slot instead of setting it: 1234.5
        // must leave 1334.5. It also clears what the previous case added.
        totali.fill(100);
        campo[22] = c.campo;
        EXPECT_EQ(accoda(riga), c.attesi);
        EXPECT_DOUBLE_EQ(totali[2], 100 + c.totale);
        // Slot 1 is not in the row's list, so it must come out untouched; this catches a slot
        // number off by one.
        EXPECT_EQ(totali[1], 100);
    }
    // A text the fiscal pages' rule does not take whole would go out as another figure: it stops
    // the records, naming the field and the payee, and raises no total.
    campo[1] = "RSSMRA80A01H501U";
    campo[2] = "ROSSI";
    campo[3] = "MARIO";
    // "-50" is refused here because no field has been declared signed yet; the same text is
    // accepted further down. "1.290" and "10.005" could also be read as thousands grouped by a
    // dot, which "1234.005" above could not. The last text is given its length, 8, because
    // otherwise the string would end before its NUL character.
    for (const std::string& t :
         {std::string("-50"), std::string("-1.005"), std::string("1E3"), std::string("&H10"),
          std::string(" 1 2 3"), std::string("1.290"), std::string("10.005"), std::string("1E13"),
          std::string("9E99"), std::string("12,5,0"), std::string("12.50\t"), std::string("1234.56\0", 8)}) {
        SCOPED_TRACE(t);
        totali.fill(100);
        campo[22] = t;
        // A new recorder for each text: a refusal stays with the recorder it happened in, so a
        // shared one could let one text pass on the refusal of another.
        RecordTelematici r;
        r.iniziaRecord(testa);
        accodaBlocchi(r, riga, fonti, totali);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.rifiuto(),
                  "Percettore RSSMRA80A01H501U ROSSI MARIO, importo non valido in \"DB001001\": " + trim(t) +
                      ". Un importo in euro ha al massimo due decimali, dopo la virgola: 1.234,56 "
                      "oppure 1234.56");
        EXPECT_EQ(r.pronti(), "");
        // The refusal comes before the total is raised, so slot 2 still holds its 100.
        EXPECT_EQ(totali[2], 100);
    }
    // Where the fiscal page takes a minus sign, a negative amount is one: no block, the total goes
    // down.
    totali.fill(0);
    // The callback gets the field number and tells whether that field may be negative. Here that
    // is field 22, the one the row reads.
    fonti.conSegno = [](int n) { return n == 22; };
    campo[22] = "-50";
    EXPECT_EQ(accoda(riga), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(totali[2], -50);
    // Taken away again so that the amounts below are read under the ordinary rule.
    fonti.conSegno = nullptr;
    // One amount may raise two slots.
    totali.fill(0);
    campo[38] = "12.5";
    // Each listed slot gets the full 12.5; the amount is not shared out between them.
    const Blocco acconto[] = {
        {.codice = "DB001026", .sorgente = daCampo(38), .forma = Forma::importo, .totali = {7, 22}}};
    accoda(acconto);
    EXPECT_DOUBLE_EQ(totali[7], 12.5);
    EXPECT_DOUBLE_EQ(totali[22], 12.5);
}

TEST_F(BlocchiTest, RowsFollowTheTableOrderAndAConditionMayReadAnotherField) {
    // The municipality's "+" block after the country code that stands between its two blocks.
    const Blocco righe[] = {
        {.codice = "DA002020", .sorgente = daCampo(11), .forma = Forma::primoBlocco},
        {.codice = "DA002011",
         .sorgente = daCampo(21),
         .forma = Forma::aDestra,
         .n = 3,
         .quando = {Prova::positivo}},
        {.codice = "DA002020", .sorgente = daCampo(11), .forma = Forma::bloccoPiu},
        {.codice = "DA002043",
         .sorgente = daCampo(20),
         .forma = Forma::casella,
         .quando = {Prova::positivo, daCampo(21)},
         .eQuando = {Prova::ugualeX}},
    };
    // 24 characters: primoBlocco takes the first 16, "SAN GIORGIO DI P", and bloccoPiu writes "+"
    // and the rest. As they are separate rows, another block can stand between them.
    campo[11] = "SAN GIORGIO DI PIANO    ";
    campo[21] = "215";
    campo[20] = "X";
    EXPECT_EQ(accoda(righe), (std::vector<std::string>{"DA002020SAN GIORGIO DI P", "DA002011" + b(13) + "215",
                                                       "DA002020+IANO" + b(11), "DA002043" + b(15) + "1"}));
    // With the country blank, DA002043 goes too although field 20 still holds "X". The "+" row has
    // no condition and stays.
    campo[21] = "   ";
    EXPECT_EQ(accoda(righe), (std::vector<std::string>{"DA002020SAN GIORGIO DI P", "DA002020+IANO" + b(11)}));
}

// A condition for what the Prova tests cannot express. It gets all the sources, so it can judge a
// field other than the row's own; 365 itself does not pass.
bool sotto365(const Fonti& f) {
    return val(f.campo[27]) < 365;
}

TEST_F(BlocchiTest, AFurtherConditionAndAGroupThatItsFirstRowGates) {
    // salta = 2 makes DB001536 the gate of the two rows after it: when it writes nothing, DB001537
    // and DB001538 are passed over and the walk resumes at DB001539.
    const Blocco righe[] = {
        {.codice = "DB001011",
         .sorgente = daCampo(32),
         .forma = Forma::aDestra,
         .n = 1,
         .quando = {Prova::positivo},
         .anche = &sotto365},
        {.codice = "DB001536", .sorgente = daCampo(268), .forma = Forma::codiceFiscale, .salta = 2},
        {.codice = "DB001537", .sorgente = daCampo(269), .forma = Forma::zeri, .n = 2},
        {.codice = "DB001538", .sorgente = daCampo(270), .forma = Forma::importo, .totali = {14}},
        {.codice = "DB001539", .sorgente = daCampo(271), .forma = Forma::importo},
    };
    campo[32] = "3";
    campo[27] = "200";
    campo[268] = "01234567897";
    campo[269] = "4";
    campo[270] = "10";
    campo[271] = "20";
    EXPECT_EQ(accoda(righe),
              (std::vector<std::string>{"DB001011" + b(15) + "3", "DB00153601234567897" + b(5),
                                        "DB001537" + b(14) + "04", "DB001538" + b(11) + "10,00",
                                        "DB001539" + b(11) + "20,00"}));
    EXPECT_DOUBLE_EQ(totali[14], 10);

    // Days at 365 and no fiscal code: neither point 11 nor the two rows the code gates, and the
    // gated amount adds nothing to its total; the row after the group is written.
    campo[27] = "365";
    campo[268] = b(16);
    EXPECT_EQ(accoda(righe), (std::vector<std::string>{"DB001539" + b(11) + "20,00"}));
    // The totals were not cleared between the two walks, so a gated amount that still counted
    // would make this 20.
    EXPECT_DOUBLE_EQ(totali[14], 10);
}

// Another party's fiscal code that the Agency's control would refuse stops the records, naming the
// payee and the block: a wrong check character, small letters, the placeholder "0", a length no
// code has. Before, those of 16 characters were sent and the others left out without a word. A
// code (omocodic, numeric, blanks around it) is sent; a blank field writes nothing and goes on.
// Records built only for their amounts (the prints, the skip rules) check no code.
TEST_F(BlocchiTest, AnotherPartysCodeTheAgencyWouldRefuseStopsTheRecords) {
    // The amount row stands after the code on purpose: its block in the record shows that the walk
    // went on past the code.
    const Blocco righe[] = {{"DB001399", daCampo(175), Forma::codiceFiscale},
                            {"DB001401", daCampo(22), Forma::importo}};
    campo[1] = "RSSMRA80A01H501U";
    campo[2] = "ROSSI";
    campo[3] = "MARIO";
    campo[22] = "10";
    struct Caso {
        std::string codice;
        // Empty stands for a refusal. A blank code is no refusal, so its case still lists the
        // amount block.
        std::vector<std::string> attesi;  // the blocks, when the records go on
    };
    const std::string importo = "DB001401" + b(11) + "10,00";
    const Caso casi[] = {
        {"RSSMRA80A01H501A", {}},
        {"rssmra80a01h501u", {}},
        {"0" + b(15), {}},
        {"012345678901" + b(4), {}},     // 12 characters
        {"RSSMRA80A01H501" + b(1), {}},  // 15
        {"0123456789" + b(6), {}},       // 10
        {"01234567890" + b(5), {}},      // a wrong check digit
        {"RSSMRA80A01H50MM", {"DB001399RSSMRA80A01H50MM", importo}},
        {"01234567897" + b(5), {"DB00139901234567897" + b(5), importo}},
        {" RSSMRA80A01H501U", {"DB001399RSSMRA80A01H501U", importo}},
        {b(16), {importo}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        campo[175] = c.codice;
        RecordTelematici r;
        r.iniziaRecord(testa);
        accodaBlocchi(r, righe, fonti);
        if (c.attesi.empty()) {
            EXPECT_FALSE(r.ok());
            EXPECT_EQ(r.rifiuto(),
                      "Percettore RSSMRA80A01H501U ROSSI MARIO, Codice fiscale in \"DB001399\": codice "
                      "non valido (" +
                          trim(c.codice) + ")");
            EXPECT_FALSE(r.inCorso()) << "the record being built is dropped";
        } else {
            EXPECT_TRUE(r.ok());
            EXPECT_EQ(r.rifiuto(), "");
            std::vector<std::string> scritti;
            const std::string_view k = r.recordInCorso();
            for (std::size_t p = 89; p + 24 <= k.size(); p += 24) scritti.emplace_back(k.substr(p, 24));
            EXPECT_EQ(scritti, c.attesi);
        }
        // The same rows and the same code, in a recorder meant for amounts alone: even a code
        // refused above must leave no refusal here.
        RecordTelematici importi(RecordTelematici::Uso::soloImporti);
        importi.iniziaRecord(testa);
        accodaBlocchi(importi, righe, fonti);
        EXPECT_EQ(importi.rifiuto(), "");
        // Just the end of the record is checked, which leaves open what is written for a code that
        // was not verified.
        EXPECT_TRUE(importi.recordInCorso().ends_with(importo));
    }
}

TEST_F(BlocchiTest, TheMonthStringReadsTwelveFieldsFromItsSource) {
    for (int n = 369; n <= 380; ++n) campo[static_cast<std::size_t>(n)] = " ";
    // Marking the first and the last of the twelve fields fixes both ends of the range: a walk
    // starting or stopping one field off would lose a 1.
    campo[369] = "X";
    campo[380] = "X";
    // The row names field 369 alone; the form itself goes on through the eleven fields that
    // follow.
    const Blocco riga[] = {{.codice = "DC001008", .sorgente = daCampo(369), .forma = Forma::mesi}};
    EXPECT_EQ(accoda(riga), (std::vector<std::string>{"DC001008" + b(4) + "100000000001"}));
}

TEST(Prove, EachTestOnAText) {
    struct Caso {
        Prova prova;
        const char* testo;
        bool atteso;
    };
    // The pairs show which tests ignore blanks at the ends. nonVuoto, positivo, almenoDue,
    // unCarattere and letteraAoB do; ugualeX and unoODue compare the text as it is, so "X " and "1
    // " fail; inizioX and inizioNonBianco look at the first place.
    const Caso casi[] = {
        {Prova::sempre, "", true},           {Prova::nonVuoto, " a ", true},
        {Prova::nonVuoto, "   ", false},     {Prova::nonVuoto, "", false},
        {Prova::positivo, " 12 ", true},     {Prova::positivo, "0.00", false},
        {Prova::positivo, "-3", false},      {Prova::positivo, "ABC", false},
        {Prova::positivo, "0.01", true},     {Prova::ugualeX, "X", true},
        {Prova::ugualeX, "x", false},        {Prova::ugualeX, "X ", false},
        {Prova::diversoDaX, "X", false},     {Prova::diversoDaX, " ", true},
        {Prova::inizioX, "X ", true},        {Prova::inizioX, " X", false},
        {Prova::inizioNonBianco, "A", true}, {Prova::inizioNonBianco, " A", false},
        {Prova::inizioNonBianco, "", false}, {Prova::almenoDue, " AB ", true},
        {Prova::almenoDue, " A  ", false},   {Prova::unCarattere, "  A ", true},
        {Prova::unCarattere, "AB", false},   {Prova::unCarattere, "  ", false},
        {Prova::unoODue, "1", true},         {Prova::unoODue, "2", true},
        {Prova::unoODue, "3", false},        {Prova::unoODue, "1 ", false},
        {Prova::letteraAoB, " B", true},     {Prova::letteraAoB, "A", true},
        {Prova::letteraAoB, "C", false},     {Prova::letteraAoB, "AB", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        // The number of the Prova is printed because the trace gives the text alone, and the same
        // text, such as "A", serves more than one test.
        EXPECT_EQ(verifica(c.prova, c.testo), c.atteso) << static_cast<int>(c.prova);
    }
}

}  // namespace
