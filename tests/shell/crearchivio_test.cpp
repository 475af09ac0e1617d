// Archive creation: the proposal of a free code, the four files of a new CU, and what the user is
// told when a code, an entry or a file is not as it should be.

#include "shell/crearchivio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "ambiente.h"
#include "cu_fixture.h"
#include "guasti.h"
#include "letture_guaste.h"
#include "limite_file.h"
#include "recordfiles/archivi.h"
#include "shell/cercaCU.h"

namespace {

using testing_support::Ambiente;
using namespace cu_fixture;

const std::string titolo = "rp2020";
const std::string creati = "Archivi correttamente creati";
const std::string nessunProposto = "Nessun codice proposto: premere prima \"Crea Nuova Certificazione\"";

// Record 1 of a new CU followed by the 14 characters of the default archive table.
const std::string fcuNuovo = "$" + std::string(1199, ' ') + "$350  50  100 ";

// A clerk's creation: "Crea Nuova Certificazione", then the create button, whatever boxes follow
// answered OK. Gives the code proposed.
std::string creaIlProposto(Ambiente& a) {
    crearchivio f(a.m);
    auto& e = a.desktop.open(f);
    e.click("Command2");
    const std::string codice = e.box("Tx", 1).text();
    for (int i = 0; i < 8; ++i) a.desktop.answer(ui::mb::OK);
    e.click("command3");
    return codice;
}

struct CrearchivioTest : ::testing::Test {
    Ambiente a;
    crearchivio w{a.m};
    ui::Driver* d = nullptr;
    void SetUp() override { avvia(a); }
    void apri() { d = &a.desktop.open(w); }
    std::string testo(int i) { return d->box("Tx", i).text(); }
};

TEST_F(CrearchivioTest, ProposesTheLowestFreeCodeWithTheDefaults) {
    struct Caso {
        std::vector<int> presenti;
        const char* proposto;
    };
    const Caso casi[] = {{{}, "1"}, {{1, 2}, "3"}, {{1, 3}, "2"}, {{2, 3, 4}, "1"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.proposto);
        Ambiente b;
        avvia(b);
        for (int n : c.presenti) cu(b, n, "ROSSI", "");
        crearchivio f(b.m);
        auto& e = b.desktop.open(f);
        EXPECT_EQ(e.box("Tx", 1).text(), "");  // the boxes start empty
        e.click("Command2");
        EXPECT_EQ(e.box("Tx", 1).text(), c.proposto);
        EXPECT_EQ(e.box("Tx", 2).text(), "3");
        EXPECT_EQ(e.box("Tx", 3).text(), "50");
        EXPECT_EQ(e.box("Tx", 4).text(), "50");
        EXPECT_EQ(e.box("Tx", 5).text(), "100");
        EXPECT_EQ(b.m.codcu, c.proposto);
        EXPECT_TRUE(b.desktop.boxes().empty());
    }
}

TEST_F(CrearchivioTest, CreatesTheFourFilesOfTheNewCU) {
    cu(a, 1, "ROSSI", "");
    cu(a, 2, "BIANCHI", "");
    apri();
    d->click("Command2");
    a.desktop.expect(creati, titolo);
    d->click("command3");

    const std::string fcu = a.leggi(file("FCU", 3));
    EXPECT_EQ(fcu.size(), 1214u);
    EXPECT_EQ(fcu, fcuNuovo);
    EXPECT_EQ(fcu.substr(1200), "$350  50  100 ");
    for (const char* p : {"DCU", "ACU", "RCU"}) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(a.files.isFile(file(p, 3)));
        EXPECT_EQ(a.files.length(file(p, 3)), 0);
    }
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].buttons, ui::mb::OKOnly);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::NoIcon);
    EXPECT_EQ(a.m.codcu, "3");
    EXPECT_FALSE(a.m.file[1]);
    EXPECT_FALSE(a.esiste(dcuDat)) << "creating a CU does not make it the current one in the file";
}

