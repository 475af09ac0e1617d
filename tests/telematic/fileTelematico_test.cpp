// The frame of the supply file: records of 1,900 bytes, the 75-block limit and its continuation
// records, the counts of record Z, the queue of whole records, and the work file that takes the
// supply file's name only when record Z is written.

#include "telematic/fileTelematico.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "ambiente.h"
#include "fornitura_fixture.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using telematico::FileTelematico;

const std::string cartella = "D:\\vrel\\vr770\\2020\\dati";
const std::string uscita = cartella + "\\TCU1";
const std::string lavoro = uscita + ".tmp";

// The head of a G record as record D's certification 7 of module 1 would have it.
std::string testaG() {
    return Testo(89)
        .a(1, "G")
        .a(2, "RSSMRA80A01H501U")
        .a(18, "00000001")
        .a(26, "BNCLGU75B12F205X")
        .a(42, "00007")
        .s;
}

struct FileTelematicoTest : ::testing::Test {
    Ambiente a;
    void SetUp() override { a.cartella(cartella); }
};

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
    f.accodaCampo("DB001002ABCDEFGHIJKLMNOPQRSTUVWXYZ");  // a prepared block is cut to 24
    f.scriviRecordTelematico();
    ASSERT_TRUE(f.concludi());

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
        ASSERT_TRUE(f.concludi());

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
        f.accodaCampo("XX000001", telematico::casella);
        f.scriviRecordTelematico();
    }
    ASSERT_TRUE(f.concludi());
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
        ASSERT_TRUE(f.concludi());
        const auto r = records(e.leggi(uscita));
        ASSERT_EQ(r.size(), static_cast<std::size_t>(n + 1));
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(r[static_cast<std::size_t>(i - 1)], Record().a(1, "B" + std::to_string(i)).testo());
        EXPECT_EQ(r.back().substr(0, 24),
                  "Z" + b(14) + std::string(9 - std::to_string(n).size(), '0') + std::to_string(n));
    }
}

TEST_F(FileTelematicoTest, TheSupplyFileTakesItsNameOnlyWithRecordZ) {
    a.scrivi(uscita, "earlier supply");
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    for (int i = 1; i <= 40; ++i) scriviRiga(f, i);  // some of them already written
    EXPECT_EQ(a.leggi(uscita), "earlier supply");
    EXPECT_TRUE(a.esiste(lavoro));
    ASSERT_TRUE(f.concludi());
    EXPECT_EQ(a.leggi(uscita).size(), 41u * 1900);
    EXPECT_FALSE(a.esiste(lavoro));
    EXPECT_FALSE(a.m.file[8]) << "the supply file is closed";
    EXPECT_TRUE(a.desktop.boxes().empty());
}

TEST_F(FileTelematicoTest, AFileLeftBeforeRecordZIsRemovedAndTheEarlierSupplyStays) {
    a.scrivi(uscita, "earlier supply");
    {
        FileTelematico f(a.m);
        ASSERT_TRUE(f.crea(uscita));
        for (int i = 1; i <= 40; ++i) scriviRiga(f, i);
    }
    EXPECT_EQ(a.leggi(uscita), "earlier supply");
    EXPECT_FALSE(a.esiste(lavoro));
    EXPECT_FALSE(a.m.file[8]);

    FileTelematico g(a.m);
    ASSERT_TRUE(g.crea(uscita));
    scriviRiga(g, 1);
    g.abbandona();
    EXPECT_FALSE(g.ok());
    EXPECT_FALSE(g.concludi());
    EXPECT_EQ(a.leggi(uscita), "earlier supply");
    EXPECT_FALSE(a.esiste(lavoro));
}

TEST_F(FileTelematicoTest, AWorkFileLeftByAnEarlierRunIsEmptiedFirst) {
    a.scrivi(lavoro, std::string(5000, 'x'));
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    scriviRiga(f, 1);
    ASSERT_TRUE(f.concludi());
    EXPECT_EQ(a.leggi(uscita).size(), 2u * 1900);
}

