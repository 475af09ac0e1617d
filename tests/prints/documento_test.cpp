// What each of the seven prints does when the document of its run meets a failure: (the CU
// prints) a record of the payee file that cannot be read. One world serves them all: CU 7 on drive D: with
// employees, self-employed payees, withholding-payment rows, an intermediary, its 2019 quadro SX and
// every model page.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../m770/frontespizio770.h"
#include "app/registro.h"
#include "cu/stampaCU_fixture.h"
#include "guasti.h"
#include "m770/laser770_fixture.h"
#include "modelli.h"

namespace {

using testing_support::Ambiente;
using testing_support::istantanea;

const std::string cartella2020 = "D:\\vrel\\vr770\\2020\\";
const std::string cartella2019 = "D:\\vrel\\vr770\\2019\\";
const std::string precedente = "the earlier print";

// One print: its window, the file it writes, and the model page it imports that the tests make
// fail (the first of the run, or for the 770 print the first of its last section, so that the rows
// of RCU have been read and would be marked), in its folder.
struct Stampa {
    const char* finestra;
    std::string uscita;
    std::string cartella;
    const char* modello;
};
const Stampa stampe[] = {
    {"stordn", "c:\\vrel\\vr770\\2020\\cuo2020-7.pdf", cartella2020, "cuo1021"},
    {"stsint", "c:\\vrel\\vr770\\2020\\cus2021-7.pdf", cartella2020, "cus1021"},
    {"stlau", "c:\\vrel\\vr770\\2020\\rp2021-7.pdf", cartella2020, "cus1021"},
    {"laser770", "D:\\vrel\\vr770\\2020\\770out.pdf", cartella2020, "sx0121"},
    {"vqsx", "c:\\vrel\\vr770\\2020\\qsx7.pdf", cartella2019, "770_9"},
    {"ImpeCU", "D:\\vrel\\vr770\\2020\\impt.pdf", cartella2020, "impegno"},
    {"Impe77", "D:\\vrel\\vr770\\2020\\impt.pdf", cartella2020, "impegno"},
};

const std::string rcu = laser770_fixture::rcu;

// The world: CU 7 current on drive D:, its frontispiece (record 1 with intermediary 1, the archive
// table with two employees, two self-employed payees and three rows of RCU, record 3 with the 770
// commitment), its archives, the intermediary table, the 2019 frontispiece file with its quadro SX,
// the model pages of 2020 and 2019, and the program's folder where some prints write. Its files are
// written once, then copied into each test's root.
void scriviMondo(Ambiente& a) {
    cu_fixture::avvia(a);  // drive D:, tax year 2020
    a.scrivi(cu_fixture::dcuDat, "$7");
    const std::string record1 = stampaCU_fixture::frontespizio().a(203, "1 ").s;
    const std::string tabella = payees_test::blanks("$32   2   3   ", 1200);
    const std::string record3 = m770_test::record3({{246, "1"}, {248, "15032021"}});
    a.scrivi(stampaCU_fixture::fcu, record1 + tabella + record3);
    a.scrivi(stampaCU_fixture::dcu, stampaCU_fixture::dipendente("RSSMRA80A01H501U", "ROSSI").s +
                                        stampaCU_fixture::dipendente("BNCLCU75M52F205X", "BIANCHI").s);
    a.scrivi(stampaCU_fixture::acu, autonomi_fixture::verdi().s + autonomi_fixture::neri().s);
    a.scrivi(rcu, laser770_fixture::riga("RIGA01", "1") + laser770_fixture::riga("RIGA02", "1") +
                      laser770_fixture::riga("RIGA03", "2"));
    a.scrivi("D:\\vrel\\tabcom\\SOGGETO",
             payees_test::record({{1, "$"}, {4, "CFSOGGETTO000001"}, {20, "BIANCHI"}, {44, "LUCA"}}, 500));
    a.scrivi(cartella2019 + "dati\\FCU7.019",
             record1 + tabella + record3 + payees_test::record({{1, "$"}, {2, "1234.5"}}, 1200));
    std::vector<std::string> modelli = stampaCU_fixture::modelliCU;
    modelli.insert(modelli.end(), laser770_fixture::modelli770.begin(), laser770_fixture::modelli770.end());
    modelli.push_back("impegno");
    testing_support::scriviModelli(a, cartella2020, modelli);
    testing_support::scriviModelli(a, cartella2019, {"770_9"});
    a.cartella(a.files.programFolder());
}

void mondo(Ambiente& a) {
    static Ambiente modello;
    static const bool scritto = (scriviMondo(modello), true);
    ASSERT_TRUE(scritto);
    std::filesystem::copy(modello.root.path(), a.root.path(), std::filesystem::copy_options::recursive);
    // The shared state as the main window and the menus leave it.
    a.m.disco = modello.m.disco;
    a.m.anno = modello.m.anno;
    a.m.estensione = modello.m.estensione;
    a.m.codcu = "7";
    registraFinestre(a.m.finestre);
}

// Runs the print as the user does: opens its window through the registry and presses its print
// button (ImpeCU after "Cerca CU" has chosen CU 7; vqsx prints as it loads). `prima` runs just
// before the print itself.
void esegui(Ambiente& a, const Stampa& s, const std::function<void()>& prima = {}) {
    const std::string finestra = s.finestra;
    if (finestra == "vqsx") {
        if (prima) prima();
        ASSERT_TRUE(a.m.apriModale(finestra));
        return;
    }
    if (finestra == "ImpeCU") a.desktop.onModal("scrol", cu_fixture::scegli(0));
    a.desktop.onModal(finestra, [&finestra, &prima](ui::Driver& d) {
        if (finestra == "ImpeCU") d.click("Command10");
        if (prima) prima();
        d.click("Command1");
    });
    ASSERT_TRUE(a.m.apriModale(finestra));
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
}

// ---- A record of the payee file that cannot be read

// Each read of the payee file in a CU print failing in turn, as a damaged disk fails it: the record
// layer's box, then the print's, which says that nothing was printed. A certificate is printed
// from the one read of its record, so no read can fail after the checks that let it through.
TEST(ArchivioGuasto, EachReadOfThePayeeFileFailingStopsTheCUPrintAndKeepsEveryFile) {
    const struct Caso {
        const Stampa& stampa;
        const char* archivio;
    } casi[] = {{stampe[0], "D:\\vrel\\vr770\\2020\\dati\\DCU7.020"},
                {stampe[1], "D:\\vrel\\vr770\\2020\\dati\\DCU7.020"},
                {stampe[2], "D:\\vrel\\vr770\\2020\\dati\\ACU7.020"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.stampa.finestra);
        int letture = 0;
        {
            Ambiente a;
            mondo(a);
            platform::FaultPlan conta;
            esegui(a, c.stampa, [&a, &conta] { a.files.injectFaults(&conta); });
            a.files.injectFaults(nullptr);
            ASSERT_TRUE(a.desktop.boxes().empty());
            letture = conta.reads;
        }
        ASSERT_GE(letture, 2) << "one read for each of the two payees at least";
        for (int k = 1; k <= letture; ++k) {
            SCOPED_TRACE("read " + std::to_string(k) + " of " + std::to_string(letture));
            Ambiente a;
            mondo(a);
            a.scrivi(c.stampa.uscita, precedente);
            const auto prima = istantanea(a.root.path());
            a.desktop.answer(ui::mb::OK);  // the record layer's box for the read
            a.desktop.expect(std::string("Impossibile leggere l'archivio ") + c.archivio +
                                 ": la stampa non e' stata eseguita",
                             "rp2020");
            platform::FaultPlan piano{.failReadAt = k};
            esegui(a, c.stampa, [&a, &piano] { a.files.injectFaults(&piano); });
            a.files.injectFaults(nullptr);
            EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
            EXPECT_EQ(a.desktop.boxes().size(), 2u);
            EXPECT_TRUE(a.programs.opened.empty()) << "no viewer";
            EXPECT_TRUE(istantanea(a.root.path()) == prima)
                << "the earlier print as it was, nothing beside it";
        }
    }
}

}  // namespace