TEST_F(CrearchivioTest, TheTableTakesTheEntriesTrimmed) {
    apri();
    d->click("Command2");
    d->choose(d->as<ui::ComboBox>("Combo1"), 0);
    sostituisci(*d, "Tx", 3, "");
    sostituisci(*d, "Tx", 4, "9999");
    sostituisci(*d, "Tx", 5, " 7 ");
    a.desktop.expect(creati, titolo);
    d->click("command3");
    EXPECT_EQ(a.leggi(file("FCU", 1)).substr(1200), "$1    99997   ");
}

TEST_F(CrearchivioTest, WithEveryCodeTakenNoCodeIsProposedOrCreated) {
    for (int n = 1; n <= 499; ++n) a.scrivi(file("FCU", n), "");
    apri();
    a.desktop.expect("Nessun codice libero: i codici da 1 a 499 sono tutti in uso", titolo);
    d->click("Command2");
    EXPECT_EQ(testo(1), "");
    a.desktop.expect(nessunProposto, titolo);
    d->click("command3");
    EXPECT_FALSE(a.esiste(file("FCU", 500)));
    EXPECT_FALSE(a.esiste(file("RCU", 500)));
    EXPECT_EQ(a.desktop.boxes().size(), 2u);
}

TEST_F(CrearchivioTest, CreatingBeforeAProposalMakesNoCodeZero) {
    a.m.codcu = "5";
    apri();
    a.desktop.expect(nessunProposto, titolo);
    d->click("command3");
    EXPECT_TRUE(a.files.list(dati).empty());
    EXPECT_EQ(a.m.codcu, "5");
}

TEST_F(CrearchivioTest, EntriesThatDoNotFitAreRefusedAndNothingIsCreated) {
    struct Caso {
        int box;
        const char* testo;
        const char* messaggio;
    };
    const Caso casi[] = {
        {2, "12", "Tipologia non valida: indicare un solo carattere (1, 2 o 3)"},
        {2, "7", "Tipologia non valida: indicare un solo carattere (1, 2 o 3)"},
        {2, "9", "Tipologia non valida: indicare un solo carattere (1, 2 o 3)"},
        {3, "12345",
         "Numero di records non valido per Lavoratori Dipendenti: indicare un numero di al massimo 4 cifre"},
        {4, "abc",
         "Numero di records non valido per Lavoratori Autonomi: indicare un numero di al massimo 4 cifre"},
        {5, "10000",
         "Numero di records non valido per Ritenute ST\\SV: indicare un numero di al massimo 4 cifre"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        Ambiente b;
        avvia(b);
        crearchivio f(b.m);
        auto& e = b.desktop.open(f);
        e.click("Command2");
        sostituisci(e, "Tx", c.box, c.testo);
        b.desktop.expect(c.messaggio, titolo);
        e.click("command3");
        EXPECT_TRUE(b.files.list(dati).empty());
        EXPECT_TRUE(f.loaded());
        EXPECT_EQ(b.desktop.boxes().size(), 1u);

        // Put right, the same press creates the CU.
        sostituisci(e, "Tx", c.box, "1");
        b.desktop.expect(creati, titolo);
        e.click("command3");
        EXPECT_EQ(b.files.length(file("FCU", 1)), 1214);
    }
}

TEST_F(CrearchivioTest, FilesThatExistAreLeftAsTheyAreAndNamed) {
    apri();
    d->click("Command2");  // proposes 1
    // Meanwhile the four files of code 1 have come into being.
    for (const char* p : {"FCU", "DCU", "ACU", "RCU"}) a.scrivi(file(p, 1), "old");
    for (const char* p : {"FCU", "DCU", "ACU", "RCU"})
        a.desktop.expect("Archivio " + file(p, 1) + " Gia' esistente", titolo);
    d->click("command3");
    EXPECT_EQ(a.desktop.boxes().size(), 4u) << "no success message when RCU existed";
    for (const char* p : {"FCU", "DCU", "ACU", "RCU"}) EXPECT_EQ(a.leggi(file(p, 1)), "old");
}

// The RCU a deletion keeps: the creation completes with its success message, and the table's RCU
// capacity is never below the kept file's last row in use ("$" in column 1 of a 300-character row).
TEST_F(CrearchivioTest, RecreatingADeletedCodeKeepsItsPaymentsFileAndReachesItsLastRow) {
    struct Caso {
        int righe;            // rows in the kept RCU
        int ultima;           // the last of them in use
        const char* tabella;  // record 2 of the new FCU
    };
    const Caso casi[] = {
        {150, 150, "$350  50  150 "}, {160, 120, "$350  50  120 "}, {30, 30, "$350  50  100 "}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.righe);
        Ambiente b;
        avvia(b);
        std::string rcu;
        for (int n = 1; n <= c.righe; ++n) rcu += (n <= c.ultima ? "$" : " ") + std::string(299, 'r');
        b.scrivi(file("RCU", 1), rcu);
        crearchivio f(b.m);
        auto& e = b.desktop.open(f);
        e.click("Command2");
        b.desktop.expect("Archivio " + file("RCU", 1) + " Gia' esistente", titolo);
        b.desktop.expect(creati, titolo);
        e.click("command3");
        EXPECT_EQ(b.leggi(file("FCU", 1)), "$" + std::string(1199, ' ') + c.tabella);
        EXPECT_EQ(b.files.length(file("DCU", 1)), 0);
        EXPECT_EQ(b.files.length(file("ACU", 1)), 0);
        EXPECT_EQ(b.leggi(file("RCU", 1)), rcu);
        EXPECT_EQ(b.desktop.boxes().size(), 2u);
        EXPECT_FALSE(b.m.file[1]);
    }
}

