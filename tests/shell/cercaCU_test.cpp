// The CU scan and pick, and the current-CU file that keeps the pick across runs.

#include "shell/cercaCU.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "ambiente.h"
#include "cu_fixture.h"
#include "guasti.h"

namespace {

using testing_support::Ambiente;
using namespace cu_fixture;

struct CercaCUTest : ::testing::Test {
    Ambiente a;
    void SetUp() override { avvia(a); }
    // The lines the pick list showed in the last scan.
    std::vector<std::string> righe;
    ui::Script guarda(ui::Script poi) {
        return [this, poi](ui::Driver& d) {
            righe = d.as<ui::ListBox>("List1").items();
            poi(d);
        };
    }
};

TEST_F(CercaCUTest, ListsTheCUsInUseInOrderOfCodeAsLinesOf53Characters) {
    cu(a, 123, "VERDI LUIGI & C. SAS", "");
    cu(a, 3, "ROSSI", "MARIO");
    cu(a, 45, "BIANCHI SRL", "");
    // Never listed: codes outside 1 to 499, a record 1 not in use, an empty file.
    cu(a, 0, "ZERO", "");
    cu(a, 500, "CINQUECENTO", "");
    a.scrivi(file("FCU", 8), " " + record1("LIBERO", "").substr(1));
    a.scrivi(file("FCU", 9), "");
    a.cartella(file("FCU", 10));  // a folder of that name is no frontispiece file

    a.desktop.onModal("scrol", guarda(scegli(0)));
    EXPECT_TRUE(cercaCU(a.m));

    // Code in three, a blank, field 5 (24), a blank, field 6 (24).
    const std::string b = " ";
    const std::vector<std::string> attese = {
        "3   " + std::string("ROSSI") + std::string(19, ' ') + b + "MARIO" + std::string(19, ' '),
        "45  " + std::string("BIANCHI SRL") + std::string(13, ' ') + b + std::string(24, ' '),
        "123 " + std::string("VERDI LUIGI & C. SAS") + std::string(4, ' ') + b + std::string(24, ' '),
    };
    EXPECT_EQ(righe, attese);
    for (const auto& r : righe) EXPECT_EQ(r.size(), 53u);
    EXPECT_EQ(a.m.nelenco, 3);
    EXPECT_EQ(a.m.codcu, "3");
    EXPECT_FALSE(a.m.file[1]) << "the scan closes channel 1";
    EXPECT_FALSE(a.esiste(dcuDat)) << "the routine itself does not write the current-CU file";
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(CercaCUTest, NamesAreListedAsStoredBlanksIncluded) {
    std::string r = record1("", "");
    r.replace(20, 24, "  LEADING  BLANKS     XY");
    r.replace(44, 24, "ANNA MARIA             Z");
    a.scrivi(file("FCU", 7), r);
    a.desktop.onModal("scrol", guarda(scegli(0)));
    EXPECT_TRUE(cercaCU(a.m));
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0], "7     LEADING  BLANKS     XY ANNA MARIA             Z");
}

TEST_F(CercaCUTest, AShortRecordOneIsListedWithBlankNames) {
    a.scrivi(file("FCU", 2), "$");
    a.desktop.onModal("scrol", guarda(scegli(0)));
    EXPECT_TRUE(cercaCU(a.m));
    EXPECT_EQ(righe, std::vector<std::string>{"2" + std::string(52, ' ')});
    EXPECT_EQ(a.m.codcu, "2");
}

TEST_F(CercaCUTest, ACancelChangesNothing) {
    cu(a, 5, "ROSSI", "");
    cu(a, 6, "BIANCHI", "");
    a.m.codcu = "5";
    a.desktop.onModal("scrol", [](ui::Driver& d) {
        d.choose(d.as<ui::ListBox>("List1"), 1);
        d.click("Command1");
    });
    EXPECT_FALSE(cercaCU(a.m));
    EXPECT_EQ(a.m.codcu, "5");
}

TEST_F(CercaCUTest, WithoutCUsThePickListIsEmpty) {
    a.desktop.onModal("scrol", guarda([](ui::Driver& d) { d.click("Command1"); }));
    EXPECT_FALSE(cercaCU(a.m));
    EXPECT_TRUE(righe.empty());
    EXPECT_EQ(a.m.nelenco, 0);
}

