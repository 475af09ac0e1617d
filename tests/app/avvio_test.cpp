// The start of a run and what it hands the windows: the data drive read at the start (a drive file
// that cannot be read refuses the start; a read by a later window that fails keeps the run's
// drive), and the current CU of the current-CU file (a file that names no CU, or cannot be read,
// leaves no current CU, and every window that needs one says so and makes no file).

#include "recordfiles/avvio.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ambiente.h"
#include "app/registro.h"
#include "guasti.h"
#include "modelli.h"
#include "recordfiles/modulo.h"
#include "records/cuCorrente.h"
#include "shell/catena.h"
#include "ui/driver.h"
#include "ui/keys.h"

namespace {

using testing_support::Ambiente;
using testing_support::Istantanea;

const std::string dcuDat = "D:\\vrel\\dcu.dat";
const std::string dati = "D:\\vrel\\vr770\\2020\\DATI";
const std::string nessunaCU = "Devi prima selezionare la CU su cui lavorare";

// Record 1 of a frontispiece in use, the agent at 21 and 45, blanks to 1,200 characters.
std::string frontespizio(const std::string& nome) {
    std::string r = "$" + std::string(1199, ' ');
    r.replace(20, nome.size(), nome);
    return r;
}

// A root as an office's: drive D: in disco.ute, CU 7 with an employee, the model pages, the
// program's folder; and a c:\vrel folder, where a current-CU file would land on the wrong drive.
void ufficio(Ambiente& a) {
    a.scrivi("c:\\disco.ute", "D:        ");
    a.cartella("c:\\vrel");
    a.scrivi(dcuDat, "$7");
    a.scrivi(dati + "\\FCU7.020", frontespizio("ROSSI SPA") + "$3150 50  100 ");
    a.scrivi(dati + "\\DCU7.020", "$RSSMRA80A01H501U" + std::string(5528, ' '));
    a.scrivi(dati + "\\ACU7.020", "");
    a.scrivi(dati + "\\RCU7.020", "");
    a.cartella(a.files.programFolder());
    testing_support::scriviModelli(
        a, "D:\\vrel\\vr770\\2020\\",
        {"cuo1021", "cuo2021", "cus1021",  "cus7021",  "cuo4021",  "cuo5021", "cuo6021", "cuo7021",
         "cuo8021", "cuo9021", "cuo10021", "cuo11021", "cuo12021", "cus2021", "cus3021", "cus4021",
         "cus5021", "cus6021", "cus9021",  "cus10021", "fr0121",   "fr0221",  "fr0321",  "st0121",
         "st0221",  "sv0121",  "sx0121",   "sx0221",   "impegno"});
    registraFinestre(a.m.finestre);
    a.m.anno = "2020";
    a.m.estensione = ".020";
}

// ---- The data drive at the start.

// A drive file that is there but cannot be read refuses the start, with one box that names it and
// the cause, and nothing is written; one that reads gives its drive, and a missing one is left to
// the main window's read, as before.
TEST(DiscoAllAvvio, ADriveFileThatCannotBeReadRefusesTheStart) {
    const std::string coda = "): il programma non puo' essere avviato.";
    const std::string testa =
        "Il file c:\\disco.ute dell'unita' dei dati non puo' essere letto (errore tipo  ";
    struct Caso {
        const char* nome;
        std::function<void(Ambiente&, platform::FaultPlan&)> prepara;
        std::string box;  // "" for a start that goes on
        const char* disco;
    };
    const Caso casi[] = {
        {"a pipe",
         [](Ambiente& a, platform::FaultPlan&) {
             a.cartella("c:\\");
             ASSERT_EQ(::mkfifo(a.host("c:\\disco.ute").c_str(), 0666), 0);
         },
         testa + "75" + coda, ""},
        {"a folder", [](Ambiente& a, platform::FaultPlan&) { a.cartella("c:\\disco.ute"); },
         testa + "75" + coda, ""},
        {"a read that fails",
         [](Ambiente& a, platform::FaultPlan& p) {
             a.scrivi("c:\\disco.ute", "D:        ");
             p.failReadAt = 1;
         },
         testa + "57" + coda, ""},
        {"a look that fails",
         [](Ambiente& a, platform::FaultPlan& p) {
             a.scrivi("c:\\disco.ute", "D:        ");
             p.failLookAt = 2;
         },
         testa + "57" + coda, ""},
        {"a drive", [](Ambiente& a, platform::FaultPlan&) { a.scrivi("c:\\disco.ute", "E:        "); }, "",
         "E:"},
        {"the drive alone", [](Ambiente& a, platform::FaultPlan&) { a.scrivi("c:\\disco.ute", "D:"); }, "",
         "D:"},
        {"an empty file", [](Ambiente& a, platform::FaultPlan&) { a.scrivi("c:\\disco.ute", ""); }, "", ""},
        {"a missing file", [](Ambiente& a, platform::FaultPlan&) { a.cartella("c:\\"); }, "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Ambiente a;
        platform::FaultPlan piano;
        c.prepara(a, piano);
        const Istantanea prima = testing_support::istantanea(a.root.path());
        a.files.injectFaults(&piano);
        if (!c.box.empty()) a.desktop.expect(c.box, "rp2020");
        EXPECT_EQ(leggiDiscoAvvio(a.m), c.box.empty());
        a.files.injectFaults(nullptr);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(a.desktop.boxes().size(), c.box.empty() ? 0u : 1u);
        if (!c.box.empty()) {
            EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::Critical);
        }
        EXPECT_EQ(a.m.disco, c.disco);
        EXPECT_EQ(testing_support::istantanea(a.root.path()), prima) << "the start writes nothing";
    }
}

// A drive file without read permission, where the host enforces it (not for root).
TEST(DiscoAllAvvio, ADriveFileThatMayNotBeReadRefusesTheStart) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
    Ambiente a;
    a.scrivi("c:\\disco.ute", "D:        ");
    ::chmod(a.host("c:\\disco.ute").c_str(), 0);
    a.desktop.expect(
        "Il file c:\\disco.ute dell'unita' dei dati non puo' essere letto (errore tipo  70: permesso "
        "negato): il programma non puo' essere avviato.",
        "rp2020");
    EXPECT_FALSE(leggiDiscoAvvio(a.m));
    ::chmod(a.host("c:\\disco.ute").c_str(), 0644);
}

