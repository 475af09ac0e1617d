// The quadro SX print of the 2019 layout: its amount shaping, its record table, the files it reads
// and writes, where its fields stand on the page, and the tax year it gives back.

#include "prints/m770/vqsx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "guasti.h"
#include "laser770_fixture.h"
#include "prints/stampa.h"
#include "records/quadroSX2019.h"
#include "shell/catena.h"

namespace {

using namespace laser770_fixture;

// Checks the 2019 quadro SX print from its parts up to a whole run. The first two tests need no
// files: they check how an amount is shaped and aligned, and how the record's fields follow one
// another. The others share a fixture that writes the input files and page model under a temporary
// root, opens the print window through carica, and then inspects the PDF, the message boxes and
// the programs started. Expected boxes must be queued before carica, which ends by checking that
// none is left over.
TEST(ImportoSX2019, ZeroAsNoughtCentsNegativesSignedWhatDoesNotFitAsStored) {
    struct Caso {
        const char* campo;
        const char* formattato;  // as the record's field holds it after the shaping
        const char* stampato;    // as the page prints it
    };
    // Both results keep the field's twelve characters. 999999999.99 fills them exactly, while
    // 1234567890 with two decimals would need thirteen, so it keeps its stored text and is only
    // moved to the right.
    const Caso casi[] = {
        {"1234.5      ", "1234.50     ", "     1234.50"}, {"            ", "0.00        ", "        0.00"},
        {"000000000000", "0.00        ", "        0.00"}, {"2.9961      ", "3.00        ", "        3.00"},
        {"0.05        ", "0.05        ", "        0.05"}, {"12,50       ", "12.50       ", "       12.50"},
        {"-1234.5     ", "-1234.50    ", "    -1234.50"}, {"999999999.99", "999999999.99", "999999999.99"},
        {"1234567890  ", "1234567890  ", "  1234567890"},  // ten integer digits: as stored
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.campo);
        const std::string f = formattaImportoSX2019(c.campo);
        EXPECT_EQ(f, c.formattato);
        EXPECT_EQ(allineaImportoSX2019(f), c.stampato);
    }
}

TEST(QuadroSX2019, FieldsInOrderWithTheirGapsUpTo984) {
    // Position 1 holds the in-use mark, so the first field must start at 2.
    int dopo = 2, prima = 0;
    for (const Campo& c : campiQuadroSX2019) {
        SCOPED_TRACE(c.numero);
        // Numbers may skip but must rise, which also rules out duplicates.
        EXPECT_GT(c.numero, prima);
        EXPECT_EQ(c.posizione, dopo) << "the positions follow one another";
        prima = c.numero;
        dopo = c.posizione + c.larghezza;
    }
    // The last field, 86, starts at 973 and is 12 wide: 973 + 12 = 985, one past the final
    // character.
    EXPECT_EQ(dopo, 985);
    struct Caso {
        int numero, posizione, larghezza;
    };
    // The rows sit around the skipped numbers. Field 21 ends where 23 begins (210 + 6 = 216),
    // field 25 runs up to 36 (240 + 166 = 406) and field 52 up to 59 (565 + 84 = 649).
    const Caso casi[] = {{17, 194, 12},  {21, 210, 6},  {23, 216, 12}, {24, 228, 12},
                         {25, 240, 166}, {36, 406, 1},  {39, 409, 12}, {51, 553, 12},
                         {52, 565, 84},  {59, 649, 12}, {86, 973, 12}};
    for (const Caso& c : casi) {
        // Searched by number, because with skipped numbers a field's index is not its number less
        // one.
        const auto it = std::find_if(std::begin(campiQuadroSX2019), std::end(campiQuadroSX2019),
                                     [&c](const Campo& f) { return f.numero == c.numero; });
        ASSERT_NE(it, std::end(campiQuadroSX2019)) << c.numero;
        EXPECT_EQ(it->posizione, c.posizione) << c.numero;
        EXPECT_EQ(it->larghezza, c.larghezza) << c.numero;
    }
    for (int n : {22, 26, 35, 53, 58})
        EXPECT_EQ(std::count_if(std::begin(campiQuadroSX2019), std::end(campiQuadroSX2019),
                                [n](const Campo& f) { return f.numero == n; }),
                  0)
            << n;
}

const std::string fcu2019 = "D:\\vrel\\vr770\\2019\\dati\\FCU12.019";
const std::string uscita2019 = "c:\\vrel\\vr770\\2020\\qsx12.pdf";