TEST_F(CrearchivioTest, AnExistingFrontispieceAloneStillEndsInSuccess) {
    apri();
    d->click("Command2");
    a.scrivi(file("FCU", 1), record1("ROSSI", ""));
    a.desktop.expect("Archivio " + file("FCU", 1) + " Gia' esistente", titolo);
    a.desktop.expect(creati, titolo);
    d->click("command3");
    EXPECT_EQ(a.leggi(file("FCU", 1)), record1("ROSSI", ""));
    EXPECT_TRUE(a.files.isFile(file("RCU", 1)));
}

TEST_F(CrearchivioTest, WithoutTheDataFolderEachFileThatFailedIsNamedInsteadOfSuccess) {
    Ambiente b;
    avvia(b, false);  // no data folder
    ASSERT_EQ(creaIlProposto(b), "1");

    std::vector<std::string> testi;
    for (const auto& x : b.desktop.boxes()) testi.push_back(x.text);
    ASSERT_GE(testi.size(), 4u);
    EXPECT_EQ(testi[0], "Errore tipo  76 nella creazione del file ") << "the record layer's own box stays";
    const std::vector<std::string> ultimi(testi.end() - 4, testi.end());
    EXPECT_EQ(ultimi, (std::vector<std::string>{"Archivio " + file("FCU", 1) + " non creato",
                                                "Archivio " + file("DCU", 1) + " non creato",
                                                "Archivio " + file("ACU", 1) + " non creato",
                                                "Archivio " + file("RCU", 1) + " non creato"}));
    for (const auto& t : testi) EXPECT_NE(t, creati);
}

// The boxes of a creation that failed: the host's error, then each file the press was to make.
std::vector<std::string> nonCreati(int codice) {
    std::vector<std::string> t;
    for (const char* p : {"FCU", "DCU", "ACU", "RCU"})
        t.push_back("Archivio " + file(p, codice) + " non creato");
    return t;
}

std::vector<std::string> testi(const Ambiente& a) {
    std::vector<std::string> t;
    for (const auto& x : a.desktop.boxes()) t.push_back(x.text);
    return t;
}