// A later read of the drive file that fails (a window's own, at its opening) keeps the run's drive:
// the current-CU file a menu's pick writes goes to the data drive, never to the current drive.
TEST(DiscoAllAvvio, ALaterReadThatFailsKeepsTheDriveOfTheRun) {
    Ambiente a;
    ufficio(a);
    ASSERT_TRUE(leggiDiscoAvvio(a.m));
    ASSERT_EQ(a.m.disco, "D:");
    a.scrivi(dcuDat, "$8");
    platform::FaultPlan piano{.failReadAt = 1};  // the menu's read of c:\disco.ute
    a.files.injectFaults(&piano);
    a.desktop.answer(ui::mb::OK);
    a.desktop.onModal("mendip", [&a](ui::Driver& d) {
        a.files.injectFaults(nullptr);
        a.desktop.onModal("scrol", [](ui::Driver& s) {
            s.choose(s.as<ui::ListBox>("List1"), 0);
            s.click("Command3");
        });
        d.click("Command10");
        d.click("Command11");
    });
    ASSERT_TRUE(a.m.finestre.esiste("mendip"));
    mostraCatena(a.m, "mendip");
    a.files.injectFaults(nullptr);
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].text.rfind("Errore di lettura tipo  57 nel file binario c:\\disco.ute", 0),
              0u);
    EXPECT_EQ(a.m.disco, "D:");
    EXPECT_EQ(a.leggi(dcuDat), "$7");
    EXPECT_FALSE(a.esiste("c:\\vrel\\dcu.dat")) << "the current-CU file on the wrong drive";
}

// ---- The current CU.

