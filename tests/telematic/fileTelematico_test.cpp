// The frame of the supply file: records of 1,900 bytes, the 75-block limit and its continuation
// records, the counts of record Z, the queue of whole records, and the work file that takes the
// supply file's name only when record Z is written.

#include "telematic/fileTelematico.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../pdf/core/run_program.h"
#include "ambiente.h"
#include "fornitura_fixture.h"
#include "limite_file.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using telematico::FileTelematico;

const std::string cartella = "D:\\vrel\\vr770\\2020\\dati";
const std::string uscita = cartella + "\\TCU1";
// What a user may keep beside the supply: the name the work file once had.
const std::string proprio = uscita + ".tmp";

// The head of a G record as record D's certification 7 of module 1 would have it.
std::string testaG() {
    return Testo(89)
        .a(1, "G")
        .a(2, "RSSMRA80A01H501U")
        .a(18, "00000001")
        .a(26, "BNCLGU75B12F205L")
        .a(42, "00007")
        .s;
}

struct FileTelematicoTest : ::testing::Test {
    Ambiente a;
    void SetUp() override { a.cartella(cartella); }
};

// The entries of the supply folder but the supply file and the user's own file: the work files a
// run left behind.
std::vector<std::string> rimasti(const Ambiente& a) {
    std::vector<std::string> nomi;
    for (const std::string& n : a.files.list(cartella))
        if (n != "TCU1" && n != "TCU1.tmp") nomi.push_back(n);
    return nomi;
}

// A positional record of one field at position 1 and another at 2 (the record's number).
constexpr telematico::CampoRecord unaRiga[] = {{1, 1, telematico::fisso("B")},
                                               {2, 5, telematico::calcolato(0)}};

void scriviRiga(FileTelematico& f, int n) {
    const std::string numero[] = {std::to_string(n)};
    telematico::Fonti fonti;
    fonti.calcolati = numero;
    f.scriviPosizionale(unaRiga, fonti);
}

TEST_F(FileTelematicoTest, EveryRecordIsFramedToNineteenHundredBytes) {
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    scriviRiga(f, 1);
    f.iniziaRecord(testaG());
    f.accodaCampo("DB001001", telematico::valoreTesto("ABC"));
    f.accodaCampo("DB001002ABCDEFGHIJKLMNOPQRSTUIWXYZ");  // a prepared block is cut to 24
    f.scriviRecordTelematico();
    ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);

    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], Record().a(1, "B1").testo());
    Record g;
    g.a(1, testaG());
    g.blocco(1, "DB001001", "ABC");
    g.blocco(2, "DB001002", "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(r[1], g.testo());
    for (const std::string& x : r) {
        EXPECT_EQ(x.substr(1897), "A\r\n");
        EXPECT_EQ(x.size(), 1900u);
    }
    // Record Z: one B, one G.
    EXPECT_EQ(r[2],
              Record().a(1, "Z").a(16, "000000001000000000000000000000000001000000000000000000").testo());
}

// A module of n blocks: its records, each with the same head, 75 blocks but the last; never a
// head without blocks.
TEST_F(FileTelematicoTest, SeventyFiveBlocksARecordThenAContinuationUnderTheSameHead) {
    struct Caso {
        int blocchi;
        std::vector<int> perRecord;
    };
    const Caso casi[] = {
        {0, {}},                                   // a module with no block writes no record
        {1, {1}},      {74, {74}},    {75, {75}},  // exactly full: no empty continuation
        {76, {75, 1}}, {80, {75, 5}}, {150, {75, 75}}, {151, {75, 75, 1}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.blocchi);
        Ambiente e;
        e.cartella(cartella);
        FileTelematico f(e.m);
        ASSERT_TRUE(f.crea(uscita));
        f.iniziaRecord(testaG());
        for (int k = 1; k <= c.blocchi; ++k)
            f.accodaCampo("DB001001", telematico::valoreTesto(std::to_string(k)));
        f.scriviRecordTelematico();
        EXPECT_EQ(f.conteggio('G'), static_cast<int>(c.perRecord.size()));
        ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);

        const auto r = records(e.leggi(uscita));
        ASSERT_EQ(r.size(), c.perRecord.size() + 1);
        int k = 0;
        for (std::size_t i = 0; i < c.perRecord.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(r[i].substr(0, 89), testaG());
            const auto bl = blocchi(r[i]);
            ASSERT_EQ(static_cast<int>(bl.size()), c.perRecord[i]);
            for (const std::string& x : bl) {
                const std::string n = std::to_string(++k);
                EXPECT_EQ(x, "DB001001" + n + b(16 - static_cast<int>(n.size())));
            }
            EXPECT_EQ(r[i].substr(1889, 8), b(8));  // 1890-1897 stay blank
        }
        char g[10];
        std::snprintf(g, sizeof g, "%09zu", c.perRecord.size());
        EXPECT_EQ(r.back().substr(42, 9), g);  // the G count of record Z
    }
}

