// Text output: the text object of a line, its placement, the text colour around it, the
// decoration lines, the current point, and the text-state setters.

#include "text_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;

class TextOutputTest : public TextTest {
protected:
    // CourierNew in points: every character 6 points wide at size 10.
    void Courier(float size = 10, int style = 0) {
        pdf.SetFont("Courier", size, style, 0);
        Lines();
    }
    std::string Tf(const std::string& size) { return Font(w.state().m_FontName) + " " + size + " Tf "; }
};

// The prints' call: centimetres, CourierNew 8 bold, black text, the fill colour at its default.
TEST_F(TextOutputTest, WorkedExampleOfThePrints) {
    pdf.SetScale(3);
    pdf.SetFont("CourierNew", 8, 1, 0);
    pdf.SetColorText("Black");
    EXPECT_TRUE(Lines().empty());  // neither writes a content line
    pdf.DrawText(2.5f, 3.2f, "ABCDE", 1);
    const std::string tag = w.state().m_NameTag;
    EXPECT_EQ(w.state().m_PageBuffer, "\rBT\r/" + tag +
                                          "CourierNew,Bold 8 Tf \r1 0 0 -1 70.866 90.709 Tm\r"
                                          "(ABCDE) Tj\rET");
    EXPECT_NEAR(w.state().m_CurrentX, 94.866, 0.0005);
    EXPECT_NEAR(w.state().m_CurrentY, 90.709, 0.0005);
}

TEST_F(TextOutputTest, EmptyTextStillWritesTheWholeBlock) {
    Courier();
    pdf.DrawText(10, 20, "");
    EXPECT_EQ(Lines(), (LineList{"BT", Tf("10"), "1 0 0 -1 10 20 Tm", "() Tj", "ET"}));
    EXPECT_EQ(pdf.GetX(), 10);
    EXPECT_EQ(pdf.GetY(), 20);
}

TEST_F(TextOutputTest, NoColourLinesWhenTextAndFillColourAreTheSame) {
    Courier();
    pdf.SetColorFill("Black");
    EXPECT_EQ(Lines(), (LineList{"0 0 0 rg"}));
    pdf.DrawText(10, 20, "a(b)\\c");
    EXPECT_EQ(Lines(), (LineList{"BT", Tf("10"), "1 0 0 -1 10 20 Tm", "(a\\(b\\)\\\\c) Tj", "ET"}));
}

// Texts of every length class, plain and with the bytes a literal string escapes at any place,
// up to texts longer than any short line: each comes out whole, escaped and between its colours.
TEST_F(TextOutputTest, TextsOfAnyLengthComeOutWholeAndEscaped) {
    Courier();
    const std::string plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string mixed = "ab(c)\\d\re\nfg)h";
    for (const std::string* pattern : {&plain, &mixed}) {
        for (const std::size_t length : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 33, 511, 700, 3000}) {
            std::string text;
            while (text.size() < length) text += *pattern;
            text.resize(length);
            std::string escaped;
            for (const char c : text) {
                if (c == '(' || c == ')' || c == '\\')
                    escaped += {'\\', c};
                else if (c == '\r')
                    escaped += "\\r";
                else if (c == '\n')
                    escaped += "\\n";
                else
                    escaped += c;
            }
            pdf.DrawText(10, 20, text);
            EXPECT_EQ(Lines(), (LineList{"BT", Tf("10"), "1 0 0 -1 10 20 Tm", "(" + escaped + ") Tj", "ET"}))
                << length;
        }
    }
    // Without a page the same long text is dropped whole, and the point still moves past it.
    pdf.EndPage();
    pdf.DrawText(10, 10, std::string(3000, '('));
    EXPECT_EQ(pdf.GetX(), 10 + 3000 * 6);
    EXPECT_EQ(pdf.ErrNumber(), 0);
}

TEST_F(TextOutputTest, AlignmentOfDrawText) {
    Courier();
    pdf.SetColorFill("Black");
    // "ABCD" is 24 points wide.
    const std::pair<int, const char*> cases[] = {
        {0, "100"}, {1, "100"}, {3, "100"}, {5, "100"}, {6, "100"}, {7, "100"},
        {9, "100"}, {2, "76"},  {10, "76"}, {4, "88"},  {12, "88"}, {64 + 2, "76"},
    };
    for (const auto& [align, x] : cases) {
        SCOPED_TRACE(align);
        Lines();
        pdf.DrawText(100, 50, "ABCD", align);
        const LineList lines = Lines();
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[2], std::string("1 0 0 -1 ") + x + " 50 Tm");
        // The current point is behind the natural text, wherever it was placed.
        EXPECT_FLOAT_EQ(pdf.GetX(), 124);
        EXPECT_FLOAT_EQ(pdf.GetY(), 50);
    }
}

