// The short CU print: the pages of a certificate and the optional closing pages, the number of texts
// of each data page, the zero rule of point 9 and the dates, and the annotation lines of cus6021 by
// the conditions of the fixed annotations, with their exact texts and baselines, long lines continued.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "prints/cu/annotazioniCU.h"
#include "stampaCU_fixture.h"

namespace {

using namespace stampaCU_fixture;
using giudici::inPosizione;

// Every print in this suite goes to this one path, so pdf() and the page readers see only the
// latest print. A test that prints twice must read what it needs from the first print before it
// starts the second.
const std::string uscita = "c:\\vrel\\vr770\\2020\\cus2021-7.pdf";
// The page models of one certificate in print order. The page numbers used below follow from it:
// page 2 is cus2021, page 6 is cus6021 with the annotations, and the closing pages, when asked
// for, are 7 and 8. A second certificate without closing pages starts at page 7.
const std::vector<std::string> certificato = {"cus1021", "cus2021", "cus3021",
                                              "cus4021", "cus5021", "cus6021"};

// A run of n blanks, so that the padding inside an expected text can be read as a number.
std::string b(std::size_t n) {
    return std::string(n, ' ');
}

struct SinteticaTest : StampaTest {
    std::string pdf() { return a.host(uscita); }
    void stampaDipendenti(const std::string& file, const std::string& scelte = "N") {
        a.scrivi(dcu, file);
        // The upper bound 9 is beyond the one or two records the tests write, so the whole file is
        // printed. Box 4 receives the answer about the closing pages.
        stampa("stsint", [scelte](ui::Driver& d) {
            scrivi(d, 2, "9");
            scrivi(d, 4, scelte);
        });
        // A box left on the desktop or a PDF that qpdf rejects fails here, within the print that
        // caused it, before the caller compares any text.
        EXPECT_TRUE(a.desktop.boxes().empty());
        EXPECT_TRUE(giudici::QpdfCheck(pdf()));
    }
    // The annotation lines as drawn on page n (cus6021): its texts after the heading.
    std::vector<std::string> note(int n) {
        std::vector<std::string> t = giudici::testiPagina(pdf(), n);
        // The heading is the first two texts. A page with fewer than two is returned as it is,
        // since begin() + 2 would pass the end of the vector.
        return t.size() < 2 ? t : std::vector<std::string>(t.begin() + 2, t.end());
    }
};

// An employee who meets no optional condition: a full year, no end, nothing abroad.
Dipendente base() {
    // The annotation cases depend on these two values: 365 days keeps the two lines about a part
    // year away, and the start date supplies the "01/01/2020" of the period line. Changing either
    // changes nearly all the expected lines below.
    Dipendente d = dipendente("BNCNNA80E41L219K", "BIANCHI");
    d.a(294, "365").a(300, "01012020");
    return d;
}

TEST_F(SinteticaTest, StampaScelteAddsTheClosingPagesForTheLetterS) {
    struct Caso {
        const char* scelte;
        bool chiusura;
    };
    // The box takes N or S only (stampa_qt_test: the others are refused), in either case and
    // without the blanks around it.
    const Caso casi[] = {{"N", false}, {"n", false}, {"s", true}, {"S", true}, {" S", true}, {"S ", true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string("\"") + c.scelte + "\"");
        // Two certificates show that the closing pages follow each certificate and not the end of
        // the file: 2 x 6 = 12 pages without them, 2 x 8 = 16 with them.
        stampaDipendenti(base().s + base().s, c.scelte);
        std::vector<std::string> attese;
        for (int i = 0; i < 2; ++i) {
            attese.insert(attese.end(), certificato.begin(), certificato.end());
            if (c.chiusura) {
                attese.push_back("cus9021");
                attese.push_back("cus10021");
            }
        }
        EXPECT_EQ(modelliPagine(uscita), attese);
    }
}

TEST_F(SinteticaTest, EachPageDrawsTheTextsOfItsTable) {
    stampaDipendenti(base().s, "S");
    // Texts per page, the two closing pages last. On cus6021 the 2 are the heading and the 13 are
    // the lines of a record that meets no optional condition: 3 before CF, 3 of CF and 7 free
    // annotations. The last closing page draws no text.
    const std::vector<std::size_t> attesi = {35, 88, 54, 53, 60, 2 + 13, 8, 0};
    for (std::size_t p = 0; p < attesi.size(); ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(giudici::testiPagina(pdf(), static_cast<int>(p) + 1).size(), attesi[p]);
    }
    const auto identita = giudici::testiPagina(pdf(), 7);
    ASSERT_EQ(identita.size(), 8u);
    EXPECT_EQ(identita[0], "RSSMRA80A01H501U");
    EXPECT_EQ(identita[5], "01  05 1980");  // date of birth, dataStampa 2 1
    EXPECT_TRUE(inPosizione(giudici::parole(pdf()), 7, "BNCNNA80E41L219K", 4.6, 8, 14));
}

TEST_F(SinteticaTest, AnEndDateOfZerosIsNoEndDateAndOtherDatesKeepTheirZeros) {
    Dipendente d = base();
    // Three dates of zeros, of which only the one at 308 is treated as missing. The 1 in the
    // fourth character of campo 121 marks the employment as ended, so the annotation has to name
    // an end date that the record does not hold.
    d.a(300, "00000000").a(308, "00000000").a(1826, "00000000").a(1245, "   1");
    stampaDipendenti(d.s);
    const auto dati = giudici::testiPagina(pdf(), 2);
    // The indexes below count texts in drawing order, so the total is settled first: one text more
    // or less would shift them onto other fields.
    ASSERT_EQ(dati.size(), 88u);
    EXPECT_EQ(dati[9], "00 00  0000") << "point 8, dataStampa 1 2";
    EXPECT_EQ(dati[10], b(11)) << "point 9 after the zero rule";
    EXPECT_EQ(giudici::testiPagina(pdf(), 3)[5], "00  00 0000") << "point 415, dataStampa 2 1";
    // Ended by character 4 of campo 121, without an end date: ten blanks after "Data fine rapporto".
    EXPECT_EQ(note(6)[1], "   Data inizio rapporto 00/00/0000 Data fine rapporto " + b(10) +
                              " Giorni utili ai fini fiscali 365");
    const auto p = giudici::parole(pdf());
    EXPECT_TRUE(inPosizione(p, 2, "00", 12, 5.4, 10));
    // Month boxes and the PAT of cus5021, with their own constants.
    Dipendente m = base();
    // April in both rows of month boxes, then a PAT that fills its eleven characters and a day and
    // month next to it. The PAT is looked for at size 12 and the day at size 10, so the size has
    // to return to 10 after the PAT.
    m.a(3343, "X").a(3404, "X").a(3713, "12345678901").a(3724, "15").a(3726, "03");
    stampaDipendenti(m.s);
    const auto q = giudici::parole(pdf());
    EXPECT_TRUE(inPosizione(q, 5, "X", 15.5, 4.2, 10)) << giudici::doveSta(q, 5, "X", 10);
    EXPECT_TRUE(inPosizione(q, 5, "X", 6.8, 17.3, 10)) << giudici::doveSta(q, 5, "X", 10);
    EXPECT_TRUE(inPosizione(q, 5, "1", 5.7, 23.6, 12));
    EXPECT_TRUE(inPosizione(q, 5, "15", 11.9, 23.6, 10));
    const auto previdenza = giudici::testiPagina(pdf(), 5);
    // Each of the eleven characters is followed by one blank, the last one too, which makes 22
    // characters with a blank at the end.
    EXPECT_NE(std::find(previdenza.begin(), previdenza.end(), "1 2 3 4 5 6 7 8 9 0 1 "), previdenza.end());
}

// The free annotations as a record with none holds them: code and text blank, two blanks between.
const std::string liberaVuota = b(2) + "  " + b(70);

// Days stored as 366 are printed, in point 6 and in the annotation of the period, as the 365 the
// supply sends.
TEST_F(SinteticaTest, TheDaysArePrintedAsTheSupplySendsThem) {
    stampaDipendenti(base().a(294, "366").s);
    const auto p = giudici::parole(pdf());
    EXPECT_TRUE(inPosizione(p, 2, "365", 8.9, 5.4, 10)) << giudici::doveSta(p, 2, "365", 10);
    const std::vector<std::string> righe = note(6);
    ASSERT_GE(righe.size(), 2u);
    const std::string giorni = " Giorni utili ai fini fiscali 365";
    // Without this check a line shorter than the ending would make the unsigned subtraction below
    // wrap round, and substr would throw instead of the test reporting a difference.
    ASSERT_GE(righe[1].size(), giorni.size());
    EXPECT_EQ(righe[1].substr(righe[1].size() - giorni.size()), giorni);
}

TEST_F(SinteticaTest, TheAnnotationsFollowTheirConditions) {
    const std::string ai = "AI Informazioni: Lavoro dipendente a tempo indeterminato ";
    const std::string an =
        "AN La detrazione di lavoro spettante e' stata ragguagliata al periodo di lavoro nell'anno.";
    // These two lines depend on the days and not on the end of the employment: they appear with
    // blank days and with 200, but not for the record ended by campo 121 that still has 365 days.
    const std::string nonPieno1 =
        "   Il percipiente puo' fruire della detrazione per l'intero anno in sede di dichiarazione dei "
        "redditi,";
    const std::string nonPieno2 =
        "   sempreche' non sia gia'stata attribuita da altro datore di lavoro e risulti effettivamente "
        "spettante.";
    // AL and AC come together, either from an end date or from the fourth character of campo 121
    // alone.
    const std::string al =
        "AL Cessazione lavoro: le addizionali Regionali e Comunali sono state interamente trattenute";
    const std::string ac =
        "AC La detrazione per carichi di famiglia e' stata calcolata in relazione alla durata del rapporto "
        "di lavoro";
    // One annotation over three lines, expected for every record. It divides the lines of a case
    // into those before it and those after it.
    const std::vector<std::string> cf = {
        "CF in caso di utilizzo della dichiarazione precompilata predisposta dall'Agenzia delle Entrate "
        "verificare i dati",
        "    forniti dalla presente certificazione in quanto potrebbero essere non coincidenti a seguito di "
        "variazione",
        "    della CU2021 avvenuta dopo il 15 Marzo."};
    const std::string cn =
        " Ass.Fiscale non rimborsato. Tali somme saranno corrisposte dall'Agenzia delle Entrate.";
    const std::string gi = "GI  Conguaglio IRPEF effettuato dal soggetto estinto.";
    const std::string gl = "GL  Importi non trattenuti a seguito di assistenza fiscale: Saldo irpef ";
    const std::string giorni = " Giorni utili ai fini fiscali ";
    const std::string inizio = "   Data inizio rapporto 01/01/2020";

    struct Caso {
        const char* nome;
        Dipendente record;
        std::vector<std::string> prime;  // the lines before CF
        std::vector<std::string> dopo;   // the lines between CF and the free annotations
    };
    // Each case changes base() by the few fields its condition reads. The fifth character of campo
    // 121 selects the fixed-term wording. Credits count by their sum: 100 + 50 gives CN with 150,
    // while 0 and 0.00 give no line. In the last case 123400 + 56.78 print as the single figure
    // 123456.78, which brings the GL line to 130 characters; it breaks after the 120 that end in
    // "Add.Com.le", and the figure moves to a line of its own.
    const std::vector<Caso> casi = {
        {"no optional condition", base(), {ai, inizio + giorni + "365", an}, {}},
        {"blank days", base().a(294, "   "), {ai, inizio + giorni + "   ", an, nonPieno1, nonPieno2}, {}},
        {"an end date",
         base().a(294, "200").a(308, "31122020"),
         {ai, inizio + " Data fine rapporto 31/12/2020" + giorni + "200", an, nonPieno1, nonPieno2, al, ac},
         {}},
        {"ended by campo 121 without an end date",
         base().a(1245, "   1"),
         {ai, inizio + " Data fine rapporto " + b(10) + giorni + "365", an, al, ac},
         {}},
        {"collaboration over fixed term, with TFR",
         base().a(1245, "    1").a(3352, "5000").a(3737, "10"),
         {"AI Informazioni: Collaborazione coordinata e continuativa con maturazione TFR",
          inizio + giorni + "365", an},
         {}},
        {"fixed term",
         base().a(1245, "    1"),
         {"AI Informazioni: Lavoro dipendente a tempo determinato ", inizio + giorni + "365", an},
         {}},
        {"AY after 2001 only",
         base().a(4211, "1500"),
         {ai, inizio + giorni + "365", an, "AY Importo TFR maturato dal 01/01/2001 1500"},
         {}},
        {"AY up to 2000 only",
         base().a(4047, "1500.50"),
         {ai, inizio + giorni + "365", an, "AY Importo TFR maturato al 31/12/2000 1500.50 "},
         {}},
        {"credits summing to 150",
         base().a(555, "100").a(1233, "50"),
         {ai, inizio + giorni + "365", an},
         {"CN  Credito  150" + cn}},
        {"credits summing to 0", base().a(555, "0").a(603, "0.00"), {ai, inizio + giorni + "365", an}, {}},
        {"GI on a VAT number", base().a(3008, "01234567890"), {ai, inizio + giorni + "365", an}, {gi}},
        {"GI on a VAT number after two blanks",
         base().a(3008, "  01234567890"),
         {ai, inizio + giorni + "365", an},
         {gi}},
        {"no GI after six leading blanks",
         base().a(3008, "      0123456789"),
         {ai, inizio + giorni + "365", an},
         {}},
        {"GL with a zero item",
         base().a(543, "10").a(591, "0"),
         {ai, inizio + giorni + "365", an},
         {gl + " 10 Add.Reg.le  0 S/do Add.Com.le 0", "    Cedolare 0 C.Solidarieta' 0 Tass.separata 0"}},
        {"GL first line of 130 characters",
         base().a(543, "123456.78").a(591, "123456.78").a(641, "123400").a(1169, "56.78"),
         {ai, inizio + giorni + "365", an},
         {gl + " 123456.78 Add.Reg.le  123456.78 S/do Add.Com.le", "    123456.78",
          "    Cedolare 0 C.Solidarieta' 0 Tass.separata 0"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        stampaDipendenti(c.record.s);
        std::vector<std::string> attese = c.prime;
        attese.insert(attese.end(), cf.begin(), cf.end());
        attese.insert(attese.end(), c.dopo.begin(), c.dopo.end());
        // A blank free annotation still takes its line, so all seven are expected even though no
        // case fills one.
        attese.insert(attese.end(), 7, liberaVuota);
        EXPECT_EQ(note(6), attese);
        // The first and the last line on their baselines.
        const auto p = giudici::parole(pdf());
        EXPECT_TRUE(inPosizione(p, 6, "AI", 5.1, 2.5, 6));
        EXPECT_TRUE(inPosizione(p, 6, "CF", 5.1, 2 + 0.5 * (c.prime.size() + 1), 6));
    }
}

TEST_F(SinteticaTest, EveryConditionMetFillsTwentyEightLinesDownToSixteenCentimetres) {
    Dipendente d = base();
    // Both AY amounts, the end date, the income from abroad, the deductions and credits, GI and GL
    // are all set in one record, to reach the longest list of lines.
    d.a(294, "100").a(308, "30062020").a(4047, "100").a(4211, "200").a(1684, "1000").a(1665, "50");
    d.a(1605, "300").a(1557, "400").a(1629, "500").a(555, "5").a(3008, "RSSMRA80A01H501U").a(543, "7");
    // Codes are 2 wide from 4726 and texts 70 wide from 4740. The seventh code is at 4738 and ends
    // just before the first text; the seventh text is at 5160.
    for (int k = 0; k < 7; ++k)
        d.a(4726 + 2 * k, "Z" + std::to_string(k + 1)).a(4740 + 70 * k, "NOTA " + std::to_string(k + 1));
    stampaDipendenti(d.s);
    const auto righe = note(6);
    ASSERT_EQ(righe.size(), 28u);
    // The text is printed at its full width: the 6 characters of "NOTA 7" and 64 blanks make 70.
    EXPECT_EQ(righe[27], "Z7  NOTA 7" + b(64));
    EXPECT_EQ(righe[10],
              "BH In assenza di altri redditi, oltre quelli certificati, il contribuente potra' chiedere il "
              "rimborso del credito");
    EXPECT_EQ(righe[11], "   di 400  in sede di dichiarazione dei redditi.") << "two blanks after the amount";
    EXPECT_EQ(
        righe[12],
        "BI In assenza di altri redditi il contribuente potra' chiedere il rimborso del credito di 500");
    EXPECT_EQ(righe[8],
              "AD Dati relativi al reddito prodotto all'estero: Reddito 1000 credito per le imposte pagate "
              "all'estero 50          ");
    EXPECT_EQ(righe[9], "BG Dati relativi alle detrazioni per canoni di locazione : detrazione 300         ");
    EXPECT_TRUE(inPosizione(giudici::parole(pdf()), 6, "Z7", 5.1, 16, 6));
    // A second certificate starts again from line 1 and from sums of 0.
    stampaDipendenti(d.s + base().s);
    // Page 12 is the sixth page of the second certificate. Its 13 lines are those of base() alone,
    // so neither the lines nor the credit of 5 from the first record are carried over.
    EXPECT_EQ(note(12).size(), 13u);
}

TEST(Annotazioni, ALongLineIsContinuedAtItsLastBlankThatFits) {
    struct Caso {
        std::string riga;
        std::vector<std::string> pezzi;
    };
    const std::string a100(100, 'a');
    // The limit is 125 characters, and a continuation starts with four blanks in place of the
    // blank at the break. The 131 characters of the second case break after the 100 a's. Without
    // any blank the line is cut at 125, leaving 5 of 130. In the last case the first piece is
    // exactly 100 + 1 + 24 = 125 long, so a blank that is character 126 still serves as the break.
    const Caso casi[] = {
        {std::string(125, 'x'), {std::string(125, 'x')}},
        {a100 + " " + std::string(30, 'b'), {a100, "    " + std::string(30, 'b')}},
        {std::string(130, 'c'), {std::string(125, 'c'), "    ccccc"}},
        {a100 + " " + std::string(24, 'd') + " e", {a100 + " " + std::string(24, 'd'), "    e"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga.size());
        EXPECT_EQ(stampaCU::spezzaRiga(c.riga), c.pezzi);
    }
}

}  // namespace
