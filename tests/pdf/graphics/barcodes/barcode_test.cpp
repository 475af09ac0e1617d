// The frame every symbology shares: the zoom's limits, the bar height with and without a given
// height, the caption's band, the state around the caption, and the types that draw nothing.

#include "barcode_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using BarcodeTest = GraphicsTest;

TEST_F(BarcodeTest, ZoomIsHeldBetween08And2) {
    for (std::int32_t type = 0; type <= 5; ++type) {
        SCOPED_TRACE(type);
        const std::string code = "590123412345";
        const float low = pdf.DrawBarCode(type, code, 10, 10, true, 0.5f);
        const LineList atHalf = Lines();
        EXPECT_EQ(pdf.DrawBarCode(type, code, 10, 10, true, 0.8f), low);
        EXPECT_EQ(Lines(), atHalf);
        const float high = pdf.DrawBarCode(type, code, 10, 10, true, 3);
        const LineList atThree = Lines();
        EXPECT_EQ(pdf.DrawBarCode(type, code, 10, 10, true, 2), high);
        EXPECT_EQ(Lines(), atThree);
        EXPECT_NE(atHalf, atThree);
    }
}

TEST_F(BarcodeTest, BarHeights) {
    const struct {
        const char* name;
        bool show;
        float height;
        double bar;
    } cases[] = {
        {"default, with caption", true, 0, 14.4},
        {"default, without", false, 0, 14.4},
        {"given, with caption: the band is inside", true, 20, 20 - 4.68},
        {"given, without", false, 20, 20},
        {"smaller than the band: one module", true, 3, 0.72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pdf.DrawBarCode(4, "ABC", 0, 0, c.show, 1, c.height);
        const std::vector<Bar> bars = FilledBars(Lines());
        ASSERT_FALSE(bars.empty());
        for (const Bar& b : bars) EXPECT_NEAR(b.height, c.bar, 0.001);
    }
}

TEST_F(BarcodeTest, TheCaptionLeavesTheCallersStateAsItWas) {
    pdf.SetFont("Times", 14, 1);
    pdf.SetColorFill("Red");
    pdf.SetXY(5, 6);
    Lines();
    pdf.DrawBarCode(4, "ABC", 100, 200);
    const LineList lines = Lines();
    ASSERT_GE(lines.size(), 3u);
    // The restored stroke colour, fill colour and width come after the caption.
    EXPECT_EQ(LineList(lines.end() - 3, lines.end()), (LineList{"0 0 0 RG", "1 0 0 rg", "1 w"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "BT"), lines.end());
    EXPECT_EQ(w.state().m_FontFamily, "Times");
    EXPECT_EQ(w.state().m_FontSize, 14);
    EXPECT_EQ(w.state().m_FontStyle, 1);
    EXPECT_EQ(w.state().m_CurrentX, 5);
    EXPECT_EQ(w.state().m_CurrentY, 6);
    EXPECT_EQ(w.state().m_StateDepth, 0);

    // Without the caption nothing of the writer's is touched at all.
    pdf.DrawBarCode(4, "ABC", 100, 200, false);
    for (const std::string& line : Lines()) EXPECT_NE(line.substr(line.size() - 2), "rg") << line;
    EXPECT_EQ(w.state().m_FontFamily, "Times");
    EXPECT_EQ(w.state().m_CurrentX, 5);
    EXPECT_EQ(w.state().m_StateDepth, 0);
}

TEST_F(BarcodeTest, SymbolsThatCannotBeDrawnWriteNothing) {
    w.PushState();
    const struct {
        std::int32_t type;
        std::string code;
    } cases[] = {
        {6, "123"},         {-1, "123"},     {4, ""},
        {4, "AB\tC"},       {4, "caff\xE9"}, {4, "\xC6"},  // 198 has no Code 128 symbol
        {1, "Citt\xE0"},                                   // nor anything above 127 in Code 39
        {0, "59012341234"}, {5, "963850"},                 // the check digit's place is missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.code);
        EXPECT_EQ(pdf.DrawBarCode(c.type, c.code, 10, 10), 0);
        EXPECT_TRUE(Lines().empty());
        EXPECT_EQ(w.state().m_StateDepth, 1);
    }
    EXPECT_EQ(pdf.ErrNumber(), 0);
}

TEST_F(BarcodeTest, TheCallersValuesStay) {
    std::string code = "123";
    float x = 10, y = 20;
    pdf.DrawBarCode(2, code, x, y, true, 1, 0, true);
    EXPECT_EQ(code, "123");
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
}

}  // namespace
}  // namespace pdf_test
