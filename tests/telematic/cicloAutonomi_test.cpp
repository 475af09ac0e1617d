// The certifications of the self-employed run: the skip rule, record D of the self-employed payee
// (natural person, company, resident abroad), the walk over the file with the records it passes
// over, and a record that cannot be read.

#include "telematic/cicloAutonomi.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "autonomi_fixture.h"
#include "recordfiles/archivi.h"
#include "records/recordAutonomo.h"
#include "telematic/cicloPercipienti.h"
#include "telematic/fornitura.h"
#include "ui/keys.h"

namespace {

using testing_support::Ambiente;
using namespace autonomi_fixture;
using fornitura_fixture::blocchi;
using fornitura_fixture::records;
using namespace telematico;

const std::string uscitaProva = "D:\\vrel\\vr770\\2020\\dati\\CUA721";

TEST(SkipRule, ThePayeeIsCertifiedUnlessBirthDateAndFourAmountsAddUpToZero) {
    struct Caso {
        const char* nascita;     // field 5
        const char* lordo;       // 22
        const char* regime;      // 23
        const char* altre;       // 24
        const char* ritenute;    // 26
        const char* imponibile;  // 25, not in the rule
        bool certificato;
    };
    const Caso casi[] = {
        {"15031970", "", "", "", "", "", true},  // a natural person with nothing else
        {"", "", "", "", "", "800", false},      // a company with a taxable amount only
        {"", "500", "", "", "", "", true},
        {"", "", "0.01", "", "", "", true},
        {"", "", "", "100", "", "", true},
        {"", "", "", "", "20", "", true},
        {"        ", "0", "0.00", " ", "", "", false},
        {"", "100", "-100", "", "", "", false},      // the sum is what counts
        {"00000000", "ABC", "", "", "", "", false},  // no number reads 0
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.nascita << "|" << c.lordo << "|" << c.regime << "|" << c.altre
                                        << "|" << c.ritenute);
        std::vector<std::string> campo(56);
        campo[5] = c.nascita;
        campo[22] = c.lordo;
        campo[23] = c.regime;
        campo[24] = c.altre;
        campo[26] = c.ritenute;
        campo[25] = c.imponibile;
        EXPECT_EQ(autonomoDaCertificare(campo), c.certificato);
    }
}

// The run's own unpacking: every field upper-cased (accented letters too), a field of NUL
// characters as blanks, a short record blank where it ends; a character is found wherever it
// stands in the record.
TEST(UnpackingOfTheRun, UpperCaseNulFieldsAndShortRecords) {
    struct Caso {
        char carattere;
        char atteso;
    };
    const Caso casi[] = {{'a', 'A'}, {'z', 'Z'},       {'m', 'M'},       {'`', '`'},
                         {'{', '{'}, {'@', '@'},       {'A', 'A'},       {'\x7f', '\x7f'},
                         {'.', '.'}, {'\xe0', '\xc0'}, {'\xff', '\x9f'}, {'\0', '\0'}};
    std::vector<std::string> campo(56);
    for (const Caso& c : casi) {
        for (int p = 18; p < 26; ++p) {  // each place of a word of eight in field 2 (18 to 41)
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(static_cast<unsigned char>(c.carattere)) << " at " << p);
            Testo r(800);
            r.a(1, "$").a(p, std::string(1, c.carattere)).a(42, "x");
            campiDaAutonomoFornitura(r.s, campo);
            std::string atteso = b(24);
            atteso[static_cast<std::size_t>(p - 18)] = c.atteso;
            EXPECT_EQ(campo[2], atteso);
            EXPECT_EQ(campo[3], "X" + b(23));
        }
    }
    Testo nul(800);
    nul.a(1, "$").a(66, std::string(1, '\0')).a(67, std::string(8, '\0')).a(230, std::string(1, '\0'));
    campiDaAutonomoFornitura(nul.s, campo);
    EXPECT_EQ(campo[4], " ");
    EXPECT_EQ(campo[5], b(8));
    EXPECT_EQ(campo[20], " ");

    campiDaAutonomoFornitura("$rssmra", campo);
    EXPECT_EQ(campo[1], "RSSMRA" + b(10));
    EXPECT_EQ(campo[2], b(24));
    EXPECT_EQ(campo[55], b(2));
}

struct CicloAutonomiTest : ::testing::Test {
    Ambiente a;
    std::vector<std::string> campi;
    std::array<double, 31> totali{};

