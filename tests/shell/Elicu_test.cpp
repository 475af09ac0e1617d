// CU deletion: DCU, ACU and FCU of the CU in memory go, in that order; RCU and the current-CU file
// stay.

#include "shell/Elicu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ambiente.h"
#include "cu_fixture.h"
#include "guasti.h"
#include "recordfiles/archivi.h"
#include "shell/crearchivio.h"

namespace {

using testing_support::Ambiente;
using namespace cu_fixture;

const std::string titolo = "rp2020";
const std::string eliminata = "Certificazione eliminata";

struct ElicuTest : ::testing::Test {
    Ambiente a;
    Elicu w{a.m};
    ui::Driver* d = nullptr;
    void SetUp() override { avvia(a); }
    void apri() { d = &a.desktop.open(w); }
    void completa(int n) {
        cu(a, n, "ROSSI", "MARIO", "$350  50  100 ");
        for (const char* p : {"DCU", "ACU", "RCU"}) a.scrivi(file(p, n), std::string(p) + " rows");
    }
    // The question of a deletion of CU 7, as completa(7) makes it.
    const std::string domanda = "Conferma l'eliminazione della CU 7 ROSSI MARIO ?";
    void confermaSi() { a.desktop.expect(domanda, "Elimina Certificazione", ui::mb::Yes); }
};

TEST_F(ElicuTest, DeletesFrontispieceSelfEmployedAndEmployeeFilesAndKeepsPayments) {
    completa(7);
    completa(8);
    a.scrivi(dcuDat, "$7");
    a.m.codcu = "7";
    apri();
    confermaSi();
    a.desktop.expect(eliminata, titolo);
    d->click("Command1");
    for (const char* p : {"FCU", "ACU", "DCU"}) EXPECT_FALSE(a.esiste(file(p, 7))) << p;
    EXPECT_EQ(a.leggi(file("RCU", 7)), "RCU rows");
    EXPECT_EQ(a.leggi(dcuDat), "$7");
    for (const char* p : {"FCU", "ACU", "DCU", "RCU"}) EXPECT_TRUE(a.esiste(file(p, 8))) << p;
    EXPECT_EQ(a.desktop.boxes()[1].icon, ui::mb::NoIcon);
    EXPECT_EQ(a.desktop.boxes()[1].buttons, ui::mb::OKOnly);
    // The window stays open on the deleted code.
    EXPECT_TRUE(w.loaded());
    EXPECT_EQ(d->box("Tx", 47).text(), "7");
    EXPECT_EQ(a.m.codcu, "7");
}

TEST_F(ElicuTest, AnsweringNoDeletesNothingAndLeavesFilesOpen) {
    completa(7);
    a.m.codcu = "7";
    apri();
    impostaCanale(a.m, 3, file("DCU", 7), 6000);
    EXPECT_TRUE(apriArchivio(a.m));
    a.desktop.expect(domanda, "Elimina Certificazione", ui::mb::No);
    d->click("Command1");
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    for (const char* p : {"FCU", "ACU", "DCU", "RCU"}) EXPECT_TRUE(a.esiste(file(p, 7))) << p;
    EXPECT_TRUE(a.m.file[3]);
    EXPECT_FALSE(a.m.file[10]) << "the data-drive file is closed once read";
}

TEST_F(ElicuTest, FilesThatAreNotThereArePassedOver) {
    cu(a, 7, "ROSSI", "MARIO");
    a.scrivi(file("DCU", 7), "");  // no ACU was ever created
    a.m.codcu = "7";
    apri();
    confermaSi();
    a.desktop.expect(eliminata, titolo);
    d->click("Command1");
    EXPECT_FALSE(a.esiste(file("FCU", 7)));
    EXPECT_FALSE(a.esiste(file("DCU", 7)));

    // A second press asks again, by the code alone now that the name has gone with the file, and
    // finds nothing left to delete.
    a.desktop.expect("Conferma l'eliminazione della CU 7 ?", "Elimina Certificazione", ui::mb::Yes);
    a.desktop.expect(eliminata, titolo);
    d->click("Command1");
    EXPECT_EQ(a.desktop.boxes().size(), 4u);
}

// The payees' archives go first and the frontispiece file last: a file that cannot be deleted
// stops the deletion there, the CU is still listed, and once the file may go the deletion is
// repeated to the end.
TEST_F(ElicuTest, AFileThatCannotBeDeletedStopsTheDeletionAndKeepsTheCUListed) {
    completa(7);
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(file("ACU", 7), host));
    std::filesystem::permissions(host,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    a.m.codcu = "7";
    apri();
    confermaSi();
    a.desktop.expect("Impossibile eliminare il file " + file("ACU", 7) + ": file in sola lettura", titolo);
    d->click("Command1");
    EXPECT_EQ(a.desktop.boxes().size(), 2u) << "no \"Certificazione eliminata\"";
    EXPECT_FALSE(a.esiste(file("DCU", 7))) << "the employees' archive goes first";
    EXPECT_TRUE(a.esiste(file("ACU", 7)));
    EXPECT_EQ(a.leggi(file("FCU", 7)), record1("ROSSI", "MARIO") + "$350  50  100 ") << "kept, and listed";

    std::filesystem::permissions(host,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    confermaSi();
    a.desktop.expect(eliminata, titolo);
    d->click("Command1");
    for (const char* p : {"FCU", "ACU", "DCU"}) EXPECT_FALSE(a.esiste(file(p, 7))) << p;
    EXPECT_EQ(a.leggi(file("RCU", 7)), "RCU rows");
}

// A complete CU 7 beside CU 8 and the current-CU file.
void dueCU(Ambiente& a) {
    avvia(a);
    for (int n : {7, 8}) {
        cu(a, n, "ROSSI", "MARIO", "$350  50  100 ");
        for (const char* p : {"DCU", "ACU", "RCU"}) a.scrivi(file(p, n), std::string(p) + " rows");
    }
    a.scrivi(dcuDat, "$7");
    a.m.codcu = "7";
}

// The deletion, confirmed, with any box after the question answered. The question names the CU by
// its frontispiece while that file is there.
void elimina(Ambiente& a) {
    Elicu f(a.m);
    auto& e = a.desktop.open(f);
    const std::string nome = a.esiste(file("FCU", 7)) ? " ROSSI MARIO" : "";
    a.desktop.expect("Conferma l'eliminazione della CU 7" + nome + " ?", "Elimina Certificazione",
                     ui::mb::Yes);
    a.desktop.answer(ui::mb::OK);
    e.click("Command1");
}

// What a deletion stopped on the way may leave: each file as before or gone, and the frontispiece
// file there as long as a payees' archive is.
void comeDopoUnaParte(const Ambiente& a, const testing_support::Istantanea& prima,
                      const testing_support::Istantanea& dopo) {
    const auto ora = testing_support::senzaFileDiLavoro(testing_support::istantanea(a.root.path()));
    EXPECT_EQ(testing_support::nonComePrimaNeDopo(prima, ora, dopo), "");
    if (a.esiste(file("DCU", 7)) || a.esiste(file("ACU", 7))) {
        EXPECT_TRUE(a.esiste(file("FCU", 7))) << "payees' archives without their frontispiece";
    }
}

// Each call of the deletion that changes the disk fails in turn: every file is as before or as
// after, the message names the file the deletion stopped at, and a repeated deletion ends it.
TEST(ElicuSulDisco, EveryFailingCallStopsAtAFileThatIsNamedAndTheDeletionCanBeRepeated) {
    testing_support::Prova prova{dueCU, [](Ambiente& a, const platform::FaultPlan&) { elimina(a); }};
    const int chiamate = testing_support::ogniChiamataFallisce(
        prova, [](Ambiente& a, const platform::FaultPlan& piano, const testing_support::Istantanea& prima,
                  const testing_support::Istantanea& dopo) {
            SCOPED_TRACE("call " + std::to_string(piano.failAt));
            comeDopoUnaParte(a, prima, dopo);
            ASSERT_EQ(a.desktop.boxes().size(), 2u);
            const std::string& testo = a.desktop.boxes()[1].text;
            bool nominato = false;
            for (const char* p : {"DCU", "ACU", "FCU"})
                nominato = nominato || testo == "Impossibile eliminare il file " + file(p, 7);
            EXPECT_TRUE(nominato) << testo;

            elimina(a);
            EXPECT_EQ(a.desktop.boxes().back().text, eliminata);
            EXPECT_EQ(testing_support::istantanea(a.root.path()), dopo);
        });
    EXPECT_EQ(chiamate, 6) << "three removals, each with its folder's flush";
}

// Each look at an entry that the deletion makes fails in turn (EIO, as a damaged disk fails a
// stat): a payees' archive that could not be looked at is never taken for one already gone, so the
// frontispiece file never goes before it; the deletion says where it stopped, and repeated it ends.
TEST(ElicuSulDisco, AFileThatCouldNotBeLookedAtStopsTheDeletionBeforeTheFrontispiece) {
    // The deletion with the plan in force from the click on; the question (which may miss the
    // CU's name, when the look at its frontispiece is the one that fails) answered Yes.
    const auto eliminaConPiano = [](Ambiente& a, platform::FaultPlan& piano) {
        Elicu f(a.m);
        auto& e = a.desktop.open(f);
        a.desktop.answer(ui::mb::Yes);
        a.desktop.answer(ui::mb::OK);
        a.files.injectFaults(&piano);
        e.click("Command1");
        a.files.injectFaults(nullptr);
    };
    testing_support::Istantanea prima, dopo;
    int sguardi = 0;
    {
        Ambiente a;
        dueCU(a);
        prima = testing_support::istantanea(a.root.path());
        platform::FaultPlan piano;
        eliminaConPiano(a, piano);
        sguardi = piano.looks;
        dopo = testing_support::istantanea(a.root.path());
    }
    ASSERT_GE(sguardi, 3);
    for (int k = 1; k <= sguardi; ++k) {
        SCOPED_TRACE("look " + std::to_string(k));
        Ambiente a;
        dueCU(a);
        platform::FaultPlan piano{.failLookAt = k};
        eliminaConPiano(a, piano);
        comeDopoUnaParte(a, prima, dopo);
        const std::string& testo = a.desktop.boxes().back().text;
        if (testo != eliminata) {
            EXPECT_TRUE(testo.starts_with("Impossibile eliminare il file ")) << testo;
            // The frontispiece file stays, unless the look that failed was that of its journal, which
            // goes after it.
            EXPECT_TRUE(a.esiste(file("FCU", 7)) ||
                        testo.starts_with("Impossibile eliminare il file " + dati + "\\~FCU7.020.giornale"))
                << testo;
        }
        platform::FaultPlan nessuno;
        eliminaConPiano(a, nessuno);
        EXPECT_EQ(a.desktop.boxes().back().text, eliminata);
        EXPECT_EQ(testing_support::istantanea(a.root.path()), dopo);
    }
}

// Killed at each of those calls: the same, and the deletion repeated ends it.
TEST(ElicuSulDisco, KilledAtEachCallTheCUStaysListedUntilItsPayeesArchivesAreGone) {
    testing_support::Istantanea prima, dopo;
    {
        Ambiente a;
        dueCU(a);
        prima = testing_support::istantanea(a.root.path());
        elimina(a);
        dopo = testing_support::istantanea(a.root.path());
    }
    int k = 1;
    for (;; ++k) {
        SCOPED_TRACE("call " + std::to_string(k));
        Ambiente a;
        dueCU(a);
        if (!testing_support::uccisoAllaChiamata(a, elimina, k)) break;
        comeDopoUnaParte(a, prima, dopo);
        elimina(a);
        EXPECT_EQ(a.desktop.boxes().back().text, eliminata);
        EXPECT_EQ(testing_support::istantanea(a.root.path()), dopo);
    }
    EXPECT_EQ(k, 7);
}

TEST_F(ElicuTest, WithoutACUNothingIsAskedOrDeleted) {
    completa(7);
    a.scrivi(dati + "\\FCU.020", "x");  // a file named by the empty code is no CU either
    apri();
    a.desktop.expect("Devi prima selezionare la CU su cui lavorare", titolo);
    d->click("Command1");
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_TRUE(a.esiste(dati + "\\FCU.020"));
    for (const char* p : {"FCU", "ACU", "DCU", "RCU"}) EXPECT_TRUE(a.esiste(file(p, 7))) << p;
}

TEST_F(ElicuTest, TheCodeTypedIntoTheBoxIsNotTheOneDeleted) {
    completa(7);
    completa(8);
    a.m.codcu = "7";
    apri();
    sostituisci(*d, "Tx", 47, "8");
    EXPECT_EQ(d->box("Tx", 47).text(), "7") << "the box is for display only";
    confermaSi();
    a.desktop.expect(eliminata, titolo);
    d->click("Command1");
    EXPECT_FALSE(a.esiste(file("FCU", 7)));
    EXPECT_TRUE(a.esiste(file("FCU", 8)));
}

TEST_F(ElicuTest, OpeningShowsTheCodeInMemoryWithItsName) {
    completa(7);
    a.m.codcu = "7";
    a.m.disco = "";
    apri();
    EXPECT_EQ(a.m.disco, "D:");
    EXPECT_EQ(d->box("Tx", 47).text(), "7");
    EXPECT_EQ(d->box("Text1").text(), "ROSSI" + std::string(19, ' ') + " " + "MARIO" + std::string(19, ' '));
    EXPECT_FALSE(a.m.file[1]);
}

// A code left in memory whose CU is gone shows no name, and its frontispiece file is not made.
TEST_F(ElicuTest, OpeningOnACodeWithoutFilesCreatesNone) {
    a.m.codcu = "9";
    apri();
    EXPECT_EQ(d->box("Tx", 47).text(), "9");
    EXPECT_EQ(trim(d->box("Text1").text()), "");
    EXPECT_FALSE(a.esiste(file("FCU", 9)));
    a.desktop.expect("Conferma l'eliminazione della CU 9 ?", "Elimina Certificazione", ui::mb::No);
    d->click("Command1");
    EXPECT_FALSE(a.esiste(file("FCU", 9)));
}

// The question names the CU in memory, the one chosen last, and Enter answers No.
TEST_F(ElicuTest, TheQuestionNamesTheCUAndEnterAnswersNo) {
    completa(7);
    cu(a, 12, "BIANCHI SRL", "");
    a.m.codcu = "7";
    apri();
    a.desktop.expect(domanda, "Elimina Certificazione", testing_support::invio);
    d->click("Command1");
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].buttons, ui::mb::YesNo | ui::mb::DefaultButton2);
    EXPECT_EQ(a.desktop.boxes()[0].defaultAnswer, ui::mb::No);
    EXPECT_EQ(a.desktop.boxes()[0].answer, ui::mb::No);
    for (const char* p : {"FCU", "ACU", "DCU"}) EXPECT_TRUE(a.esiste(file(p, 7))) << p;

