// The ordinary CU print as a whole: the pages of one certificate and the further modules of points
// 520 to 526, the number of texts each page draws, where the month boxes, the PAT and the indicators
// stand, how dates and spaced codes keep their blanks, and the fields the pages deliberately draw
// twice or never.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "stampaCU_fixture.h"

namespace {

using namespace stampaCU_fixture;
using giudici::inPosizione;

const std::string uscita = "c:\\vrel\\vr770\\2020\\cuo2020-7.pdf";
const std::vector<std::string>& certificato = certificatoOrdinario;

struct OrdinariaTest : StampaTest {
    std::string pdf() { return a.host(uscita); }
    // Prints records 1 to `al` of the employee file given.
    void stampaDipendenti(const std::string& file, const std::string& al = "9") {
        a.scrivi(dcu, file);
        stampa("stordn", [al](ui::Driver& d) { scrivi(d, 2, al); });
        EXPECT_TRUE(a.desktop.boxes().empty());
        EXPECT_TRUE(giudici::QpdfCheck(pdf()));
    }
    bool presente(const std::vector<std::string>& testi, const std::string& t) {
        return std::find(testi.begin(), testi.end(), t) != testi.end();
    }
};

// One certificate with values everywhere a test below looks.
Dipendente pieno() {
    Dipendente d = dipendente("BNCNNA80E41L219K", "BIANCHI");
    d.a(300, "01032020").a(308, "01032020");  // points 8, 9
    d.a(1245, "12");                          // campo 121: points 54 and 55
    d.a(1826, "01032020");                    // point 415
    d.a(2178, "572572572572");                // point 572
    // campo 251 to 254: amounts the supply sends, printed nowhere
    d.a(2542, "92510.51    ").a(2554, "92520.52    ").a(2566, "92530.53    ").a(2578, "92540.54    ");
    d.a(2590, "5190");                                                          // point 519
    d.a(2594, "85200511    ").a(2606, "85210512    ").a(2618, "85220513    ");  // campo 256 to 258
    d.a(2630, "85230514    ").a(2642, "8524        ");                          // 259, 260
    d.a(3024, "Z");                                                             // campo 294
    d.a(3226, "DEPENDANT8XXXXXX").a(3256, "DEPENDANT9XXXXXX");                  // campo 348, 356
    d.a(3339, "X").a(3343, "X").a(3350, "X");                                   // all months, April, November
    d.a(3400, "X").a(3404, "X");  // all months, April (collaborators)
    d.a(3713, "12345678").a(3724, "15").a(3726, "03").a(3728, "30").a(3730, "11");  // PAT, INAIL period
    d.a(3893, "01032020").a(3901, "01032020");                                      // points 814, 815
    d.a(4702, "AA").a(4726, "ZZ").a(4740, "TESTO LIBERO NON STAMPATO");             // annotations
    d.a(2166, "  1");  // campo 211 with leading blanks
    return d;
}

TEST_F(OrdinariaTest, EachCertificateHasItsPagesAndTheFurtherModulesTheirOwn) {
    struct Caso {
        const char* modulo2;
        const char* modulo3;
        std::vector<std::string> moduli;  // the module literals of the cuo6021 pages
    };
    const Caso casi[] = {
        {"    ", "    ", {"0  1"}},         {"0   ", "1   ", {"0  1", "0  3"}},
        {"-5  ", "  12", {"0  1", "0  3"}}, {"  12", "    ", {"0  1", "0  2"}},
        {"1,00", "0,50", {"0  1", "0  2"}}, {"12.5", "3   ", {"0  1", "0  2", "0  3"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.modulo2) + "/" + c.modulo3);
        stampaDipendenti(pieno().a(5326, c.modulo2).a(5406, c.modulo3).s);
        std::vector<std::string> attese = {"cuo1021"};
        for (const std::string& m : certificato) {
            if (m == "cuo6021") {
                attese.insert(attese.end(), c.moduli.size(), m);
            } else {
                attese.push_back(m);
            }
        }
        const std::vector<std::string> pagine = modelliPagine(uscita);
        EXPECT_EQ(pagine, attese);
        for (std::size_t k = 0; k < c.moduli.size(); ++k) {
            const auto testi = giudici::testiPagina(pdf(), 5 + static_cast<int>(k));
            ASSERT_GE(testi.size(), 2u);
            EXPECT_EQ(testi[1], c.moduli[k]);
        }
    }
}

TEST_F(OrdinariaTest, ThreeCertificatesWithTheQuadroCTMakeThirtyFourPages) {
    a.scrivi(fcu, frontespizio().a(201, "X").s + "$3" + "9   " + "0   " + "0   ");
    stampaDipendenti(pieno().s + dipendente("VRDNNA81E41L219X", "VERDI").s + std::string(6000, ' ') +
                     dipendente("NRENNA82E41L219Y", "NERI").s);
    std::vector<std::string> attese = {"cuo1021"};
    for (int i = 0; i < 3; ++i) {
        attese.push_back("cuo2021");
        attese.insert(attese.end(), certificato.begin(), certificato.end());
    }
    EXPECT_EQ(modelliPagine(uscita), attese);
    EXPECT_EQ(giudici::formXObject(pdf()), 12) << "one per model";
}

TEST_F(OrdinariaTest, EachPageDrawsTheTextsOfItsTable) {
    stampaDipendenti(pieno().a(5326, "1   ").a(5406, "1   ").s);
    const std::map<std::string, std::size_t> testi = {
        {"cus1021", 35},  {"cuo4021", 79}, {"cuo5021", 78},  {"cuo7021", 89},
        {"cuo8021", 2},   {"cuo9021", 46}, {"cuo10021", 66}, {"cuo11021", 25},
        {"cuo12021", 21}, {"cuo1021", 18}};  // no communication-type mark for type 0
    const auto pagine = modelliPagine(uscita);
    int modulo = 0;
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        SCOPED_TRACE(pagine[p]);
        const std::size_t n = giudici::testiPagina(pdf(), static_cast<int>(p) + 1).size();
        if (pagine[p] == "cuo6021") {
            EXPECT_EQ(n, ++modulo == 1 ? 59u : 13u);
        } else {
            EXPECT_EQ(n, testi.at(pagine[p]));
        }
    }
    EXPECT_EQ(modulo, 3);
}