TEST_F(FileTelematicoTest, AFileThatCannotBeCreatedStopsWithAMessage) {
    const std::string altrove = "D:\\vrel\\manca\\TCU1";
    a.desktop.answer(ui::mb::OK);  // the record layer's own box
    a.desktop.expect("Impossibile creare il file telematico D:\\vrel\\manca\\TCU1: fornitura non memorizzata",
                     "Accesso");
    FileTelematico f(a.m);
    EXPECT_FALSE(f.crea(altrove));
    EXPECT_FALSE(f.ok());
    scriviRiga(f, 1);
    EXPECT_FALSE(f.concludi());
    ASSERT_EQ(a.desktop.boxes().size(), 2u);
    EXPECT_EQ(a.desktop.boxes()[1].icon, ui::mb::Critical);
    EXPECT_EQ(a.desktop.boxes()[1].buttons, ui::mb::OKOnly);
    EXPECT_FALSE(a.esiste(altrove));
}

// The host refuses to let the file grow past two records.
class LimiteDimensione {
public:
    explicit LimiteDimensione(rlim_t byte) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &prima_);
        rlimit r = prima_;
        r.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteDimensione() { setrlimit(RLIMIT_FSIZE, &prima_); }

private:
    rlimit prima_{};
};

TEST_F(FileTelematicoTest, AWriteThatFailsStopsTheRunAndNeverNamesTheFile) {
    a.scrivi(uscita, "earlier supply");
    const std::string messaggio =
        "Errore di scrittura nel file telematico D:\\vrel\\vr770\\2020\\dati\\TCU1: fornitura non "
        "memorizzata";
    {
        LimiteDimensione limite(2 * 1900);
        FileTelematico f(a.m);
        ASSERT_TRUE(f.crea(uscita));
        a.desktop.expect(messaggio, "Accesso");
        // The first queue of records is written together, and fails.
        for (int i = 1; i <= static_cast<int>(FileTelematico::recordPerScrittura) + 8; ++i) scriviRiga(f, i);
        EXPECT_FALSE(f.ok());
        EXPECT_FALSE(f.concludi());
    }
    EXPECT_EQ(a.desktop.boxes().size(), 1u) << "one message, then nothing more is written";
    EXPECT_EQ(a.leggi(uscita), "earlier supply");
    EXPECT_FALSE(a.esiste(lavoro));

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
        EXPECT_FALSE(f.concludi());
    }
    EXPECT_FALSE(c.esiste(uscita));
    EXPECT_FALSE(c.esiste(lavoro));
}

TEST_F(FileTelematicoTest, ANameThatCannotBeTakenStopsWithAMessage) {
    a.cartella(uscita);  // a folder of that name
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    scriviRiga(f, 1);
    a.desktop.expect(
        "Impossibile scrivere il file telematico D:\\vrel\\vr770\\2020\\dati\\TCU1: fornitura non "
        "memorizzata",
        "Accesso");
    EXPECT_FALSE(f.concludi());
    EXPECT_TRUE(a.files.isFolder(uscita));
    EXPECT_FALSE(a.esiste(lavoro));
}

TEST_F(FileTelematicoTest, BlocksWithoutARecordBeingBuiltGoNowhere) {
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    f.accodaCampo("DB001001", telematico::casella);
    EXPECT_FALSE(f.inCorso());
    f.iniziaRecord(testaG());
    f.accodaCampo("DB001001", telematico::casella);
    EXPECT_EQ(f.blocchi(), 1);
    EXPECT_EQ(f.recordInCorso(), testaG() + "DB001001" + b(15) + "1");
    // A new head writes the record being built first.
    f.iniziaRecord(testaG());
    EXPECT_EQ(f.conteggio('G'), 1);
    EXPECT_EQ(f.blocchi(), 0);
    ASSERT_TRUE(f.concludi());
    EXPECT_EQ(records(a.leggi(uscita)).size(), 2u);  // the head without blocks is dropped
}

}  // namespace
