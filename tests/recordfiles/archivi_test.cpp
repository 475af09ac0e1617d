// The record-file layer: reads and writes by record number on the channel table, and the boxes
// it shows when a step fails.

#include "recordfiles/archivi.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "../pdf/core/run_program.h"
#include "ambiente.h"
#include "giornale_precedente.h"
#include "guasti.h"
#include "limite_file.h"

using testing_support::Ambiente;

namespace {

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI";

struct ArchiviTest : ::testing::Test {
    Ambiente a;
    void SetUp() override { a.cartella(dati); }

    // The open (the tests of failures look at the boxes).
    void apri(int canale, const std::string& percorso, int lunrec) {
        impostaCanale(a.m, canale, percorso, lunrec);
        static_cast<void>(apriArchivio(a.m));
    }
    // The record as the buffer holds it after the read (the tests of failures look at the boxes).
    std::string leggi(long long n) {
        a.m.numrec = n;
        static_cast<void>(leggiRecord(a.m));
        return a.m.bufrec[a.m.canale];
    }
    // A write (the tests of failures look at the boxes and the file).
    void scrivi(long long n, std::string testo) {
        a.m.numrec = n;
        a.m.bufscr[a.m.canale] = std::move(testo);
        static_cast<void>(scriviRecord(a.m));
    }
};

TEST_F(ArchiviTest, CurrentCuFileOfThreeCharactersReadsAsThem) {
    a.scrivi("D:\\vrel\\dcu.dat", "$12");
    apri(6, "D:\\vrel\\dcu.dat", 8);
    EXPECT_EQ(leggi(1), "$12");
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(ArchiviTest, OpeningAMissingFileCreatesItEmpty) {
    const std::string p = dati + "\\FCU7.020";
    apri(1, p, 1200);
    EXPECT_EQ(leggi(1), "");
    EXPECT_TRUE(a.esiste(p));
    EXPECT_EQ(a.files.length(p), 0);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(ArchiviTest, ShortLastRecordGivesWhatTheFileHolds) {
    const std::string p = dati + "\\FCU7.020";
    apri(1, p, 1200);
    scrivi(1, std::string(1200, 'A'));
    scrivi(2, "$3005005010000");  // the archive table: 14 characters, 1,214 bytes in all
    chiudiCanale(a.m, 1);
    apri(1, p, 1200);
    EXPECT_EQ(a.files.length(p), 1214);
    EXPECT_EQ(leggi(2), "$3005005010000");
    EXPECT_EQ(leggi(3), "");
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(ArchiviTest, WritingPastTheEndLeavesNulsInTheGap) {
    const std::string p = dati + "\\ACU7.020";
    apri(1, p, 800);
    scrivi(5, std::string(584, 'x'));
    EXPECT_EQ(a.files.length(p), 4 * 800 + 584);  // 3,784 bytes
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(leggi(n), std::string(800, '\0')) << "record " << n;
    EXPECT_EQ(leggi(5), std::string(584, 'x'));
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(ArchiviTest, AShortWriteReplacesOnlyItsOwnCharacters) {
    const std::string p = dati + "\\FCU7.020";
    apri(1, p, 1200);
    scrivi(1, std::string(1200, 'a'));
    scrivi(2, std::string(1200, 'b'));
    scrivi(3, std::string(1200, 'c'));
    scrivi(2, std::string(1200, 'B'));
    EXPECT_EQ(leggi(2), std::string(1200, 'B'));
    scrivi(2, "$3005005010000");
    EXPECT_EQ(leggi(2), "$3005005010000" + std::string(1186, 'B'));
    EXPECT_EQ(leggi(1), std::string(1200, 'a'));
    EXPECT_EQ(leggi(3), std::string(1200, 'c'));
}

TEST_F(ArchiviTest, ARecordLongerThanTheRecordLengthIsRefused) {
    const std::string p = dati + "\\ACU7.020";
    apri(1, p, 800);
    scrivi(1, std::string(800, '1'));
    scrivi(2, std::string(800, '2'));
    a.desktop.expect(
        "Errore di scrittura tipo  59 nel file binario " + p + " al record  1. I dati non sono stati salvati",
        "rp2020");
    scrivi(1, std::string(801, 'X'));
    EXPECT_EQ(leggi(1), std::string(800, '1'));
    EXPECT_EQ(leggi(2), std::string(800, '2'));
}

TEST_F(ArchiviTest, OpenInAMissingFolderAndLaterReadShowTheirBoxes) {
    const std::string p = "D:\\vrel\\manca\\FCU7.020";
    a.desktop.expect("Errore tipo  76 nell'apertura del  file binario" + p, "rp2020");
    apri(1, p, 1200);
    a.m.bufrec[1] = "prima";
    // The placing and the transfer fail in turn, each with its box.
    const std::string lettura = "Errore di lettura tipo  52 nel file binario " + p + " al record  3";
    a.desktop.expect(lettura, "rp2020");
    a.desktop.expect(lettura, "rp2020");
    EXPECT_EQ(leggi(3), "prima");
    for (const auto& b : a.desktop.boxes()) {
        EXPECT_EQ(b.buttons, ui::mb::OKOnly);
        EXPECT_EQ(b.icon, ui::mb::NoIcon);
    }
    EXPECT_FALSE(a.esiste(p));
}

TEST_F(ArchiviTest, ChannelElevenHasNoRecordLength) {
    const std::string p = dati + "\\x.dat";
    a.scrivi(p, "abcdef");
    apri(11, p, 10);
    a.m.bufrec[11] = "prima";
    for (int i = 0; i < 3; ++i) a.desktop.answer(ui::mb::OK);
    EXPECT_EQ(leggi(1), "prima");
    EXPECT_EQ(a.desktop.boxes().size(), 3u);
}

TEST_F(ArchiviTest, RecordNumberZeroOrBelowIsAnErrorNotACorruption) {
    const std::string p = dati + "\\ACU7.020";
    apri(1, p, 800);
    scrivi(1, std::string(800, '1'));
    const std::vector<long long> numeri = {0, -1, -100};
    for (long long n : numeri) {
        SCOPED_TRACE(n);
        const std::string testo =
            "Errore di scrittura tipo  63 nel file binario " + p + " al record  " + std::to_string(n);
        a.desktop.expect(testo, "rp2020");  // the placing
        a.desktop.expect(testo + ". I dati non sono stati salvati", "rp2020");
        scrivi(n, "danno");
    }
    EXPECT_EQ(leggi(1), std::string(800, '1'));
    EXPECT_EQ(a.files.length(p), 800);
}

TEST_F(ArchiviTest, APositionBeyondThirtyTwoBitsIsRefused) {
    const std::string p = dati + "\\DCU7.020";
    apri(1, p, 6000);
    a.desktop.answer(ui::mb::OK);  // overflow of the position
    a.desktop.answer(ui::mb::OK);  // placing
    a.desktop.answer(ui::mb::OK);  // transfer
    scrivi(400000, "$");
    EXPECT_EQ(a.files.length(p), 0);
    EXPECT_EQ(a.desktop.boxes().front().text.find("Errore di scrittura tipo  6 "), 0u);
}

TEST_F(ArchiviTest, ReopeningAChannelClosesWhatWasOpenOnIt) {
    a.scrivi(dati + "\\a.dat", "AAAA");
    a.scrivi(dati + "\\b.dat", "BBBB");
    apri(2, dati + "\\a.dat", 4);
    apri(2, dati + "\\b.dat", 4);
    EXPECT_EQ(leggi(1), "BBBB");
    chiudiArchivi(a.m);
    for (const auto& f : a.m.file) EXPECT_FALSE(f);
}

// A pipe where an archive or a table should be (one that nobody writes or reads, too) is no file:
// the open and the table's open each refuse it with 75 at once and never wait for it,
// and it stays as it was.
TEST_F(ArchiviTest, APipeAsAnArchiveOrATableIsRefusedAndNeverWaitedFor) {
    const std::string p = dati + "\\FCU7.020";
    const std::string t = "D:\\vrel\\tabcom\\comici.dat";
    a.cartella("D:\\vrel\\tabcom");
    std::filesystem::path tubo, tabella;
    ASSERT_FALSE(a.files.map(p, tubo));
    ASSERT_FALSE(a.files.map(t, tabella));
    ASSERT_EQ(::mkfifo(tubo.c_str(), 0666), 0);
    ASSERT_EQ(::mkfifo(tabella.c_str(), 0666), 0);
    const auto prima = testing_support::istantanea(a.root.path());
    a.desktop.expect("Errore tipo  75 nell'apertura del  file binario" + p, "rp2020");
    apri(1, p, 1200);
    EXPECT_FALSE(a.m.file[1]);
    impostaCanale(a.m, 10, t, 164);
    a.desktop.expect("Errore tipo  75 nell'apertura del  file binario" + t, "rp2020");
    EXPECT_FALSE(apriTabella(a.m, true));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(testing_support::istantanea(a.root.path()), prima);
}

// A look that fails is told with the file and the error, never as a missing file: the check of a
// name, and the open of a table, which then names no table as missing.
TEST_F(ArchiviTest, ALookThatFailsIsToldAndNeverTakenForAMissingFile) {
    const std::string t = "D:\\vrel\\tabcom\\comici.dat";
    a.scrivi(t, "$H501ROMA");
    platform::FaultPlan piano{.failLookAt = 1};
    a.files.injectFaults(&piano);
    platform::Entry voce = platform::Entry::missing;
    a.desktop.expect("Errore tipo  57 nel controllo del file " + t, "rp2020");
    EXPECT_FALSE(controllaFile(a.m, t, voce));
    EXPECT_NE(voce, platform::Entry::missing);
    piano = platform::FaultPlan{.failLookAt = 1};
    impostaCanale(a.m, 10, t, 164);
    a.desktop.expect("Errore tipo  57 nel controllo del file " + t, "rp2020");
    EXPECT_FALSE(apriTabella(a.m, true));
    a.files.injectFaults(nullptr);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_TRUE(controllaFile(a.m, t, voce));
    EXPECT_EQ(voce, platform::Entry::file);
    EXPECT_TRUE(controllaFile(a.m, "D:\\vrel\\tabcom\\manca.dat", voce));
    EXPECT_EQ(voce, platform::Entry::missing);
    EXPECT_EQ(a.leggi(t), "$H501ROMA");
}

// A read that fails says it was a read; a write that fails says it was a write.
TEST_F(ArchiviTest, AFailedReadAndAFailedWriteSayWhichTheyWere) {
    const std::string p = dati + "\\DCU7.020";
    a.scrivi(p, std::string(6000, 'd'));
    platform::FaultPlan piano{.failAt = 1, .failReadAt = 1};
    a.files.injectFaults(&piano);
    apri(1, p, 6000);  // the file takes the plan when it is opened
    a.desktop.expect("Errore di lettura tipo  57 nel file binario " + p + " al record  1", "rp2020");
    a.m.bufrec[1] = "prima";
    EXPECT_EQ(leggi(1), "prima");
    a.desktop.expect(
        "Errore di scrittura tipo  57 nel file binario " + p + " al record  1. I dati non sono stati salvati",
        "rp2020");
    scrivi(1, std::string(6000, 'X'));
    a.files.injectFaults(nullptr);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    chiudiArchivi(a.m);
    EXPECT_EQ(a.leggi(p), std::string(6000, 'd'));
}

TEST_F(ArchiviTest, PathsAreMatchedWithoutRegardToCase) {
    a.scrivi(dati + "\\FCU7.020", "$frontespizio");
    apri(1, "d:\\VREL\\VR770\\2020\\dati\\fcu7.020", 1200);
    EXPECT_EQ(leggi(1), "$frontespizio");
}

}  // namespace

namespace {

// An employee archive of two records as the employee pages save them: 5,545 characters of each
// 6,000, the last record short (11,545 bytes in all), beside its frontispiece file.
const std::string dcu = dati + "\\DCU7.020";
const std::string fcu = dati + "\\FCU7.020";
std::string dipendente(char c) {
    return "$" + std::string(5544, c);
}
void archivioDipendenti(Ambiente& a) {
    a.cartella(dati);
    a.scrivi(fcu, "$" + std::string(1199, ' ') + "$1100100100000");
    a.scrivi(dcu, dipendente('1') + std::string(455, ' ') + dipendente('2'));
}
std::string nonSalvato(const std::string& percorso, int errore, int record, const std::string& causa) {
    return "Errore di scrittura tipo  " + std::to_string(errore) + " nel file binario " + percorso +
           " al record  " + std::to_string(record) + causa + ". I dati non sono stati salvati";
}

}  // namespace

// A save on a full disk: the host takes 4 KB of the record, then refuses. The record layer takes
// back what was written (the file is cut back to its length, the overwritten bytes restored), says
// that the disk is full and the data was not saved, and every file of the root is as it was.
TEST_F(ArchiviTest, ASaveOnAFullDiskLeavesEveryFileAsItWasAndSaysSo) {
    struct Caso {
        const char* nome;
        long long record;
        std::string testo;
        rlim_t libero;  // what the disk takes past the file's length
    };
    for (const Caso& c :
         {Caso{"past the end", 3, dipendente('3'), 4096},
          Caso{"over the short last record", 2, dipendente('B') + std::string(455, 'b'), 200}}) {
        SCOPED_TRACE(c.nome);
        archivioDipendenti(a);
        apri(1, dcu, 6000);
        const auto prima = testing_support::istantanea(a.root.path());
        a.desktop.expect(nonSalvato(dcu, 61, static_cast<int>(c.record), ": disco pieno"), "rp2020");
        bool scritto = true;
        {
            testing_support::LimiteDimensione disco(static_cast<rlim_t>(a.files.length(dcu)) + c.libero);
            a.m.numrec = c.record;
            a.m.bufscr[1] = c.testo;
            scritto = scriviRecord(a.m);
        }
        EXPECT_FALSE(scritto);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        chiudiArchivi(a.m);
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
    }
}

// An archive that may only be read (the read-only attribute, which holds for root as well): it
// opens without a box and its records read as any others; a save refuses with one box that names
// the cause, and writes nothing.
TEST_F(ArchiviTest, AReadOnlyArchiveIsReadAndASaveOnItIsRefusedWithItsCause) {
    archivioDipendenti(a);
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(dcu, host));
    std::filesystem::permissions(host,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const auto prima = testing_support::istantanea(a.root.path());
    apri(1, dcu, 6000);
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_EQ(leggi(2), dipendente('2'));
    EXPECT_EQ(leggi(1), dipendente('1') + std::string(455, ' '));
    a.desktop.expect(nonSalvato(dcu, 70, 1, ": file in sola lettura"), "rp2020");
    a.m.numrec = 1;
    a.m.bufscr[1] = dipendente('X');
    EXPECT_FALSE(scriviRecord(a.m));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    chiudiArchivi(a.m);
    EXPECT_EQ(testing_support::istantanea(a.root.path()), prima);
    std::filesystem::permissions(host, std::filesystem::perms::owner_all);
}

// Records written as one group, in place with a rollback journal beside the archive: the journal
// made, written and flushed, the folder flushed, each record written, the archive flushed, the
// journal removed and the folder flushed. Each of those calls up to the journal's removal failing
// in turn leaves every file of the root as it was (an overwrite, a record over the short last one
// and one past the end, which extends the file; no journal), with one box for the group's first
// record; the last, after the removal, leaves the records saved, with a warning. None failing, all are
// on the disk, nothing else changed, and the channel reads the new records. A text too long for its
// record refuses the group before any write.
TEST(GruppoDiRecord, EveryFailingCallLeavesTheArchiveAsItWasAndOneBoxSaysSo) {
    const std::map<long long, std::string> gruppo = {
        {1, dipendente('A')}, {2, dipendente('B')}, {4, dipendente('D')}};
    testing_support::Prova prova;
    auto apri = [](Ambiente& a) {
        impostaCanale(a.m, 1, dcu, 6000);
        EXPECT_TRUE(apriArchivio(a.m));  // after the plan is set: the file takes it when it is opened
    };
    prova.prepara = [](Ambiente& a) { archivioDipendenti(a); };
    prova.esegui = [&gruppo, &apri](Ambiente& a, const platform::FaultPlan& piano) {
        apri(a);
        if (piano.failAt == 10)
            a.desktop.expect("Dati salvati nel file binario " + dcu +
                                 ", ma la cartella non e' stata scritta sul disco (errore tipo  57): dopo "
                                 "un'interruzione di corrente il salvataggio puo' essere annullato",
                             "rp2020");
        else if (piano.failAt)
            a.desktop.expect(nonSalvato(dcu, 57, 1, ""), "rp2020");
        EXPECT_EQ(scriviGruppoRecord(a.m, gruppo), piano.failAt == 0 || piano.failAt == 10);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        chiudiArchivi(a.m);
    };
    const int chiamate = testing_support::ogniChiamataFallisce(
        prova, [](Ambiente& a, const platform::FaultPlan& piano, const testing_support::Istantanea& prima,
                  const testing_support::Istantanea& dopo) {
            SCOPED_TRACE("call " + std::to_string(piano.failAt));
            EXPECT_EQ(a.desktop.boxes().size(), 1u);
            const auto ora = testing_support::istantanea(a.root.path());
            EXPECT_TRUE(ora == (piano.failAt == 10 ? dopo : prima))
                << testing_support::nonComePrimaNeDopo(prima, ora, dopo);
        });
    EXPECT_EQ(chiamate, 10) << "the journal made, written, flushed, the folder flushed, three records, "
                               "the archive flushed, the journal removed, the folder flushed";

    Ambiente a;
    prova.prepara(a);
    apri(a);
    const std::string atteso = dipendente('A') + std::string(455, ' ') + dipendente('B') +
                               std::string(455, '\0') + std::string(6000, '\0') + dipendente('D');
    EXPECT_TRUE(scriviGruppoRecord(a.m, gruppo));
    EXPECT_TRUE(a.leggi(dcu) == atteso);
    EXPECT_EQ(a.m.numrec, 4);
    a.m.numrec = 2;
    ASSERT_TRUE(leggiRecord(a.m));
    EXPECT_TRUE(a.m.bufrec[1] == dipendente('B') + std::string(455, '\0')) << "the channel reads the file";
    const auto prima = testing_support::istantanea(a.root.path());
    a.desktop.expect(nonSalvato(dcu, 59, 3, ""), "rp2020");
    EXPECT_FALSE(scriviGruppoRecord(a.m, {{1, dipendente('X')}, {3, std::string(6001, 'x')}}));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    chiudiArchivi(a.m);
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
}

namespace {

// The records of the group as the archive holds them, each either as before or as the group
// writes it ("" when all are), and whether all are old or all new.
std::string recordVecchiONuovi(const std::string& archivio, const std::string& vecchio,
                               const std::map<long long, std::string>& gruppo) {
    std::string errori;
    for (const auto& [n, testo] : gruppo) {
        const auto da = static_cast<std::size_t>((n - 1) * 6000);
        const std::string ora = da < archivio.size() ? archivio.substr(da, testo.size()) : "";
        const std::string prima = da < vecchio.size() ? vecchio.substr(da, testo.size()) : "";
        if (ora != testo && ora != prima) errori += "record " + std::to_string(n) + " neither old nor new\n";
    }
    return errori;
}

}  // namespace

// A run killed at any call of a group's write (kill -9, a power cut) leaves each record of the
// group old or new, the journal beside the archive from its creation to its removal; the next open
// of the archive takes the journal back (or removes one cut short) before anything reads it, and
// then every file of the root is as before, or as after once the journal was gone.
TEST(GruppoDiRecord, AKillAtAnyCallLeavesEachRecordOldOrNewAndTheNextOpenTakesTheSaveBack) {
    const std::map<long long, std::string> gruppo = {{1, dipendente('A')}, {3, dipendente('C')}};
    auto scrivi = [&gruppo](Ambiente& a) {
        impostaCanale(a.m, 1, dcu, 6000);
        EXPECT_TRUE(apriArchivio(a.m));
        EXPECT_TRUE(scriviGruppoRecord(a.m, gruppo));
        chiudiArchivi(a.m);
    };
    testing_support::Istantanea prima, dopo;
    std::string vecchio;
    {
        Ambiente a;
        archivioDipendenti(a);
        vecchio = a.leggi(dcu);
        prima = testing_support::istantanea(a.root.path());
        scrivi(a);
        dopo = testing_support::istantanea(a.root.path());
    }
    ASSERT_FALSE(dopo == prima);
    int uccisi = 0, conGiornale = 0, prime = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed at call " + std::to_string(k));
        Ambiente a;
        archivioDipendenti(a);
        if (!testing_support::uccisoAllaChiamata(a, scrivi, k)) break;
        ++uccisi;
        EXPECT_EQ(recordVecchiONuovi(a.leggi(dcu), vecchio, gruppo), "");
        conGiornale += a.esiste(dati + "\\~DCU7.020.giornale");
        impostaCanale(a.m, 1, dcu, 6000);
        ASSERT_TRUE(apriArchivio(a.m));
        a.m.numrec = 1;
        ASSERT_TRUE(leggiRecord(a.m));
        chiudiArchivi(a.m);
        const auto ora = testing_support::istantanea(a.root.path());
        EXPECT_TRUE(ora == prima || ora == dopo) << testing_support::nonComePrimaNeDopo(prima, ora, dopo);
        prime += ora == prima;
        EXPECT_TRUE(a.desktop.boxes().empty());
        // The next write of the archive goes through, and leaves no journal behind.
        scrivi(a);
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == dopo);
    }
    EXPECT_EQ(uccisi, 9);
    EXPECT_EQ(conGiornale, 7) << "from the journal's write to its removal";
    EXPECT_EQ(prime, 8) << "a stop before the journal's removal is taken back";
}

// The archive stays the file it is through a group's write: a sibling program of the suite that
// holds it open (here a descriptor of its own) and writes a record before and after the save keeps
// both; the archive keeps its inode and its permissions (0640), and a second name of it (a hard
// link in another folder) sees the new records.
TEST(GruppoDiRecord, TheArchiveStaysItselfAndASiblingThatHoldsItOpenKeepsItsWrites) {
    Ambiente a;
    archivioDipendenti(a);
    std::filesystem::path host;
    ASSERT_FALSE(a.files.map(dcu, host));
    std::filesystem::permissions(host, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    const testing_support::TempRoot altrove;
    const std::filesystem::path secondoNome = altrove.path() / "DCU7.020";
    std::filesystem::create_hard_link(host, secondoNome);
    struct stat prima;
    ASSERT_EQ(::stat(host.c_str(), &prima), 0);
    const int gemello = ::open(host.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(gemello, 0);
    const std::string suo5 = "$" + std::string(299, '5'), suo6 = "$" + std::string(299, '6');
    ASSERT_EQ(::pwrite(gemello, suo5.data(), suo5.size(), 4 * 6000), static_cast<ssize_t>(suo5.size()));

    impostaCanale(a.m, 1, dcu, 6000);
    ASSERT_TRUE(apriArchivio(a.m));
    ASSERT_TRUE(scriviGruppoRecord(a.m, {{1, dipendente('A')}, {3, dipendente('C')}}));
    chiudiArchivi(a.m);
    ASSERT_EQ(::pwrite(gemello, suo6.data(), suo6.size(), 5 * 6000), static_cast<ssize_t>(suo6.size()));
    ::close(gemello);

    const std::string scritto = a.leggi(dcu);
    EXPECT_EQ(scritto.substr(0, 5545), dipendente('A'));
    EXPECT_EQ(scritto.substr(6000, 5545), dipendente('2'));
    EXPECT_EQ(scritto.substr(12000, 5545), dipendente('C'));
    EXPECT_EQ(scritto.substr(24000, 300), suo5) << "the sibling's record written before the save";
    EXPECT_EQ(scritto.substr(30000), suo6) << "the sibling's record written after the save";
    struct stat dopo;
    ASSERT_EQ(::stat(host.c_str(), &dopo), 0);
    EXPECT_EQ(dopo.st_ino, prima.st_ino);
    EXPECT_EQ(dopo.st_nlink, 2u);
    EXPECT_EQ(dopo.st_mode & 07777, 0640u);
    std::ifstream in(secondoNome, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == scritto);
    for (const auto& voce : std::filesystem::directory_iterator(host.parent_path()))
        EXPECT_NE(voce.path().filename().string().front(), '~') << voce.path();
}

namespace {

// A save of records 1 and 3 stopped before the archive's flush: both records new, record 3 past
// the old end, the journal beside the archive.
void salvataggioInterrotto(Ambiente& a) {
    archivioDipendenti(a);
    auto scrivi = [](Ambiente& b) {
        impostaCanale(b.m, 1, dcu, 6000);
        EXPECT_TRUE(apriArchivio(b.m));
        EXPECT_TRUE(scriviGruppoRecord(b.m, {{1, dipendente('A')}, {3, dipendente('C')}}));
    };
    ASSERT_TRUE(testing_support::uccisoAllaChiamata(a, scrivi, 7));
    ASSERT_TRUE(a.leggi(dcu).starts_with(dipendente('A')));
    ASSERT_TRUE(a.esiste(dati + "\\~DCU7.020.giornale"));
}

}  // namespace

// The open that takes back a save stopped half-way: each of its calls (record 1's old bytes; record
// 3 lay past the old end, so the cut back to the old length; the flush, the journal's removal, the
// folder's flush) failing in turn refuses the open with its box, which names the file and the
// cause, and nothing is read; the next open takes the save back, and the root is as before the
// save. A journal written for another file is taken back when the file holds the bytes the stop
// left; one whose places hold other bytes (another archive put in its place) is never applied: the
// open is refused with a box that names the journal and what the clerk can do, and the files stay.
TEST(GruppoDiRecord, ATakingBackThatFailsRefusesTheOpenAndTheNextOpenTakesItBack) {
    testing_support::Istantanea primaDelSalvataggio;
    {
        Ambiente a;
        archivioDipendenti(a);
        primaDelSalvataggio = testing_support::istantanea(a.root.path());
    }
    const std::string rifiuto = "Errore tipo  57 nell'apertura del  file binario" + dcu +
                                ": salvataggio interrotto non annullato (giornale di salvataggio "
                                "~DCU7.020.giornale)";
    testing_support::Prova prova;
    prova.prepara = [](Ambiente& a) { salvataggioInterrotto(a); };
    prova.esegui = [&rifiuto](Ambiente& a, const platform::FaultPlan& piano) {
        impostaCanale(a.m, 1, dcu, 6000);
        if (piano.failAt) a.desktop.expect(rifiuto, "rp2020");
        EXPECT_EQ(apriArchivio(a.m), piano.failAt == 0);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(static_cast<bool>(a.m.file[1]), piano.failAt == 0);
        chiudiArchivi(a.m);
    };
    const int chiamate = testing_support::ogniChiamataFallisce(
        prova,
        [&primaDelSalvataggio](Ambiente& a, const platform::FaultPlan& piano,
                               const testing_support::Istantanea&, const testing_support::Istantanea&) {
            SCOPED_TRACE("call " + std::to_string(piano.failAt));
            a.files.injectFaults(nullptr);
            impostaCanale(a.m, 1, dcu, 6000);
            EXPECT_TRUE(apriArchivio(a.m));
            chiudiArchivi(a.m);
            EXPECT_TRUE(testing_support::istantanea(a.root.path()) == primaDelSalvataggio);
        });
    EXPECT_EQ(chiamate, 5) << "record 1, the cut, the flush, the journal's removal, the folder's flush";

    // The archive put in its place by another file (its inode cannot be given to the new one: the
    // old file is kept aside). One with the bytes the stop left (copied, moved) is the journal's,
    // and is taken back; one with other bytes at the save's places is another archive, never
    // touched, and the box says what to do: with none of the save's bytes there, the journal can
    // go; with some, the archive is half saved, and is restored first.
    const std::string altro = "Errore tipo  57 nell'apertura del  file binario" + dcu +
                              ": giornale di salvataggio ~DCU7.020.giornale di un altro archivio";
    struct Copia {
        const char* nome;
        std::function<std::string(const std::string& mezzo)> bytes;
        std::string box;  // "": taken back
    };
    for (const Copia& c : {
             Copia{"the bytes the stop left", [](const std::string& mezzo) { return mezzo; }, ""},
             Copia{
                 "an older copy",
                 [](const std::string& mezzo) { return dipendente('Z') + mezzo.substr(5545, 11545 - 5545); },
                 altro + ": se questo archivio e' stato sostituito (ripristinato da una copia), eliminare "
                         "il giornale"},
             Copia{"the save's record 1, another record 3",
                   [](const std::string& mezzo) { return mezzo.substr(0, 12000) + dipendente('Z'); },
                   altro + ", ma l'archivio contiene in parte il salvataggio interrotto: puo' essere salvato "
                           "a meta'; ripristinarlo da una copia, poi eliminare il giornale"},
         }) {
        SCOPED_TRACE(c.nome);
        Ambiente a;
        salvataggioInterrotto(a);
        std::filesystem::path host;
        ASSERT_FALSE(a.files.map(dcu, host));
        const std::string mezzo = a.leggi(dcu);
        const testing_support::TempRoot altrove;
        std::filesystem::rename(host, altrove.path() / "DCU7.020");
        a.scrivi(dcu, c.bytes(mezzo));
        const auto prima = testing_support::istantanea(a.root.path());
        impostaCanale(a.m, 1, dcu, 6000);
        if (!c.box.empty()) a.desktop.expect(c.box, "rp2020");
        EXPECT_EQ(apriArchivio(a.m), c.box.empty());
        chiudiArchivi(a.m);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(a.desktop.boxes().size(), c.box.empty() ? 0u : 1u);
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) ==
                    (c.box.empty() ? primaDelSalvataggio : prima));
    }
}

// A save that the previous build stopped half-way, before the upgrade, left a journal of that
// build's format ("GIORNAL2"): the first open after the upgrade takes it back as that build did,
// whether the stop came between the two records or after both, and every file of the root is as
// before the save.
TEST(GruppoDiRecord, AJournalThePreviousBuildLeftIsTakenBackAfterTheUpgrade) {
    testing_support::Istantanea primaDelSalvataggio;
    {
        Ambiente a;
        archivioDipendenti(a);
        primaDelSalvataggio = testing_support::istantanea(a.root.path());
    }
    for (const int k : {6, 7}) {
        SCOPED_TRACE("killed at call " + std::to_string(k));
        const std::string precedente = dati + "\\~DCU7.020.giornale";
        Ambiente a;
        archivioDipendenti(a);
        auto scrivi = [](Ambiente& b) {
            impostaCanale(b.m, 1, dcu, 6000);
            EXPECT_TRUE(apriArchivio(b.m));
            EXPECT_TRUE(scriviGruppoRecord(b.m, {{1, dipendente('A')}, {3, dipendente('C')}}));
        };
        ASSERT_TRUE(testing_support::uccisoAllaChiamata(a, scrivi, k));
        ASSERT_TRUE(a.leggi(dcu).starts_with(dipendente('A')));
        platform::journal::Journal j;
        ASSERT_EQ(platform::journal::decode(a.leggi(precedente), j), platform::journal::Reading::whole);
        a.scrivi(precedente, testing_support::giornalePrecedente(j));
        impostaCanale(a.m, 1, dcu, 6000);
        EXPECT_TRUE(apriArchivio(a.m));
        chiudiArchivi(a.m);
        EXPECT_TRUE(a.desktop.boxes().empty());
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == primaDelSalvataggio);
    }
}

// An archive that is a link (the user's own arrangement: here to a file outside the data root)
// stays a link through a group's write, and the file it leads to takes the records, keeping its
// permissions; no journal is left beside the link or the file.
TEST(GruppoDiRecord, AnArchiveThatIsALinkStaysOneAndItsFileTakesTheRecords) {
    Ambiente a;
    archivioDipendenti(a);
    std::filesystem::path nome;
    ASSERT_FALSE(a.files.map(dcu, nome));
    const testing_support::TempRoot fuori;
    const std::filesystem::path vero = fuori.path() / "dipendenti.dat";
    std::filesystem::copy_file(nome, vero);
    std::filesystem::remove(nome);
    std::filesystem::create_symlink(vero, nome);
    std::filesystem::permissions(vero, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    impostaCanale(a.m, 1, dcu, 6000);
    EXPECT_TRUE(apriArchivio(a.m));
    ASSERT_TRUE(scriviGruppoRecord(a.m, {{1, dipendente('A')}, {3, dipendente('C')}}));
    // Read again through the channel, which the write left open on the file.
    a.m.numrec = 3;
    ASSERT_TRUE(leggiRecord(a.m));
    EXPECT_EQ(a.m.bufrec[1].substr(0, 5545), dipendente('C'));
    chiudiArchivi(a.m);
    EXPECT_TRUE(std::filesystem::is_symlink(nome));
    EXPECT_EQ(std::filesystem::read_symlink(nome), vero);
    std::ifstream in(vero, std::ios::binary);
    const std::string scritto{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(scritto.substr(0, 5545), dipendente('A'));
    EXPECT_EQ(scritto.substr(6000, 5545), dipendente('2'));
    EXPECT_EQ(scritto.substr(12000), dipendente('C'));
    EXPECT_EQ(std::filesystem::status(vero).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(fuori.path()), {}), 1);
    for (const auto& voce : std::filesystem::directory_iterator(nome.parent_path()))
        EXPECT_NE(voce.path().filename().string().front(), '~') << voce.path();
}

// The save that the next test fails system call by system call, in a process of its own under
// strace: it builds the archive, saves one record and checks that every file of the root is either
// as before with the failure's box, or as after without a box. It runs only when that test starts
// it (the case in CU770_SALVATAGGIO: the record to save), and marks the start and the end of the
// save with calls that strace can see.
TEST(SalvataggioGuasto, DISABLED_UnSalvataggio) {
    const char* caso = std::getenv("CU770_SALVATAGGIO");
    ASSERT_NE(caso, nullptr) << "started only by EverySystemCallOfASaveThatFails...";
    const long long record = std::atoll(caso);
    Ambiente a;
    archivioDipendenti(a);
    impostaCanale(a.m, 1, dcu, 6000);
    EXPECT_TRUE(apriArchivio(a.m));
    const auto prima = testing_support::istantanea(a.root.path());
    auto dopo = prima;
    std::string& d = dopo["d/vrel/vr770/2020/DATI/DCU7.020"];
    ASSERT_FALSE(d.empty());
    const auto da = static_cast<std::size_t>((record - 1) * 6000);
    if (d.size() < da) d.resize(da, '\0');
    d.replace(da, std::min<std::size_t>(5545, d.size() - da), dipendente('N'));

    a.desktop.answer(ui::mb::OK);  // a failure's box, if there is one
    ::access("/cu770-inizio-salvataggio", F_OK);
    a.m.numrec = record;
    a.m.bufscr[1] = dipendente('N');
    const bool scritto = scriviRecord(a.m);
    ::access("/cu770-fine-salvataggio", F_OK);
    chiudiArchivi(a.m);
    const auto ora = testing_support::istantanea(a.root.path());
    if (scritto) {
        EXPECT_TRUE(a.desktop.boxes().empty());
        EXPECT_EQ(ora, dopo) << "a save reported done is not on the disk";
        std::printf("SALVATO\n");
    } else {
        ASSERT_EQ(a.desktop.boxes().size(), 1u);
        EXPECT_EQ(a.desktop.boxes()[0].text, nonSalvato(dcu, 61, static_cast<int>(record), ": disco pieno"));
        EXPECT_EQ(ora, prima) << "a failed save changed the files";
        std::printf("NON SALVATO\n");
    }
}

// Each system call of a save that changes the disk (writes, flushes, cuts) is failed in turn with
// "no space left", the first, then the second, to the last: every time the save says that the
// data was not saved and leaves every file of the root as it was. The calls are those strace sees
// after the save's mark in a run where nothing fails; that run saves. The leak checker of a
// sanitizer build cannot work under a tracer: the child runs without it.
TEST(SalvataggioGuasto, EverySystemCallOfASaveThatFailsLeavesTheFilesAsBeforeAndSaysSo) {
    testing_support::TempRoot cartellaTraccia;
    const std::string senzaPerdite = pdf_test::OpzioniSenzaPerdite();
    const std::string programma = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string chiamate =
        "access,pwrite64,write,writev,ftruncate,fsync,fdatasync,rename,renameat2,unlink,unlinkat";
    for (const char* record : {"3", "1", "2"}) {
        SCOPED_TRACE(std::string("record ") + record);
        auto figlio = [&](const std::vector<std::string>& strace, const std::string& traccia) {
            std::vector<std::string> argv{"strace",
                                          "-f",
                                          "-qq",
                                          "-e",
                                          "signal=none",
                                          "-e",
                                          "trace=" + chiamate,
                                          "-o",
                                          traccia,
                                          "-E",
                                          senzaPerdite,
                                          "-E",
                                          std::string("CU770_SALVATAGGIO=") + record};
            argv.insert(argv.end(), strace.begin(), strace.end());
            argv.insert(argv.end(), {programma, "--gtest_also_run_disabled_tests",
                                     "--gtest_filter=SalvataggioGuasto.DISABLED_UnSalvataggio"});
            return pdf_test::RunProgram(argv);
        };
        // The calls after the mark, by name, and how many of each name came before them.
        const std::string traccia = (cartellaTraccia.path() / "base.txt").string();
        const auto base = figlio({}, traccia);
        ASSERT_EQ(base.exitCode, 0) << base.output;
        ASSERT_NE(base.output.find("\nSALVATO"), std::string::npos) << base.output;
        std::ifstream in(traccia);
        std::map<std::string, int> visti;
        std::vector<std::pair<std::string, int>> delSalvataggio;
        bool dopoLaMarca = false;
        for (std::string riga; std::getline(in, riga);) {
            const auto inizio = riga.find_first_not_of("0123456789 ");
            const auto aperta = riga.find('(', inizio);
            if (inizio == std::string::npos || aperta == std::string::npos) continue;
            const std::string nome = riga.substr(inizio, aperta - inizio);
            const int n = ++visti[nome];
            if (nome == "access" && riga.find("cu770-fine-salvataggio") != std::string::npos) break;
            if (nome == "access" && riga.find("cu770-inizio-salvataggio") != std::string::npos)
                dopoLaMarca = true;
            else if (dopoLaMarca && nome != "access" && riga.find("write(1,") == std::string::npos &&
                     riga.find("write(2,") == std::string::npos)
                delSalvataggio.emplace_back(nome, n);
        }
        ASSERT_GE(delSalvataggio.size(), 2u) << "the save's write and its flush";
        for (const auto& [nome, n] : delSalvataggio) {
            SCOPED_TRACE(nome + " " + std::to_string(n));
            const auto r = figlio({"-e", "inject=" + nome + ":error=ENOSPC:when=" + std::to_string(n)},
                                  (cartellaTraccia.path() / "guasto.txt").string());
            EXPECT_EQ(r.exitCode, 0) << r.output;
            EXPECT_NE(r.output.find("NON SALVATO"), std::string::npos) << r.output;
        }
    }
}

namespace {

// Two runs on one set of archives: run B's root reaches run A's archives through a link of its
// data folder (its drive folder is its own, so its start is free). Run A has the frontispiece page
// open (record 1 read); run B's page cannot open the file nor save over it, and says why; run A's
// save holds. Without the hold, both saves said done and B's change was lost under A's.
TEST(DueEsecuzioni, ARunReachingAnotherRunsArchivesThroughALinkCannotSaveOverThem) {
    Ambiente a, b;
    a.scrivi(fcu, "$" + std::string(1199, 'a'));
    b.cartella("D:\\");
    std::filesystem::path vrelA, vrelB;
    ASSERT_FALSE(a.files.map("D:\\vrel", vrelA));
    ASSERT_FALSE(b.files.map("D:\\vrel", vrelB));
    std::filesystem::create_directory_symlink(vrelA, vrelB);
    // Each run holds its root from its start, as the program does.
    ASSERT_TRUE(a.presa && b.presa) << "the second root is a root of its own";

    impostaCanale(a.m, 2, fcu, 1200);
    ASSERT_TRUE(apriArchivio(a.m));
    a.m.numrec = 1;
    ASSERT_TRUE(leggiRecord(a.m));

    impostaCanale(b.m, 2, fcu, 1200);
    b.desktop.expect("Errore tipo  55 nell'apertura del  file binario" + fcu +
                         ": in uso da un'altra esecuzione del programma",
                     "rp2020");
    EXPECT_FALSE(apriArchivio(b.m));
    b.m.numrec = 1;
    b.m.bufscr[2] = "$" + std::string(1199, 'b');
    const std::string scrittura = "Errore di scrittura tipo  52 nel file binario " + fcu + " al record  1";
    b.desktop.expect(scrittura, "rp2020");  // the placing
    b.desktop.expect(scrittura + ". I dati non sono stati salvati", "rp2020");
    EXPECT_FALSE(scriviRecord(b.m));
    EXPECT_EQ(b.desktop.pendingAnswers(), 0u);
    EXPECT_EQ(a.leggi(fcu), "$" + std::string(1199, 'a'));

    a.m.bufscr[2] = "$" + std::string(1199, 'A');
    EXPECT_TRUE(scriviRecord(a.m));
    EXPECT_TRUE(a.desktop.boxes().empty());
    chiudiArchivi(a.m);
    EXPECT_EQ(a.leggi(fcu), "$" + std::string(1199, 'A'));
}

// The open of `percorso` on channel 2 refused as held (55), with the cause `causa`.
void aperturaRifiutata(Ambiente& a, const std::string& percorso, const std::string& causa) {
    impostaCanale(a.m, 2, percorso, 1200);
    a.desktop.expect("Errore tipo  55 nell'apertura del  file binario" + percorso + ": " + causa, "rp2020");
    EXPECT_FALSE(apriArchivio(a.m));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
}

// Two runs whose roots hold one archive under two names (hard links in two data folders, each
// root its own): run A has the frontispiece page open; run B's open of the same file fails as a
// held folder's does, and its save cannot reach it. Without the hold of the file itself, both
// saves said done and one was lost.
TEST(DueEsecuzioni, TwoRootsWhoseArchiveIsOneFileUnderTwoNamesCannotBothSave) {
    Ambiente a, b;
    a.scrivi(fcu, "$" + std::string(1199, 'a'));
    b.cartella(dati);
    std::filesystem::path fcuA, fcuB;
    ASSERT_FALSE(a.files.map(fcu, fcuA));
    ASSERT_FALSE(b.files.map(fcu, fcuB));
    std::filesystem::create_hard_link(fcuA, fcuB);
    ASSERT_TRUE(a.presa && b.presa) << "each run holds its root from its start";

    impostaCanale(a.m, 2, fcu, 1200);
    ASSERT_TRUE(apriArchivio(a.m));
    a.m.numrec = 1;
    ASSERT_TRUE(leggiRecord(a.m));
    chiudiArchivi(a.m);  // the hold lasts as long as the run

    aperturaRifiutata(b, fcu,
                      "in uso da un altro programma della suite o da un'altra esecuzione del programma");

    impostaCanale(a.m, 2, fcu, 1200);
    ASSERT_TRUE(apriArchivio(a.m));
    a.m.numrec = 1;
    a.m.bufscr[2] = "$" + std::string(1199, 'A');
    EXPECT_TRUE(scriviRecord(a.m));
    EXPECT_TRUE(a.desktop.boxes().empty());
    chiudiArchivi(a.m);
    EXPECT_EQ(b.leggi(fcu), "$" + std::string(1199, 'A'));
}

}  // namespace

namespace {

const std::string giornale = dati + "\\~DCU7.020.giornale";

// A sibling program of the suite, on a descriptor of its own: it writes a record at a byte position
// of the archive.
struct Gemello {
    int fd = -1;
    explicit Gemello(Ambiente& a) {
        std::filesystem::path host;
        EXPECT_FALSE(a.files.map(dcu, host));
        fd = ::open(host.c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_GE(fd, 0);
    }
    ~Gemello() { ::close(fd); }
    void scrivi(std::int64_t dove, const std::string& testo) const {
        EXPECT_EQ(::pwrite(fd, testo.data(), testo.size(), dove), static_cast<ssize_t>(testo.size()));
    }
};
const std::string suoPrimo = dipendente('S');               // over the save's record 1
const std::string suoQuinto = "$" + std::string(299, '5');  // appended past what the save writes

// The bytes [da, da + n) of `testo`, "" past its end.
std::string tratto(const std::string& testo, std::size_t da, std::size_t n) {
    return da < testo.size() ? testo.substr(da, n) : "";
}

}  // namespace

// A sibling that writes while a save fails: before each call of the save it rewrites the save's
// record 1 (once the save has written it) and appends a row past what the save writes; the save
// then fails at that call or a later one. The taking back leaves both of the sibling's writes, and
// takes back what the save wrote (record 3, past the old end, now a gap of NULs since the file
// cannot be cut back over the sibling's row); the record the save did not touch keeps its bytes.
// The single-record save (scriviRecord) and the group save (scriviGruppoRecord) alike.
TEST(GruppoDiRecord, ASaveThatFailsTakesBackNeitherASiblingsRowNorItsRewrittenRecord) {
    struct Salvataggio {
        const char* nome;
        std::map<long long, std::string> records;
        int primaScrittura;  // the call that writes record 1 (0: the save does not write it)
        int ultima;          // the last call before the point of no return
    };
    for (const Salvataggio& s :
         {Salvataggio{"one record", {{3, dipendente('C')}}, 0, 2},
          Salvataggio{"a group", {{1, dipendente('A')}, {3, dipendente('C')}}, 5, 8}}) {
        SCOPED_TRACE(s.nome);
        for (int j = 1; j <= s.ultima; ++j)
            for (int k = j; k <= s.ultima; ++k) {
                SCOPED_TRACE("the sibling before call " + std::to_string(j) + ", failing at " +
                             std::to_string(k));
                Ambiente a;
                archivioDipendenti(a);
                const std::string vecchio = a.leggi(dcu);
                Gemello gemello(a);
                const bool riscrive = s.primaScrittura != 0 && j > s.primaScrittura;
                platform::FaultPlan piano{.failAt = k};
                piano.onCall = [&](int chiamata) {
                    if (chiamata != j) return;
                    if (riscrive) gemello.scrivi(0, suoPrimo);
                    gemello.scrivi(4 * 6000, suoQuinto);
                };
                a.files.injectFaults(&piano);
                impostaCanale(a.m, 1, dcu, 6000);
                ASSERT_TRUE(apriArchivio(a.m));
                a.desktop.expect(nonSalvato(dcu, 57, static_cast<int>(s.records.begin()->first), ""),
                                 "rp2020");
                if (s.records.size() == 1) {
                    a.m.numrec = s.records.begin()->first;
                    a.m.bufscr[1] = s.records.begin()->second;
                    EXPECT_FALSE(scriviRecord(a.m));
                } else {
                    EXPECT_FALSE(scriviGruppoRecord(a.m, s.records));
                }
                chiudiArchivi(a.m);
                a.files.injectFaults(nullptr);
                const std::string ora = a.leggi(dcu);
                EXPECT_TRUE(tratto(ora, 0, 5545) == (riscrive ? suoPrimo : vecchio.substr(0, 5545)))
                    << "record 1 as the sibling wrote it, or as it was";
                EXPECT_TRUE(tratto(ora, 6000, 5545) == vecchio.substr(6000)) << "record 2 untouched";
                EXPECT_TRUE(tratto(ora, 11545, 24000 - 11545) == std::string(24000 - 11545, '\0'))
                    << "the save's record 3 taken back, a gap";
                EXPECT_EQ(tratto(ora, 24000, 300), suoQuinto) << "the sibling's row stays";
                EXPECT_EQ(ora.size(), 24300u);
                EXPECT_FALSE(a.esiste(giornale));
            }
    }
}

// A run killed at every call of a group save, a sibling writing after the kill (its record 1 over
// the save's, a row appended): the next open takes back only what the save wrote and still holds,
// so the sibling's writes stay, record 3 is new only when the save had passed its point of no
// return, and every file of the root is accounted for (the archive, no journal). Where a journal
// was pending, the open names the record it kept in a box.
TEST(GruppoDiRecord, AfterAKillTheNextOpenKeepsWhatASiblingWroteMeanwhile) {
    const std::map<long long, std::string> gruppo = {{1, dipendente('A')}, {3, dipendente('C')}};
    auto scrivi = [&gruppo](Ambiente& a) {
        impostaCanale(a.m, 1, dcu, 6000);
        EXPECT_TRUE(apriArchivio(a.m));
        EXPECT_TRUE(scriviGruppoRecord(a.m, gruppo));
        chiudiArchivi(a.m);
    };
    int uccisi = 0;
    for (int k = 1;; ++k) {
        SCOPED_TRACE("killed at call " + std::to_string(k));
        Ambiente a;
        archivioDipendenti(a);
        const std::string vecchio = a.leggi(dcu);
        const auto primaDelSalvataggio = testing_support::istantanea(a.root.path());
        if (!testing_support::uccisoAllaChiamata(a, scrivi, k)) break;
        ++uccisi;
        const bool oltre = !a.esiste(giornale) && a.leggi(dcu).starts_with(dipendente('A'));
        const bool pendente = a.esiste(giornale) && !a.leggi(giornale).empty();
        {
            Gemello gemello(a);
            gemello.scrivi(0, suoPrimo);
            gemello.scrivi(4 * 6000, suoQuinto);
        }
        impostaCanale(a.m, 1, dcu, 6000);
        // The sibling's record 1 stands where the save's journal names a place: kept, and said.
        if (pendente)
            a.desktop.expect("Salvataggio interrotto annullato nel file binario " + dcu +
                                 " (giornale di salvataggio ~DCU7.020.giornale), tranne il record 1, scritto "
                                 "nel frattempo da un altro programma: controllarne i dati",
                             "rp2020");
        ASSERT_TRUE(apriArchivio(a.m));
        chiudiArchivi(a.m);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_EQ(a.desktop.boxes().size(), pendente ? 1u : 0u);
        const std::string ora = a.leggi(dcu);
        EXPECT_TRUE(tratto(ora, 0, 5545) == suoPrimo);
        EXPECT_TRUE(tratto(ora, 6000, 5545) == vecchio.substr(6000));
        EXPECT_TRUE(tratto(ora, 12000, 5545) == (oltre ? dipendente('C') : std::string(5545, '\0')));
        EXPECT_EQ(tratto(ora, 24000, 300), suoQuinto);
        // Nothing else: the archive, its folder and the frontispiece, as before the save.
        auto stato = testing_support::istantanea(a.root.path());
        auto atteso = primaDelSalvataggio;
        for (auto* s : {&stato, &atteso})
            std::erase_if(*s, [](const auto& v) { return v.first.ends_with("DCU7.020"); });
        EXPECT_TRUE(stato == atteso) << testing_support::nonComePrimaNeDopo(atteso, stato, atteso);
    }
    EXPECT_EQ(uccisi, 9);
}

// The journal's removal is the save's point of no return: a failure of the folder's flush after
// it leaves the new records, which the layer reports saved, with a warning of what is on the disk;
// a failure of the removal itself is before it, and takes the save back.
TEST(GruppoDiRecord, AfterTheJournalsRemovalAFailureIsAWarningAndTheRecordsStayNew) {
    const std::map<long long, std::string> gruppo = {{1, dipendente('A')}, {3, dipendente('C')}};
    for (const int k : {8, 9}) {
        SCOPED_TRACE("failing at call " + std::to_string(k));
        Ambiente a;
        archivioDipendenti(a);
        const std::string vecchio = a.leggi(dcu);
        platform::FaultPlan piano{.failAt = k};
        a.files.injectFaults(&piano);
        impostaCanale(a.m, 1, dcu, 6000);
        ASSERT_TRUE(apriArchivio(a.m));
        if (k == 8)
            a.desktop.expect(nonSalvato(dcu, 57, 1, ""), "rp2020");
        else
            a.desktop.expect("Dati salvati nel file binario " + dcu +
                                 ", ma la cartella non e' stata scritta sul disco (errore tipo  57): dopo "
                                 "un'interruzione di corrente il salvataggio puo' essere annullato",
                             "rp2020");
        EXPECT_EQ(scriviGruppoRecord(a.m, gruppo), k == 9);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        chiudiArchivi(a.m);
        a.files.injectFaults(nullptr);
        const std::string ora = a.leggi(dcu);
        EXPECT_EQ(ora.starts_with(dipendente('A')), k == 9);
        EXPECT_EQ(tratto(ora, 12000, 5545) == dipendente('C'), k == 9);
        if (k == 8) {
            EXPECT_TRUE(ora == vecchio);
        }
        EXPECT_FALSE(a.esiste(giornale));
    }
}

// The taking back of a save whose archive's flush failed: the old bytes of records 1 and 2, the cut
// of record 4, the flush of the file so taken back, then the journal's removal and the folder's
// flush. Each of those calls failing in turn: while the file's old bytes may not be on the disk
// (a put, the cut or the flush failed) the journal stays whole for the next open; a journal that
// cannot be removed is emptied (one cut short); either way the next open leaves every file as
// before the save. A power cut alone would show a flush left out: its call is counted and failed.
TEST(GruppoDiRecord, EachCallOfTheTakingBackAfterAFailedSaveIsMadeAndFailingItKeepsTheJournal) {
    const std::map<long long, std::string> gruppo = {
        {1, dipendente('A')}, {2, dipendente('B')}, {4, dipendente('D')}};
    constexpr int flussoArchivio = 8;  // the journal's four calls, three records, the archive's flush
    auto salva = [&gruppo](Ambiente& a, platform::FaultPlan& piano) {
        archivioDipendenti(a);
        const auto prima = testing_support::istantanea(a.root.path());
        a.files.injectFaults(&piano);
        impostaCanale(a.m, 1, dcu, 6000);
        EXPECT_TRUE(apriArchivio(a.m));
        a.desktop.expect(nonSalvato(dcu, 57, 1, ""), "rp2020");
        EXPECT_FALSE(scriviGruppoRecord(a.m, gruppo));
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        chiudiArchivi(a.m);
        a.files.injectFaults(nullptr);
        return prima;
    };
    int chiamate = 0;
    {
        Ambiente a;
        platform::FaultPlan piano{.failAt = flussoArchivio};
        const auto prima = salva(a, piano);
        chiamate = piano.calls;
        EXPECT_FALSE(a.esiste(giornale));
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
    }
    ASSERT_EQ(chiamate, flussoArchivio + 6)
        << "records 1 and 2 put back, the cut, the flush, the journal's removal, the folder's flush";
    for (int k = flussoArchivio + 1; k <= chiamate; ++k) {
        SCOPED_TRACE("taking back fails at call " + std::to_string(k));
        Ambiente a;
        platform::FaultPlan piano{.failAt = flussoArchivio, .failAlsoAt = k};
        const auto prima = salva(a, piano);
        const int rimozione = chiamate - 1;
        if (k < rimozione) {
            ASSERT_TRUE(a.esiste(giornale));
            EXPECT_FALSE(a.leggi(giornale).empty()) << "the journal stays whole";
        } else if (k == rimozione) {
            ASSERT_TRUE(a.esiste(giornale));
            EXPECT_TRUE(a.leggi(giornale).empty()) << "emptied: a journal cut short";
        } else {
            EXPECT_FALSE(a.esiste(giornale));
        }
        impostaCanale(a.m, 1, dcu, 6000);
        EXPECT_TRUE(apriArchivio(a.m));
        chiudiArchivi(a.m);
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima)
            << testing_support::nonComePrimaNeDopo(prima, testing_support::istantanea(a.root.path()), prima);
    }
}

// A journal is read as whole, cut short or damaged. One cut short (a run killed as it wrote it,
// before the archive was touched) is removed without a word; a whole journal with one byte changed
// (any byte of its head among them), one of its full length all NULs, or one with bytes past its
// end, cannot come from a stop: the open is refused with a box that names the journal and what the
// clerk can do, and every file of the root stays as it is.
TEST(GruppoDiRecord, ADamagedJournalRefusesTheOpenAndOneCutShortIsRemoved) {
    const std::string danneggiato =
        "Errore tipo  57 nell'apertura del  file binario" + dcu +
        ": giornale di salvataggio ~DCU7.020.giornale danneggiato: l'archivio puo' essere salvato a meta'; "
        "ripristinarlo da una copia, poi eliminare il giornale";
    struct Caso {
        const char* nome;
        std::function<std::string(const std::string&)> guasta;
    };
    for (const Caso& c : {
             Caso{"a byte changed",
                  [](std::string g) {
                      g[g.size() / 2] ^= 1;
                      return g;
                  }},
             Caso{"all NULs", [](const std::string& g) { return std::string(g.size(), '\0'); }},
             Caso{"a byte more", [](const std::string& g) { return g + "x"; }},
             Caso{"the closing mark changed",
                  [](std::string g) {
                      g.back() = 'X';
                      return g;
                  }},
         }) {
        SCOPED_TRACE(c.nome);
        Ambiente a;
        salvataggioInterrotto(a);
        a.scrivi(giornale, c.guasta(a.leggi(giornale)));
        const auto prima = testing_support::istantanea(a.root.path());
        impostaCanale(a.m, 1, dcu, 6000);
        a.desktop.expect(danneggiato, "rp2020");
        EXPECT_FALSE(apriArchivio(a.m));
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
    }
    // Every byte of the head (the mark, the length, their check) changed, in its lowest bit or its
    // highest: never a journal cut short, which would go without a word over a half-saved archive.
    std::string mezzo, intero;
    {
        Ambiente a;
        salvataggioInterrotto(a);
        mezzo = a.leggi(dcu);
        intero = a.leggi(giornale);
    }
    for (std::size_t i = 0; i < 24; ++i)
        for (const int bit : {0x01, 0x80}) {
            SCOPED_TRACE("head byte " + std::to_string(i) + " ^ " + std::to_string(bit));
            Ambiente a;
            archivioDipendenti(a);
            std::string guasto = intero;
            guasto[i] = static_cast<char>(guasto[i] ^ bit);
            a.scrivi(dcu, mezzo);
            a.scrivi(giornale, guasto);
            const auto prima = testing_support::istantanea(a.root.path());
            impostaCanale(a.m, 1, dcu, 6000);
            a.desktop.expect(danneggiato, "rp2020");
            EXPECT_FALSE(apriArchivio(a.m));
            EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
            EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
        }
    // Killed as the journal was written: cut short, and the archive untouched.
    for (const int k : {2, 3}) {
        SCOPED_TRACE("killed at call " + std::to_string(k));
        Ambiente a;
        archivioDipendenti(a);
        const auto prima = testing_support::istantanea(a.root.path());
        auto scrivi = [](Ambiente& b) {
            impostaCanale(b.m, 1, dcu, 6000);
            EXPECT_TRUE(apriArchivio(b.m));
            EXPECT_TRUE(scriviGruppoRecord(b.m, {{1, dipendente('A')}, {3, dipendente('C')}}));
        };
        ASSERT_TRUE(testing_support::uccisoAllaChiamata(a, scrivi, k));
        ASSERT_TRUE(a.esiste(giornale));
        // Cut anywhere short of its end.
        if (k == 3) {
            const std::string g = a.leggi(giornale);
            a.scrivi(giornale, g.substr(0, g.size() / 3));
        }
        impostaCanale(a.m, 1, dcu, 6000);
        EXPECT_TRUE(apriArchivio(a.m));
        chiudiArchivi(a.m);
        EXPECT_TRUE(a.desktop.boxes().empty());
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
    }
}

// The looks at entries that an open of the employee archive makes on a root with no journal (0
// when the open failed).
int sguardiDellApertura() {
    Ambiente a;
    archivioDipendenti(a);
    platform::FaultPlan conta;
    a.files.injectFaults(&conta);
    impostaCanale(a.m, 1, dcu, 6000);
    const bool aperto = apriArchivio(a.m);
    chiudiArchivi(a.m);
    return aperto ? conta.looks : 0;
}

// The look for a journal: one that fails (a failing disk, a host busy for the moment) is neither
// "no journal" nor "a save stopped half-way": the box names the journal not checked and the
// host's cause; a look the host interrupts (EINTR) is made again.
TEST(GruppoDiRecord, ALookForAJournalThatFailsNamesTheHostsCause) {
    const int sguardi = sguardiDellApertura();  // the journal's is the open's last look
    ASSERT_GT(sguardi, 0);
    struct Caso {
        int errore;
        const char* causa;
    };
    for (const Caso& c :
         {Caso{EIO, "errore del disco"}, Caso{EAGAIN, "risorsa momentaneamente non disponibile, riprovare"},
          Caso{EINTR, ""}}) {
        SCOPED_TRACE(c.errore);
        Ambiente a;
        archivioDipendenti(a);
        const auto prima = testing_support::istantanea(a.root.path());
        platform::FaultPlan piano{.failLookAt = sguardi, .lookError = c.errore};
        a.files.injectFaults(&piano);
        impostaCanale(a.m, 1, dcu, 6000);
        if (c.errore != EINTR)
            a.desktop.expect("Errore tipo  57 nell'apertura del  file binario" + dcu +
                                 ": giornale di salvataggio ~DCU7.020.giornale non controllato: " + c.causa,
                             "rp2020");
        EXPECT_EQ(apriArchivio(a.m), c.errore == EINTR);
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        chiudiArchivi(a.m);
        EXPECT_TRUE(a.desktop.boxes().size() == (c.errore == EINTR ? 0u : 1u));
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
    }
}

// A save stopped half-way on an archive that may now only be read, or whose folder may not be
// written (so that its journal could not go after the taking back, and would be taken back again
// at every open): the open is refused before anything is written, and the box names the
// interrupted save, its journal and what holds it; the next open that may write takes it back.
TEST(GruppoDiRecord, APendingJournalThatCannotBeSettledNamesTheSaveAndWhatHoldsIt) {
    testing_support::Istantanea primaDelSalvataggio;
    {
        Ambiente a;
        archivioDipendenti(a);
        primaDelSalvataggio = testing_support::istantanea(a.root.path());
    }
    const std::string sospeso =
        "nell'apertura del  file binario" + dcu +
        ": salvataggio interrotto non annullato (giornale di salvataggio ~DCU7.020.giornale): ";
    {
        SCOPED_TRACE("a read-only archive");
        Ambiente a;
        salvataggioInterrotto(a);
        std::filesystem::path host;
        ASSERT_FALSE(a.files.map(dcu, host));
        std::filesystem::permissions(host, std::filesystem::perms::owner_read);
        const auto prima = testing_support::istantanea(a.root.path());
        impostaCanale(a.m, 1, dcu, 6000);
        a.desktop.expect("Errore tipo  70 " + sospeso + "file in sola lettura", "rp2020");
        EXPECT_FALSE(apriArchivio(a.m));
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
    }
    {
        SCOPED_TRACE("a folder that may not be written");
        Ambiente a;
        salvataggioInterrotto(a);
        const auto prima = testing_support::istantanea(a.root.path());
        // The looks of the open up to the journal's: then the folder's is the next.
        const int sguardi = sguardiDellApertura() + 1;
        ASSERT_GT(sguardi, 1);
        platform::FaultPlan piano{.failLookAt = sguardi, .lookError = EACCES};
        a.files.injectFaults(&piano);
        impostaCanale(a.m, 1, dcu, 6000);
        a.desktop.expect("Errore tipo  70 " + sospeso + "permesso negato nella cartella DATI", "rp2020");
        EXPECT_FALSE(apriArchivio(a.m));
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima) << "nothing taken back";
        a.files.injectFaults(nullptr);
        EXPECT_TRUE(apriArchivio(a.m));
        chiudiArchivi(a.m);
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == primaDelSalvataggio);
    }
}

