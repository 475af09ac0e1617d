// The rollback journal: its reading (whole, cut short, damaged) and the taking back of a save,
// which touches only what the save wrote and what still holds its bytes.

#include "platform/journal.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "giornale_precedente.h"

namespace {

using namespace platform::journal;

// A save of two records of 10 bytes over a file of 25: record 1 in place, record 3 over the short
// last record and past the end (the file grows to 30).
const std::string vecchio = "aaaaaaaaaabbbbbbbbbbccccc";
const std::string nuovo1 = "AAAAAAAAAA", nuovo3 = "CCCCCCCCCC";

Journal salvataggio(const Identity& file = {1, 2, true, 3, 4}) {
    const std::vector<Write> writes = {{0, nuovo1}, {20, nuovo3}};
    const std::vector<std::size_t> done = {10, 10};
    const std::vector<std::string> earlier = {vecchio.substr(0, 10), vecchio.substr(20, 5)};
    return describe(file, vecchio.size(), writes, done, earlier);
}

// The file after the whole save.
std::string salvato() {
    std::string f = vecchio;
    f.replace(0, 10, nuovo1);
    f.replace(20, 5, nuovo3.substr(0, 5));
    return f + nuovo3.substr(5);
}

// The undo of the journal on `file`, applied to it; the offsets of the places it kept into `kept`.
std::string annullato(const Journal& j, std::string file, std::vector<std::uint64_t>* kept = nullptr) {
    Undo undo;
    const Reader read = [&file](std::uint64_t offset, std::size_t n, std::string& bytes) {
        bytes = offset < file.size() ? file.substr(static_cast<std::size_t>(offset), n) : "";
        return platform::FileError{};
    };
    EXPECT_FALSE(plan(j, file.size(), read, undo));
    for (const Undo::Put& p : undo.puts) {
        if (file.size() < p.offset + p.bytes.size()) file.resize(p.offset + p.bytes.size(), '\0');
        file.replace(static_cast<std::size_t>(p.offset), p.bytes.size(), p.bytes);
    }
    if (undo.cut) file.resize(static_cast<std::size_t>(undo.cutTo));
    if (kept != nullptr) *kept = undo.kept;
    return file;
}

// The bytes of a hexadecimal text.
std::string daEsadecimale(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

TEST(Giornale, AWholeJournalReadsBackAsItWasWritten) {
    const Journal j = salvataggio();
    Journal letto;
    ASSERT_EQ(decode(encode(j), letto), Reading::whole);
    EXPECT_EQ(letto.format, Format::current);
    EXPECT_EQ(letto.file, j.file);
    EXPECT_EQ(letto.before, 25u);
    EXPECT_EQ(letto.after, 30u);
    ASSERT_EQ(letto.places.size(), 2u);
    EXPECT_EQ(letto.places[1].offset, 20u);
    EXPECT_EQ(letto.places[1].size, 10u);
    EXPECT_EQ(letto.places[1].earlier, "ccccc");
    EXPECT_EQ(letto.places[1].saved, nuovo3);
    EXPECT_EQ(letto.places[0].saved, nuovo1);
}

// Every prefix of a journal is one cut short (a run stopped while it wrote it); the whole journal
// with any byte changed, with a byte more, all NULs, or with another mark, is damaged, never taken
// for one cut short. The head (mark, length, and their check) has a check of its own: any of its
// bytes changed in any bit is damaged, so that a changed length never passes for a cut.
TEST(Giornale, AJournalCutShortIsToldFromADamagedOne) {
    const std::string intero = encode(salvataggio());
    Journal j;
    for (std::size_t n = 0; n < intero.size(); ++n)
        EXPECT_EQ(decode(intero.substr(0, n), j), Reading::cutShort) << n;
    for (std::size_t i = 0; i < intero.size(); ++i) {
        std::string guasto = intero;
        guasto[i] = static_cast<char>(guasto[i] ^ 0x20);
        EXPECT_EQ(decode(guasto, j), Reading::damaged) << i;
    }
    for (std::size_t i = 0; i < 24; ++i)
        for (int bit = 0; bit < 8; ++bit) {
            std::string guasto = intero;
            guasto[i] = static_cast<char>(guasto[i] ^ (1 << bit));
            EXPECT_EQ(decode(guasto, j), Reading::damaged) << "head byte " << i << ", bit " << bit;
        }
    EXPECT_EQ(decode(intero + "x", j), Reading::damaged);
    EXPECT_EQ(decode(std::string(intero.size(), '\0'), j), Reading::damaged);
    EXPECT_EQ(decode("GIORNALE" + intero.substr(8), j), Reading::damaged) << "the earlier layout";
    EXPECT_EQ(decode("xyz", j), Reading::damaged);
}

// The identity: device and inode, and the birth time where the journal knows one; a journal of a
// file system without birth times matches by device and inode.
TEST(Giornale, AJournalBelongsToTheFileItWasWrittenForAndNoOtherOfItsInode) {
    const Identity scritto{1, 2, true, 3, 4};
    EXPECT_TRUE(sameFile(scritto, scritto));
    EXPECT_FALSE(sameFile(scritto, {1, 2, true, 3, 5})) << "the inode given again to a new file";
    EXPECT_FALSE(sameFile(scritto, {1, 3, true, 3, 4}));
    EXPECT_FALSE(sameFile(scritto, {2, 2, true, 3, 4}));
    EXPECT_FALSE(sameFile(scritto, {1, 2, false, 0, 0}));
    EXPECT_TRUE(sameFile({1, 2, false, 0, 0}, {1, 2, true, 3, 4}));
}

// The taking back, from each state a stop and a sibling program can leave: only the save's own
// bytes go, and only while they are there.
TEST(Giornale, TheUndoTakesBackOnlyWhatTheSaveWroteAndStillHolds) {
    const Journal j = salvataggio();
    const std::string dopo = salvato();
    const std::string riga5 = "SSSSSSSSSS";
    struct Caso {
        const char* nome;
        std::string file;
        std::string atteso;
    };
    std::string soloUno = vecchio;
    soloUno.replace(0, 10, nuovo1);
    std::string gemelloSul1 = dopo;
    gemelloSul1.replace(0, 10, "ssssssssss");
    std::string gemelloSul2 = dopo;
    gemelloSul2.replace(10, 10, "2222222222");
    std::string atteso2 = vecchio;
    atteso2.replace(10, 10, "2222222222");
    std::string oltre = vecchio + std::string(5, '\0') + riga5;
    for (const Caso& c : {
             Caso{"the whole save", dopo, vecchio},
             Caso{"stopped after record 1", soloUno, vecchio},
             Caso{"stopped before any write", vecchio, vecchio},
             Caso{"taken back already", vecchio, vecchio},
             Caso{"a sibling rewrote record 1 after the save", gemelloSul1,
                  "ssssssssss" + vecchio.substr(10)},
             Caso{"a sibling wrote record 2, which the save did not touch", gemelloSul2, atteso2},
             // Past the save's end a sibling appended a record: nothing is cut, and what the save
             // wrote past the old end reads as a gap.
             Caso{"a sibling appended after the save", dopo + riga5, vecchio + std::string(5, '\0') + riga5},
         }) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(annullato(j, c.file), c.atteso);
    }
    // A sibling's record 3 over the save's: neither the cut nor the place touches it.
    std::string gemelloSul3 = dopo;
    gemelloSul3.replace(20, 10, riga5);
    EXPECT_EQ(annullato(j, gemelloSul3), vecchio.substr(0, 20) + riga5);
    EXPECT_EQ(annullato(j, oltre), oltre) << "none of the save's bytes: nothing changes";
}

// A save stopped in the middle of a write (the host took part of it): the part it took is taken
// back, as the in-process undo knows it.
TEST(Giornale, APartWrittenIsTakenBackAsFarAsItWent) {
    const std::vector<Write> writes = {{0, nuovo1}, {20, nuovo3}};
    const std::vector<std::size_t> done = {10, 7};
    const std::vector<std::string> earlier = {vecchio.substr(0, 10), vecchio.substr(20, 5)};
    const Journal j = describe({}, vecchio.size(), writes, done, earlier);
    std::string file = vecchio;
    file.replace(0, 10, nuovo1);
    file.replace(20, 5, nuovo3.substr(0, 5));
    file += nuovo3.substr(5, 2);
    EXPECT_EQ(annullato(j, file), vecchio);
}

// A journal the previous build wrote ("GIORNAL2", the save of `salvataggio`, as it left it) is read
// and taken back by its own rule: a place that holds exactly the save's bytes gets its earlier ones,
// the file is cut back where it ends as the save left it; a place that holds other bytes is kept,
// and named. Its head has no check: a whole journal but for its length is damaged, a prefix of it
// cut short.
TEST(Giornale, AJournalOfThePreviousBuildIsStillTakenBack) {
    const std::string giornale2 = daEsadecimale(
        "47494f524e414c32b7000000000000000100000000000000020000000000000001000000000000000300000000000000"
        "040000000000000019000000000000001e000000000000000ed948c983915339020000000000000000000000000000"
        "000a000000000000000a00000000000000616161616161616161615fdeb8caacf797d814000000000000000a0000000000"
        "0000050000000000000063636363638bfa4cee56445e05174a0f236d733761434f4d504c45544f");
    ASSERT_EQ(giornale2.size(), 183u);
    EXPECT_EQ(testing_support::giornalePrecedente(salvataggio()), giornale2)
        << "the tests' copy of that build's writer";
    Journal j;
    ASSERT_EQ(decode(giornale2, j), Reading::whole);
    EXPECT_EQ(j.format, Format::earlier);
    EXPECT_EQ(j.file, (Identity{1, 2, true, 3, 4}));
    EXPECT_EQ(j.before, 25u);
    EXPECT_EQ(j.after, 30u);
    ASSERT_EQ(j.places.size(), 2u);
    EXPECT_EQ(j.places[0].written, checksum(nuovo1));
    EXPECT_EQ(j.places[1].earlier, "ccccc");
    EXPECT_EQ(j.places[1].written, checksum(nuovo3));

    std::string soloUno = vecchio;
    soloUno.replace(0, 10, nuovo1);
    std::vector<std::uint64_t> kept;
    EXPECT_EQ(annullato(j, salvato(), &kept), vecchio);
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(annullato(j, soloUno, &kept), vecchio);
    EXPECT_TRUE(kept.empty());
    std::string gemello = salvato();
    gemello.replace(0, 10, "ssssssssss");
    EXPECT_EQ(annullato(j, gemello, &kept), "ssssssssss" + vecchio.substr(10));
    EXPECT_EQ(kept, std::vector<std::uint64_t>{0});

    for (std::size_t n = 0; n < giornale2.size(); ++n)
        EXPECT_EQ(decode(giornale2.substr(0, n), j), Reading::cutShort) << n;
    for (std::size_t i = 0; i < giornale2.size(); ++i) {
        std::string guasto = giornale2;
        guasto[i] = static_cast<char>(guasto[i] ^ 0x20);
        EXPECT_EQ(decode(guasto, j), Reading::damaged) << i;
    }
}

// A save of two records of 1,200 bytes over a file of 3,000, each spanning three sectors: record 2
// at 1,200 in place, record 3 at 2,400, half of it past the old end.
struct Strappo {
    std::string vecchio, nuovo2, nuovo3;
    Journal j;
    Strappo() {
        for (int i = 0; i < 3000; ++i) vecchio.push_back(static_cast<char>('a' + i % 26));
        for (int i = 0; i < 1200; ++i) {
            nuovo2.push_back(static_cast<char>('A' + i % 26));
            nuovo3.push_back(static_cast<char>('0' + i % 10));
        }
        const std::vector<Write> writes = {{1200, nuovo2}, {2400, nuovo3}};
        const std::vector<std::size_t> done = {1200, 1200};
        const std::vector<std::string> earlier = {vecchio.substr(1200, 1200), vecchio.substr(2400)};
        Journal letto;
        EXPECT_EQ(decode(encode(describe({1, 2, true, 3, 4}, 3000, writes, done, earlier)), letto),
                  Reading::whole);
        j = letto;
    }
    // The file with `bytes` at `offset` (NULs in any gap).
    static std::string con(std::string file, std::size_t offset, const std::string& bytes) {
        if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size(), '\0');
        file.replace(offset, bytes.size(), bytes);
        return file;
    }
    std::string salvato() const { return con(con(vecchio, 1200, nuovo2), 2400, nuovo3); }
};