    a.desktop.onModal("scrol", scegli(1));
    d->click("Command3");
    a.desktop.expect("Conferma l'eliminazione della CU 12 BIANCHI SRL ?", "Elimina Certificazione",
                     ui::mb::Yes);
    a.desktop.expect(eliminata, titolo);
    d->click("Command1");
    EXPECT_FALSE(a.esiste(file("FCU", 12)));
    EXPECT_TRUE(a.esiste(file("FCU", 7)));
}

TEST_F(ElicuTest, ChoosingACUShowsItsCodeAndName) {
    completa(7);
    cu(a, 12, "BIANCHI", "ANNA");
    a.scrivi(dcuDat, "$7");
    a.m.codcu = "7";
    apri();
    a.desktop.onModal("scrol", scegli(1));
    d->click("Command3");
    EXPECT_EQ(a.m.codcu, "12");
    EXPECT_EQ(d->box("Tx", 47).text(), "12");
    EXPECT_EQ(d->box("Text1").text(), "BIANCHI" + std::string(17, ' ') + " " + "ANNA" + std::string(20, ' '));
    EXPECT_FALSE(a.m.file[1]);
    EXPECT_EQ(a.leggi(dcuDat), "$7") << "the current-CU file is not written";

    // A cancelled choice changes nothing.
    a.desktop.onModal("scrol", [](ui::Driver& s) { s.click("Command1"); });
    d->click("Command3");
    EXPECT_EQ(a.m.codcu, "12");
    EXPECT_EQ(d->box("Tx", 47).text(), "12");
}