    void SetUp() override {
        a.cartella("D:\\vrel\\vr770\\2020\\dati");
        campiDaFrontespizioFornitura(frontespizio().s, campi);
        preparaCampi(campi, ultimoMaiuscoloAutonomi);
    }
    // The certifications of a normal supply over the given records, between the records A and B
    // this test leaves out and record Z.
    std::vector<std::string> certifica(const std::string& file, DatiCiclo d = {"N", false, "", "", "", 0},
                                       const LetturaAutonomo& leggi = leggiAutonomoFornitura,
                                       EsitoCiclo* esito = nullptr) {
        a.scrivi(acu, file);
        if (d.capienza == 0) d.capienza = static_cast<long long>(file.size() / 800);
        impostaCanale(a.m, canalePercipientiFornitura, acu, 800);
        EXPECT_TRUE(apriArchivio(a.m));
        static_cast<void>(a.files.remove(
            uscitaProva));  // records without a record A, no earlier supply: gone before the next
        FileTelematico f(a.m);
        EXPECT_TRUE(f.crea(uscitaProva));
        const EsitoCiclo e = scriviCertificazioniAutonomi(f, a.m, campi, d, totali, leggi);
        if (esito) *esito = e;
        if (!e.completo()) return {};
        EXPECT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
        auto r = records(a.leggi(uscitaProva));
        r.pop_back();  // record Z
        return r;
    }
};

// A company resident abroad: no given name, no sex or birth data, the foreign blocks.
TEST_F(CicloAutonomiTest, RecordDOfACompanyResidentAbroad) {
    const auto r = certifica(bianchiSrl().s);
    ASSERT_EQ(r.size(), 2u);
    Record atteso = testaD("01234567897     ", "00001");
    bloccoSostituto(atteso);
    atteso.blocco(12, "DA002001", "01234567897");
    atteso.blocco(13, "DA002002", "BIANCHI SRL");
    atteso.blocco(14, "DA002020", "MILANO");
    atteso.blocco(15, "DA002021", "MI");
    atteso.blocco(16, "DA002022", "F205");
    atteso.blocco(17, "DA002024", "MILANO");
    atteso.blocco(18, "DA002025", "MI");
    atteso.blocco(19, "DA002026", "F205");
    atteso.blocco(20, "DA002040", "DE123456789");
    atteso.blocco(21, "DA002041", "BERLIN");
    atteso.blocco(22, "DA002042", "UNTER DEN LINDEN");
    atteso.blocco(23, "DA002042", "+ 5");
    atteso.blocco(24, "DA002044", b(13) + "094");
    atteso.blocco(25, "DA003001", b(8) + "28022021");
    atteso.blocco(26, "DA003002", b(15) + "1");
    EXPECT_EQ(r[0], atteso.testo());
}

// The parts of the payee's data that depend on who the payee is, block by block.
TEST_F(CicloAutonomiTest, TheBirthDataOnlyForANaturalPersonWithABirthDate) {
    struct Caso {
        const char* nome;
        const char* tipo;                 // field 20
        const char* nascita;              // field 5
        const char* paese;                // field 21
        std::vector<std::string> codici;  // the DA002 codes written, in order
    };
    const std::vector<std::string> italia = {"DA002020", "DA002021", "DA002022",
                                             "DA002024", "DA002025", "DA002026"};
    auto con = [&italia](std::vector<std::string> v, const std::vector<std::string>& dopo = {}) {
        v.insert(v.end(), italia.begin(), italia.end());
        v.insert(v.end(), dopo.begin(), dopo.end());
        return v;
    };
    const std::vector<std::string> nascita = {"DA002001", "DA002002", "DA002003", "DA002004",
                                              "DA002005", "DA002006", "DA002007"};
    const Caso casi[] = {
        {"ANNA", "0", "01011980", "   ", con(nascita)},
        {"ANNA", " ", "01011980", "   ", con(nascita)},  // a blank type is a natural person
        {"ANNA", "1", "01011980", "   ", con({"DA002001", "DA002002", "DA002003"})},
        {"ANNA", "0", "        ", "   ", con({"DA002001", "DA002002", "DA002003"})},
        {"    ", "0", "01011980", "   ",
         con({"DA002001", "DA002002", "DA002004", "DA002005", "DA002006", "DA002007"})},
        {"ANNA", "0", "01011980", "000", con(nascita)},  // country 000: no foreign blocks
        {"ANNA", "0", "01011980", "215", con(nascita, {"DA002041", "DA002042", "DA002044"})},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.nome << "|" << c.tipo << "|" << c.nascita << "|" << c.paese);
        Autonomo p;
        p.a(2, "BLULNN80A41H501L").a(18, "BLU").a(42, c.nome).a(66, "F").a(67, c.nascita).a(75, "ROMA");
        p.a(99, "RM").a(106, "ROMA").a(130, "RM").a(132, "H501").a(230, c.tipo).a(231, c.paese);
        p.a(234, "10");  // an amount, so that even the company is certified
        const auto r = certifica(p.s);
        ASSERT_EQ(r.size(), 2u);
        std::vector<std::string> codici;
        for (const std::string& k : blocchi(r[0]))
            if (k.substr(0, 5) == "DA002") codici.push_back(k.substr(0, 8));
        EXPECT_EQ(codici, c.codici);
    }
}

