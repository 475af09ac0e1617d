// POSTNET, which no reader at hand scans: the heights of its bars spell the digits by the public
// table, between the two full frame bars, with the check digit; its fixed sizes and width.

#include "barcode_fixture.h"

namespace pdf_test {
namespace {

using PostnetTest = GraphicsTest;

// The standard's digits: 1 full bar, 0 half bar.
const char* const digits[] = {"11000", "00011", "00101", "00110", "01001",
                              "01010", "01100", "10001", "10010", "10100"};

std::string Spell(const std::string& numbers) {
    std::string s = "1";
    for (const char d : numbers) s += digits[d - '0'];
    return s + "1";
}

// The bars as full (1) and half (0) by their heights; half bars stand on the full bars' line.
std::string Heights(const std::vector<Bar>& bars, double top) {
    std::string s;
    for (const Bar& b : bars) {
        if (std::abs(b.height - 9) < 0.001) {
            EXPECT_NEAR(b.y, top, 0.001);
            s += '1';
        } else {
            EXPECT_NEAR(b.height, 3.6, 0.001);
            EXPECT_NEAR(b.y, top + 5.4, 0.001);
            s += '0';
        }
    }
    return s;
}

TEST_F(PostnetTest, DigitsAndCheck) {
    const struct {
        const char* code;
        const char* drawn;  // the digits drawn, check digit last
    } cases[] = {
        {"12345", "123455"},                             // 15: check 5
        {"12345-6789", "1234567895"},                    // 45: check 5
        {"123456789", "123455"},                         // nine characters: only the first five
        {"00000", "000000"},          {"9A", "900001"},  // a letter counts 0, missing places too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const float width = pdf.DrawBarCode(3, c.code, 10, 20, false, 1, 50);  // the height is ignored
        const std::vector<Bar> bars = FilledBars(Lines());
        EXPECT_EQ(Heights(bars, 20), Spell(c.drawn));
        EXPECT_NEAR(width, 10 * 1.44 + static_cast<double>(bars.size()) * 3.6, 0.001);
        ASSERT_FALSE(bars.empty());
        EXPECT_NEAR(bars[0].x, 10 + 5 * 1.44, 0.001);
        EXPECT_NEAR(bars[1].x - bars[0].x, 3.6, 0.001);
        EXPECT_NEAR(bars[0].width, 1.44, 0.001);
    }
    EXPECT_EQ(Spell("123455").size(), 32u);
}

TEST_F(PostnetTest, CaptionBelowTheFixedOffset) {
    pdf.DrawBarCode(3, "12345", 0, 100);
    bool caption = false;
    for (const std::string& line : Lines()) caption = caption || line.find("(12345) Tj") != std::string::npos;
    EXPECT_TRUE(caption);
    EXPECT_NEAR(w.state().m_CurrentY, 0, 0.001);  // given back by the saved state
}

}  // namespace
}  // namespace pdf_test