TEST_F(FileTelematicoTest, RecordZCountsEachKindInNineDigits) {
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    scriviRiga(f, 1);
    const std::string teste[] = {"C", "D", "G", "G", "D", "G", "D", "G"};
    for (const std::string& t : teste) {
        f.iniziaRecord(Testo(89).a(1, t).s);
        f.accodaCampo("XX000001", telematico::valoreCasella);
        f.scriviRecordTelematico();
    }
    ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 10u);
    // B 1, C 1, D 3, G 4, H 0 and nine zeros, from position 16.
    EXPECT_EQ(r[9], Record()
                        .a(1, "Z")
                        .a(16, "000000001")
                        .a(25, "000000001")
                        .a(34, "000000003")
                        .a(43, "000000004")
                        .a(52, "000000000")
                        .a(61, "000000000")
                        .testo());
}

TEST_F(FileTelematicoTest, RecordsReachTheFileInTheirOrderAcrossTheQueue) {
    constexpr int q = static_cast<int>(FileTelematico::recordPerScrittura);
    for (int n : {q - 1, q, q + 1, 2 * q, 2 * q + 6}) {
        SCOPED_TRACE(n);
        Ambiente e;
        e.cartella(cartella);
        FileTelematico f(e.m);
        ASSERT_TRUE(f.crea(uscita));
        for (int i = 1; i <= n; ++i) scriviRiga(f, i);
        ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
        const auto r = records(e.leggi(uscita));
        ASSERT_EQ(r.size(), static_cast<std::size_t>(n + 1));
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(r[static_cast<std::size_t>(i - 1)], Record().a(1, "B" + std::to_string(i)).testo());
        EXPECT_EQ(r.back().substr(0, 24),
                  "Z" + b(14) + std::string(9 - std::to_string(n).size(), '0') + std::to_string(n));
    }
}

TEST_F(FileTelematicoTest, TheSupplyFileTakesItsNameOnlyWithRecordZ) {
    a.scrivi(uscita, fornituraPrecedente());
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    for (int i = 1; i <= 40; ++i) scriviRiga(f, i);  // some of them already written
    EXPECT_EQ(a.leggi(uscita), fornituraPrecedente());
    EXPECT_EQ(rimasti(a), std::vector<std::string>{f.lavoro().substr(cartella.size() + 1)});
    ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
    EXPECT_EQ(a.leggi(uscita).size(), 41u * 1900);
    EXPECT_TRUE(rimasti(a).empty());
    EXPECT_FALSE(a.m.file[8]) << "the supply file is closed";
    EXPECT_TRUE(a.desktop.boxes().empty());
}