TEST_F(TextOutputTest, JustifiedText) {
    Courier();
    pdf.SetColorFill("Black");
    Lines();
    // Runs of blanks become one and a trailing blank goes: "a b c", 18 points of letters and two
    // gaps that share 100 - 18 = 82 points with the blanks' own 12.
    w.EmitText(10, 50, 100, "a  b c ", 0, 0x40, false);
    EXPECT_EQ(Lines(), (LineList{"BT", Tf("10"), "1 0 0 -1 10 50 Tm", "35 Tw (a b c) Tj 0 Tw", "ET"}));
    EXPECT_FLOAT_EQ(pdf.GetX(), 110);

    // With an indent the line is Width - Indent wide and starts at the indent.
    w.EmitText(10, 50, 100, "a b c", 5, 0x40, false);
    EXPECT_EQ(Lines(), (LineList{"BT", Tf("10"), "1 0 0 -1 15 50 Tm", "32.5 Tw (a b c) Tj 0 Tw", "ET"}));
    EXPECT_FLOAT_EQ(pdf.GetX(), 105);

    // The word spacing in force comes back after the line.
    pdf.SetWordSpacing(1.5f);
    Lines();
    w.EmitText(0, 50, 100, "a b", 0, 0x40, false);
    EXPECT_EQ(Lines()[3], "82 Tw (a b) Tj 1.5 Tw");

    // No blank: nothing to stretch, left-aligned.
    w.EmitText(10, 50, 100, "abc", 0, 0x40, false);
    EXPECT_EQ(Lines()[3], "(abc) Tj");

    // Justification combined with another code places left, but still folds the blanks.
    w.EmitText(10, 50, 100, "a   b", 0, 0x40 + 2, false);
    const LineList lines = Lines();
    EXPECT_EQ(lines[2], "1 0 0 -1 10 50 Tm");
    EXPECT_EQ(lines[3], "(a b) Tj");
}

TEST_F(TextOutputTest, ShrinkToFitAndFit) {
    Courier();
    pdf.SetColorFill("Black");
    pdf.SetTextHorizontalScaling(80);
    Lines();
    // Measured at 100 percent whatever the scaling: "ABCD" is 24 points.
    w.EmitText(0, 10, 12, "ABCD", 0, 0x80, false);
    EXPECT_EQ(Lines()[3], "50 Tz (ABCD) Tj 80 Tz");
    w.EmitText(0, 10, 30, "ABCD", 0, 0x80, false);
    EXPECT_EQ(Lines()[3], "(ABCD) Tj");  // fits: no Tz at all
    w.EmitText(0, 10, 12, "ABCD", 0, 0x100, false);
    EXPECT_EQ(Lines()[3], "50 Tz (ABCD) Tj 80 Tz");
    w.EmitText(0, 10, 48, "ABCD", 0, 0x100, false);
    EXPECT_EQ(Lines()[3], "200 Tz (ABCD) Tj  80 Tz");  // widened: two blanks before the scaling
    w.EmitText(0, 10, 48, "", 0, 0x100, false);
    EXPECT_EQ(Lines()[3], "() Tj");  // nothing to widen
    EXPECT_EQ(w.state().m_HorizontalScaling, 80);
}

TEST_F(TextOutputTest, UnderlineAtSizeTen) {
    Courier(10, 4);
    pdf.DrawText(10, 20, "ABCD");
    EXPECT_EQ(Lines(), (LineList{"BT", Tf("10"), "1 0 0 -1 10 20 Tm", "(ABCD) Tj", "ET", "q", "0.625 w ",
                                 "1 0 0 1 10 20 cm", "0 1.25 m 24 1.25 l S", "Q"}));
}

TEST_F(TextOutputTest, AllThreeLinesInTheTextColour) {
    Courier(10, 4 + 8 + 16 + 1);
    pdf.SetColorText("Red");
    pdf.SetColorFill("Red");
    Lines();
    pdf.DrawText(0, 20, "AB", 2);  // right-aligned: the lines start where the text starts
    EXPECT_EQ(Lines(), (LineList{"BT", Tf("10"), "1 0 0 -1 -12 20 Tm", "(AB) Tj", "ET", "q", "1 0 0 RG",
                                 "0.625 w ", "1 0 0 1 -12 20 cm", "0 1.25 m 12 1.25 l S", "0 -8 m 12 -8 l S",
                                 "0 -3 m 12 -3 l S", "Q"}));
    // The stroke colour of the page is the one outside the q/Q pair.
    EXPECT_EQ(w.state().m_LineColor, "#0 0 0");
}

