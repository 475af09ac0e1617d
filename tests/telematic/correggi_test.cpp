// Correcting a record already framed: record B's number of certifications is known only once the
// certifications after it are written. The record may still be queued or already in the file.

#include <gtest/gtest.h>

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
    // 40 records: the first 32 go to the file together, the other 8 stay queued.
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