// A group save whose journal the folder refuses (DATI that may not be written): the box names the
// folder, not the archive, which could be written.
TEST(GruppoDiRecord, AJournalTheFolderRefusesNamesTheFolder) {
    Ambiente a;
    archivioDipendenti(a);
    const auto prima = testing_support::istantanea(a.root.path());
    platform::FaultPlan piano{.failAt = 1, .error = EACCES};
    a.files.injectFaults(&piano);
    impostaCanale(a.m, 1, dcu, 6000);
    ASSERT_TRUE(apriArchivio(a.m));
    a.desktop.expect(nonSalvato(dcu, 70, 1, ": permesso negato nella cartella DATI"), "rp2020");
    EXPECT_FALSE(scriviGruppoRecord(a.m, {{1, dipendente('A')}, {3, dipendente('C')}}));
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
    chiudiArchivi(a.m);
    EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima);
}

// Two CUs of one run whose frontispiece files are one file (FCU8 a hard link of FCU7): a save
// through one name would leave its journal beside that name alone, and the other would read the
// file half saved. The second name is refused as a second root is, with a box that names the
// first; once the first name is gone, the second opens.
TEST(DueEsecuzioni, TwoArchivesOfOneRunThatAreOneFileAreNotBothOpened) {
    Ambiente a;
    const std::string fcu8 = dati + "\\FCU8.020";
    a.scrivi(fcu, "$" + std::string(1199, 'a'));
    std::filesystem::path fcuA, fcuB;
    ASSERT_FALSE(a.files.map(fcu, fcuA));
    std::filesystem::create_hard_link(fcuA, fcuA.parent_path() / "FCU8.020");
    ASSERT_TRUE(a.presa) << "the run holds its root from its start";
    impostaCanale(a.m, 2, fcu, 1200);
    ASSERT_TRUE(apriArchivio(a.m));
    chiudiArchivi(a.m);
    ASSERT_TRUE(apriArchivio(a.m)) << "the same name again";
    chiudiArchivi(a.m);
    aperturaRifiutata(a, fcu8, "e' un altro nome dello stesso file di un archivio gia' aperto, FCU7.020");
    std::filesystem::remove(fcuA);
    EXPECT_TRUE(apriArchivio(a.m));
    chiudiArchivi(a.m);
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
}