TEST_F(OrdinariaTest, BoxesStandWhereTheTablesAndTheirRunsPutThem) {
    stampaDipendenti(pieno().s);
    const auto p = giudici::parole(pdf());
    constexpr int fiscale1 = 3, previdenziali = 8;
    struct Caso {
        int pagina;
        const char* parola;
        double x, y, corpo;
    };
    const Caso casi[] = {
        {fiscale1, "1", 9, 12.6, 10},           // campo 121, first character
        {fiscale1, "2", 11, 12.6, 10},          // and second
        {previdenziali, "X", 13, 4.1, 10},      // INPS all months
        {previdenziali, "X", 15.4, 4.1, 10},    // INPS April
        {previdenziali, "X", 18.8, 4.1, 10},    // INPS November
        {previdenziali, "X", 4.5, 17.2, 10},    // collaborators, all months
        {previdenziali, "X", 6.8, 17.2, 10},    // collaborators, April
        {previdenziali, "1", 5.7, 23.5, 12},    // the PAT in boxes at size 12
        {previdenziali, "15", 11.8, 23.5, 10},  // the text after it at size 10 again
        {previdenziali, "30", 14.5, 23.5, 10},
    };
    for (const Caso& c : casi)
        EXPECT_TRUE(inPosizione(p, c.pagina, c.parola, c.x, c.y, c.corpo))
            << "page " << c.pagina << " \"" << c.parola << "\" expected at " << c.x << "/" << c.y
            << ", found at" << giudici::doveSta(p, c.pagina, c.parola, c.corpo);
    int marche = 0;
    for (const auto& w : p) marche += w.pagina == previdenziali && w.testo == "X";
    EXPECT_EQ(marche, 5) << "the month boxes are drawn beside the all-months box";
}