TEST_F(TextOutputTest, DecorationIsAsLongAsTheNaturalText) {
    Courier(10, 4);
    pdf.SetColorFill("Black");
    Lines();
    w.EmitText(0, 10, 12, "ABCD", 0, 0x80, false);  // drawn at half width
    const LineList lines = Lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[8], "0 1.25 m 24 1.25 l S");
}

TEST_F(TextOutputTest, WriteTextLnMovesToTheNextLine) {
    Courier();
    pdf.SetColorFill("Black");
    pdf.SetXY(5, 20);
    Lines();
    pdf.WriteTextLn("ab");
    EXPECT_EQ(Lines()[2], "1 0 0 -1 5 20 Tm");
    EXPECT_EQ(pdf.GetX(), 0);
    EXPECT_FLOAT_EQ(pdf.GetY(), 31.33f);  // one line of 1133 thousandths of 10 points
    w.state().m_LineSpacing = 2;
    pdf.WriteTextLn("cd");
    EXPECT_EQ(Lines()[2], "1 0 0 -1 0 31.33 Tm");
    EXPECT_FLOAT_EQ(pdf.GetY(), 31.33f + 22.66f);
}

TEST_F(TextOutputTest, WriteTextStyles) {
    Courier();
    pdf.SetColorFill("Black");
    struct Case {
        int style;
        float percent;
        const char* size;
        const char* y;
        float advance;
    };
    // Descent -300 and height 1133 thousandths: the subscript goes down by (10 + 5) x 0.3, the
    // superscript up by half the old line less 5 x 0.3.
    const Case cases[] = {
        {0, 50, "10", "100", 12},  {3, 50, "5", "100", 6}, {2, 50, "5", "104.5", 6},
        {1, 50, "5", "95.835", 6}, {9, 50, "5", "0", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        pdf.SetXY(20, 100);
        Lines();
        pdf.WriteText("ab", c.style, c.percent);
        const LineList lines = Lines();
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[1], Tf(c.size));
        EXPECT_EQ(lines[2], std::string("1 0 0 -1 20 ") + c.y + " Tm");
        EXPECT_FLOAT_EQ(pdf.GetX(), 20 + c.advance);
        EXPECT_EQ(pdf.GetY(), 100);
        EXPECT_EQ(w.state().m_FontSize, 10);
    }
}

TEST_F(TextOutputTest, AreaOfTheText) {
    Courier();
    pdf.DrawText(10, 100, "ABCD");
    // Page space with y upwards: the baseline at 842 - 100, the descent 3 points below it.
    const Rect r = w.state().m_LastRect;
    EXPECT_FLOAT_EQ(r.X1, 10);
    EXPECT_FLOAT_EQ(r.X2, 34);
    EXPECT_FLOAT_EQ(r.Y1, 739);
    EXPECT_FLOAT_EQ(r.Y2, 750.33f);
}

