// The totals report writer: the lines of a report from its description, the number text of a
// total with the report's separator, where the file goes and what the user is told, a second run
// that replaces the report, a report that cannot be written, and a run stopped while it writes.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "ambiente.h"
#include "telematic/reportAutonomi.h"

namespace {

using testing_support::Ambiente;
using namespace telematico;

const std::string percorso = "D:\\vrel\\VR770\\2020\\dati\\repa7.txt";

struct ReportTest : ::testing::Test {
    Ambiente a;
    std::vector<std::string> campi = std::vector<std::string>(51);
    std::array<std::string, valoriReport> valori;
    std::array<double, 31> totali{};
    Fonti fonti;

    void SetUp() override {
        a.m.disco = "D:";
        a.m.anno = "2020";
        a.m.codcu = "7";
        a.cartella("D:\\vrel\\vr770\\2020\\dati");
        campi[3] = "RSSMRA80A01H501U";
        campi[15] = "12  ";
        valori[tipoFornituraReport] = "S";
        valori[fileReport] = "D:\\vrel\\vr770\\2020\\dati\\CUA721";
        valori[denominazioneReport] = "ROSSI SPA";
        valori[protocollo1Report] = "12345" + std::string(12, ' ');
        valori[protocollo2Report] = "9     ";
        fonti.campi = &campi;
        fonti.calcolati = valori;
    }
};

// The number text of a total: a blank or "-", the shortest decimal form, the report's separator.
TEST_F(ReportTest, TheNumberTextOfATotal) {
    struct Caso {
        double valore;
        const char* punto;    // "." and nothing after it, as the self-employed report
        const char* virgola;  // "," and a blank after it
    };
    const Caso casi[] = {
        {1234.5, " 1234.5", " 1234,5 "},
        {3000.5, " 3000.5", " 3000,5 "},
        {0, " 0", " 0 "},
        {-5, "-5", "-5 "},
        {0.5, " .5", " ,5 "},
        {1e6, " 1000000", " 1000000 "},
        {10.01, " 10.01", " 10,01 "},
    };
    const RigaTotale riga[] = {{4, "Etichetta:"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore);
        totali[4] = c.valore;
        const DescrizioneReport punto{"repa", {}, riga, '.', "", "--"};
        const DescrizioneReport virgola{"rept", {}, riga, ',', " ", "--"};
        EXPECT_EQ(testoReport(punto, fonti, totali), std::string("Etichetta:") + c.punto + "\r\n--\r\n");
        EXPECT_EQ(testoReport(virgola, fonti, totali), std::string("Etichetta:") + c.virgola + "\r\n--\r\n");
    }
}

TEST_F(ReportTest, TheHeadOfTheSelfEmployedReport) {
    valori[denominazioneReport] = "STUDIO ROSSI E ASSOCIATI DOTTORI COMMERCIALISTI IN ROMA";
    totali[1] = 1234.5;
    totali[8] = -5;
    totali[11] = 99;  // not a slot of this report
    const std::string atteso =
        "CERTIFICAZIONE UNICA LAVORO AUTONOMO ANNO 2021\r\n"
        "----------------------------------------------\r\n"
        "Sostituto           :STUDIO ROSSI E ASSOCIATI\r\n"
        "                    : DOTTORI COMMERCIALISTI \r\n"
        "Codice fiscale      :RSSMRA80A01H501U\r\n"
        "Tipologia fornitura :S\r\n"
        "Protocollo n.1 Sost :12345            \r\n"
        "Protocollo n.2 Sost :9     \r\n"
        "Percorso e nome file:D:\\vrel\\vr770\\2020\\dati\\CUA721\r\n"
        "Totale percettori   :12  \r\n"
        "---------------------------------------------------------\r\n"
        "Dati utili alla quadratura C.U.\r\n"
        "---------------------------------------------------------\r\n"
        "Totale ammontare lordo        : 1234.5\r\n"
        "Somme non sogg.rit.reg.convenz: 0\r\n"
        "Altre somme non sogg.ritenute : 0\r\n"
        "Totale Imponibile IRPEF       : 0\r\n"
        "Ritenue a titolo di acconto   : 0\r\n"
        "Ritenue a titolo di imposta   : 0\r\n"
        "Contributi prev.li Sogg.erog. : 0\r\n"
        "Contributi prev.li Percettore :-5\r\n"
        "Totale spese rimborsate       : 0\r\n"
        "Totale ritenute rimborsate    : 0\r\n"
        "---------------------------------------------------\r\n";
    EXPECT_EQ(testoReport(reportAutonomi, fonti, totali), atteso);

    // A short name: the first line takes what there is, the second is empty after its label.
    valori[denominazioneReport] = "ROSSI SPA";
    const std::string breve = testoReport(reportAutonomi, fonti, totali);
    EXPECT_NE(breve.find("\r\nSostituto           :ROSSI SPA\r\n                    :\r\n"),
              std::string::npos);
}

TEST_F(ReportTest, WrittenBesideTheArchivesAndTold) {
    EXPECT_EQ(percorsoReport(a.m, reportAutonomi), percorso);
    a.scrivi(percorso, std::string(5000, 'x'));  // an earlier run's report
    a.desktop.expect(
        "E'stato creato un report di questa comunicazione all'indirizzo D:\\vrel\\VR770\\2020\\dati col nome "
        "repa7.txt",
        "rp2020");
    EXPECT_EQ(scriviReportQuadratura(a.m, reportAutonomi, fonti, totali), EsitoReport::scritto);
    EXPECT_EQ(a.leggi(percorso), testoReport(reportAutonomi, fonti, totali));
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].buttons, ui::mb::OKOnly);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::NoIcon);
    EXPECT_EQ(a.m.canale, 9);
}