TEST_F(ElicuTest, WindowAndControls) {
    apri();
    EXPECT_EQ(w.caption(), "Elimina Certificazione");
    EXPECT_EQ(w.width(), 11145);
    EXPECT_EQ(w.height(), 5910);
    EXPECT_FALSE(w.centred());
    EXPECT_EQ(d->as<ui::Label>("Label27").caption(), "Seleziona CU");
    EXPECT_EQ(d->as<ui::CommandButton>("Command3").toolTip(), "Pagina avanti");
    EXPECT_EQ(d->as<ui::CommandButton>("Command1").caption(), "Elimina Certificazione");
    EXPECT_EQ(d->as<ui::CommandButton>("esci").toolTip(), "Torna al Menu' principale");
    d->click("esci");
    EXPECT_FALSE(w.loaded());
}

}  // namespace

namespace {

// A save of CU 7's frontispiece record 1 (another agent's name) stopped once the record was
// written: the record new on the disk, the rollback journal beside the file.
void frontespizioMezzoSalvato(Ambiente& a) {
    const std::string nuovo = record1("BIANCHI", "LUIGI");
    auto salva = [&nuovo](Ambiente& b) {
        std::unique_ptr<platform::RandomFile> f;
        ASSERT_FALSE(b.files.openRecords(file("FCU", 7), f));
        const platform::RandomFile::Write w{0, nuovo};
        static_cast<void>(f->writeGroup(std::span(&w, 1)));
    };
    ASSERT_TRUE(testing_support::uccisoAllaChiamata(a, salva, 6));
    ASSERT_TRUE(a.leggi(file("FCU", 7)).starts_with(nuovo));
}
const std::string giornale7 = dati + "\\~FCU7.020.giornale";

}  // namespace

