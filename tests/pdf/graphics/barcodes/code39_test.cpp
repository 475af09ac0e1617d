// Code 39: stroked bars with their own widths, the full-ASCII pairs, the optional check character,
// the separation of check and stop, the widths, and the writer's line width given back.

#include "barcode_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using Code39Test = GraphicsTest;

// The stroked bars as narrow (n) and wide (w) by their " w" lines, in order.
std::string BarWidths(const LineList& lines) {
    std::string bars;
    for (const std::string& line : lines) {
        if (line == "0.72 w") bars += 'n';
        if (line == "2.16 w") bars += 'w';
    }
    return bars;
}

TEST_F(Code39Test, BarsOfTheStandardPatterns) {
    pdf.SetLineWidth(2);
    Lines();
    EXPECT_NEAR(pdf.DrawBarCode(1, "A", 0, 0, false), 68 * 0.72, 0.001);
    const LineList lines = Lines();
    // The bars of *, A, * (the standard's patterns: * is bWbwBwBwb, A BwbwbWbwB).
    EXPECT_EQ(BarWidths(lines),
              "nnwwn"
              "wnnnw"
              "nnwwn");
    ASSERT_EQ(lines.size(), 31u);
    // Each bar: its width, then the line through its middle; the first bar of * stands at 7.2.
    EXPECT_EQ(lines[0], "0.72 w");
    EXPECT_EQ(lines[1], "7.56 0 m 7.56 14.4 l S");
    EXPECT_EQ(lines[30], "2 w");  // the writer's own width, in points

    // With the check character (A is 10, so A) and two more narrow spaces: 85 modules.
    EXPECT_NEAR(pdf.DrawBarCode(1, "A", 0, 0, false, 1, 0, true), 85 * 0.72, 0.001);
    EXPECT_EQ(BarWidths(Lines()),
              "nnwwn"
              "wnnnw"
              "wnnnw"
              "nnwwn");
    EXPECT_EQ(w.state().m_LineWidth, 2);
}

TEST_F(Code39Test, FullAsciiPairsAndTheirCheck) {
    // The pairs of the public full-ASCII table, compared by the bars they draw. a is + and A, its
    // check (41 + 10) mod 43 = 8; @ is %V, check (42 + 31) mod 43 = 30, U; [ is %K, check J (19);
    // $ stays itself (39, its own check); a star is drawn as the start and stop pattern.
    auto bars = [&](const std::string& code, bool check) {
        pdf.DrawBarCode(1, code, 0, 0, false, 1, 0, check);
        return BarWidths(Lines());
    };
    EXPECT_EQ(bars("a", true), bars("+A8", false));
    EXPECT_EQ(bars("@", true), bars("%VU", false));
    EXPECT_EQ(bars("[", true), bars("%KJ", false));
    EXPECT_EQ(bars("\x7f", false), bars("%T", false));
    EXPECT_EQ(bars(std::string(1, '\0'), false), bars("%U", false));
    EXPECT_EQ(bars("$", true), bars("$$", false));
    EXPECT_EQ(bars("*", false), bars("**", false).substr(5));
}

TEST_F(Code39Test, EmptyTextDrawsOnlyTheLineWidth) {
    EXPECT_NEAR(pdf.DrawBarCode(1, "", 0, 0, false), 19 * 0.72, 0.001);
    EXPECT_EQ(Lines(), (LineList{"1 w"}));
}

}  // namespace
}  // namespace pdf_test
