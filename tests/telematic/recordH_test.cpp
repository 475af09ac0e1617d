// Record H, the self-employed certification data: its head, each block under its condition with
// its encoding, the order of the blocks, the run totals each amount raises, and a record H with
// no block to carry.

#include "telematic/recordH.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ambiente.h"
#include "fornitura_fixture.h"

namespace {

using testing_support::Ambiente;
using namespace fornitura_fixture;
using namespace telematico;

const std::string uscita = "D:\\vrel\\vr770\\2020\\dati\\CUA721";
const std::string agente = "RSSMRA80A01H501U";
const std::string percettore = "VRDLGU70C15F205J";

struct RecordHTest : ::testing::Test {
    Ambiente a;
    std::vector<std::string> campi = std::vector<std::string>(51);
    std::array<double, 31> totali{};

    void SetUp() override {
        a.cartella("D:\\vrel\\vr770\\2020\\dati");
        campi[3] = agente;
    }
    // Record H of a payee whose fields are blank but for those given, as written to a file.
    std::string scrivi(const std::vector<std::pair<int, std::string>>& valori) {
        std::vector<std::string> campo(56);
        campo[1] = percettore;
        for (const auto& [n, t] : valori) campo[static_cast<std::size_t>(n)] = t;
        static_cast<void>(
            a.files.remove(uscita));  // records without a record A, no earlier supply: gone before the next
        FileTelematico f(a.m);
        EXPECT_TRUE(f.crea(uscita));
        scriviRecordH(f, campi, campo, "00042", totali);
        EXPECT_EQ(f.concludi(), telematico::FileTelematico::Conclusione::memorizzata);
        const auto r = records(a.leggi(uscita));
        EXPECT_EQ(r.size(), 2u);
        return r.empty() ? std::string() : r[0];
    }
};

TEST_F(RecordHTest, EachBlockUnderItsCondition) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, std::string>> campi;
        std::vector<std::string> attesi;
    };
    const Caso casi[] = {
        {"point 1, trimmed", {{52, " B"}}, {"AU001001B" + b(15)}},
        {"point 1, blank", {{52, "  "}}, {}},
        {"point 2, twelve blanks first", {{53, "12  "}}, {"AU001002" + b(12) + "12  "}},
        {"point 2, zero", {{53, "0000"}}, {}},
        {"point 3, box", {{54, "X"}}, {"AU001003" + b(15) + "1"}},
        {"point 3, not X", {{54, "1"}}, {}},
        {"point 4, amount", {{22, "1234.5"}}, {"AU001004" + b(9) + "1234,50"}},
        {"point 4, cents only",
         {{22, "0.07"}},
         {"AU001004"
          "0000000000000,07"}},
        {"point 4, rounds to 0", {{22, "0.004"}}, {}},
        {"point 4, the Italian way", {{22, "1.234,5"}}, {"AU001004" + b(9) + "1234,50"}},
        {"point 6 beside point 7",
         {{55, "2 "}, {24, "100"}},
         {"AU001006" + b(15) + "2", "AU001007" + b(10) + "100,00"}},
        {"point 6 without point 7", {{55, "2 "}}, {}},
        {"point 7 without point 6", {{24, "100"}}, {"AU001007" + b(10) + "100,00"}},
        {"points 10 to 21 from fields 28 to 39",
         {{28, "1"}, {29, "2"}, {37, "3"}, {38, "4"}, {39, "5"}},
         {"AU001010" + b(12) + "1,00", "AU001011" + b(12) + "2,00", "AU001019" + b(12) + "3,00",
          "AU001020" + b(12) + "4,00", "AU001021" + b(12) + "5,00"}},
        {"field 27 is not sent", {{27, "77"}}, {}},
        {"point 29, as stored",
         {{40, "12345678903"}},
         {"AU001029"
          "12345678903" +
          b(5)}},
        {"point 29, zero", {{40, "00000000000"}}, {}},
        {"point 30, two blocks",
         {{41, "ABCDEFGHIJKLMNOPQRST    "}},
         {"AU001030ABCDEFGHIJKLMNOP", "AU001030+QRST" + b(11)}},
        {"point 30, one character", {{41, " A" + b(22)}}, {}},
        {"point 32, trimmed", {{42, " AB       "}}, {"AU001032AB" + b(14)}},
        {"point 32, one character", {{42, "A         "}}, {}},
        {"point 33, trimmed", {{43, "1 2 "}}, {"AU0010331 2" + b(13)}},
        {"points 34 to 36",
         {{44, "10"}, {45, "20"}, {46, "X"}},
         {"AU001034" + b(11) + "10,00", "AU001035" + b(11) + "20,00", "AU001036" + b(15) + "1"}},
        {"points 37 to 39 from fields 47 to 49",
         {{47, "1"}, {48, "2"}, {49, "3"}},
         {"AU001037" + b(12) + "1,00", "AU001038" + b(12) + "2,00", "AU001039" + b(12) + "3,00"}},
        {"fields 50 and 51 are not sent", {{50, "9"}, {51, "9"}}, {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(blocchi(scrivi(c.campi)), c.attesi);
    }
}

// Every block in use at once, in the order of the points, after the head; a record H of its own.
TEST_F(RecordHTest, TheHeadAndTheOrderOfTheBlocks) {
    const std::string r =
        scrivi({{52, "A"},           {53, "1"},  {54, "X"},  {22, "1"},  {23, "2"},  {55, "3"},  {24, "4"},
                {25, "5"},           {26, "6"},  {28, "7"},  {29, "8"},  {30, "9"},  {31, "10"}, {32, "11"},
                {33, "12"},          {34, "13"}, {35, "14"}, {36, "15"}, {37, "16"}, {38, "17"}, {39, "18"},
                {40, "12345678903"}, {41, "AB"}, {42, "CD"}, {43, "EF"}, {44, "19"}, {45, "20"}, {46, "X"},
                {47, "21"},          {48, "22"}, {49, "23"}});
    EXPECT_EQ(r.substr(0, 89),
              Testo(89).a(1, "H").a(2, agente).a(18, "00000001").a(26, percettore).a(42, "00042").s);
    std::vector<std::string> codici;
    for (const std::string& k : blocchi(r)) codici.push_back(k.substr(0, 8));
    const std::vector<std::string> attesi = {
        "AU001001", "AU001002", "AU001003", "AU001004", "AU001005", "AU001006", "AU001007", "AU001008",
        "AU001009", "AU001010", "AU001011", "AU001012", "AU001013", "AU001014", "AU001015", "AU001016",
        "AU001017", "AU001018", "AU001019", "AU001020", "AU001021", "AU001029", "AU001030", "AU001032",
        "AU001033", "AU001034", "AU001035", "AU001036", "AU001037", "AU001038", "AU001039"};
    EXPECT_EQ(codici, attesi);
    EXPECT_EQ(r.substr(1897), "A\r\n");
}

// Each amount of a row with a slot adds its rounded value, written or not; the others add nothing.
TEST_F(RecordHTest, TheAmountsRaiseTheirTotals) {
    scrivi({{22, "1234.5"},
            {23, "1000.006"},
            {24, "5"},
            {25, "0.004"},
            {26, "1"},
            {28, "2"},
            {44, "3"},
            {45, "4"},
            {38, "5"},
            {39, "6"},
            {29, "1000"},
            {47, "1000"}});
    scrivi({{22, "0.5"}});
    const std::array<double, 11> attesi = {0, 1235, 1000.01, 5, 0, 1, 2, 3, 4, 5, 6};
    for (std::size_t s = 0; s < attesi.size(); ++s) EXPECT_DOUBLE_EQ(totali[s], attesi[s]) << "slot " << s;
    for (std::size_t s = attesi.size(); s < totali.size(); ++s) EXPECT_EQ(totali[s], 0) << "slot " << s;
}

// A payee with nothing to carry still has its record H: the head alone, counted in record Z.
TEST_F(RecordHTest, ARecordHWithoutBlocksIsStillWritten) {
    const std::string r = scrivi({});
    EXPECT_EQ(r, Record().a(1, "H").a(2, agente).a(18, "00000001").a(26, percettore).a(42, "00042").testo());
    EXPECT_EQ(records(a.leggi(uscita))[1].substr(51, 9), "000000001");
}

}  // namespace
