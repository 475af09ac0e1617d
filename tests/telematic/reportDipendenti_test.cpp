// The employee report "rept" through the supply window: every line of the report of a normal
// supply of two employees, byte by byte; a cancellation counts no employee; a second run replaces
// the report; a report that cannot be written is told and leaves the supply file as written; the
// decimal comma whatever the machine's locale.

#include "telematic/reportDipendenti.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>
#include <vector>

#include "../payees/archivio.h"
#include "../shell/cu_fixture.h"
#include "ambiente.h"
#include "fornitura_fixture.h"
#include "telematic/createl.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;

const std::string fcu = "D:\\vrel\\vr770\\2020\\DATI\\FCU1.020";
const std::string dcu = "D:\\vrel\\vr770\\2020\\DATI\\DCU1.020";
const std::string uscita = "D:\\vrel\\vr770\\2020\\dati\\TCU1";
const std::string report = "D:\\vrel\\VR770\\2020\\dati\\rept1.txt";
const std::string sostituto = "RSSMRA80A01H501U";
const std::string fine = "Memorizazione regolarmente effettuata...";
const std::string creato =
    "E'stato creato un report di questa comunicazione all'indirizzo D:\\vrel\\VR770\\2020\\dati col nome "
    "rept1.txt";

// An individual agent announcing 2 employee certifications; record 2: employees only, capacity 2.
std::string frontespizio() {
    Frontespizio f;
    f.a(2, "0").a(3, "D").a(4, sostituto).a(21, "ROSSI").a(45, "MARIO");
    f.a(193, "2").a(205, "10").a(207, "CRSGNN70A01F205K").a(223, "1").a(224, "15032021");
    f.a(237, "28022021").a(251, "ROMA").a(275, "RM");
    return f.s + "$12   0   0   ";
}

// An employee in use with a birth date and the amounts given, at their record positions.
std::string dipendente(const std::string& cf, const std::string& cognome,
                       std::vector<payees_test::Pezzo> importi) {
    std::vector<payees_test::Pezzo> p = {{1, "$"},     {2, cf},   {18, cognome},
                                         {42, "LUCA"}, {66, "M"}, {67, "02021990"}};
    p.insert(p.end(), importi.begin(), importi.end());
    return payees_test::record(p);
}

const std::string tratti55(55, '-'), tratti56(56, '-'), tratti58(58, '-');

// The head of the report of a normal supply of this CU.
std::string testa() {
    return "   CERTIFICAZIONE UNICA/2021 LAVORO DIPENDENTE ANNO 2020\r\n" + tratti55 + "\r\n" +
           "Certificazione      :1\r\n"
           "Sostituto           :ROSSI" +
           b(19) + "\r\n" + "                    :MARIO" + b(19) + "\r\n" +
           "Codice fiscale      :RSSMRA80A01H501U\r\n"
           "Tipologia fornitura :N\r\n"
           "Protocollo n.1 Sost :" +
           b(17) + "\r\n" + "Protocollo n.2 Sost :" + b(6) + "\r\n" +
           "Percorso e nome file:D:\\vrel\\vr770\\2020\\dati\\TCU1\r\n" + tratti56 + "\r\n" +
           "Dati utili alla quadratura della C.U. Telematica\r\n" + tratti56 + "\r\n";
}

struct ReportDipendentiTest : ::testing::Test {
    Ambiente a;
    std::unique_ptr<createl> w;
    ui::Driver* d = nullptr;
    int riaperture = 0;

    void SetUp() override {
        cu_fixture::avvia(a);
        a.scrivi("D:\\vrel\\dcu.dat", "$1");
        a.scrivi(fcu, frontespizio());
        a.scrivi(dcu, dipendente("NRELCU90B02L219Q", "NERI",
                                 {{234, "1000.50"},  // DB001001
                                  {294, "365"},
                                  {318, "200"},        // DB001021
                                  {378, "10.5"},       // DB001026, also the advance
                                  {390, "4"},          // DB001027
                                  {1653, "300"},       // DB001374
                                  {3289, "1234"},      // INPS number
                                  {3303, "20000"},     // DC001004
                                  {3352, "500"},       // DC001045
                                  {3737, "3000"},      // DF001801
                                  {3749, "100"},       // DF001802
                                  {3773, "600"},       // DF001804
                                  {3797, "50"},        // DF001806
                                  {4211, "1000"},      // DF001861, the gate of the summary
                                  {4646, "13.25"}}) +  // DF001911
                          dipendente("GLLMRC88C03L219Z", "GIALLI",
                                     {{234, "2000"}, {318, "400.25"}, {378, "0.5"}, {3303, "999"}}));
        a.m.finestre.registra("createl", [](Modulo& m) { return std::make_unique<createl>(m); });
        w = std::make_unique<createl>(a.m);
        d = &a.desktop.open(*w);
    }
    void elabora() {
        a.desktop.onModal("createl", [this](ui::Driver& n) {
            ++riaperture;
            n.click("Command3");
        });
        d->click("Command2");
    }
};