// A full disk: the frontispiece does not fit, and nothing of the new CU is left; once there is
// room, the same code is offered again and created.
TEST_F(CrearchivioTest, OnAFullDiskNothingOfTheNewCUIsLeftAndItsCodeIsOfferedAgain) {
    cu(a, 1, "ROSSI", "");
    const auto prima = testing_support::istantanea(a.root.path());
    apri();
    d->click("Command2");
    ASSERT_EQ(testo(1), "2");
    for (int i = 0; i < 5; ++i) a.desktop.answer(ui::mb::OK);
    {
        testing_support::LimiteDimensione pieno(1000);
        d->click("command3");
    }
    std::vector<std::string> attesi{"Errore tipo  61 nella creazione del file "};
    for (const std::string& t : nonCreati(2)) attesi.push_back(t);
    EXPECT_EQ(testi(a), attesi);
    EXPECT_EQ(testing_support::istantanea(a.root.path()), prima);

    d->click("Command2");
    EXPECT_EQ(testo(1), "2");
    a.desktop.expect(creati, titolo);
    d->click("command3");
    EXPECT_EQ(a.leggi(file("FCU", 2)), fcuNuovo);
}

// Each call of the creation that changes the disk fails in turn: the root is then as before, with
// the failure's boxes, or, for none, as after, with the success message alone.
TEST(CrearchivioSulDisco, EveryFailingCallLeavesTheRootAsBeforeOrAfterAndSaysWhich) {
    testing_support::Prova prova;
    prova.prepara = [](Ambiente& a) {
        avvia(a);
        cu(a, 1, "ROSSI", "");
        a.scrivi(file("DCU", 1), std::string(6000, 'd'));
        a.scrivi(file("RCU", 3), "$" + std::string(299, 'r'));  // kept by a deletion of code 3
        cu(a, 2, "BIANCHI", "");
    };
    prova.esegui = [](Ambiente& a, const platform::FaultPlan&) { ASSERT_EQ(creaIlProposto(a), "3"); };
    const int chiamate = testing_support::ogniChiamataFallisce(
        prova, [](Ambiente& a, const platform::FaultPlan& piano, const testing_support::Istantanea& prima,
                  const testing_support::Istantanea& dopo) {
            SCOPED_TRACE("call " + std::to_string(piano.failAt));
            const auto ora = testing_support::istantanea(a.root.path());
            const std::vector<std::string> t = testi(a);
            for (const auto& x : t) std::printf("   %s\n", x.c_str());
            ASSERT_FALSE(t.empty());
            EXPECT_EQ(t.front(), "Archivio " + file("RCU", 3) + " Gia' esistente");
            if (ora == dopo) {
                EXPECT_EQ(t.back(), creati);
                EXPECT_EQ(t.size(), 2u);
            } else {
                EXPECT_EQ(ora, prima) << testing_support::nonComePrimaNeDopo(prima, ora, dopo);
                ASSERT_EQ(t.size(), 5u);
                EXPECT_EQ(t[1], "Errore tipo  57 nella creazione del file ");
                const std::vector<std::string> nomi(t.begin() + 2, t.end());
                std::vector<std::string> attesi = nonCreati(3);
                attesi.pop_back();  // RCU3 was there
                EXPECT_EQ(nomi, attesi);
            }
        });
    // Three work files made, the frontispiece written, each of the three flushed, renamed and its
    // folder flushed: every one of them was failed once.
    EXPECT_GE(chiamate, 12);
}