// strace, the judge of what reaches the disk, watches the test above run in a process of its own:
// the work file is flushed, once, before it takes the supply's name, and the folder after, so that the
// name and the records survive a power cut once the run has said it is done. The leak checker of
// a sanitizer build cannot work under a tracer: the child runs without it (and with every other
// option of this run).
TEST(FileTelematicoSulDisco, TheRecordsAndTheNameAreFlushedInThatOrder) {
    testing_support::TempRoot cartellaTraccia;
    const std::string traccia = (cartellaTraccia.path() / "strace.txt").string();
    const std::string senzaPerdite = pdf_test::OpzioniSenzaPerdite();
    const pdf_test::ProgramResult r =
        pdf_test::RunProgram({"strace", "-f", "-qq", "-y", "-e", "signal=none", "-e",
                              "trace=fsync,fdatasync,rename,renameat,renameat2", "-E", senzaPerdite, "-o",
                              traccia, std::filesystem::read_symlink("/proc/self/exe").string(),
                              "--gtest_filter=FileTelematicoTest.TheSupplyFileTakesItsNameOnlyWithRecordZ"});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(traccia);
    std::vector<std::string> chiamate;
    for (std::string riga; std::getline(in, riga);)
        if (riga.find(" = 0") != std::string::npos) chiamate.push_back(riga);
    // The work file's flush, the rename onto TCU1, the folder's flush, in this order.
    auto dove = [&chiamate](auto&& test, std::size_t da) {
        for (std::size_t i = da; i < chiamate.size(); ++i)
            if (test(chiamate[i])) return i;
        return chiamate.size();
    };
    const std::size_t rinomina = dove(
        [](const std::string& c) {
            return c.find("rename") != std::string::npos && c.find("/~TCU1.") != std::string::npos &&
                   c.find("/dati/TCU1\"") != std::string::npos;
        },
        0);
    ASSERT_LT(rinomina, chiamate.size()) << "no rename of the work file onto the supply";
    const std::size_t primaDelNome = dove(
        [](const std::string& c) {
            return c.find("sync(") != std::string::npos && c.find("/~TCU1.") != std::string::npos;
        },
        0);
    EXPECT_LT(primaDelNome, rinomina) << "the work file is not flushed before it takes the name";
    // Flushed once: the writer leaves the flush to the work file's commit, which tells its failure.
    EXPECT_EQ(std::count_if(chiamate.begin(), chiamate.end(),
                            [](const std::string& c) {
                                return c.find("sync(") != std::string::npos &&
                                       c.find("/~TCU1.") != std::string::npos;
                            }),
              1)
        << "the work file is flushed more than once";
    const std::size_t dopoIlNome = dove(
        [](const std::string& c) {
            return c.find("fsync(") != std::string::npos && c.find("/dati>)") != std::string::npos;
        },
        rinomina);
    EXPECT_LT(dopoIlNome, chiamate.size()) << "the folder is not flushed after the rename";
}

TEST_F(FileTelematicoTest, AFileLeftBeforeRecordZIsRemovedAndTheEarlierSupplyStays) {
    a.scrivi(uscita, fornituraPrecedente());
    {
        FileTelematico f(a.m);
        ASSERT_TRUE(f.crea(uscita));
        for (int i = 1; i <= 40; ++i) scriviRiga(f, i);
    }
    EXPECT_EQ(a.leggi(uscita), fornituraPrecedente());
    EXPECT_TRUE(rimasti(a).empty());
    EXPECT_FALSE(a.m.file[8]);

    FileTelematico g(a.m);
    ASSERT_TRUE(g.crea(uscita));
    scriviRiga(g, 1);
    g.abbandona();
    EXPECT_FALSE(g.ok());
    EXPECT_EQ(g.concludi(), telematico::FileTelematico::Conclusione::nonMemorizzata);
    EXPECT_EQ(a.leggi(uscita), fornituraPrecedente());
    EXPECT_TRUE(rimasti(a).empty());
}

TEST_F(FileTelematicoTest, TheWorkFileIsNeverAFileThatWasThere) {
    a.scrivi(proprio, std::string(5000, 'x'));
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    EXPECT_NE(f.lavoro(), proprio);
    scriviRiga(f, 1);
    ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
    EXPECT_EQ(a.leggi(uscita).size(), 2u * 1900);
    EXPECT_EQ(a.leggi(proprio), std::string(5000, 'x')) << "the user's file is untouched";
    EXPECT_TRUE(rimasti(a).empty());

    // A second writer beside a first one still at work takes a name of its own and leaves the
    // first one's file alone. (The file above holds records B alone, no earlier supply: it goes.)
    static_cast<void>(a.files.remove(uscita));  // a failure shows in the checks that follow
    FileTelematico g(a.m);
    ASSERT_TRUE(g.crea(uscita));
    const std::string primo = g.lavoro();
    FileTelematico h(a.m);
    ASSERT_TRUE(h.crea(uscita));
    EXPECT_NE(h.lavoro(), primo);
    EXPECT_TRUE(a.esiste(primo));
}

