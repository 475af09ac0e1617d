// What each of the seven prints does when the document of its run meets a failure: a model page
// that passed the first look and cannot be read when its page is drawn, a model page that is a
// FIFO, an output file that fails on a full, read-only or damaged disk, and (the CU prints) a
// record of the payee file that cannot be read. One world serves them all: CU 7 on drive D: with
// employees, self-employed payees, withholding-payment rows, an intermediary, its 2019 quadro SX and
// every model page.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "../m770/frontespizio770.h"
#include "app/registro.h"
#include "cu/stampaCU_fixture.h"
#include "giudici.h"
#include "guasti.h"
#include "letture_guaste.h"
#include "m770/laser770_fixture.h"
#include "modelli.h"
#include "prints/stampa.h"
#include "shell/catena.h"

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
void PrintTo(const Stampa& s, std::ostream* os) {
    *os << s.finestra;
}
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
        ASSERT_TRUE(a.m.finestre.esiste(finestra));
        mostraCatena(a.m, finestra);
        return;
    }
    if (finestra == "ImpeCU") a.desktop.onModal("scrol", cu_fixture::scegli(0));
    a.desktop.onModal(finestra, [&finestra, &prima](ui::Driver& d) {
        if (finestra == "ImpeCU") d.click("Command10");
        if (prima) prima();
        d.click("Command1");
    });
    ASSERT_TRUE(a.m.finestre.esiste(finestra));
    mostraCatena(a.m, finestra);
    EXPECT_EQ(a.desktop.pendingScripts(), 0u);
}

std::string nomeStampa(const ::testing::TestParamInfo<Stampa>& info) {
    return info.param.finestra;
}

struct DocumentoTest : ::testing::TestWithParam<Stampa> {};

// ---- A model page that cannot be read when its page is drawn

// The print that the next tests run under strace, in a process of its own (CU770_MODELLO_GUASTO
// set to the print's number in the table, a slash, and 1 for the run with the failure of the second
// open, 2 for the run whose first read of the model fails, or 0 for the run that finds the call).
// An open of a file that is not there marks, in the trace, where the print begins. With the
// failure of the second open the print stops with its box: nothing is shown, the earlier print,
// RCU and every other file stay as they were.
TEST(ModelloGuasto, DISABLED_UnaStampaSuUnModelloCheNonSiLegge) {
    const char* caso = std::getenv("CU770_MODELLO_GUASTO");
    ASSERT_NE(caso, nullptr) << "started only by AModelPageThatCannotBeReadAgain...";
    const std::string c = caso;
    const Stampa& s = stampe[std::stoi(c.substr(0, c.find('/')))];
    const std::string modo = c.substr(c.find('/') + 1);
    const bool guasto = modo == "1";
    Ambiente a;
    // A plan that fails nothing: every name is looked up afresh, so that the print's calls come in
    // the same order every run. Without it a folder's listing is kept once the folder has stood
    // unchanged for a few seconds, which a slow traced run reaches at one call or another.
    platform::FaultPlan nessunGuasto;
    a.files.injectFaults(&nessunGuasto);
    mondo(a);
    a.scrivi(s.uscita, precedente);
    const auto prima = istantanea(a.root.path());
    for (int i = 0; i < 3; ++i) a.desktop.answer(ui::mb::OK);
    esegui(a, s, [&a] { ::open((a.root.path() / "inizio-stampa").c_str(), O_RDONLY); });
    if (modo == "2") {
        // The first read of the first look failed: the model is one that cannot be read, drawn
        // under no page and listed in the box; the print is made without it.
        ASSERT_EQ(a.desktop.boxes().size(), 1u);
        EXPECT_EQ(a.desktop.boxes()[0].text, "Modelli mancanti o illeggibili nella cartella " + s.cartella +
                                                 ":\r\n" + s.modello +
                                                 ".pdf\r\nLe pagine sono state stampate senza il modello.");
        EXPECT_EQ(a.programs.opened, std::vector<std::string>{s.uscita});
        EXPECT_TRUE(giudici::QpdfCheck(a.host(s.uscita)));
        return;
    }
    if (!guasto) {
        EXPECT_TRUE(a.desktop.boxes().empty());
        EXPECT_EQ(a.programs.opened, std::vector<std::string>{s.uscita});
        return;
    }
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].text, "Modelli mancanti o illeggibili nella cartella " + s.cartella +
                                             ":\r\n" + s.modello +
                                             ".pdf\r\nLa stampa non e' stata eseguita.");
    EXPECT_EQ(a.desktop.boxes()[0].title, "rp2020");
    EXPECT_TRUE(a.programs.opened.empty()) << "no viewer";
    EXPECT_TRUE(istantanea(a.root.path()) == prima) << "the earlier print, RCU and every file as they were";
}

