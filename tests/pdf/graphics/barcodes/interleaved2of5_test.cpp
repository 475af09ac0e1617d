// Interleaved 2 of 5: the pairs of digits in bars and spaces, the start and stop patterns, the
// even count, the optional check digit kept out of the caption.

#include "barcode_fixture.h"

namespace pdf_test {
namespace {

using Interleaved2of5Test = GraphicsTest;

// The standard's digits: n narrow, w wide.
const char* const digits[] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                              "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

// The bars as n and w, in order.
std::string Bars(const std::vector<Bar>& bars, double m) {
    std::string s;
    for (const Bar& b : bars) s += std::abs(b.width - 3 * m) < 0.001 ? 'w' : 'n';
    return s;
}

TEST_F(Interleaved2of5Test, PairsInBarsAndSpaces) {
    const double m = 0.72;
    EXPECT_NEAR(pdf.DrawBarCode(2, "1234", 0, 0, false), 56 * m, 0.001);
    const std::vector<Bar> bars = FilledBars(Lines());
    // Start: two narrow bars; then the first digit of each pair in the bars; stop: wide, narrow.
    EXPECT_EQ(Bars(bars, m), std::string("nn") + digits[1] + digits[3] + "wn");
    ASSERT_GE(bars.size(), 3u);
    EXPECT_NEAR(bars[0].x, 5 * m, 0.001);
    EXPECT_NEAR(bars[1].x, 7 * m, 0.001);
    // The first pair's bars: 1 is w n n n w; its spaces, from 2, n w n n w; the third bar stands
    // after the start (4 modules), the wide bar and 2's narrow space.
    EXPECT_NEAR(bars[3].x, (5 + 4 + 3 + 1) * m, 0.001);
}

TEST_F(Interleaved2of5Test, CheckDigitAndEvenCount) {
    const double m = 0.72;
    // 1234 with its check 8 becomes 012348: three pairs, 20 + 18 x 3 modules; the caption is 1234.
    EXPECT_NEAR(pdf.DrawBarCode(2, "1234", 0, 0, true, 1, 0, true), 74 * m, 0.001);
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(Bars(FilledBars(lines), m), std::string("nn") + digits[0] + digits[2] + digits[4] + "wn");
    bool caption = false;
    for (const std::string& line : lines) caption = caption || line.find("(1234) Tj") != std::string::npos;
    EXPECT_TRUE(caption);
    // 123 becomes 0123; an empty text with the check becomes 00.
    pdf.DrawBarCode(2, "123", 0, 0, false);
    EXPECT_EQ(Bars(FilledBars(Lines()), m), std::string("nn") + digits[0] + digits[2] + "wn");
    pdf.DrawBarCode(2, "", 0, 0, false, 1, 0, true);
    EXPECT_EQ(Bars(FilledBars(Lines()), m), std::string("nn") + digits[0] + "wn");
}

}  // namespace
}  // namespace pdf_test