TEST_F(ReportTest, AReportThatCannotBeWrittenIsToldAndNothingEnds) {
    a.cartella(percorso);  // a folder where the report should be
    a.desktop.expect(
        "Impossibile scrivere il report " + percorso + ": il file telematico e' stato comunque memorizzato",
        "Creazione Telematico");
    EXPECT_EQ(scriviReportQuadratura(a.m, reportAutonomi, fonti, totali), EsitoReport::nonScritto);
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::Exclamation);
    EXPECT_TRUE(a.cartellaPresente(percorso));
}

// A report that cannot be written while the earlier one cannot be removed (read-only): the box says
// that the earlier report, which no longer describes the supply, stays.
TEST_F(ReportTest, AnEarlierReportThatCannotBeRemovedIsSaidToStay) {
    const std::string earlier(5000, 'x');
    a.scrivi(percorso, earlier);
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(percorso, host));
    std::filesystem::permissions(host, std::filesystem::perms::owner_read);
    platform::FaultPlan piano{.failAt = 1};  // the work file's creation
    a.files.injectFaults(&piano);
    a.desktop.expect("Impossibile scrivere il report " + percorso +
                         ": il file telematico e' stato comunque memorizzato. Il report precedente, che non "
                         "descrive questa fornitura, non e' stato eliminato: file in sola lettura",
                     "Creazione Telematico");
    EXPECT_EQ(scriviReportQuadratura(a.m, reportAutonomi, fonti, totali), EsitoReport::nonScritto);
    a.files.injectFaults(nullptr);
    EXPECT_EQ(a.leggi(percorso), earlier);
}

// A run stopped while it writes the report (here by the host, at the write that passes a file-size
// limit) never leaves a partial report under the report's name: the name holds the earlier report
// whole, and the work file it left goes with the next report.
TEST_F(ReportTest, ARunStoppedWhileItWritesLeavesNoPartialReport) {
    const std::string earlier(5000, 'x');
    a.scrivi(percorso, earlier);
    const std::string testo = testoReport(reportAutonomi, fonti, totali);
    ASSERT_GT(testo.size(), 200u);
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit r{};
        getrlimit(RLIMIT_FSIZE, &r);
        r.rlim_cur = 200;
        setrlimit(RLIMIT_FSIZE, &r);
        static_cast<void>(scriviReportQuadratura(a.m, reportAutonomi, fonti, totali));
        ::_exit(0);
    }
    int stato = 0;
    while (::waitpid(figlio, &stato, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGXFSZ) << "the run was not stopped on its way";
    const std::string dopo = a.leggi(percorso);
    EXPECT_TRUE(dopo == earlier) << "the report's name holds " << dopo.size() << " bytes: \""
                                 << dopo.substr(0, 60) << "...\"";

    a.desktop.expect(
        "E'stato creato un report di questa comunicazione all'indirizzo D:\\vrel\\VR770\\2020\\dati col nome "
        "repa7.txt",
        "rp2020");
    EXPECT_EQ(scriviReportQuadratura(a.m, reportAutonomi, fonti, totali), EsitoReport::scritto);
    EXPECT_EQ(a.leggi(percorso), testo);
    std::vector<std::string> nomi;
    for (const auto& e : std::filesystem::directory_iterator(a.root.path() / "d/vrel/vr770/2020/dati"))
        nomi.push_back(e.path().filename().string());
    EXPECT_EQ(nomi, std::vector<std::string>{"repa7.txt"});
}

}  // namespace