// Every state a stop can leave the save's places in is taken back whole, and nothing is kept: a
// write cut at any byte (a kill inside it), record 3's cut past the old end too (the file then ends
// between its old end and the save's, and is cut back); any sectors written and the others not (a
// power cut: the file grown, its sectors not written NULs); a taking back cut at any byte, after the
// whole save or after a write cut part way.
TEST(Giornale, AWriteCutPartWayIsTakenBackWhole) {
    const Strappo s;
    const auto senzaNulla = [&s](const std::string& stato, const std::string& come) {
        std::vector<std::uint64_t> kept;
        EXPECT_TRUE(annullato(s.j, stato, &kept) == s.vecchio) << come;
        EXPECT_TRUE(kept.empty()) << come;
    };
    for (std::size_t n = 0; n <= 1200; ++n) {
        senzaNulla(Strappo::con(s.vecchio, 1200, s.nuovo2.substr(0, n)),
                   "record 2 cut at " + std::to_string(n));
        senzaNulla(Strappo::con(Strappo::con(s.vecchio, 1200, s.nuovo2), 2400, s.nuovo3.substr(0, n)),
                   "record 3 cut at " + std::to_string(n));
        senzaNulla(Strappo::con(s.salvato(), 1200, s.vecchio.substr(1200, n)),
                   "record 2 taken back in part, " + std::to_string(n));
        if (n < 700)
            senzaNulla(Strappo::con(Strappo::con(s.vecchio, 1200, s.nuovo2.substr(0, 700)), 1200,
                                    s.vecchio.substr(1200, n)),
                       "record 2 cut at 700, taken back in part, " + std::to_string(n));
    }
    // The save's sectors: three of record 2, four of record 3 (the last one short).
    const std::vector<std::size_t> confini = {1200, 1536, 2048, 2400, 2560, 3072, 3584, 3600};
    const std::string tutto = s.salvato();
    for (unsigned scritti = 0; scritti < 1u << 7; ++scritti) {
        std::string stato = s.vecchio;
        stato.resize(3600, '\0');
        for (std::size_t k = 0; k + 1 < confini.size(); ++k)
            if (scritti & (1u << k))
                stato.replace(confini[k], confini[k + 1] - confini[k],
                              tutto.substr(confini[k], confini[k + 1] - confini[k]));
        senzaNulla(stato, "the sectors written: " + std::to_string(scritti));
    }
}

