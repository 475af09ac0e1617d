// EAN-13 and EAN-8: the modules of guards and digits by the standard's number sets and parity
// table, the longer guards, the caption's groups written before the bars, the fixed widths.

#include "barcode_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using EanTest = GraphicsTest;

// The standard's number sets: A (odd parity), B (even), C (the right half).
const char* const setA[] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                            "0110001", "0101111", "0111011", "0110111", "0001011"};
const char* const setB[] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                            "0111001", "0000101", "0010001", "0001001", "0010111"};
const char* const setC[] = {"1110010", "1100110", "1101100", "1000010", "1011100",
                            "1001110", "1010000", "1000100", "1001000", "1110100"};

std::string Symbol(const std::string& parity, const std::string& left, const std::string& right) {
    std::string m = "101";
    for (std::size_t i = 0; i < left.size(); ++i) m += (parity[i] == 'A' ? setA : setB)[left[i] - '0'];
    m += "01010";
    for (const char d : right) m += setC[d - '0'];
    return m + "101";
}

TEST_F(EanTest, Ean13) {
    const double m = 0.936, start = 11 * m;
    EXPECT_NEAR(pdf.DrawBarCode(0, "590123412345", 0, 0, false), 113 * m, 0.001);
    // First digit 5: sets A B B A A B; the check digit 7 closes the right half.
    EXPECT_EQ(Modules(FilledBars(Lines()), start, m), Symbol("ABBAAB", "901234", "123457"));
    pdf.DrawBarCode(0, "012345678901", 0, 0, false);
    EXPECT_EQ(Modules(FilledBars(Lines()), start, m), Symbol("AAAAAA", "123456", "789012"));
    pdf.DrawBarCode(0, "123456789012", 0, 0, false);
    EXPECT_EQ(Modules(FilledBars(Lines()), start, m), Symbol("AABABB", "234567", "890128"));
}

TEST_F(EanTest, Ean8) {
    const double m = 0.936;
    EXPECT_NEAR(pdf.DrawBarCode(5, "9638507", 0, 0, false), 85 * m, 0.001);
    // 3 x (9 + 3 + 5 + 7) + 6 + 8 + 0 = 86: check digit 4.
    EXPECT_EQ(Modules(FilledBars(Lines()), 11 * m, m), Symbol("AAAA", "9638", "5074"));
}

TEST_F(EanTest, GuardsReachIntoTheCaptionsBandAndTheCaptionComesFirst) {
    pdf.DrawBarCode(0, "5901234123450", 0, 0);
    const LineList lines = Lines();
    std::string captions;
    std::size_t lastCaption = 0, firstBar = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.size() > 5 && line.compare(line.size() - 3, 3, " Tj") == 0) {
            captions += line.substr(line.find('(')) + " ";
            lastCaption = i;
        }
        if (firstBar == lines.size() && line.find(" re f*") != std::string::npos) firstBar = i;
    }
    EXPECT_LT(lastCaption, firstBar);
    EXPECT_EQ(captions, "(5) Tj (901234) Tj (123457) Tj ");
    const std::vector<Bar> bars = FilledBars(lines);
    ASSERT_GE(bars.size(), 6u);
    for (std::size_t i = 0; i < bars.size(); ++i)
        EXPECT_NEAR(bars[i].height, i < 6 ? 64.8 + 4.68 : 64.8, 0.001);

    // A given height: guards exactly that, data bars the height less the band.
    pdf.DrawBarCode(5, "9638507", 0, 0, true, 1, 40);
    const std::vector<Bar> given = FilledBars(Lines());
    EXPECT_NEAR(given[0].height, 40, 0.001);
    EXPECT_NEAR(given[6].height, 40 - 4.68, 0.001);
    // Without the caption the guards are as long as the rest.
    pdf.DrawBarCode(5, "9638507", 0, 0, false);
    for (const Bar& b : FilledBars(Lines())) EXPECT_NEAR(b.height, 48.96, 0.001);
}

}  // namespace
}  // namespace pdf_test