TEST_F(CercaCUTest, APickNotOfThisScanIsNoPick) {
    cu(a, 5, "ROSSI", "");
    cu(a, 6, "BIANCHI", "");
    a.desktop.onModal("scrol", scegli(0));
    ASSERT_TRUE(cercaCU(a.m));
    ASSERT_EQ(a.m.codcu, "5");

    // CU 5 is gone; confirming without a click is no pick of the earlier line: the list asks for
    // one, and its close box leaves it.
    static_cast<void>(a.files.remove(file("FCU", 5)));  // a failure shows in the checks that follow
    a.m.codcu = "6";
    a.desktop.onModal("scrol", [](ui::Driver& d) {
        d.click("Command3");
        d.closeBox();
    });
    a.desktop.expect("Scegli un elemento oppure clicca Annulla", "Selezione");
    EXPECT_FALSE(cercaCU(a.m));
    EXPECT_EQ(a.m.esito, 1);
    EXPECT_EQ(a.m.codcu, "6");
}

TEST_F(CercaCUTest, WithoutMakingItCurrentThePickLeavesCodcu) {
    cu(a, 5, "ROSSI", "");
    a.m.codcu = "12";
    a.desktop.onModal("scrol", scegli(0));
    EXPECT_TRUE(cercaCU(a.m, false));
    EXPECT_EQ(a.m.codcu, "12");
}

TEST_F(CercaCUTest, TheCurrentCUFileHoldsTheDollarAndTheCodeOnly) {
    struct Caso {
        const char* codcu;
        const char* file;
    };
    const Caso casi[] = {{"7", "$7"}, {"45", "$45"}, {"123", "$123"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.codcu);
        a.scrivi(dcuDat, "$499    ");  // a longer content is emptied first
        a.m.codcu = c.codcu;
        EXPECT_TRUE(scriviCUCorrente(a.m));
        EXPECT_EQ(a.leggi(dcuDat), c.file);
        EXPECT_FALSE(a.m.file[10]);
    }
    EXPECT_TRUE(a.desktop.boxes().empty());
}

// The current-CU file is written whole under a work name, then renamed: each call that changes
// the disk fails in turn and the file holds the earlier CU or the new one, never nothing; the box
// says when it is the earlier one.
TEST(CUCorrenteSulDisco, EveryFailingCallLeavesTheEarlierCUOrTheNewOne) {
    const auto prepara = [](Ambiente& a) {
        avvia(a);
        a.scrivi(dcuDat, "$123");
        a.m.codcu = "7";
    };
    testing_support::Prova prova{prepara, [](Ambiente& a, const platform::FaultPlan&) {
                                     a.desktop.answer(ui::mb::OK);
                                     static_cast<void>(scriviCUCorrente(a.m));  // the files tell
                                 }};
    const int chiamate = testing_support::ogniChiamataFallisce(
        prova, [](Ambiente& a, const platform::FaultPlan& piano, const testing_support::Istantanea& prima,
                  const testing_support::Istantanea& dopo) {
            SCOPED_TRACE("call " + std::to_string(piano.failAt));
            const auto ora = testing_support::istantanea(a.root.path());
            if (ora == dopo) {
                EXPECT_EQ(a.leggi(dcuDat), "$7");
                // Only the folder's flush after the rename can fail with the file in place.
                EXPECT_EQ(a.desktop.boxes().size(), piano.failAt == piano.calls ? 1u : 0u);
            } else {
                EXPECT_EQ(ora, prima);
                EXPECT_EQ(a.leggi(dcuDat), "$123");
                ASSERT_EQ(a.desktop.boxes().size(), 1u);
                EXPECT_EQ(a.desktop.boxes()[0].text, "Errore tipo  57 nella creazione del file " + dcuDat);
            }
            EXPECT_FALSE(a.m.file[10]);
        });
    EXPECT_EQ(chiamate, 5) << "the work file, its write and flush, the rename and the folder's flush";
    for (int k = 1; k <= chiamate; ++k) {
        SCOPED_TRACE("killed at call " + std::to_string(k));
        Ambiente a;
        prepara(a);
        ASSERT_TRUE(testing_support::uccisoAllaChiamata(
            a, [](Ambiente& b) { static_cast<void>(scriviCUCorrente(b.m)); }, k));
        const std::string resta = a.leggi(dcuDat);
        EXPECT_TRUE(resta == "$123" || resta == "$7") << resta;
        leggiCUCorrente(a.m);
        EXPECT_TRUE(a.m.codcu == "123" || a.m.codcu == "7");
    }
}