// The creation fails at its last call (the folder's flush once the frontispiece file has its name)
// and the taking back of the first file it named (the employees' archive) fails too: the creation
// says so and names that file, which is left; the others are taken back as before.
TEST(CrearchivioSulDisco, ACreationThatCannotBeTakenBackSaysSoAndNamesTheFile) {
    auto prepara = [](Ambiente& a) {
        avvia(a);
        cu(a, 1, "ROSSI", "");
        a.scrivi(file("RCU", 3), "$" + std::string(299, 'r'));  // kept by a deletion of code 3
        cu(a, 2, "BIANCHI", "");
    };
    int chiamate = 0;
    {
        Ambiente a;
        prepara(a);
        platform::FaultPlan conta;
        a.files.injectFaults(&conta);
        ASSERT_EQ(creaIlProposto(a), "3");
        a.files.injectFaults(nullptr);
        chiamate = conta.calls;
    }
    Ambiente a;
    prepara(a);
    auto dopo = testing_support::istantanea(a.root.path());
    dopo["d/vrel/vr770/2020/DATI/DCU3.020"] = "";
    platform::FaultPlan piano{.failAt = chiamate, .failAlsoAt = chiamate + 1};
    a.files.injectFaults(&piano);
    ASSERT_EQ(creaIlProposto(a), "3");
    a.files.injectFaults(nullptr);
    EXPECT_EQ(testi(a),
              (std::vector<std::string>{
                  "Archivio " + file("RCU", 3) + " Gia' esistente",
                  "Errore tipo  57 nella creazione del file ",
                  "Archivio " + file("FCU", 3) + " non creato",
                  "Errore tipo  57: impossibile annullare la creazione dell'archivio " + file("DCU", 3),
                  "Archivio " + file("ACU", 3) + " non creato",
              }));
    EXPECT_EQ(testing_support::istantanea(a.root.path()), dopo);
}

// Each look at an entry that the proposal and the creation make fails in turn (EIO, as a damaged
// disk fails a stat): a file that could not be looked at is never taken for a missing one. Code 3's
// payments file, which a deletion kept with its 18 rows, stays as it was; the root is as before,
// with a box that names the file and the error and no success, or as after, with the success.
TEST(CrearchivioSulDisco, EveryLookThatFailsLeavesTheRootAsBeforeOrAfterAndNeverTakesAFileForMissing) {
    std::string righe;
    for (int n = 1; n <= 18; ++n) righe += "$" + std::string(299, 'r');
    testing_support::Prova prova;
    prova.prepara = [&righe](Ambiente& a) {
        avvia(a);
        cu(a, 1, "ROSSI", "");
        cu(a, 2, "BIANCHI", "");
        a.scrivi(file("RCU", 3), righe);
    };
    prova.esegui = [](Ambiente& a, const platform::FaultPlan&) {
        for (int i = 0; i < 8; ++i) a.desktop.answer(ui::mb::OK);
        crearchivio f(a.m);
        auto& e = a.desktop.open(f);
        e.click("Command2");
        e.click("command3");
    };
    const int sguardi = testing_support::ogniSguardoFallisce(
        prova, [&righe](Ambiente& a, const platform::FaultPlan& piano,
                        const testing_support::Istantanea& prima, const testing_support::Istantanea& dopo) {
            SCOPED_TRACE("look " + std::to_string(piano.failLookAt));
            const auto ora = testing_support::istantanea(a.root.path());
            const std::vector<std::string> t = testi(a);
            EXPECT_EQ(a.leggi(file("RCU", 3)), righe);
            if (ora == dopo) {
                EXPECT_EQ(
                    t, (std::vector<std::string>{"Archivio " + file("RCU", 3) + " Gia' esistente", creati}));
                return;
            }
            EXPECT_EQ(ora, prima) << testing_support::nonComePrimaNeDopo(prima, ora, dopo);
            EXPECT_EQ(std::count(t.begin(), t.end(), creati), 0);
            // A box names the file whose look (or whose open) failed, with the error.
            EXPECT_TRUE(std::any_of(t.begin(), t.end(),
                                    [](const std::string& x) {
                                        return x.starts_with("Errore tipo  57 nel") &&
                                               x.find(dati + "\\") != std::string::npos;
                                    }) ||
                        std::count(t.begin(), t.end(), "Errore tipo  57 nella creazione del file ") == 1);
        });
    EXPECT_GE(sguardi, 8) << "the four archives and the folders on their way";
}

