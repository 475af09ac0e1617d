// The record-file layer: reads and writes by record number on the channel table, and the boxes
// it shows when a step fails.

#include "recordfiles/archivi.h"

#include <gtest/gtest.h>

#include "ambiente.h"

using testing_support::Ambiente;

namespace {

const std::string dati = "D:\\vrel\\vr770\\2020\\DATI";

struct ArchiviTest : ::testing::Test {
    Ambiente a;
    void SetUp() override { a.cartella(dati); }

    void apri(int canale, const std::string& percorso, int lunrec) {
        impostaCanale(a.m, canale, percorso, lunrec);
        apriArchivio(a.m);
    }
    std::string leggi(long long n) {
        a.m.numrec = n;
        leggiRecord(a.m);
        return a.m.bufrec[a.m.canale];
    }
    void scrivi(long long n, std::string testo) {
        a.m.numrec = n;
        a.m.bufscr[a.m.canale] = std::move(testo);
        scriviRecord(a.m);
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
    a.desktop.expect("Errore di lettura tipo  59 nel file binario " + p + " al record  1", "rp2020");
    scrivi(1, std::string(801, 'X'));
    EXPECT_EQ(leggi(1), std::string(800, '1'));
    EXPECT_EQ(leggi(2), std::string(800, '2'));
}

TEST_F(ArchiviTest, CreatingEmptiesAnExistingFileAndLeavesTheChannelClosed) {
    const std::string p = dati + "\\RCU7.020";
    a.scrivi(p, std::string(600, 'r'));
    impostaCanale(a.m, 1, p, 300);
    creaArchivio(a.m);
    EXPECT_EQ(a.files.length(p), 0);
    EXPECT_FALSE(a.m.file[1]);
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

TEST_F(ArchiviTest, CreatingInAMissingFolderShowsItsBox) {
    impostaCanale(a.m, 1, "D:\\vrel\\manca\\DCU7.020", 6000);
    a.desktop.expect("Errore tipo  76 nella creazione del file ", "rp2020");
    creaArchivio(a.m);
    EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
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
            "Errore di lettura tipo  63 nel file binario " + p + " al record  " + std::to_string(n);
        a.desktop.expect(testo, "rp2020");
        a.desktop.expect(testo, "rp2020");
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
    EXPECT_EQ(a.desktop.boxes().front().text.find("Errore di lettura tipo  6 "), 0u);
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

TEST_F(ArchiviTest, PathsAreMatchedWithoutRegardToCase) {
    a.scrivi(dati + "\\FCU7.020", "$frontespizio");
    apri(1, "d:\\VREL\\VR770\\2020\\dati\\fcu7.020", 1200);
    EXPECT_EQ(leggi(1), "$frontespizio");
}

}  // namespace