// The print of the table under strace, in the process of its own that runs the test above, in
// `modo` ("0": the run that finds the calls), with `iniezione` failing a call.
struct StampaTracciata {
    const Stampa& s;
    testing_support::TempRoot cartella;
    const std::string traccia = (cartella.path() / "strace.txt").string();
    pdf_test::ProgramResult esegui(const std::string& modo, const std::string& iniezione = "") const {
        int numero = 0;  // in the table
        while (std::string(stampe[numero].finestra) != s.finestra) ++numero;
        return testing_support::sottoStraceCon(
            traccia, "ModelloGuasto.DISABLED_UnaStampaSuUnModelloCheNonSiLegge", "CU770_MODELLO_GUASTO",
            std::to_string(numero) + "/" + modo, "openat,pread64", iniezione);
    }
    // In the trace, after the mark where the print begins: the number of the call of the model's
    // k-th open, and of its first pread64 from the model after that open; 0 for either not found.
    struct Lettura {
        int apertura = 0, lettura = 0;
    };
    Lettura letturaDopoApertura(int k) const {
        const std::string nome = std::string("/") + s.modello + ".pdf";
        Lettura l;
        int aperture = 0;
        bool iniziata = false;
        for (const testing_support::Chiamata& c : testing_support::chiamateTracciate(traccia)) {
            if (c.nome == "openat" && c.riga.find("/inizio-stampa\"") != std::string::npos) iniziata = true;
            if (!iniziata) continue;
            if (c.nome == "openat" && c.riga.find(nome + "\"") != std::string::npos && ++aperture == k)
                l.apertura = c.numero;
            if (l.apertura > 0 && c.nome == "pread64" && c.riga.find(nome + ">") != std::string::npos) {
                l.lettura = c.numero;
                break;
            }
        }
        return l;
    }
};

// Each model page is opened twice: to look at it (GetInfo), then to copy the page into the document.
// The second open failing (too many open files), or the first read after it failing (a damaged
// disk, every read from it on), stops the print: a page without its model would pass for one over
// it. strace fails the call: a run without the failure finds it in the trace, after the mark where
// the print begins (the calls come in the same order every run).
TEST_P(DocumentoTest, AModelPageThatCannotBeReadAgainStopsThePrintAndKeepsEveryFile) {
    const StampaTracciata stampa{GetParam(), {}};
    const auto base = stampa.esegui("0");
    ASSERT_EQ(base.exitCode, 0) << base.output;
    ASSERT_NE(base.output.find("[       OK ] ModelloGuasto.DISABLED_"), std::string::npos) << base.output;

    // After the mark: the model's first open (the look), its second (the copy), the first read of that.
    const auto [apertura, lettura] = stampa.letturaDopoApertura(2);
    ASSERT_GT(apertura, 0) << "the model is opened a second time";
    ASSERT_GT(lettura, 0) << "and read with pread64";

    const std::string guasti[] = {"openat:error=EMFILE:when=" + std::to_string(apertura),
                                  "pread64:error=EIO:when=" + std::to_string(lettura) + "+"};
    for (const std::string& iniezione : guasti) {
        SCOPED_TRACE(iniezione);
        const auto r = stampa.esegui("1", iniezione);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("[       OK ] ModelloGuasto.DISABLED_"), std::string::npos) << r.output;
    }
}

// The first read of a model page, on its first look (GetInfo), failing (a damaged disk): what was
// read is not the model, so none of it is taken (neither its version nor its pages), and the page
// is the one unreadable model of the print's box. strace fails that one pread64, found as above.
TEST_P(DocumentoTest, AModelPageWhoseFirstReadFailsIsAnUnreadableModel) {
    const StampaTracciata stampa{GetParam(), {}};
    const auto base = stampa.esegui("0");
    ASSERT_EQ(base.exitCode, 0) << base.output;

    // After the mark: the model's first open (the look), the first read of that.
    const int lettura = stampa.letturaDopoApertura(1).lettura;
    ASSERT_GT(lettura, 0) << "the model is read with pread64";
    const auto r = stampa.esegui("2", "pread64:error=EIO:when=" + std::to_string(lettura));
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[       OK ] ModelloGuasto.DISABLED_"), std::string::npos) << r.output;
}

// ---- A model page that is a FIFO

