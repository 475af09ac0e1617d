// A data folder that exists twice, as "DATI" and as "dati" (a copy from another machine, a
// restore), on the real screen (Qt's offscreen platform): the windows that open the archives by
// either spelling refuse, each with a box that names both folders, and none of them creates,
// empties or replaces a file anywhere in the root. The same for two prints whose names differ only
// in case.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/registro.h"
#include "guasti.h"
#include "qt_driver.h"
#include "record_in_uso.h"
#include "schermo.h"

namespace {

using namespace testing_support;

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI\\";
const std::string ambiguo = "il nome corrisponde a piu' file nella cartella: DATI e dati";

// CU 7 in "DATI": its frontispiece announcing two employees, its table, two employees; then a
// "dati" folder beside it, holding an earlier frontispiece of CU 7 only. An earlier print of CU 7
// and an earlier employee supply are there too.
struct DueCartelle : Schermo {
    DueCartelle() {
        registraFinestre(m.finestre);
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$7      ");
        const std::string frontespizio = record(1200, {{2, "0"},
                                                       {3, "D"},
                                                       {4, "RSSMRA80A01H501U"},
                                                       {21, "ROSSI"},
                                                       {45, "MARIO"},
                                                       {193, "2"},
                                                       {205, "10"},
                                                       {207, "CRSGNN70A01F205Y"},
                                                       {223, "1"},
                                                       {224, "15032021"}});
        scrivi(dati + "FCU7.020", frontespizio + "$14   0   0   ");
        scrivi(dati + "DCU7.020",
               record(6000, {{2, "BNCLRA85M41F205X"}, {18, "BIANCHI"}, {67, "01081985"}}) +
                   record(6000, {{2, "VRDPLA77D04L219Q"}, {18, "VERDI"}, {67, "04041977"}}));
        scrivi(dati + "ACU7.020", "");
        scrivi(dati + "RCU7.020", "");
        // The second folder on the host itself: through the system "dati" is "DATI".
        const std::filesystem::path seconda = root.path() / "d" / "vrel" / "vr770" / "2020" / "dati";
        std::filesystem::create_directories(seconda);
        std::ofstream(seconda / "FCU7.020", std::ios::binary) << frontespizio + "$10   0   0   ";
        std::ofstream(seconda / "TCU7", std::ios::binary) << "earlier supply";
        scrivi("c:\\vrel\\vr770\\2020\\cuo2020-7.pdf", "%PDF-1.4 earlier print\n%%EOF\n");
        m.disco = "D:";
        m.anno = "2020";
        m.estensione = ".020";
        m.codcu = "7";
        desktop.setMessageBoxHook([this](QMessageBox& box) {
            scatole.push_back(box.text().toStdString());
            if (!box.buttons().isEmpty()) box.buttons().front()->click();
        });
    }
    std::unique_ptr<ui::Form> mostra(const std::string& nome) {
        auto w = m.finestre.crea(nome, m);
        if (w) desktop.show(*w);
        return w;
    }
    bool nominaEntrambe() const {
        return std::any_of(scatole.begin(), scatole.end(),
                           [](const std::string& t) { return t.find(ambiguo) != std::string::npos; });
    }
    std::vector<std::string> scatole;
};

std::string elenco(const std::vector<std::string>& testi) {
    std::string t;
    for (const std::string& s : testi) t += "[" + s + "] ";
    return t;
}

// The employee master data: page 1 cannot open the archives, says why, and creates no DCU7 or
// FCU7 in either folder; a save is refused, since nothing was read.
TEST(NomiDoppiQt, TheEmployeePageRefusesAndCreatesNothing) {
    DueCartelle s;
    const auto prima = istantanea(s.root.path());
    auto w = s.mostra("anagrafica1");
    ASSERT_TRUE(w);
    if (w->loaded()) {
        QtDriver d(s.desktop, *w);
        d.click("conferma");
        w->Unload();
    }
    EXPECT_TRUE(s.nominaEntrambe()) << elenco(s.scatole);
    EXPECT_EQ(istantanea(s.root.path()), prima);
}

// The ordinary CU print: it says why the archive cannot be read and leaves the earlier print as
// it was, without opening the viewer.
TEST(NomiDoppiQt, TheOrdinaryPrintRefusesAndKeepsTheEarlierPrint) {
    DueCartelle s;
    const auto prima = istantanea(s.root.path());
    auto w = s.mostra("stordn");
    ASSERT_TRUE(w);
    if (w->loaded()) {
        QtDriver d(s.desktop, *w);
        d.click("Command1");
    }
    EXPECT_TRUE(s.nominaEntrambe()) << elenco(s.scatole);
    EXPECT_TRUE(std::none_of(s.scatole.begin(), s.scatole.end(), [](const std::string& t) {
        return t.find("visualizzatore") != std::string::npos;
    }));
    EXPECT_TRUE(s.programs.opened.empty()) << "no viewer";
    EXPECT_EQ(istantanea(s.root.path()), prima);
}

// The employee supply: "Elabora" stops on the name, for the right reason, and writes nothing.
TEST(NomiDoppiQt, TheEmployeeSupplyRefusesAndWritesNothing) {
    DueCartelle s;
    const auto prima = istantanea(s.root.path());
    auto w = s.mostra("createl");
    ASSERT_TRUE(w && w->loaded());
    QtDriver d(s.desktop, *w);
    d.click("Command2");
    EXPECT_TRUE(s.nominaEntrambe()) << elenco(s.scatole);
    EXPECT_TRUE(std::none_of(s.scatole.begin(), s.scatole.end(), [](const std::string& t) {
        return t.find("Memorizazione") != std::string::npos || t.find("Devi accedere") != std::string::npos ||
               t.find("inesistente") != std::string::npos;
    })) << elenco(s.scatole);
    if (w->loaded()) w->Unload();
    EXPECT_EQ(istantanea(s.root.path()), prima);
}

// Two earlier prints whose names differ only in case: the print names both and replaces neither.
TEST(NomiDoppiQt, TwoPrintsWhoseNamesDifferInCaseAreBothKept) {
    DueCartelle s;
    std::filesystem::remove_all(s.root.path() / "d" / "vrel" / "vr770" / "2020" / "dati");
    std::ofstream(s.root.path() / "c" / "vrel" / "vr770" / "2020" / "CUO2020-7.PDF", std::ios::binary)
        << "%PDF-1.4 another earlier print\n%%EOF\n";
    const auto prima = istantanea(s.root.path());
    auto w = s.mostra("stordn");
    ASSERT_TRUE(w && w->loaded());
    QtDriver d(s.desktop, *w);
    d.click("Command1");
    EXPECT_TRUE(std::any_of(s.scatole.begin(), s.scatole.end(), [](const std::string& t) {
        return t.find("il nome corrisponde a piu' file nella cartella: CUO2020-7.PDF e cuo2020-7.pdf") !=
               std::string::npos;
    })) << elenco(s.scatole);
    EXPECT_TRUE(s.programs.opened.empty()) << "no viewer";
    EXPECT_EQ(istantanea(s.root.path()), prima);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