// Record 4 of the 2019 layout with amounts in fields 1, 2, 15, 23, 59 and 63 and the codes 18 to 21.
std::string quadro2019(char inUso = '$') {
    // Each pair is a position counted from 1 and the text placed there. Field 15, for example,
    // follows fourteen amounts of twelve characters: 2 + 14 * 12 = 170.
    return payees_test::record({{1, std::string(1, inUso)},
                                {2, "1234.5      "},
                                {14, "-1234.5     "},
                                {170, "77          "},
                                {206, "AB"},
                                {208, "C"},
                                {209, "D"},
                                {210, "E F  G"},
                                {216, "1234.56     "},
                                {409, "2.9961      "},
                                {649, "5           "},
                                {697, "63.63       "}},
                               1200);
}

struct VqsxTest : ::testing::Test {
    testing_support::Ambiente a;
    void SetUp() override {
        avvia(a);
        // The current CU on disk is 12 while the session holds 7. The files carry 12 in their
        // names, and carica checks that the session still has 7 afterwards.
        a.scrivi(dcuDat, "$12 ");
        a.m.codcu = "7";
        a.scrivi(fcu2019, agente("RSSMRA80A01H501U") + tabellaRCU("0") + record3({}) + quadro2019());
        registraFinestre(a.m.finestre);
        a.cartella(a.files.programFolder());
        testing_support::scriviModelli(a, "D:\\vrel\\vr770\\2019\\", {"770_9"});
    }
    std::string pdf() const {
        std::filesystem::path p;
        // map returns a false value on success and leaves the host path in p.
        EXPECT_FALSE(a.files.map(uscita2019, p));
        return p.string();
    }
    void carica() {
        ASSERT_TRUE(a.m.finestre.esiste("vqsx"));
        mostraCatena(a.m, "vqsx");
        // A box that was expected but never shown would still be pending here.
        EXPECT_EQ(a.desktop.pendingAnswers(), 0u);
        // The input lies in the 2019 folder, so the run must end with the 2020 year and extension
        // in place, after a failure too.
        EXPECT_EQ(a.m.anno, "2020") << "the tax year is given back";
        EXPECT_EQ(a.m.estensione, ".020");
        EXPECT_EQ(a.m.codcu, "7");
    }
};

TEST_F(VqsxTest, LoadingPrintsThe2019RecordOverItsModelAndShowsIt) {
    carica();
    EXPECT_TRUE(a.desktop.boxes().empty());
    EXPECT_TRUE(giudici::QpdfCheck(pdf()));
    EXPECT_EQ(giudici::pagine(pdf()), 1);
    EXPECT_NE(giudici::testoPagina(pdf(), 1).find("MODELLO 770_9"), std::string::npos);
    EXPECT_EQ(a.programs.opened, std::vector<std::string>{uscita2019});
    EXPECT_FALSE(a.desktop.loadedForm("vqsx"));

    const auto t = giudici::testiPagina(pdf(), 1);
    ASSERT_EQ(t.size(), 46u);
    EXPECT_EQ(t[0], "R  S  S  M  R  A  8  0  A  0  1  H  5  0  1  U  ");
    EXPECT_EQ(t[1], "1");
    auto ha = [&t](const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); };
    EXPECT_TRUE(ha("     1234.50"));
    EXPECT_TRUE(ha("    -1234.50"));
    EXPECT_TRUE(ha("       3.00")) << "field 39, without a blank that would run it into field 40";
    // The twelve aligned characters are five blanks and 1234.56; the first nine drop the point and
    // the cents without rounding.
    EXPECT_TRUE(ha("     1234")) << "field 23: the first nine characters";
    EXPECT_TRUE(ha("        0")) << "field 24 blank: 0.00 without its cents";
    EXPECT_TRUE(ha("E F  G")) << "field 21 as stored";
    EXPECT_EQ(std::count(t.begin(), t.end(), "       77.00"), 2) << "field 15 twice";
    EXPECT_FALSE(ha("       63.63")) << "field 63 is not printed";

    const auto p = giudici::parole(pdf());
    // An amount of twelve characters, 2.54 cm at 10 points, in the 2.5 cm before the next box on its
    // line is drawn without its first blank, to stay clear of it (stampa::Documento).
    const Posto casi[] = {
        {1, "R", 9.5, 1.6, 8},           {1, "U", 9.5, 1.6, 8, 45},        {1, "1", 17.1, 3.3, 10},
        {1, "1234.50", 5.8, 5.4, 10, 5}, {1, "-1234.50", 5.8, 6.7, 10, 4}, {1, "77.00", 14.2, 5.4, 10, 7},
        {1, "77.00", 14.2, 7.9, 10, 7},  {1, "3.00", 15.0, 10.1, 10, 7},   {1, "5.00", 7.3, 25.7, 10, 8},
        {1, "AB", 7.8, 26.6, 10},        {1, "C", 10.4, 26.6, 10},         {1, "E", 13.2, 26.6, 10},
        {1, "D", 15.3, 26.6, 10},        {1, "1234", 17.2, 26.6, 10, 5},   {1, "0", 17.2, 27.4, 10, 8},
        {1, "0.00", 8.6, 5.4, 10, 8},
    };
    // The last number of a row matches the characters that precede the word in its text. The U of
    // the code has fifteen letters before it, each with two blanks, so 45. The 3.00 has 7 and not
    // 8, its first blank being left out.
    for (const Posto& c : casi) inPosizione(p, c);
}

