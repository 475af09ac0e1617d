// A host that interrupts the looks of a path (EINTR): every stat, open and listing of a folder
// (newfstatat, openat, getdents64) and the archive's statx that a clerk's operation makes, each
// interrupted once in turn by strace, is made again at once, as the reads and writes are, and the
// operation ends as it ends on a host that interrupts nothing: the same boxes, every file of the
// root the same. The operations: a group save of the Modello 770 (rap770, records 1 and 3 of the
// frontispiece with their rollback journal), the creation of a CU ("Crea Nuova Certificazione",
// then the creation), and the self-employed supply with its totals report, through their windows
// under the root's hold as the program runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../shell/cu_fixture.h"
#include "../telematic/radice_fixture.h"
#include "ambiente.h"
#include "app/registro.h"
#include "guasti.h"
#include "letture_guaste.h"
#include "shell/catena.h"
#include "shell/crearchivio.h"

namespace {

using testing_support::Ambiente;

// An operation of a clerk: the root it starts on, and the operation through its window, answering
// every box; the texts of the boxes shown.
struct Operazione {
    const char* nome;
    std::function<void(Ambiente&)> prepara;
    std::function<void(Ambiente&)> esegui;
};

// Answers the next `n` boxes with `risposta`.
void rispondi(Ambiente& a, int n, int risposta) {
    for (int i = 0; i < n; ++i) a.desktop.answer(risposta);
}

const Operazione operazioni[] = {
    {"salvataggio770",
     [](Ambiente& a) {
         cu_fixture::avvia(a);
         registraFinestre(a.m.finestre);
         a.scrivi(cu_fixture::dcuDat, "$7");
         cu_fixture::cu(a, 7, "ROSSI", "MARIO", "$320  50  100 ");
     },
     [](Ambiente& a) {
         a.desktop.onModal("sosti770", [](ui::Driver& p) { p.click("avanti"); });
         a.desktop.onModal("rap770", [&a](ui::Driver& r) {
             r.typeInto("tx", 2, "BIANCHI");
             a.desktop.answer(ui::mb::Yes);  // "Conferma "
             a.desktop.answer(ui::mb::OK);   // "Memorizzazione effettuata"
             r.click("conferma");
             r.click("indietro");
         });
         a.desktop.onModal("sosti770", [](ui::Driver& p) { p.click("esci"); });
         mostraCatena(a.m, "sosti770");
     }},
    {"creazione",
     [](Ambiente& a) {
         cu_fixture::avvia(a);
         for (int n = 1; n <= 3; ++n) {
             cu_fixture::cu(a, n, "AZIENDA " + std::to_string(n), "");
             for (const char* archivio : {"DCU", "ACU", "RCU"}) a.scrivi(cu_fixture::file(archivio, n), "");
         }
     },
     [](Ambiente& a) {
         crearchivio f(a.m);
         ui::Driver& d = a.desktop.open(f);
         d.click("Command2");
         rispondi(a, 8, ui::mb::OK);
         d.click("command3");
     }},
    {"fornitura", [](Ambiente& a) { radice_fixture::prepara(a); },
     [](Ambiente& a) {
         const std::unique_ptr<ui::Form> w = radice_fixture::finestra(a, radice_fixture::finestre[1]);
         ui::Driver& d = a.desktop.open(*w);
         rispondi(a, 6, ui::mb::OK);
         a.desktop.onModal(radice_fixture::finestre[1].nome, [](ui::Driver& n) { n.click("Command3"); });
         d.click("Command2");
     }},
};

struct Esito {
    std::vector<std::string> testi;
    testing_support::Istantanea file;
};

// The operation on a root of its own, between the marks "/cu770-inizio-<nome>" and
// "/cu770-fine-<nome>" when `segnata`.
Esito esegui(const Operazione& o, bool segnata) {
    Ambiente a;
    o.prepara(a);
    const std::string nome(o.nome);
    if (segnata) ::access(("/cu770-inizio-" + nome).c_str(), F_OK);
    o.esegui(a);
    if (segnata) ::access(("/cu770-fine-" + nome).c_str(), F_OK);
    Esito e;
    for (const auto& b : a.desktop.boxes()) e.testi.push_back(b.text);
    e.file = testing_support::istantanea(a.root.path());
    return e;
}

// The child of the test below: each operation once on a root of its own, then again between its
// marks, where strace interrupts its calls; both end alike.
TEST(ChiamateInterrotte, DISABLED_LeOperazioni) {
    ASSERT_NE(std::getenv("CU770_INTERROTTE"), nullptr) << "started only by the test below";
    for (const Operazione& o : operazioni) {
        SCOPED_TRACE(o.nome);
        const Esito atteso = esegui(o, false);
        ASSERT_FALSE(atteso.testi.empty());
        const Esito e = esegui(o, true);
        EXPECT_EQ(e.testi, atteso.testi);
        EXPECT_EQ(testing_support::nonComePrimaNeDopo(atteso.file, e.file, atteso.file), "");
        EXPECT_TRUE(e.file == atteso.file);
    }
    std::printf("\nFATTO\n");
}

// Each call of the looks that an operation makes, interrupted once, is made again: the operation
// ends as it ends when nothing is interrupted. Before, an interrupted look stopped it with a box
// (an archive not opened, a name not checked, a journal not made, a supply not stored).
TEST(ChiamateInterrotte, EachLookOfAnOperationThatTheHostInterruptsIsMadeAgain) {
    testing_support::TempRoot cartella;
    const std::string traccia = (cartella.path() / "strace.txt").string();
    const std::string test = "ChiamateInterrotte.DISABLED_LeOperazioni";
    const std::string tracciate = "access,openat,newfstatat,getdents64,statx";
    const auto base = testing_support::sottoStraceCon(traccia, test, "CU770_INTERROTTE", "1", tracciate);
    ASSERT_EQ(base.exitCode, 0) << base.output;
    ASSERT_NE(base.output.find("\nFATTO\n"), std::string::npos) << base.output;
    for (const Operazione& o : operazioni) {
        SCOPED_TRACE(o.nome);
        const auto opzioni = testing_support::interruzioniTra(
            traccia, std::string("inizio-") + o.nome, std::string("fine-") + o.nome,
            {"openat", "newfstatat", "getdents64", "statx"});
        ASSERT_GE(opzioni.size(), 6u) << "opens, stats and listings in the operation";
        if (std::string(o.nome) == "salvataggio770")
            EXPECT_NE(std::find_if(opzioni.begin(), opzioni.end(),
                                   [](const std::string& s) { return s.starts_with("inject=statx"); }),
                      opzioni.end())
                << "the archive's statx";
        const auto r = testing_support::sottoStraceConOpzioni(
            (cartella.path() / "interrotta.txt").string(), test, "CU770_INTERROTTE", "1", tracciate, opzioni);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("\nFATTO\n"), std::string::npos) << r.output;
    }
}

}  // namespace