// Killed at each call that changes the disk in turn: the CU is whole or not there (the empty
// payees' archives aside, which a kill between the names may leave), and the next creation
// offers the same code and makes it whole, clearing the killed run's work files.
TEST(CrearchivioSulDisco, KilledAtEachCallTheCodeIsOfferedAgainAndCreatedWhole) {
    int k = 1;
    for (;; ++k) {
        SCOPED_TRACE("call " + std::to_string(k));
        Ambiente a;
        avvia(a);
        cu(a, 1, "ROSSI", "");
        const auto prima = testing_support::istantanea(a.root.path());
        const bool ucciso = testing_support::uccisoAllaChiamata(
            a, [](Ambiente& b) { creaIlProposto(b); }, k);
        if (!ucciso) break;
        const auto ora = testing_support::senzaFileDiLavoro(testing_support::istantanea(a.root.path()));
        for (const auto& [nome, bytes] : ora) {
            if (!prima.contains(nome) && !nome.ends_with("FCU2.020")) {
                EXPECT_EQ(bytes, "") << nome << " is none of the empty archives";
            }
        }
        if (a.esiste(file("FCU", 2))) {
            // Killed after its last name was given: the CU is whole.
            EXPECT_EQ(a.leggi(file("FCU", 2)), fcuNuovo);
            for (const char* p : {"DCU", "ACU", "RCU"}) EXPECT_EQ(a.files.length(file(p, 2)), 0) << p;
            continue;
        }
        EXPECT_EQ(creaIlProposto(a), "2");
        EXPECT_EQ(testi(a).back(), creati);
        EXPECT_EQ(a.leggi(file("FCU", 2)), fcuNuovo);
        for (const char* p : {"DCU", "ACU", "RCU"}) EXPECT_EQ(a.files.length(file(p, 2)), 0) << p;
        EXPECT_EQ(testing_support::senzaFileDiLavoro(testing_support::istantanea(a.root.path())),
                  testing_support::istantanea(a.root.path()))
            << "the killed run's work files are gone";
    }
    EXPECT_GE(k, 12) << "the run was killed at each of its calls that change the disk";
}

TEST_F(CrearchivioTest, Combo1GivesTheTipologiaByPosition) {
    apri();
    const auto& items = d->as<ui::ComboBox>("Combo1").items();
    EXPECT_EQ(items,
              (std::vector<std::string>{"1=Lavoro dipendente", "2=Lavoro autonomo", "3=Lavoro dip.+auton."}));
    for (int i : {2, 0, 1}) {
        d->choose(d->as<ui::ComboBox>("Combo1"), i);
        EXPECT_EQ(testo(2), std::to_string(i + 1));
    }
}

TEST_F(CrearchivioTest, ShowingTheCUsInUseChangesNothing) {
    cu(a, 4, "ROSSI", "");
    a.m.codcu = "9";
    apri();
    std::vector<std::string> righe;
    a.desktop.onModal("scrol", [&righe](ui::Driver& s) {
        righe = s.as<ui::ListBox>("List1").items();
        scegli(0)(s);
    });
    d->click("Command1");
    EXPECT_EQ(righe.size(), 1u);
    EXPECT_EQ(a.m.codcu, "9");
    EXPECT_FALSE(a.m.file[1]);
    EXPECT_FALSE(a.esiste(dcuDat));
}

