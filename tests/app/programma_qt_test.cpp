// The program as a clerk runs it, on the real screen (Qt's offscreen platform): the run started as
// main() starts it (the data root held for the run, so that every archive, work file and print is
// opened under the holds the program takes), the main window shown, and each supply and each print
// reached from its menu: main window, section menu, "Cerca CU", the window, its button. The files
// they make are read back: the two supply files record by record with their reports, the five prints
// as PDF files that qpdf accepts, over the model pages they name, shown in the viewer.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../m770/frontespizio770.h"
#include "../prints/cu/stampaCU_fixture.h"
#include "../prints/giudici.h"
#include "../prints/m770/laser770_fixture.h"
#include "../telematic/autonomi_fixture.h"
#include "app/registro.h"
#include "guasti.h"
#include "modelli.h"
#include "qt_driver.h"
#include "qt_script_runner.h"
#include "schermo.h"
#include "shell/frmMain.h"

namespace {

using namespace testing_support;

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI\\";
const std::string modelli2020 = "D:\\vrel\\vr770\\2020\\";

// An office's root, as the program finds it at its start: drive D:, CU 7 current, its frontispiece
// (a person as agent with intermediary 1, the archive table with both kinds of payee and three rows
// of RCU, the 770 frontispiece), one employee, one self-employed payee, three withholding-payment
// rows, the intermediary table, every model page and the program's folder where the CU prints go.
struct Ufficio : Schermo {
    Ufficio() {
        registraFinestre(m.finestre);
        scrivi("c:\\disco.ute", "D:        ");
        scrivi("D:\\vrel\\dcu.dat", "$7");
        const std::string record1 = autonomi_fixture::frontespizio().a(193, "1").a(197, "1").a(203, "1 ").s;
        const std::string record2 = payees_test::blanks("$31   1   3   ", 1200);
        const std::string record3 = m770_test::record3({{246, "1"}, {248, "15032021"}});
        scrivi(dati + "FCU7.020", record1 + record2 + record3);
        scrivi(dati + "DCU7.020", stampaCU_fixture::dipendente("BNCNNA80E41L219R", "BIANCHI").s);
        scrivi(dati + "ACU7.020", autonomi_fixture::verdi().s);
        scrivi(dati + "RCU7.020", laser770_fixture::riga("RIGA01", "1") +
                                      laser770_fixture::riga("RIGA02", "1") +
                                      laser770_fixture::riga("RIGA03", "3"));
        scrivi("D:\\vrel\\tabcom\\SOGGETO",
               payees_test::record({{1, "$"}, {4, "CFSOGGETTO000001"}, {20, "BIANCHI"}, {44, "LUCA"}}, 500));
        std::vector<std::string> nomi = stampaCU_fixture::modelliCU;
        nomi.insert(nomi.end(), laser770_fixture::modelli770.begin(), laser770_fixture::modelli770.end());
        nomi.push_back("impegno");
        for (const std::string& nome : nomi) scrivi(modelli2020 + nome + ".pdf", modelloFinto(nome));
        EXPECT_FALSE(files.makeFolders(files.programFolder()));
    }
};

// "Cerca CU" in the menu or window of `d`, and CU 7 picked from the list.
void cercaCU(QtScriptRunner& runner, ui::Driver& d) {
    runner.onModal("scrol", [](ui::Driver& l) {
        l.choose(l.as<ui::ListBox>("List1"), 0);
        l.click("Command3");
    });
    d.click("Command10");
}

// A supply's window: "Elabora" on the normal supply it proposes, the two boxes of a run that is
// stored, and the window that opens again after it closed.
void fornitura(QtScriptRunner& runner, ui::Driver& menu, const char* bottone, const char* finestra,
               const char* titolo, const char* report) {
    runner.onModal(finestra, [](ui::Driver& w) {
        EXPECT_EQ(w.box("tx", 1).text(), "N");
        w.click("Command2");
    });
    runner.onModal(finestra, [](ui::Driver& w) { w.click("Command3"); });
    runner.expect("Memorizazione regolarmente effettuata...", titolo, ui::mb::OK);
    runner.expect(std::string("E'stato creato un report di questa comunicazione all'indirizzo ") +
                      "D:\\vrel\\VR770\\2020\\dati col nome " + report,
                  "rp2020", ui::mb::OK);
    menu.click(bottone);
}

// A print window reached from its menu: its print button, then (a CU print, which stays open) its
// way back to the menu.
void stampa(QtScriptRunner& runner, ui::Driver& menu, const char* bottone, const char* finestra,
            bool resta = true) {
    runner.onModal(finestra, [resta](ui::Driver& w) {
        w.click("Command1");
        if (resta) w.click("Esci");
    });
    menu.click(bottone);
}

// The records of a supply file by kind, in order: "ABDZ".
std::string tipi(const std::string& file) {
    std::string t;
    for (const std::string& r : fornitura_fixture::records(file)) t += r.front();
    return t;
}

TEST(ProgrammaQt, EachSupplyAndEachPrintFromTheMenusUnderTheRunsHoldOnItsRoot) {
    Ufficio s;
    ASSERT_TRUE(s.presa) << "the run holds its root, as main() takes it";
    QtScriptRunner runner(s.desktop);
    frmMain principale(s.m);
    s.desktop.show(principale);
    QtDriver d(s.desktop, principale);

    // Employees: the supply and both CU prints.
    runner.onModal("mendip", [&](ui::Driver& menu) {
        cercaCU(runner, menu);
        EXPECT_EQ(menu.box("Tx", 1).text(), "7");
        fornitura(runner, menu, "Command17", "createl", "Creazione Telematico", "rept7.txt");
        stampa(runner, menu, "Command15", "stordn");
        stampa(runner, menu, "Command16", "stsint");
        menu.click("Command11");
    });
    d.menu("dipendente");
    // Self-employed payees: the supply and the CU print.
    runner.onModal("menlap", [&](ui::Driver& menu) {
        cercaCU(runner, menu);
        fornitura(runner, menu, "Command4", "createl2", "Creazione Telematico", "repa7.txt");
        stampa(runner, menu, "Command2", "stlau");
        menu.click("Command11");
    });
    d.menu("autonomo");
    // The CU commitment letter, from the main window's menu.
    runner.onModal("ImpeCU", [&](ui::Driver& w) {
        cercaCU(runner, w);
        w.click("Command1");
    });
    d.menu("impt");
    std::filesystem::path impegnoCU = s.host(modelli2020 + "impt.pdf") + ".CU";
    std::filesystem::copy_file(s.host(modelli2020 + "impt.pdf"), impegnoCU);
    // The Modello 770: its print and its commitment letter.
    runner.onModal("men770", [&](ui::Driver& menu) {
        cercaCU(runner, menu);
        stampa(runner, menu, "Command4", "laser770", false);
        stampa(runner, menu, "Command12", "Impe77", false);
        menu.click("Command11");
    });
    d.menu("me770");
    EXPECT_EQ(runner.pendingScripts(), 0u);
    EXPECT_EQ(runner.pendingAnswers(), 0u);
    EXPECT_TRUE(principale.loaded());

    // The supplies: whole records, A and B first, a record D for the one certification, Z last;
    // each with its report, and no work file or journal left anywhere.
    const std::string tcu = s.leggi(dati + "TCU7");
    EXPECT_EQ(tipi(tcu).substr(0, 3), "ABD");
    EXPECT_EQ(tipi(tcu).back(), 'Z');
    EXPECT_EQ(tcu.substr(15, 5), "CUR21");
    const std::string cua = s.leggi(dati + "CUA721");
    EXPECT_EQ(tipi(cua).substr(0, 3), "ABD");
    EXPECT_EQ(tipi(cua).back(), 'Z');
    EXPECT_NE(cua.find("VRDLGU70C15F205J"), std::string::npos) << "the self-employed payee's record D";
    EXPECT_NE(tcu.find("BNCNNA80E41L219R"), std::string::npos) << "the employee's record D";
    for (const char* report : {"rept7.txt", "repa7.txt"})
        EXPECT_FALSE(s.leggi(dati + report).empty()) << report;
    for (const auto& [nome, stato] : istantanea(s.root.path()))
        EXPECT_EQ(nome.find("/~"), std::string::npos) << "a work file or a journal left: " << nome;

    // The prints: each a whole PDF over its models, shown in the viewer, in the order printed.
    const std::map<std::string, std::string> sotto = {{"c:\\vrel\\vr770\\2020\\cuo2020-7.pdf", "cuo1021"},
                                                      {"c:\\vrel\\vr770\\2020\\cus2021-7.pdf", "cus1021"},
                                                      {"c:\\vrel\\vr770\\2020\\rp2021-7.pdf", "cus1021"},
                                                      {modelli2020 + "770out.pdf", "fr0121"},
                                                      {modelli2020 + "impt.pdf", "impegno"}};
    for (const auto& [pdf, modello] : sotto) {
        SCOPED_TRACE(pdf);
        EXPECT_TRUE(giudici::QpdfCheck(s.host(pdf)));
        EXPECT_GE(giudici::pagine(s.host(pdf)), 1);
        EXPECT_NE(giudici::testoPagina(s.host(pdf), 1).find("MODELLO " + modello), std::string::npos);
    }
    EXPECT_TRUE(giudici::QpdfCheck(impegnoCU.string())) << "the CU commitment letter";
    EXPECT_NE(giudici::testoPagina(impegnoCU.string(), 1).find("MODELLO impegno"), std::string::npos);
    EXPECT_EQ(s.programs.opened,
              (std::vector<std::string>{"c:\\vrel\\vr770\\2020\\cuo2020-7.pdf",
                                        "c:\\vrel\\vr770\\2020\\cus2021-7.pdf",
                                        "c:\\vrel\\vr770\\2020\\rp2021-7.pdf", modelli2020 + "impt.pdf",
                                        modelli2020 + "770out.pdf", modelli2020 + "impt.pdf"}));
    principale.Unload();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::QtApplication);
    return RUN_ALL_TESTS();
}