// A run of the supply `percorso` in a process of its own, stopped while it writes: its work file
// holds the first queue of records and more are queued when the test takes its name.
class CorsaInterrotta {
public:
    CorsaInterrotta(Ambiente& a, const std::string& percorso) {
        int tubo[2];
        if (::pipe(tubo) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(tubo[0]);
            FileTelematico f(a.m);
            if (f.crea(percorso))
                for (int i = 1; i <= static_cast<int>(FileTelematico::recordPerScrittura) + 8; ++i)
                    scriviRiga(f, i);
            const std::string nome = f.ok() ? f.lavoro() : std::string();
            if (::write(tubo[1], nome.data(), nome.size()) < 0) ::_exit(1);
            ::close(tubo[1]);
            for (;;) ::pause();  // until it is killed
        }
        ::close(tubo[1]);
        char b[512];
        for (ssize_t n; (n = ::read(tubo[0], b, sizeof b)) != 0;)
            if (n > 0)
                lavoro.append(b, static_cast<std::size_t>(n));
            else if (errno != EINTR)
                break;
        ::close(tubo[0]);
    }
    ~CorsaInterrotta() { uccidi(); }
    CorsaInterrotta(const CorsaInterrotta&) = delete;
    CorsaInterrotta& operator=(const CorsaInterrotta&) = delete;

    void uccidi() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

    std::string lavoro;  // the run's work file

private:
    pid_t pid_ = -1;
};

// A run killed while it writes leaves its work file; the next run of the same supply removes it,
// and leaves the work files of a run still at work and of another supply, and the user's files.
TEST_F(FileTelematicoTest, TheNextRunRemovesTheWorkFilesOfKilledRunsOfTheSupplyAndNothingElse) {
    a.scrivi(uscita, fornituraPrecedente());
    a.scrivi(proprio, "the user's own");
    const std::string altroProprio = cartella + "\\~TCU1.txt";
    a.scrivi(altroProprio, "the user's too");
    CorsaInterrotta uccisa(a, uscita), altraFornitura(a, cartella + "\\TCU2"), viva(a, uscita);
    for (const CorsaInterrotta* c : {&uccisa, &altraFornitura, &viva}) {
        ASSERT_NE(c->lavoro, "");
        ASSERT_EQ(a.leggi(c->lavoro).size(), FileTelematico::recordPerScrittura * 1900) << c->lavoro;
    }
    uccisa.uccidi();
    altraFornitura.uccidi();
    ASSERT_TRUE(a.esiste(uccisa.lavoro)) << "a killed run cannot clear up after itself";

    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    EXPECT_FALSE(a.esiste(uccisa.lavoro));
    scriviRiga(f, 1);
    ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
    EXPECT_EQ(a.leggi(uscita).size(), 2u * 1900);
    std::vector<std::string> restano;
    for (const std::string& p : {proprio, altroProprio, viva.lavoro, altraFornitura.lavoro})
        restano.push_back(p.substr(cartella.size() + 1));
    restano.push_back("TCU1");
    std::sort(restano.begin(), restano.end());
    EXPECT_EQ(a.files.list(cartella), restano);
    EXPECT_EQ(a.leggi(proprio), "the user's own");
    EXPECT_EQ(a.leggi(altroProprio), "the user's too");
    EXPECT_EQ(a.leggi(viva.lavoro).size(), FileTelematico::recordPerScrittura * 1900);
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(FileTelematicoTest, AFileThatCannotBeCreatedStopsWithAMessage) {
    const std::string altrove = "D:\\vrel\\manca\\TCU1";
    a.desktop.expect(
        "Impossibile creare il file telematico D:\\vrel\\manca\\TCU1 (cartella inesistente): "
        "fornitura non memorizzata",
        "Accesso");
    FileTelematico f(a.m);
    EXPECT_FALSE(f.crea(altrove));
    EXPECT_FALSE(f.ok());
    scriviRiga(f, 1);
    EXPECT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::nonMemorizzata);
    ASSERT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.desktop.boxes()[0].icon, ui::mb::Critical);
    EXPECT_EQ(a.desktop.boxes()[0].buttons, ui::mb::OKOnly);
    EXPECT_FALSE(a.esiste(altrove));
}