TEST_F(CercaCUTest, PickingCU7WritesExactlyDollarSeven) {
    cu(a, 3, "ROSSI", "");
    cu(a, 7, "BIANCHI", "");
    a.scrivi(dcuDat, "$123");
    a.desktop.onModal("scrol", scegli(1));
    ASSERT_TRUE(cercaCU(a.m));
    EXPECT_TRUE(scriviCUCorrente(a.m));  // the menus' last step after a pick
    EXPECT_EQ(a.leggi(dcuDat), "$7");
}

// A pick on a full disk: the box names the file and the cause, and the earlier CU stays.
TEST_F(CercaCUTest, APickOnAFullDiskNamesTheFileAndTheCause) {
    cu(a, 7, "BIANCHI", "");
    a.scrivi(dcuDat, "$123");
    a.desktop.onModal("scrol", scegli(0));
    ASSERT_TRUE(cercaCU(a.m));
    const auto prima = testing_support::istantanea(a.root.path());
    platform::FaultPlan piano{.failAt = 2, .error = ENOSPC};  // the write of the work file
    a.files.injectFaults(&piano);
    a.desktop.expect("Errore tipo  61 nella creazione del file D:\\vrel\\dcu.dat: disco pieno", "rp2020");
    EXPECT_FALSE(scriviCUCorrente(a.m));
    a.files.injectFaults(nullptr);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(testing_support::istantanea(a.root.path()), prima);
}

TEST_F(CercaCUTest, ReadingTheCurrentCUFile) {
    struct Caso {
        const char* file;
        const char* codcu;
    };
    const Caso casi[] = {{"$12", "12"},       {"$123", "123"}, {"$7", "7"}, {"$ 7 ", "7"},
                         {"$1234567", "123"}, {"$", ""},       {"", ""}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file);
        a.scrivi(dcuDat, c.file);
        a.m.codcu = "99";
        leggiCUCorrente(a.m);
        EXPECT_EQ(a.m.codcu, c.codcu);
        EXPECT_FALSE(a.m.file[6]);
    }
}

TEST_F(CercaCUTest, AMissingCurrentCUFileIsCreatedEmptyAndGivesNoCU) {
    a.cartella("D:\\vrel");
    a.m.codcu = "4";
    leggiCUCorrente(a.m);
    EXPECT_EQ(a.m.codcu, "");
    EXPECT_TRUE(a.esiste(dcuDat));
    EXPECT_EQ(a.files.length(dcuDat), 0);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(CercaCUTest, TheCurrentCUSurvivesARestart) {
    cu(a, 3, "ROSSI", "");
    cu(a, 7, "BIANCHI", "");
    a.desktop.onModal("scrol", scegli(1));
    ASSERT_TRUE(cercaCU(a.m));
    EXPECT_TRUE(scriviCUCorrente(a.m));

    // A new run: a fresh shared module on the same data root starts without a current CU and
    // takes it back from the file.
    Modulo dopo(a.desktop, {a.files, a.programs, a.clock, a.random});
    EXPECT_EQ(dopo.codcu, "");
    dopo.disco = "D:";
    leggiCUCorrente(dopo);
    EXPECT_EQ(dopo.codcu, "7");
    EXPECT_EQ(a.leggi(dcuDat), "$7");
}

TEST_F(CercaCUTest, ArchiveFilePaths) {
    EXPECT_EQ(fileCU(a.m, "FCU", "12"), "D:\\vrel\\vr770\\2020\\DATI\\FCU12.020");
    EXPECT_EQ(fileCU(a.m, "RCU", "7"), "D:\\vrel\\vr770\\2020\\DATI\\RCU7.020");
}

}  // namespace