// A CU whose frontispiece save was stopped half-way: the window shows, and the question names, the
// CU as it was before that save (its journal is taken back first, never the half-saved record's
// name), and the deletion removes the journal with the files. A CU created afterwards under the
// same code is wholly new: it opens without a box and holds its own empty record 1, never the
// deleted CU's.
TEST_F(ElicuTest, TheDeletionSettlesAndRemovesTheJournalsAndANewCUOfTheCodeInheritsNone) {
    for (int n = 1; n <= 6; ++n) cu(a, n, "VERDI", "");
    completa(7);
    frontespizioMezzoSalvato(a);
    a.m.codcu = "7";
    apri();
    EXPECT_EQ(d->box("Text1").text(), "ROSSI" + std::string(19, ' ') + " " + "MARIO" + std::string(19, ' '));
    confermaSi();
    a.desktop.expect(eliminata, titolo);
    d->click("Command1");
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    for (const std::string& nome : {file("FCU", 7), file("ACU", 7), file("DCU", 7), giornale7})
        EXPECT_FALSE(a.esiste(nome)) << nome;

    crearchivio c(a.m);
    auto& e = a.desktop.open(c);
    e.click("Command2");
    ASSERT_EQ(e.box("Tx", 1).text(), "7");
    a.desktop.expect("Archivio " + file("RCU", 7) + " Gia' esistente", titolo);
    a.desktop.expect("Archivi correttamente creati", titolo);
    e.click("command3");
    impostaCanale(a.m, 1, file("FCU", 7), 1200);
    ASSERT_TRUE(apriArchivio(a.m));
    a.m.numrec = 1;
    ASSERT_TRUE(leggiRecord(a.m));
    EXPECT_EQ(a.m.bufrec[1], "$" + std::string(1199, ' '));
    chiudiArchivi(a.m);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// A CU whose frontispiece save was stopped half-way, and whose record 1 a sibling program rewrote
// since: the window's open takes the save back but keeps the sibling's record, names it in a box,
// and shows the name the sibling wrote.
TEST_F(ElicuTest, ARecordASiblingRewroteAfterAStopIsKeptAndNamed) {
    for (int n = 1; n <= 6; ++n) cu(a, n, "VERDI", "");
    completa(7);
    frontespizioMezzoSalvato(a);
    std::string fcu = a.leggi(file("FCU", 7));
    fcu.replace(0, 1200, record1("VERDI", "ANNA"));
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(file("FCU", 7), host));
    std::ofstream(host, std::ios::binary | std::ios::in | std::ios::out) << fcu.substr(0, 1200);
    a.m.codcu = "7";
    a.desktop.expect("Salvataggio interrotto annullato nel file binario " + file("FCU", 7) +
                         " (giornale di salvataggio ~FCU7.020.giornale), tranne il record 1, scritto nel "
                         "frattempo da un altro programma: controllarne i dati",
                     titolo);
    apri();
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(d->box("Text1").text(), "VERDI" + std::string(19, ' ') + " " + "ANNA" + std::string(20, ' '));
    EXPECT_FALSE(a.esiste(giornale7));
    EXPECT_TRUE(a.leggi(file("FCU", 7)) == fcu);
}

// A journal left beside the name of a frontispiece file that is gone (a deletion stopped between
// the file and its journal): the creation of a CU of that code removes it, and the new CU opens
// without a box.
TEST_F(ElicuTest, ACreationRemovesAJournalLeftBesideItsNewFile) {
    for (int n = 1; n <= 6; ++n) cu(a, n, "VERDI", "");
    completa(7);
    frontespizioMezzoSalvato(a);
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(file("FCU", 7), host));
    std::filesystem::remove(host);
    crearchivio c(a.m);
    auto& e = a.desktop.open(c);
    e.click("Command2");
    ASSERT_EQ(e.box("Tx", 1).text(), "7");
    for (const char* p : {"DCU", "ACU", "RCU"})
        a.desktop.expect("Archivio " + file(p, 7) + " Gia' esistente", titolo);
    a.desktop.expect("Archivi correttamente creati", titolo);
    e.click("command3");
    EXPECT_FALSE(a.esiste(giornale7));
    impostaCanale(a.m, 1, file("FCU", 7), 1200);
    EXPECT_TRUE(apriArchivio(a.m));
    chiudiArchivi(a.m);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_TRUE(a.leggi(file("FCU", 7)).starts_with("$" + std::string(1199, ' ')));
}