TEST_F(CrearchivioTest, KeyboardAndHelpTexts) {
    apri();
    d->click("Command2");
    EXPECT_FALSE(d->box("Tx", 1).canTakeFocus());
    auto& statusBar = d->as<ui::StatusBar>("StatusBar1");
    struct Passo {
        int da;
        int tasto;
        int a;
        const char* aiuto;
    };
    const Passo passi[] = {
        {2, ui::key::Return, 3, " Certificazione di lavoro dipendente"},
        {3, ui::key::Return, 4, " Certificazione di lavoro autonomo"},
        {4, ui::key::Return, 5, " Versamenti Ritenute 770"},
        {5, ui::key::Return, 2,
         " 1 = Lavoro Dipendente   2 = Lavoro Autonomo   3 = Entrambi"},  // wraps, skipping Tx(1)
        {3, ui::key::Up, 2, " 1 = Lavoro Dipendente   2 = Lavoro Autonomo   3 = Entrambi"},
        {2, ui::key::Up, 2,
         " 1 = Lavoro Dipendente   2 = Lavoro Autonomo   3 = Entrambi"},  // never before the first
        {4, ui::key::Down, 4, " Certificazione di lavoro autonomo"},      // other keys stay
    };
    for (const auto& p : passi) {
        SCOPED_TRACE(std::to_string(p.da) + " key " + std::to_string(p.tasto));
        d->focus(d->box("Tx", p.da));
        d->key(p.tasto);
        EXPECT_EQ(w.activeControl(), &d->box("Tx", p.a));
        EXPECT_EQ(statusBar.text(), p.aiuto);
        EXPECT_EQ(a.m.avviso, p.aiuto);
    }

    // Entering a box trims its text and selects all of it.
    d->focus(d->box("Tx", 3));
    d->box("Tx", 4).setText("  12  ");
    d->focus(d->box("Tx", 4));
    EXPECT_EQ(testo(4), "12");
    EXPECT_EQ(d->box("Tx", 4).selStart(), 0);
    EXPECT_EQ(d->box("Tx", 4).selLength(), 2);
}

TEST_F(CrearchivioTest, EscClosesEveryFileAndTheWindow) {
    a.scrivi("D:\\altro.dat", "x");
    a.m.canale = 5;
    a.m.percorso[5] = "D:\\altro.dat";
    apri();
    EXPECT_TRUE(apriArchivio(a.m));
    ASSERT_TRUE(a.m.file[5]);
    d->focus(d->box("Tx", 3));
    d->key(ui::key::Escape);
    EXPECT_FALSE(a.m.file[5]);
    EXPECT_FALSE(w.loaded());
}

TEST_F(CrearchivioTest, ClosingButtons) {
    for (const char* bottone : {"command4", "indietro"}) {
        SCOPED_TRACE(bottone);
        Ambiente b;
        avvia(b);
        crearchivio f(b.m);
        auto& e = b.desktop.open(f);
        e.click(bottone);
        EXPECT_FALSE(f.loaded());
    }
}

TEST_F(CrearchivioTest, WindowAndControls) {
    apri();
    EXPECT_EQ(w.caption(), "Creazioni Archivi CU/770");
    EXPECT_EQ(w.width(), 8475);
    EXPECT_EQ(w.height(), 5655);
    EXPECT_TRUE(w.fixedBorder());
    EXPECT_TRUE(w.centred());
    struct Etichetta {
        const char* nome;
        const char* caption;
    };
    for (const auto& l :
         {Etichetta{"Label3", "TIPO ARCHIVIO"}, Etichetta{"Label4", "RECORDS"},
          Etichetta{"Label5", "1   Lavoratori Dipendenti"}, Etichetta{"Label6", "2   Lavoratori Autonomi"},
          Etichetta{"Label7", "3   Ritenute ST\\SV"}, Etichetta{"Label8", "Codice"},
          Etichetta{"Label1", "Visualizza codici CU caricate"},
          Etichetta{"Label2", "Tipologia Certificazione"}}) {
        SCOPED_TRACE(l.nome);
        EXPECT_EQ(d->as<ui::Label>(l.nome).caption(), l.caption);
    }
    EXPECT_EQ(d->box("Tx", 3).label(), &d->as<ui::Label>("Label5"));
    EXPECT_EQ(d->box("Tx", 1).label(), &d->as<ui::Label>("Label8"));
    EXPECT_EQ(d->as<ui::CommandButton>("Command2").caption(), "Crea Nuova Certificazione");
    for (const auto& t :
         {Etichetta{"Command1", "Pagina avanti"}, Etichetta{"command3", "Memorizza il record modificato"},
          Etichetta{"command4", "Torna al Menu' principale"}, Etichetta{"indietro", "Indietro"}}) {
        SCOPED_TRACE(t.nome);
        EXPECT_EQ(d->as<ui::CommandButton>(t.nome).toolTip(), t.caption);
    }
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(d->box("Tx", i).maxLength(), 0) << "no length limit";
}

