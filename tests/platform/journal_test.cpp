// The rollback journal: its reading (whole, cut short, damaged) and the taking back of a save,
// which touches only what the save wrote and what still holds its bytes.

#include "platform/journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The undo of the journal on `file`, applied to it.
std::string annullato(const Journal& j, std::string file) {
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
    return file;
}

TEST(Giornale, AWholeJournalReadsBackAsItWasWritten) {
    const Journal j = salvataggio();
    Journal letto;
    ASSERT_EQ(decode(encode(j), letto), Reading::whole);
    EXPECT_EQ(letto.file, j.file);
    EXPECT_EQ(letto.before, 25u);
    EXPECT_EQ(letto.after, 30u);
    EXPECT_EQ(letto.tail, j.tail);
    ASSERT_EQ(letto.places.size(), 2u);
    EXPECT_EQ(letto.places[1].offset, 20u);
    EXPECT_EQ(letto.places[1].size, 10u);
    EXPECT_EQ(letto.places[1].earlier, "ccccc");
    EXPECT_EQ(letto.places[1].written, j.places[1].written);
}

// Every prefix of a journal is one cut short (a run stopped while it wrote it); the whole journal
// with any byte changed, with a byte more, all NULs, or with another mark, is damaged, never taken
// for one cut short.
TEST(Giornale, AJournalCutShortIsToldFromADamagedOne) {
    const std::string intero = encode(salvataggio());
    Journal j;
    for (std::size_t n = 0; n < intero.size(); ++n)
        EXPECT_EQ(decode(intero.substr(0, n), j), Reading::cutShort) << n;
    for (std::size_t i = 0; i < intero.size(); ++i) {
        std::string guasto = intero;
        guasto[i] = static_cast<char>(guasto[i] ^ 0x20);
        const Reading r = decode(guasto, j);
        // A changed length of the head may make it look longer than it is: cut short, or damaged.
        if (i >= 8 && i < 16)
            EXPECT_NE(r, Reading::whole) << i;
        else
            EXPECT_EQ(r, Reading::damaged) << i;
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

}  // namespace