TEST_F(VqsxTest, ARecordNotInUseLeavesOnlyTheCodeAndTheModuleNumber) {
    a.scrivi(fcu2019, agente("RSSMRA80A01H501U") + tabellaRCU("0") + record3({}) + quadro2019(' '));
    // A value left in the shared array must not reach the page when the record is not in use.
    a.m.campo[1] = "    99999.99";  // what an earlier print left
    carica();
    const auto t = giudici::testiPagina(pdf(), 1);
    ASSERT_EQ(t.size(), 46u);
    // Texts 0 and 1 are the code and the module number. The rest are still drawn, but blank: an
    // unused record does not print its empty amounts as 0.00.
    for (std::size_t i = 2; i < t.size(); ++i)
        EXPECT_EQ(t[i].find_first_not_of(' '), std::string::npos) << i << ": \"" << t[i] << "\"";
}

// A file the print reads that cannot be opened (a folder in its place, which holds for root too)
// stops the run after the record layer's box with the prints' own: nothing is printed, nothing is
// shown, and the earlier print stays byte for byte with nothing beside it.
TEST_F(VqsxTest, AFileThatCannotBeOpenedStopsTheRunAndKeepsTheEarlierPrint) {
    carica();
    ASSERT_TRUE(giudici::QpdfCheck(pdf()));
    for (const std::string& archivio : {fcu2019, dcuDat}) {
        SCOPED_TRACE(archivio);
        const std::string bytes = a.leggi(archivio);
        inCartella(a, archivio);
        // Taken after the folder has replaced the archive, so any difference later comes from the
        // run itself.
        const auto prima = testing_support::istantanea(a.root.path());
        // The list of boxes grows across both rounds, so this round's boxes are counted from here.
        const std::size_t giaMostrate = a.desktop.boxes().size();
        // The first, successful print left its own entry in this list.
        a.programs.opened.clear();
        // Answers are queued in the order the boxes appear: the record layer's first, then the
        // print's.
        a.desktop.answer(ui::mb::OK);  // the record layer's box for the open
        a.desktop.expect(stampa::testoArchivioIlleggibile(archivio), "rp2020");
        carica();
        ASSERT_EQ(a.desktop.boxes().size() - giaMostrate, 2u);
        EXPECT_NE(a.desktop.boxes()[giaMostrate].text.find(archivio), std::string::npos);
        EXPECT_TRUE(a.programs.opened.empty());
        EXPECT_FALSE(a.desktop.loadedForm("vqsx"));
        EXPECT_TRUE(testing_support::istantanea(a.root.path()) == prima) << "the earlier print as it was";
        std::filesystem::path cartella;
        ASSERT_FALSE(a.files.map(archivio, cartella));
        // The folder has to go before the archive can be written back under the same name, so that
        // the next round has only its own file unreadable.
        std::filesystem::remove(cartella);
        a.scrivi(archivio, bytes);
    }
}

TEST_F(VqsxTest, AnOutputFileThatCannotBeWrittenIsToldAndTheYearGivenBack) {
    // A folder standing at the output path makes the write fail while both inputs stay readable,
    // so a single box is expected.
    a.cartella(uscita2019);
    a.desktop.expect(stampa::testoFileNonScritto(uscita2019), "rp2020");
    carica();
    EXPECT_TRUE(a.programs.opened.empty());
    EXPECT_FALSE(a.desktop.loadedForm("vqsx"));
}

}  // namespace