TEST_F(CicloAutonomiTest, LongNamesContinueAndNulFieldsAreBlanks) {
    Autonomo p = neri();
    p.a(42, "MARIA ANTONIETTA ROS");  // a given name of 20 characters
    p.a(75, std::string(24, '\0'));   // a municipality of birth of NUL characters
    const auto k = blocchi(certifica(p.s)[0]);
    ASSERT_GE(k.size(), 19u);
    EXPECT_EQ(k[13], "DA002003MARIA ANTONIETTA");
    EXPECT_EQ(k[14], "DA002003+ ROS" + b(11));
    EXPECT_EQ(k[17], "DA002006" + b(16));
}

// A record that cannot be read is never certified from what the buffer still holds (record 1 here):
// it is told and passed over, and the progressive numbers stay without gaps.
// A supply without the payee would pass for a whole one: a record that cannot be read stops the
// run with the message that names it.
TEST_F(CicloAutonomiTest, ARecordThatCannotBeReadStopsTheRun) {
    std::vector<long long> letti;
    const LetturaAutonomo leggi = [&letti](Modulo& m, long long n) {
        letti.push_back(n);
        return n != 2 && leggiAutonomoFornitura(m, n);
    };
    EsitoCiclo normale;
    certifica(verdi().s + verdi().s + neri().s, {"N", false, "", "", "", 0}, leggi, &normale);
    EXPECT_EQ(normale.fermata, "Impossibile leggere il record 2 dell'archivio lavoratori autonomi");
    EXPECT_FALSE(normale.completo());
    EXPECT_EQ(letti.back(), 2) << "no record is read after it";
    EXPECT_TRUE(a.desktop.boxes().empty());

    // The chosen record of a single supply that cannot be read ends the run.
    EsitoCiclo e;
    certifica(verdi().s + verdi().s, {"N", true, "2", "", "", 0}, leggi, &e);
    EXPECT_EQ(e.fermata, "Impossibile leggere il record 2 dell'archivio lavoratori autonomi");
    EXPECT_EQ(e.certificazioni, 0);
}

// Reading ahead gives each record as the record layer does: the record N of the file, the part
// a short last record holds, an empty text past the end; across the reads it makes.
TEST_F(CicloAutonomiTest, ReadingAheadGivesEveryRecordAsTheRecordLayer) {
    const long long q = LetturaAnticipata::recordPerLettura;
    std::string file;
    for (long long n = 1; n <= 2 * q + 1; ++n) file += Autonomo().a(2, "R" + std::to_string(n)).s;
    file += "$ULTIMO";  // a last record stored short
    a.scrivi(acu, file);
    impostaCanale(a.m, canalePercipientiFornitura, acu, 800);
    EXPECT_TRUE(apriArchivio(a.m));
    LetturaAnticipata lettura;
    for (const long long n : {1LL, 2LL, q, q + 1, 2 * q + 1, 2 * q + 2, 2 * q + 3, 5 * q, 3LL}) {
        SCOPED_TRACE(n);
        a.m.bufrec[canalePercipientiFornitura] = "what an earlier read left";
        ASSERT_TRUE(lettura(a.m, n));
        std::string atteso;
        if (n <= 2 * q + 1) atteso = Autonomo().a(2, "R" + std::to_string(n)).s;
        if (n == 2 * q + 2) atteso = "$ULTIMO";
        EXPECT_EQ(a.m.bufrec[canalePercipientiFornitura], atteso);
        EXPECT_EQ(a.m.numrec, n);
    }
    // Without the file open, the record layer reads and tells why it cannot.
    chiudiCanale(a.m, canalePercipientiFornitura);
    LetturaAnticipata chiusa;
    a.desktop.answer(ui::mb::OK);  // the layer's boxes: one for each step that fails
    a.desktop.answer(ui::mb::OK);
    EXPECT_FALSE(chiusa(a.m, 1));
    ASSERT_FALSE(a.desktop.boxes().empty());
    for (const auto& box : a.desktop.boxes())
        EXPECT_EQ(box.text.rfind("Errore di lettura tipo  52 nel file binario " + acu, 0), 0u) << box.text;
    EXPECT_EQ(a.m.bufrec[canalePercipientiFornitura], Autonomo().a(2, "R3").s) << "the buffer as it was";
}

TEST_F(CicloAutonomiTest, TheWalkStopsAtTheCapacity) {
    const auto r = certifica(verdi().s + neri().s + bianchiSrl().s, {"N", false, "", "", "", 2});
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3].substr(25, 21), "NREPLA80A41H501F00002");
}

}  // namespace