// A run of texts shares its font line and colours from one text to the next: each change between
// two texts shows in the next one, and a second document names its fonts with its own tag.
TEST_F(TextOutputTest, EachChangeBetweenTwoTextsShowsInTheNextOne) {
    Courier();
    const auto drawn = [this](const std::string& text) {
        pdf.DrawText(10, 20, text);
        return Lines();
    };
    const LineList courier10 = {"BT", Tf("10"), "1 0 0 -1 10 20 Tm", "(a) Tj", "ET"};
    EXPECT_EQ(drawn("a"), courier10);
    EXPECT_EQ(drawn("a"), courier10);

    pdf.SetFont("Courier", 12, 0, 0);
    EXPECT_EQ(drawn("b"), (LineList{"BT", Tf("12"), "1 0 0 -1 10 20 Tm", "(b) Tj", "ET"}));
    pdf.SetFont("Times", 12, 0, 0);
    ASSERT_EQ(w.state().m_FontName, "TimesNewRoman");
    EXPECT_EQ(drawn("c"),
              (LineList{"BT", Font("TimesNewRoman") + " 12 Tf ", "1 0 0 -1 10 20 Tm", "(c) Tj", "ET"}));
    pdf.SetFont("Courier", 10.75f, 0, 0);
    EXPECT_EQ(drawn("d")[1], Tf("10.75"));
    w.SetPrecision(1);
    EXPECT_EQ(drawn("d")[1], Tf("10.8"));
    w.SetPrecision(3);
    pdf.SetFont("Courier", 10, 0, 0);
    Lines();

    // The area's height follows the unit: 10 points of Courier are 0.3528 cm high, whatever the
    // unit of the text before.
    pdf.DrawText(10, 20, "e");
    const Rect inPoints = w.state().m_LastRect;
    pdf.SetScale(3);
    pdf.DrawText(10.0f / 28.346457f, 20.0f / 28.346457f, "e");
    const Rect inCentimetres = w.state().m_LastRect;
    EXPECT_NEAR(inCentimetres.Y2 - inCentimetres.Y1, inPoints.Y2 - inPoints.Y1, 0.001);
    EXPECT_NEAR(inCentimetres.X2 - inCentimetres.X1, inPoints.X2 - inPoints.X1, 0.001);
    pdf.SetScale(0);
    Lines();

    // The colours: the text colour before the object, the fill colour again after it, none when
    // they are one.
    pdf.SetColorText("Red");
    EXPECT_EQ(drawn("f").front(), "1 0 0 rg");
    pdf.SetColorFill("Blue");
    EXPECT_EQ(Lines(), (LineList{"0 0 1 rg"}));  // the fill colour is set at once
    EXPECT_EQ(drawn("f"),
              (LineList{"1 0 0 rg", "BT", Tf("10"), "1 0 0 -1 10 20 Tm", "(f) Tj", "ET", "0 0 1 rg"}));
    pdf.SetColorText("Blue");
    EXPECT_EQ(drawn("g"), (LineList{"BT", Tf("10"), "1 0 0 -1 10 20 Tm", "(g) Tj", "ET"}));
    pdf.SetColorText("Black");
    EXPECT_EQ(drawn("h"),
              (LineList{"0 0 0 rg", "BT", Tf("10"), "1 0 0 -1 10 20 Tm", "(h) Tj", "ET", "0 0 1 rg"}));

    // A second document of the same writer, with its own tag for its resource names.
    const std::string firstTag = w.state().m_NameTag;
    pdf.EndDoc();
    pdf.Abort();
    pdf.BeginDoc("c:\\y.pdf");
    pdf.BeginPage();
    Courier();
    ASSERT_NE(w.state().m_NameTag, firstTag);
    pdf.DrawText(10, 20, "a");
    EXPECT_EQ(w.state().m_PageBuffer,
              "\rBT\r/" + w.state().m_NameTag + "CourierNew 10 Tf \r1 0 0 -1 10 20 Tm\r(a) Tj\rET");
}

TEST_F(TextOutputTest, WithoutAFontNothingIsDrawn) {
    pdf.SetXY(3, 4);
    pdf.DrawText(1, 2, "x");
    EXPECT_EQ(pdf.ErrNumber(), 9);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawText");
    pdf.WriteText("x");
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.WriteText");
    pdf.WriteTextLn("x");
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.WriteTextLn");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(pdf.GetX(), 3);
    EXPECT_EQ(pdf.GetY(), 4);
}

TEST_F(TextOutputTest, TextStateSetters) {
    pdf.SetScale(3);  // the values are points and percent whatever the unit
    pdf.SetCharSpacing(1.5f);
    pdf.SetWordSpacing(-0.25f);
    pdf.SetTextHorizontalScaling(80);
    pdf.SetTextMode(2);
    pdf.SetTextMode(-32768);
    EXPECT_EQ(Lines(), (LineList{"1.5 Tc", "-0.25 Tw", "80 Tz", "2 Tr", "-32768 Tr"}));
    EXPECT_EQ(w.state().m_CharSpacing, 1.5f);
    EXPECT_EQ(w.state().m_WordSpacing, -0.25f);
    EXPECT_EQ(w.state().m_HorizontalScaling, 80);
    pdf.SetTextMode(32768);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(pdf.ErrNumber(), 6);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.SetTextMode");
}

TEST_F(TextOutputTest, CurrentPointInUserUnits) {
    pdf.SetScale(3);
    pdf.SetXY(2, 3);
    EXPECT_FLOAT_EQ(w.state().m_CurrentX, 2 * 28.346457f);
    EXPECT_FLOAT_EQ(pdf.GetX(), 2);
    EXPECT_FLOAT_EQ(pdf.GetY(), 3);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(TextOutputTest, WithNoPageTheLinesAreDroppedButThePointMoves) {
    Courier();
    pdf.EndPage();
    pdf.DrawText(10, 10, "ab");
    EXPECT_EQ(pdf.GetX(), 22);
    EXPECT_EQ(pdf.ErrNumber(), 0);
}

}  // namespace
}  // namespace pdf_test