// A place with a sector that holds neither its earlier bytes nor a run of the save's was written by
// another program: it is kept as it stands, and named; the rest of the save is taken back. Past the
// save's end, or in what it wrote past the old end, a sibling's bytes stop the cut.
TEST(Giornale, APlaceAnotherProgramWroteIsKeptAndNamed) {
    const Strappo s;
    struct Caso {
        const char* nome;
        std::string file;
        std::string atteso;
        std::vector<std::uint64_t> kept;
    };
    const std::string suo(512, 'S');
    const std::string vecchiOltre =
        s.vecchio + std::string(600, '\0');  // record 3's bytes past the old end: a gap
    std::string unByte = Strappo::con(s.vecchio, 1200, s.nuovo2.substr(0, 700));
    unByte[1300] = '#';
    const std::string coda = Strappo::con(s.salvato(), 3100, std::string(100, 'S'));
    for (const Caso& c : {
             Caso{"record 2's middle sector rewritten after the save",
                  Strappo::con(s.salvato(), 1536, suo),
                  Strappo::con(Strappo::con(s.vecchio, 1200, s.nuovo2), 1536, suo),
                  {1200}},
             Caso{"one byte of record 2 changed after a stop inside it",
                  unByte,
                  Strappo::con(s.vecchio, 1200, unByte.substr(1200, 1200)),
                  {1200}},
             Caso{"a row appended past the save's end, record 3 cut part way",
                  Strappo::con(Strappo::con(s.vecchio, 2400, s.nuovo3.substr(0, 300)), 3600, suo),
                  Strappo::con(vecchiOltre, 3600, suo),
                  {}},
             Caso{"record 3 rewritten past the old end",
                  coda,
                  Strappo::con(s.vecchio, 2400, coda.substr(2400)),
                  {2400}},
         }) {
        SCOPED_TRACE(c.nome);
        std::vector<std::uint64_t> kept;
        EXPECT_TRUE(annullato(s.j, c.file, &kept) == c.atteso);
        EXPECT_EQ(kept, c.kept);
    }
}

}  // namespace