using testing_support::LimiteDimensione;  // the host refuses to let a file grow past it

TEST_F(FileTelematicoTest, AWriteThatFailsStopsTheRunAndNeverNamesTheFile) {
    a.scrivi(uscita, fornituraPrecedente());
    const std::string messaggio =
        "Errore di scrittura nel file telematico D:\\vrel\\vr770\\2020\\dati\\TCU1 (disco pieno): fornitura "
        "non memorizzata";  // the file may grow no further: the cause is named
    {
        LimiteDimensione limite(2 * 1900);
        FileTelematico f(a.m);
        ASSERT_TRUE(f.crea(uscita));
        a.desktop.expect(messaggio, "Accesso");
        // The first queue of records is written together, and fails.
        for (int i = 1; i <= static_cast<int>(FileTelematico::recordPerScrittura) + 8; ++i) scriviRiga(f, i);
        EXPECT_FALSE(f.ok());
        EXPECT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::nonMemorizzata);
    }
    EXPECT_EQ(a.desktop.boxes().size(), 1u) << "one message, then nothing more is written";
    EXPECT_EQ(a.leggi(uscita), fornituraPrecedente());
    EXPECT_TRUE(rimasti(a).empty());

    // A failure at the end, when record Z and the rest go to the file.
    Ambiente c;
    c.cartella(cartella);
    {
        LimiteDimensione limite(2 * 1900);
        FileTelematico f(c.m);
        ASSERT_TRUE(f.crea(uscita));
        scriviRiga(f, 1);
        scriviRiga(f, 2);
        c.desktop.expect(messaggio, "Accesso");
        EXPECT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::nonMemorizzata);
    }
    EXPECT_FALSE(c.esiste(uscita));
    EXPECT_TRUE(rimasti(c).empty());
}

TEST_F(FileTelematicoTest, ANameThatCannotBeTakenStopsWithAMessage) {
    a.cartella(uscita);  // a folder of that name: refused before anything is written
    FileTelematico f(a.m);
    a.desktop.expect(
        "Il nome D:\\vrel\\vr770\\2020\\dati\\TCU1 e' di una cartella o di un file del programma (archivi, "
        "tabelle, modelli): fornitura non memorizzata",
        "Accesso");
    EXPECT_FALSE(f.crea(uscita));
    EXPECT_FALSE(f.ok());
    EXPECT_TRUE(a.cartellaPresente(uscita));
    EXPECT_TRUE(rimasti(a).empty());
}

// A file that comes under the supply's name while the run writes is checked as one that was there
// when it began: a user's file is not replaced, the run says why and leaves no work file.
TEST_F(FileTelematicoTest, AFileThatComesUnderTheNameMeanwhileIsNotReplaced) {
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    scriviRiga(f, 1);
    a.scrivi(uscita, "a letter the user saved meanwhile");
    a.desktop.expect(
        "Il nome D:\\vrel\\vr770\\2020\\dati\\TCU1 e' di un file che non e' un file telematico: fornitura "
        "non "
        "memorizzata",
        "Accesso");
    EXPECT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::nonMemorizzata);
    EXPECT_EQ(a.desktop.boxes().size(), 1u);
    EXPECT_EQ(a.leggi(uscita), "a letter the user saved meanwhile");
    EXPECT_TRUE(rimasti(a).empty());
    EXPECT_FALSE(a.m.file[8]);
}

TEST_F(FileTelematicoTest, BlocksWithoutARecordBeingBuiltGoNowhere) {
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    f.accodaCampo("DB001001", telematico::valoreCasella);
    EXPECT_FALSE(f.inCorso());
    f.iniziaRecord(testaG());
    f.accodaCampo("DB001001", telematico::valoreCasella);
    EXPECT_EQ(f.blocchi(), 1);
    EXPECT_EQ(f.recordInCorso(), testaG() + "DB001001" + b(15) + "1");
    // A new head writes the record being built first.
    f.iniziaRecord(testaG());
    EXPECT_EQ(f.conteggio('G'), 1);
    EXPECT_EQ(f.blocchi(), 0);
    ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
    EXPECT_EQ(records(a.leggi(uscita)).size(), 2u);  // the head without blocks is dropped
}

}  // namespace