// A current-CU file whose characters 2 to 4 are no CU code (out of 1 to 499, other characters,
// leading zeros) names no current CU, as an empty file; so does one that cannot be opened or read,
// whatever the channel read before.
TEST(CUCorrente, AFileThatNamesNoCUOrCannotBeReadLeavesNoCurrentCU) {
    struct Caso {
        const char* file;
        const char* codcu;
    };
    const Caso casi[] = {{"$99999999999999999999", ""},
                         {"$999", ""},
                         {"$500", ""},
                         {"$0", ""},
                         {"$007", ""},
                         {"$-7", ""},
                         {"$7A", ""},
                         {"$\t7", ""},
                         {"$499", "499"},
                         {"$1", "1"},
                         {"$ 12 ", "12"},
                         {"$1234567", "123"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        Ambiente a;
        ufficio(a);
        a.m.disco = "D:";
        a.scrivi(dcuDat, c.file);
        a.m.codcu = "7";
        leggiCUCorrente(a.m);
        EXPECT_EQ(a.m.codcu, c.codcu);
        EXPECT_TRUE(a.desktop.boxes().empty());
    }
    for (const char* guasto : {"a pipe", "a failed read"}) {
        SCOPED_TRACE(guasto);
        Ambiente a;
        ufficio(a);
        a.m.disco = "D:";
        platform::FaultPlan piano;
        if (std::string(guasto) == "a pipe") {
            std::filesystem::remove(a.host(dcuDat));
            ASSERT_EQ(::mkfifo(a.host(dcuDat).c_str(), 0666), 0);
        } else {
            piano.failReadAt = 1;
        }
        a.m.bufrec[6] = "$7";  // what channel 6 read before, of another file
        a.m.codcu = "7";
        a.files.injectFaults(&piano);
        a.desktop.answer(ui::mb::OK);
        leggiCUCorrente(a.m);
        a.files.injectFaults(nullptr);
        EXPECT_EQ(a.m.codcu, "");
        EXPECT_EQ(a.desktop.boxes().size(), 1u) << "the record layer's box says why";
    }
}

// With a current-CU file that names no CU, or that cannot be read, each print window that needs
// the current CU says that no CU is chosen, or prints blanks where it prints with none, and makes
// no archive and no print of another code; a menu opens with no CU and its buttons wait for a
// pick. Every file of the root but the blank print is as it was.
TEST(CUCorrente, WithNoCurrentCUTheWindowsSaySoAndMakeNoFile) {
    struct Guasto {
        const char* nome;
        std::function<void(Ambiente&, platform::FaultPlan&)> prepara;
    };
    const Guasto guasti[] = {
        {"a code out of range",
         [](Ambiente& a, platform::FaultPlan&) { a.scrivi(dcuDat, "$99999999999999999999"); }},
        {"a pipe",
         [](Ambiente& a, platform::FaultPlan&) {
             std::filesystem::remove(a.host(dcuDat));
             ASSERT_EQ(::mkfifo(a.host(dcuDat).c_str(), 0666), 0);
         }},
        {"a read that fails", [](Ambiente&, platform::FaultPlan& p) { p.failReadAt = 2; }},
    };
    struct Finestra {
        const char* nome;
        bool stampaVuota;  // the window prints blanks without a CU, into this file
        const char* uscita;
    };
    const Finestra finestre[] = {
        {"stordn", false, ""},
        {"stsint", false, ""},
        {"stlau", false, ""},
        {"laser770", false, ""},
        {"Impe77", true, "D:\\vrel\\vr770\\2020\\impt.pdf"},
    };
    for (const Guasto& g : guasti) {
        for (const Finestra& f : finestre) {
            SCOPED_TRACE(std::string(g.nome) + ", " + f.nome);
            Ambiente a;
            ufficio(a);
            platform::FaultPlan piano;
            g.prepara(a, piano);
            const Istantanea prima = testing_support::istantanea(a.root.path());
            for (int i = 0; i < 4; ++i) a.desktop.answer(ui::mb::OK);
            bool aperta = false;
            a.desktop.onModal(f.nome, [&aperta](ui::Driver& d) {
                aperta = true;
                d.click("Command1");
            });
            a.files.injectFaults(&piano);
            ASSERT_TRUE(a.m.finestre.esiste(f.nome));
            mostraCatena(a.m, f.nome);
            a.files.injectFaults(nullptr);
            EXPECT_EQ(a.m.codcu, "");
            std::vector<std::string> testi;
            for (const auto& b : a.desktop.boxes()) testi.push_back(b.text);
            Istantanea dopo = testing_support::istantanea(a.root.path());
            if (f.stampaVuota) {
                EXPECT_TRUE(aperta);
                dopo.erase(
                    std::filesystem::path(a.host(f.uscita)).lexically_relative(a.root.path()).string());
            } else {
                EXPECT_FALSE(aperta) << "the window opened without a CU";
                EXPECT_EQ(std::count(testi.begin(), testi.end(), nessunaCU), 1) << testi.size();
            }
            EXPECT_EQ(dopo, prima) << testing_support::nonComePrimaNeDopo(prima, dopo, prima);
        }
        SCOPED_TRACE(std::string(g.nome) + ", mendip");
        Ambiente a;
        ufficio(a);
        platform::FaultPlan piano;
        g.prepara(a, piano);
        const Istantanea prima = testing_support::istantanea(a.root.path());
        for (int i = 0; i < 4; ++i) a.desktop.answer(ui::mb::OK);
        a.desktop.onModal("mendip", [&a](ui::Driver& d) {
            a.files.injectFaults(nullptr);
            EXPECT_EQ(a.m.codcu, "");
            d.click("Command15");  // "Stampa CU Ordinaria"
            d.click("Command11");
        });
        a.files.injectFaults(&piano);
        ASSERT_TRUE(a.m.finestre.esiste("mendip"));
        mostraCatena(a.m, "mendip");
        a.files.injectFaults(nullptr);
        ASSERT_FALSE(a.desktop.boxes().empty());
        EXPECT_EQ(a.desktop.boxes().back().text, nessunaCU);
        EXPECT_EQ(testing_support::istantanea(a.root.path()), prima);
    }
}

}  // namespace
