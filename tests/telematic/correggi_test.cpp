// Correcting a record already framed: record B's number of certifications is known only once the
// certifications after it are written. The record may still be queued or already in the file.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "ambiente.h"
#include "fornitura_fixture.h"
#include "telematic/fileTelematico.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using telematico::FileTelematico;

const std::string cartella = "D:\\vrel\\vr770\\2020\\dati";
const std::string uscita = cartella + "\\TCU1";

TEST(Correggi, ARecordQueuedOrAlreadyInTheFile) {
    Ambiente a;
    a.cartella(cartella);
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    // 40 records, all of them still queued (the file takes them 1,024 at a time).
    // Each record: "G" and its number in the head, one block.
    for (int n = 1; n <= 40; ++n) {
        f.iniziaRecord(Testo(89).a(1, "G").a(2, std::to_string(n)).s);
        f.accodaCampo("DB001001");
    }
    ASSERT_EQ(f.scritti(), 39);  // the 40th is still being built
    EXPECT_TRUE(f.correggi(2, 402, "00000007"));
    EXPECT_TRUE(f.correggi(38, 1890, "12345678"));
    EXPECT_FALSE(f.correggi(0, 1, "X"));
    EXPECT_FALSE(f.correggi(40, 1, "X")) << "not framed yet";
    EXPECT_FALSE(f.correggi(3, 1890, "123456789")) << "past position 1897";
    EXPECT_FALSE(f.correggi(3, 0, "X"));
    ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
    const auto r = records(a.leggi(uscita));
    ASSERT_EQ(r.size(), 41u);
    Record atteso2;
    atteso2.a(1, "G2").blocco(1, "DB001001", "").a(402, "00000007");
    EXPECT_EQ(r[1], atteso2.testo());
    Record atteso38;
    atteso38.a(1, "G38").blocco(1, "DB001001", "").a(1890, "12345678");
    EXPECT_EQ(r[37], atteso38.testo());
    Record atteso3;
    atteso3.a(1, "G3").blocco(1, "DB001001", "");
    EXPECT_EQ(r[2], atteso3.testo());
}

// Where the file ends and the queue begins: the file takes the records 1,024 at a time, so once
// record 1,024 is framed records 1 to 1,024 are in the file and 1,025 begins the queue. The last
// record in the file and the first queued are patched each in its place, and so are the first and
// the last of all; the others stay as framed.
TEST(Correggi, TheLastRecordInTheFileAndTheFirstQueued) {
    Ambiente a;
    a.cartella(cartella);
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    const long long perScrittura = static_cast<long long>(FileTelematico::recordPerScrittura);
    for (long long n = 1; n <= perScrittura + 6; ++n) {
        f.iniziaRecord(Testo(89).a(1, "G").a(2, std::to_string(n)).s);
        f.accodaCampo("DB001001");
    }
    ASSERT_EQ(f.scritti(), perScrittura + 5);
    ASSERT_EQ(a.files.length(f.lavoro()), perScrittura * 1900) << "1,024 in the file";
    const long long corretti[] = {1, perScrittura, perScrittura + 1, perScrittura + 5};
    for (long long n : corretti) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(f.correggi(n, 1890, std::to_string(10000000 + n)));
    }
    ASSERT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
    const std::string file = a.leggi(uscita);
    ASSERT_EQ(file.size(), static_cast<std::size_t>(perScrittura + 7) * 1900);  // and record Z
    for (long long n = 1; n <= perScrittura + 5; ++n) {
        const bool corretto = std::find(std::begin(corretti), std::end(corretti), n) != std::end(corretti);
        if (!corretto && n % 97 != 0 && n + 1 != perScrittura && n != perScrittura + 2) continue;
        SCOPED_TRACE(n);
        const std::string r = file.substr(static_cast<std::size_t>(n - 1) * 1900, 1900);
        EXPECT_EQ(r.substr(0, 1 + std::to_string(n).size()), "G" + std::to_string(n));
        EXPECT_EQ(r.substr(1889, 8), corretto ? std::to_string(10000000 + n) : std::string(8, ' '));
        EXPECT_EQ(r.substr(1897, 3), "A\r\n");
    }
}

TEST(Correggi, NothingOnceTheWriterHasFailed) {
    Ambiente a;
    a.cartella(cartella);
    FileTelematico f(a.m);
    ASSERT_TRUE(f.crea(uscita));
    f.iniziaRecord(Testo(89).a(1, "B").s);
    f.accodaCampo("DB001001");
    f.scriviRecordTelematico();
    f.abbandona();
    EXPECT_FALSE(f.correggi(1, 2, "X"));
}

}  // namespace