TEST_F(ReportDipendentiTest, EveryLineOfANormalSupply) {
    a.desktop.expect(fine, "Creazione Telematico");
    a.desktop.expect(creato, "rp2020");
    elabora();
    // The INPS taxable pay of the second employee has no INPS number and is not reached.
    const std::string atteso = testa() +
                               "Numero Dipendenti               2 \r\n"
                               "Totale Redditi                  3000,5 \r\n"
                               "Ritenute Irpef Lav.dip.         600,25 \r\n"
                               "Addizionale Regionale           0 \r\n"
                               "Addizionale Comunale            15 \r\n"
                               "                 di cui Acconto 11 \r\n"
                               "Addiz.Comunale Acc.Anno Success 0 \r\n"
                               "Addizionale Regionale A.P.      0 \r\n"
                               "Addizionale Comunale A.P.       0 \r\n"
                               "Importi trattenuti Ass.fiscale  0 \r\n"
                               "Importi rimborsati Ass.fiscale  0 \r\n"
                               "Totale detrazioni Irpef         300 \r\n"
                               "Bonus erogato                   0 \r\n"
                               "Redditi a Tassazione separata   0 \r\n"
                               "Redditi erogati da terzi        0 \r\n"
                               "Imponibile Previdenziale INPS   20000 \r\n"
                               "Compensi Collaboratori          500 \r\n"
                               "TFR dell'anno erogato           3000 \r\n"
                               "TFR di anni precedenti          100 \r\n"
                               "Ritenute Irpef TFR dell'anno    600 \r\n"
                               "Ritenute Irpef TFR anni preced. 50 \r\n"
                               "Rivalutazioni del TFR           13,25 \r\n" +
                               tratti58 + "\r\n";
    EXPECT_EQ(a.leggi(report), atteso);
    ASSERT_EQ(a.desktop.boxes().size(), 2u);
    EXPECT_EQ(a.desktop.boxes()[1].buttons, ui::mb::OKOnly);
    EXPECT_EQ(a.desktop.boxes()[1].icon, ui::mb::NoIcon);
    EXPECT_EQ(riaperture, 1);

    // A second run replaces the report: the totals of the first are not carried over.
    w = std::make_unique<createl>(a.m);
    d = &a.desktop.open(*w);
    a.desktop.expect(fine, "Creazione Telematico");
    a.desktop.expect(creato, "rp2020");
    elabora();
    EXPECT_EQ(a.leggi(report), atteso);
}

TEST_F(ReportDipendentiTest, ACancellationCountsNoEmployee) {
    d->choose(d->as<ui::ComboBox>("Combo1"), 1);
    cu_fixture::sostituisci(*d, "tx", 2, "12345");
    cu_fixture::sostituisci(*d, "tx", 3, "9");
    cu_fixture::sostituisci(*d, "tx", 4, "2");
    a.desktop.answer(ui::mb::Yes);  // the confirmation
    a.desktop.expect(fine, "Creazione Telematico");
    a.desktop.expect(creato, "rp2020");
    elabora();
    const std::string r = a.leggi(report);
    EXPECT_NE(r.find("\r\nTipologia fornitura :A\r\nProtocollo n.1 Sost :12345" + b(12) +
                     "\r\nProtocollo n.2 Sost :9" + b(5) + "\r\n"),
              std::string::npos);
    EXPECT_NE(r.find("\r\nNumero Dipendenti               0 \r\nTotale Redditi                  0 \r\n"),
              std::string::npos);
}

// The report's folder holds a folder of the report's name: the user is told, the supply file stays
// complete under its name, and the window opens again as after any run.
TEST_F(ReportDipendentiTest, AReportThatCannotBeWrittenIsToldAndTheSupplyStays) {
    a.cartella(report);
    a.desktop.expect(fine, "Creazione Telematico");
    a.desktop.expect(
        "Impossibile scrivere il report " + report + ": il file telematico e' stato comunque memorizzato",
        "Creazione Telematico");
    elabora();
    EXPECT_EQ(a.desktop.boxes().back().icon, ui::mb::Exclamation);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 7u) << "A, B, D and G for each employee, Z";
    EXPECT_EQ(r.back().substr(0, 1), "Z");
    EXPECT_FALSE(a.esiste(uscita + ".tmp"));
    EXPECT_TRUE(a.cartellaPresente(report));
    EXPECT_EQ(riaperture, 1);
}

TEST_F(ReportDipendentiTest, TheDecimalCommaWhateverTheLocale) {
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    for (const char* nome : {"C", "it_IT.UTF-8", "de_DE.UTF-8", "en_US.UTF-8"}) {
        if (!std::setlocale(LC_ALL, nome)) continue;
        SCOPED_TRACE(nome);
        std::vector<std::string> campi(51);
        std::array<double, 31> totali{};
        totali[2] = 3000.5;
        totali[20] = -0.25;
        telematico::Fonti fonti;
        fonti.campi = &campi;
        const std::string t = telematico::testoReport(telematico::reportDipendenti, fonti, totali);
        EXPECT_NE(t.find("\r\nTotale Redditi                  3000,5 \r\n"), std::string::npos);
        EXPECT_NE(t.find("\r\nRivalutazioni del TFR          -,25 \r\n"), std::string::npos);
    }
    std::setlocale(LC_ALL, prima.c_str());
}

}  // namespace