// Days for the employment deductions stored as 366 (2020 has 366 days): the print carries the 365
// days the supply sends (DB001006), a year counting at most 365 days for the deduction.
TEST_F(OrdinariaTest, TheDaysArePrintedAsTheSupplySendsThem) {
    stampaDipendenti(dipendente("BNCNNA80E41L219K", "BIANCHI").a(294, "366").s);
    const auto p = giudici::parole(pdf());
    constexpr int fiscale1 = 3;
    EXPECT_TRUE(inPosizione(p, fiscale1, "365", 8.9, 5.3, 10)) << giudici::doveSta(p, fiscale1, "365", 10);
    for (const auto& w : p) EXPECT_NE(w.testo, "366") << "page " << w.pagina;
}

TEST_F(OrdinariaTest, DatesSpacedCodesAndFieldsKeepTheirBlanks) {
    stampaDipendenti(pieno().s);
    struct Caso {
        int pagina;
        const char* testo;
    };
    const Caso casi[] = {
        {3, "01  03 2020"},             // points 8 and 9
        {5, "01  03 2020"},             // point 415
        {9, "01  03 2020"},             // points 814, 815
        {8, "1 2 3 4 5 6 7 8       "},  // a PAT of eight digits, its three trailing blanks spaced
        {8, "15 03"},
        {8, "30 11"},
        {6, "  1         "},  // leading blanks are never trimmed
        {2, "01 05  1980"},   // the first page's date of birth, dataStampa 1 2
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_TRUE(presente(giudici::testiPagina(pdf(), c.pagina), c.testo));
    }
    // Blank INAIL day and month: day, blank, month, all blanks.
    stampaDipendenti(dipendente("BNCNNA80E41L219K", "BIANCHI").s);
    EXPECT_TRUE(presente(giudici::testiPagina(pdf(), 8), std::string(5, ' ')));
    EXPECT_TRUE(presente(giudici::testiPagina(pdf(), 3), std::string(11, ' '))) << "a blank date";
}

TEST_F(OrdinariaTest, FieldsDrawnTwiceAndFieldsNeverDrawn) {
    stampaDipendenti(pieno().a(5326, "1   ").s);
    // Where each marked value appears: the pages (from 1) and how often on each.
    std::vector<std::vector<std::string>> pagine(1);
    for (int i = 1; i <= giudici::pagine(pdf()); ++i) pagine.push_back(giudici::testiPagina(pdf(), i));
    auto dove = [&pagine](const std::string& valore) {
        std::map<int, int> r;
        for (std::size_t i = 1; i < pagine.size(); ++i)
            for (const std::string& t : pagine[i])
                if (t.find(valore) != std::string::npos) ++r[static_cast<int>(i)];
        return r;
    };
    constexpr int modulo1 = 5, familiari = 7, intestazione = 8, annotazioni = 12;
    struct Caso {
        const char* valore;
        std::map<int, int> atteso;
    };
    const Caso casi[] = {
        {"85200511", {{modulo1, 2}}},  // campo 256 at points 511 and 520
        {"85210512", {{modulo1, 2}}},
        {"85220513", {{modulo1, 2}}},
        {"85230514", {{modulo1, 2}}},
        {"5190", {{modulo1, 1}}},
        {"92510.51", {}},  // campo 251 to 254
        {"92520.52", {}},
        {"92530.53", {}},
        {"92540.54", {}},
        {"572572572572", {{familiari, 2}}},
        {"DEPENDANT", {}},  // dependants 8 and 9
        {"TESTO LIBERO", {}},
        {"ZZ", {{annotazioni, 1}}},
        {"AA", {{annotazioni, 1}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore);
        EXPECT_EQ(dove(c.valore), c.atteso);
    }
    // campo 294 ("Z", one character) is never drawn on its own.
    for (const auto& testi : pagine) EXPECT_FALSE(presente(testi, "Z"));
    // cuo8021 has its header alone.
    EXPECT_EQ(pagine[intestazione], (std::vector<std::string>{"BNCNNA80E41L219K", "0  1"}));
}

}  // namespace