// A FIFO under a model's name would keep an open for reading waiting for a writer for ever: the
// reader opens without waiting and reads regular files only, so the model is one that cannot be
// read from the start. Its pages are drawn without it, and the box lists it.
TEST_P(DocumentoTest, AModelPageThatIsAFifoIsAnUnreadableModel) {
    const Stampa& s = GetParam();
    Ambiente a;
    mondo(a);
    const std::string modello = a.host(s.cartella + s.modello + ".pdf");
    std::filesystem::remove(modello);
    ASSERT_EQ(::mkfifo(modello.c_str(), 0644), 0);
    a.desktop.expect("Modelli mancanti o illeggibili nella cartella " + s.cartella + ":\r\n" + s.modello +
                         ".pdf\r\nLe pagine sono state stampate senza il modello.",
                     "rp2020");
    esegui(a, s);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.programs.opened, std::vector<std::string>{s.uscita});
    EXPECT_TRUE(giudici::QpdfCheck(a.host(s.uscita)));
    std::filesystem::remove(modello);  // no judge of the root reads a FIFO
}

// ---- An output file that fails on the way

// Each call of the print that changes the disk failing in turn, as a full disk (ENOSPC, or a quota:
// EDQUOT), a disk mounted read-only (EROFS) and a damaged one (EIO) fail it. Where the print's own
// box says that nothing was printed it names the cause the host gave (none for EIO: the box then
// says what most often keeps a file from being written), opens no viewer and marks no row of RCU,
// and every file of the root is as before or as after a whole print (the earlier print, RCU, no
// work file left). The calls of the print's file come first, from its creation; after them come
// those of the rows of RCU, which the record layer's box tells.
TEST_P(DocumentoTest, AnOutputFileThatFailsSaysWhyAndLeavesEveryFileAsItWas) {
    const Stampa& s = GetParam();
    auto prepara = [&s](Ambiente& a) {
        mondo(a);
        a.scrivi(s.uscita, precedente);
    };
    testing_support::Istantanea prima, dopo;
    std::string rcuPrima;
    int chiamate = 0;
    {
        Ambiente a;
        prepara(a);
        prima = istantanea(a.root.path());
        rcuPrima = a.leggi(rcu);
        platform::FaultPlan conta;
        esegui(a, s, [&a, &conta] { a.files.injectFaults(&conta); });
        a.files.injectFaults(nullptr);
        ASSERT_TRUE(a.desktop.boxes().empty());
        chiamate = conta.calls;
        dopo = istantanea(a.root.path());
    }
    const struct Errore {
        int numero;
        const char* causa;
    } errori[] = {{ENOSPC, " (disco pieno)"},
                  {EDQUOT, " (disco pieno)"},
                  {EROFS, " (disco in sola lettura)"},
                  {EIO, " (forse e' aperto in un altro programma)"}};
    const std::string testa = "Impossibile scrivere il file " + s.uscita;
    std::vector<int> delFile;  // the calls whose failure the print's box tells
    for (int k = 1; k <= chiamate; ++k) {
        for (const Errore& e : errori) {
            SCOPED_TRACE("call " + std::to_string(k) + " of " + std::to_string(chiamate) + " failing with " +
                         std::to_string(e.numero));
            Ambiente a;
            prepara(a);
            for (int i = 0; i < 3; ++i) a.desktop.answer(ui::mb::OK);
            platform::FaultPlan piano{.failAt = k, .error = e.numero};
            esegui(a, s, [&a, &piano] { a.files.injectFaults(&piano); });
            a.files.injectFaults(nullptr);
            EXPECT_EQ(testing_support::nonComePrimaNeDopo(prima, istantanea(a.root.path()), dopo), "");
            ASSERT_FALSE(a.desktop.boxes().empty()) << "a failure is told";
            const std::string& box = a.desktop.boxes().back().text;
            if (!box.starts_with(testa)) continue;  // a call past the print's file
            EXPECT_EQ(a.desktop.boxes().size(), 1u);
            EXPECT_EQ(box, testa + e.causa + ": la stampa non e' stata eseguita");
            EXPECT_TRUE(a.programs.opened.empty()) << "no viewer";
            EXPECT_TRUE(a.leggi(rcu) == rcuPrima) << "no row marked";
            if (&e == errori) delFile.push_back(k);
        }
    }
    ASSERT_GE(delFile.size(), 3u) << "the file's creation, its writing and its naming";
    for (std::size_t i = 0; i < delFile.size(); ++i)
        EXPECT_EQ(delFile[i], static_cast<int>(i) + 1) << "the calls of the print's file come first";
}

