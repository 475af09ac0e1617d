// Rich text: the tags that change the style inside a text, the runs a line is made of, their
// background rectangles and colours, the lines' heights, the frame, and what pdftoppm paints.

#include <algorithm>

#include "graphics_fixture.h"
#include "text_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;

class RichTextTest : public TextTest {
protected:
    // Courier in points: each character 6 points wide at size 10, a line 11.33 high with its
    // baseline 3 above its bottom.
    void SetUp() override {
        pdf.SetFont("Courier", 10, 0, 0);
        Lines();
    }
};

TEST_F(RichTextTest, ATagMakesThreeRunsAndItsBackgroundStopsBeforeTheBlank) {
    pdf.SetTextTag("hl", "", 0, -1, 0, "", "#FFFF00");
    pdf.DrawTextRich(10, 10, 200, 100, "a<hl>b</hl> c", 1, 1);
    const LineList lines = Lines();
    EXPECT_EQ(Ending(lines, " Tj"), (LineList{"(a) Tj", "(b ) Tj", "(c) Tj"}));
    // Each run stands on the baseline 10 + 11.33 - 3 behind the one before.
    const LineList tm = Ending(lines, " Tm");
    ASSERT_EQ(tm.size(), 3u);
    const double x[] = {10, 16, 28};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<double> n = Numbers(tm[i]);
        ASSERT_EQ(n.size(), 6u) << tm[i];
        EXPECT_NEAR(n[4], x[i], 0.001) << tm[i];
        EXPECT_NEAR(n[5], 18.33, 0.001) << tm[i];
    }
    // Three backgrounds, from a quarter of the line height below the baseline up to three
    // quarters above it; the tagged one as wide as "b" alone although its run is "b ".
    const LineList re = Ending(lines, " re");
    ASSERT_EQ(re.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<double> n = Numbers(re[i]);
        ASSERT_EQ(n.size(), 4u) << re[i];
        EXPECT_NEAR(n[0], x[i], 0.001);
        EXPECT_NEAR(n[1], 18.33 + 11.33 / 4, 0.001);
        EXPECT_NEAR(n[2], 6, 0.001);
        EXPECT_NEAR(n[3], -11.33, 0.001);
    }
    // The tagged background in its colour, the fill colour written back right after it.
    const auto at = std::find(lines.begin(), lines.end(), re[1]);
    ASSERT_NE(at, lines.begin());
    EXPECT_EQ(*(at - 1), "1 1 0 rg");
    ASSERT_LT(at + 2, lines.end());
    EXPECT_EQ(*(at + 1), "f*");
    EXPECT_EQ(*(at + 2), "0 0 0 rg");
    EXPECT_EQ(pdf.ErrNumber(), 0);
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(RichTextTest, TagsChangeFontSizeStyleAndColour) {
    pdf.SetTextTag("b", "Arial", 0, 1, 0, "Red", "");
    pdf.SetTextTag("big", "", 20, 4, 0, "", "");
    pdf.SetColorFill("");  // no backgrounds
    pdf.DrawTextRich(0, 0, 300, 0, "x<b>y<big>z</big></b>", 1, 1);
    const LineList lines = Lines();
    EXPECT_TRUE(Ending(lines, " re").empty());
    const LineList tf = Ending(lines, " Tf ");
    // x in Courier, y in Arial bold, z in Arial bold at 20 (underlined: the tag adds its bit).
    ASSERT_GE(tf.size(), 3u);
    EXPECT_EQ(tf[0], Font("CourierNew") + " 10 Tf ");
    EXPECT_EQ(tf[1], Font("Arial,Bold") + " 10 Tf ");
    EXPECT_EQ(tf[2], Font("Arial,Bold") + " 20 Tf ");
    EXPECT_EQ(Ending(lines, " Tj"), (LineList{"(x) Tj", "(y) Tj", "(z) Tj", "() Tj"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 0 0 rg"), lines.end());  // red
    EXPECT_FALSE(Ending(lines, " l S").empty());                                // the underline
    // After the call the caller's font and colours are back.
    EXPECT_EQ(w.state().m_FontName, "CourierNew");
    EXPECT_EQ(w.state().m_FontSize, 10);
    EXPECT_EQ(w.state().m_TextColor, "#0 0 0");
}

// A closing tag with nothing open is ignored; more closings than openings never leave the text
// without a style.
TEST_F(RichTextTest, AClosingTagWithoutAnOpenOneIsIgnored) {
    pdf.SetTextTag("hl", "", 0, -1, 0, "", "#FFFF00");
    pdf.DrawTextRich(10, 10, 200, 100, "</hl>a <hl>b</hl></hl> c", 1, 1);
    EXPECT_EQ(Ending(Lines(), " Tj"), (LineList{"(a ) Tj", "(b) Tj", "(c) Tj"}));
    EXPECT_EQ(pdf.ErrNumber(), 0);
}

// The tallest run sets a mixed line's baseline, whether it comes first or not.
TEST_F(RichTextTest, AMixedLineTakesItsBaselineFromItsTallestRun) {
    pdf.SetTextTag("big", "", 20, -1, 0, "", "");
    pdf.SetFont("Courier", 15, 0, 0);
    for (const char* text : {"<big>A</big> b", "b <big>A</big>"}) {
        SCOPED_TRACE(text);
        pdf.DrawTextRich(0, 10, 300, 0, text, 1, 1);
        const LineList tm = Ending(Lines(), " Tm");
        ASSERT_EQ(tm.size(), 2u);
        // Courier 20: 22.66 high, 6 below the baseline.
        for (const std::string& l : tm) EXPECT_NEAR(Numbers(l)[5], 10 + 22.66 - 6, 0.001) << l;
    }
}

TEST_F(RichTextTest, LinesWrapAtTheInnerWidthAndKeepTheParagraphIndentation) {
    pdf.SetBoxStyle(1, 12, 5, 0, 5, 0);  // indentation 12, paddings 5 left and right
    // Inner width 60: ten characters.
    pdf.DrawTextRich(0, 0, 70, 0, "aaa bbb ccc\r\nddd eee", 1, 1);
    const LineList lines = Lines();
    EXPECT_EQ(Ending(lines, " Tj"), (LineList{"(aaa ) Tj", "(bbb) Tj", "(ccc) Tj", "(ddd ) Tj", "(eee) Tj"}));
    const LineList tm = Ending(lines, " Tm");
    ASSERT_EQ(tm.size(), 5u);
    const double x[] = {17, 41, 5, 17, 41};                // indented first lines
    const double y[] = {8.33, 8.33, 19.66, 30.99, 30.99};  // one line height apart
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_NEAR(Numbers(tm[i])[4], x[i], 0.001) << tm[i];
        EXPECT_NEAR(Numbers(tm[i])[5], y[i], 0.001) << tm[i];
    }
}

// With Height 0 the frame is as high as the paddings and the lines; a box aligned at the bottom
// puts its last line's bottom on the inner bottom and still draws it.
TEST_F(RichTextTest, FrameHeightAndVerticalAlignment) {
    pdf.SetBoxStyle(1, 0, 0, 2, 0, 3);
    pdf.DrawTextRich(10, 10, 100, 0, "a\rb", 1, 0);
    const LineList lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "10 10 100 27.66 re");  // 2 + 2 x 11.33 + 3
    EXPECT_NEAR(pdf.GetY(), 37.66, 0.001);

    pdf.SetBoxStyle(1, 0, 0, 0, 0, 0);
    pdf.DrawTextRich(10, 10, 100, 50, "a", 0x10, 1);
    const LineList tm = Ending(Lines(), " Tm");
    ASSERT_EQ(tm.size(), 1u);
    EXPECT_NEAR(Numbers(tm[0])[5], 60 - 3, 0.001);
    pdf.DrawTextRich(10, 10, 100, 50, "a", 0x20, 1);
    EXPECT_NEAR(Numbers(Ending(Lines(), " Tm").at(0))[5], 10 + (50 - 11.33) / 2 + 8.33, 0.001);
}

TEST_F(RichTextTest, JustifiedLinesButNotTheLastOfAParagraph) {
    pdf.SetColorFill("");
    pdf.DrawTextRich(0, 0, 60, 0, "aa bb cc dd ee", 0x40, 1);
    const LineList lines = Lines();
    EXPECT_EQ(Ending(lines, " Tj"), (LineList{"(aa ) Tj", "(bb ) Tj", "(cc) Tj", "(dd ) Tj", "(ee) Tj"}));
    const LineList tm = Ending(lines, " Tm");
    ASSERT_EQ(tm.size(), 5u);
    // "dd" does not fit behind "aa bb cc " (54 of 60 points): the first line, 48 points without
    // its last blank, takes 12 more, 6 behind each of its two blanks; the last line stands as it is.
    EXPECT_NEAR(Numbers(tm[1])[4], 24, 0.001);
    EXPECT_NEAR(Numbers(tm[2])[4], 48, 0.001);
    EXPECT_NEAR(Numbers(tm[3])[4], 0, 0.001);
    EXPECT_NEAR(Numbers(tm[4])[4], 18, 0.001);
}

TEST_F(RichTextTest, NothingForBlanksOnlyOrWithoutAFont) {
    pdf.DrawTextRich(10, 10, 100, 0, "   ", 1, 0);
    EXPECT_TRUE(Lines().empty());  // not even the frame

    Marlpen& other = writer();
    MarlpenTextAccess o(other);
    other.BeginDoc("c:\\y.pdf");
    other.BeginPage();
    const std::string before = o.state().m_PageBuffer;
    other.DrawTextRich(10, 10, 100, 0, "a b", 1, 0);
    EXPECT_EQ(other.ErrNumber(), 9);
    EXPECT_EQ(other.ErrSource(), "Marlpen.DrawTextRich");
    EXPECT_EQ(o.state().m_PageBuffer, before);
}

// Tags belong to the object, not to its document: they outlive Abort. An empty name forgets them
// all; the table holds 255 names, and a colour that cannot be read defines nothing.
TEST_F(RichTextTest, TagsOutliveAbortAndTheTableHolds255) {
    pdf.SetTextTag("hl", "", 0, -1, 0, "", "#FFFF00");
    pdf.Abort();
    pdf.BeginDoc("c:\\y.pdf");
    pdf.BeginPage();
    pdf.SetFont("Courier", 10, 0, 0);
    Lines();
    pdf.DrawTextRich(0, 0, 100, 0, "<hl>a</hl>", 1, 1);
    const LineList lines = Lines();
    EXPECT_EQ(Ending(lines, " Tj"), (LineList{"(a) Tj"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "1 1 0 rg"), lines.end());

    pdf.SetTextTag("bad", "", 0, -1, 0, "#GG0000", "");
    EXPECT_EQ(pdf.ErrNumber(), 13);
    pdf.SetTextTag("");
    for (int i = 1; i <= 256; ++i) pdf.SetTextTag("t" + std::to_string(i), "", 20);
    pdf.SetColorFill("");
    pdf.DrawTextRich(0, 0, 300, 0, "<bad>a</bad> <t255>b</t255> <t256>c</t256>", 1, 1);
    EXPECT_EQ(Ending(Lines(), " Tj"), (LineList{"(<bad>a</bad> ) Tj", "(b ) Tj", "(<t256>c</t256>) Tj"}));
}

// White text on a blue background, white being the fill colour: the word is written in its
// colour after its background, so it shows.
TEST_F(RichTextTest, TextInTheFillColourStaysVisibleOnItsBackground) {
    pdf.SetTextTag("inv", "Arial", 40, 1, 0, "White", "Blue");
    pdf.DrawTextRich(20, 20, 400, 0, "<inv>WWWW</inv>", 1, 1);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const Picture p = Paint(path());
    // Arial bold at 40 points: the background spans 4 x 37.76 points from x 20, and from 23.37
    // to 72.21 down the page (the baseline at 60); inside it blue and white both show.
    int blue = 0, white = 0;
    for (int y = 26; y < 70; ++y) {
        for (int x = 22; x < 168; ++x) {
            const auto c = p.at(x, y);
            if (Near(c, {0, 0, 255}, 40)) ++blue;
            if (Near(c, {255, 255, 255}, 40)) ++white;
        }
    }
    EXPECT_GT(blue, 300);
    EXPECT_GT(white, 300);
}

}  // namespace
}  // namespace pdf_test