// The lookups of a clerk's work on a data folder of 40 CUs just made, each step between two
// marks that strace sees (an access of a name that does not exist): the proposal of a free code,
// the CU list, two lookups of a name apart from any operation, the creation of the CU proposed,
// and the proposal again right after it. The test below runs it under strace.
TEST(CartellaAppenaCambiata, DISABLED_UnLavoro) {
    ASSERT_NE(std::getenv("CU770_ELENCHI"), nullptr) << "started only by the test below";
    Ambiente a;
    avvia(a);
    for (int n = 1; n <= 40; ++n) {
        cu(a, n, "AZIENDA " + std::to_string(n), "");
        for (const char* archivio : {"DCU", "ACU", "RCU"}) a.scrivi(file(archivio, n), "");
    }
    const auto segna = [](const char* passo) { ::access((std::string("/cu770-") + passo).c_str(), F_OK); };
    crearchivio f(a.m);
    auto& e = a.desktop.open(f);
    segna("proposta");
    e.click("Command2");
    EXPECT_EQ(e.box("Tx", 1).text(), "41");
    segna("elenco");
    a.desktop.onModal("scrol", [](ui::Driver& s) { s.click("Command1"); });
    e.click("Command1");
    EXPECT_EQ(a.m.nelenco, 40);
    segna("fuori");
    EXPECT_TRUE(a.files.isFile(file("FCU", 7)));
    EXPECT_FALSE(a.files.isFile(file("FCU", 41)));
    segna("creazione");
    for (int i = 0; i < 8; ++i) a.desktop.answer(ui::mb::OK);
    e.click("command3");
    EXPECT_TRUE(a.files.isFile(file("FCU", 41)));
    segna("dopo");
    e.click("Command2");
    EXPECT_EQ(e.box("Tx", 1).text(), "42");
    segna("fine");
    EXPECT_TRUE(a.desktop.boxes().size() == 1 && a.desktop.boxes()[0].text == creati);
    std::printf("\nFATTO\n");
}

// Within one operation (the proposal of a free code, the CU list) the data folder is listed once,
// however lately it changed: right after the CUs were made, and right after a creation. Apart from
// an operation, a folder changed in the last three seconds is listed at every lookup, as before:
// what an operation read serves no later lookup. Before, every lookup listed the folder again for
// three seconds after any change, so that both steps grew with the square of the CUs.
TEST(CartellaAppenaCambiata, AnOperationListsTheFolderOnceAfterAnyChange) {
    testing_support::TempRoot cartella;
    const std::string traccia = (cartella.path() / "strace.txt").string();
    const auto r = testing_support::sottoStraceCon(traccia, "CartellaAppenaCambiata.DISABLED_UnLavoro",
                                                   "CU770_ELENCHI", "1", "openat,access");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    ASSERT_NE(r.output.find("\nFATTO\n"), std::string::npos) << r.output;
    // The listings of DATI (an open of the folder to read its entries) after each mark.
    std::map<std::string, int> listate;
    std::string passo;
    for (const testing_support::Chiamata& c : testing_support::chiamateTracciate(traccia)) {
        if (const auto m = c.riga.find("\"/cu770-"); c.nome == "access" && m != std::string::npos) {
            passo = c.riga.substr(m + 8, c.riga.find('"', m + 1) - m - 8);
            listate[passo];
        } else if (c.nome == "openat" && c.riga.find("/DATI\"") != std::string::npos &&
                   c.riga.find("O_DIRECTORY") != std::string::npos &&
                   c.riga.find("O_NONBLOCK") != std::string::npos) {
            ++listate[passo];
        }
    }
    EXPECT_EQ(listate["proposta"], 1);
    EXPECT_EQ(listate["elenco"], 1);
    EXPECT_EQ(listate["fuori"], 2);
    EXPECT_EQ(listate["dopo"], 1);
    EXPECT_EQ(listate.count("fine"), 1u);
}

}  // namespace