// The print's file takes its name, and then the flush of its folder fails (EIO, as a damaged disk
// fails it): the whole new print is in place under its name. Its box says so, with the error, and
// that a power cut may yet bring back the earlier file; the print is shown, and nothing follows
// from it as from a print done (no row of RCU is marked). Before, the box said that nothing was
// printed. The first call whose failure leaves the new print under the name is that flush: the
// calls of the print's file come first.
TEST_P(DocumentoTest, AFolderFlushThatFailsAfterTheRenameSaysTheNewPrintIsThere) {
    const Stampa& s = GetParam();
    auto prepara = [&s](Ambiente& a) {
        mondo(a);
        a.scrivi(s.uscita, precedente);
    };
    std::string rcuPrima;
    int chiamate = 0;
    {
        Ambiente a;
        prepara(a);
        rcuPrima = a.leggi(rcu);
        platform::FaultPlan conta;
        esegui(a, s, [&a, &conta] { a.files.injectFaults(&conta); });
        a.files.injectFaults(nullptr);
        chiamate = conta.calls;
    }
    bool trovata = false;
    for (int k = 1; k <= chiamate && !trovata; ++k) {
        SCOPED_TRACE("call " + std::to_string(k) + " of " + std::to_string(chiamate));
        Ambiente a;
        prepara(a);
        for (int i = 0; i < 3; ++i) a.desktop.answer(ui::mb::OK);
        platform::FaultPlan piano{.failAt = k, .error = EIO};
        esegui(a, s, [&a, &piano] { a.files.injectFaults(&piano); });
        a.files.injectFaults(nullptr);
        if (a.leggi(s.uscita) == precedente) continue;  // a call before the name was given
        trovata = true;
        ASSERT_EQ(a.desktop.boxes().size(), 1u);
        EXPECT_EQ(
            a.desktop.boxes()[0].text,
            "La nuova stampa e' nel file " + s.uscita +
                ", ma il suo nome non e' stato registrato sul disco (errore tipo 57): dopo "
                "un'interruzione di corrente il file potrebbe tornare com'era prima. Ripetere la stampa.");
        EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::Exclamation);
        EXPECT_TRUE(giudici::QpdfCheck(a.host(s.uscita))) << "the whole new print";
        EXPECT_EQ(a.programs.opened, std::vector<std::string>{s.uscita}) << "shown";
        EXPECT_TRUE(a.leggi(rcu) == rcuPrima) << "no row marked";
    }
    EXPECT_TRUE(trovata) << "a call whose failure leaves the new print under its name";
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

// ---- The font from page to page

// The pen keeps its font from one page to the next, and a page sets its size only when the size in
// force differs: each text stands at the size of its row or of its page, whatever the page before
// drew last (a row at its own size, a text added to a page left open, a page at another size).
TEST(DocumentoPagine, EachTextIsDrawnAtTheSizeOfItsRowOrItsPageWhateverThePageBeforeDrew) {
    using stampa::Riga;
    using stampa::testo;
    Ambiente a;
    mondo(a);
    const Riga grande[] = {{2, 3, 0, testo("DIECI")}, {3, 3, 12, testo("DODICI")}};
    const Riga dieci[] = {{2, 3, 0, testo("ANCORA")}};
    const Riga undici[] = {{4, 5, 0, testo("UNDICI")}};
    const std::vector<std::string> vuoto;
    const stampa::Valori v{vuoto, vuoto, vuoto};
    const std::string uscita = a.files.programFolder() + "pagine.pdf";
    {
        stampa::Documento d(a.m);
        d.modelliIn(cartella2020);
        ASSERT_TRUE(d.apri(uscita));
        d.pagina({"cus1021", 10, grande}, v);  // page 1: its last row at 12
        d.pagina({"cus1021", 10, dieci}, v);   // page 2: the page's 10 again
        d.pagina({"cuo4021", 10, dieci}, v);   // page 3: 10, as in force
        d.pagina({"cus1021", 11, undici}, v, false);
        d.testo(5, 6, 9, "NOVE");              // page 4: 11, then a text at 9 on the open page
        d.pagina({"cus1021", 11, undici}, v);  // page 5: 11 again
        d.pagina({"cus1021", 8, dieci}, v);    // page 6: the size the document opened with
        ASSERT_TRUE(d.termina());
    }
    EXPECT_TRUE(a.desktop.boxes().empty());
    const auto p = giudici::parole(a.host(uscita));
    const struct Caso {
        int pagina;
        const char* parola;
        double x, y, corpo;
    } casi[] = {{1, "DIECI", 3, 2, 10},  {1, "DODICI", 3, 3, 12}, {2, "ANCORA", 3, 2, 10},
                {3, "ANCORA", 3, 2, 10}, {4, "UNDICI", 5, 4, 11}, {4, "NOVE", 5, 6, 9},
                {5, "UNDICI", 5, 4, 11}, {6, "ANCORA", 3, 2, 8}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.pagina) + " " + c.parola);
        EXPECT_TRUE(giudici::inPosizione(p, c.pagina, c.parola, c.x, c.y, c.corpo))
            << giudici::doveSta(p, c.pagina, c.parola, c.corpo);
    }
}

INSTANTIATE_TEST_SUITE_P(Stampe, DocumentoTest, ::testing::ValuesIn(stampe), nomeStampa);

}  // namespace
