// Text boxes and circular text: paragraphs wrapped into a box, the text handed back when the box
// is full and continued in the next one, where pdftotext finds the lines, and characters set
// around a circle.

#include <cmath>

#include "giudici.h"
#include "graphics_fixture.h"
#include "text_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;

class TextBoxTest : public TextTest {
protected:
    // Courier in points: each character 6 points wide at size 10, a line 11.33 high.
    void SetUp() override {
        pdf.SetFont("Courier", 10, 0, 0);
        Lines();
    }
    // The lines that show a string.
    static LineList Shown(const LineList& lines) {
        LineList r;
        for (const std::string& l : lines)
            if (l.find(") Tj") != std::string::npos) r.push_back(l);
        return r;
    }
};

// Two lines fit a box 25 points high (the third would need 33.99): the rest of the cut paragraph
// comes back behind a NUL, the next paragraph behind CR LF, and the second box goes on with the
// paragraph at the left edge while its own next paragraph is indented again.
TEST_F(TextBoxTest, ACutParagraphGoesOnUnindentedInTheNextBox) {
    pdf.SetBoxStyle(1, 20);
    const std::string rest =
        pdf.DrawTextBox(10, 10, 100, 25, "aaaa bbbb cccc dddd eeee ffff gggg\r\nnext para", 1, 1);
    EXPECT_EQ(rest, std::string("\0ffff gggg\r\nnext para", 21));
    LineList lines = Lines();
    EXPECT_EQ(Ending(lines, " Tj"), (LineList{"(aaaa bbbb) Tj", "(cccc dddd eeee) Tj"}));
    LineList tm = Ending(lines, " Tm");
    ASSERT_EQ(tm.size(), 2u);
    EXPECT_NEAR(Numbers(tm[0])[4], 30, 0.001);  // indented by 20
    EXPECT_NEAR(Numbers(tm[1])[4], 10, 0.001);
    // The baselines one line apart, the first one line below the top, lifted by the descent.
    EXPECT_NEAR(Numbers(tm[0])[5], 10 + 11.33 - 3, 0.001);
    EXPECT_NEAR(Numbers(tm[1])[5], 10 + 2 * 11.33 - 3, 0.001);
    EXPECT_NEAR(pdf.GetY(), 10 + 2 * 11.33, 0.001);  // below the last line: no frame

    EXPECT_EQ(pdf.DrawTextBox(10, 50, 100, 25, rest, 1, 1), "");
    lines = Lines();
    EXPECT_EQ(Ending(lines, " Tj"), (LineList{"(ffff gggg) Tj", "(next para) Tj"}));
    tm = Ending(lines, " Tm");
    ASSERT_EQ(tm.size(), 2u);
    EXPECT_NEAR(Numbers(tm[0])[4], 10, 0.001);
    EXPECT_NEAR(Numbers(tm[1])[4], 30, 0.001);
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
}

TEST_F(TextBoxTest, WhatComesBack) {
    struct Case {
        const char* text;
        float height;
        std::string rest;
        LineList drawn;
    };
    const Case cases[] = {
        // Cut at the end of a paragraph: the next ones come back without the NUL.
        {"aaaa\r\nbbbb\rcccc", 15, "bbbb\r\ncccc", {"(aaaa) Tj"}},
        // The first line is always taken, whether it fits or not.
        {"aaaa bbbb cccc", 5, std::string("\0cccc", 5), {"(aaaa bbbb) Tj"}},
        // An empty paragraph holds one blank; CR LF and CR both break.
        {"a\r\rb\r\nc", 100, "", {"(a) Tj", "( ) Tj", "(b) Tj", "(c) Tj"}},
        // A word wider than the box stands alone on its line.
        {"a abcdefghijklmnopqrstuvwxyz b", 100, "", {"(a) Tj", "(abcdefghijklmnopqrstuvwxyz) Tj", "(b) Tj"}},
        // Two blanks give an empty word, which keeps them when the line is joined again.
        {"a  b", 100, "", {"(a  b) Tj"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pdf.DrawTextBox(0, 0, 60, c.height, c.text, 1, 1), c.rest);
        EXPECT_EQ(Ending(Lines(), " Tj"), c.drawn);
    }
}

TEST_F(TextBoxTest, JustifiedLinesAndTheLastLineOfEachParagraph) {
    pdf.DrawTextBox(0, 0, 60, 0, "aa  bb cc dd\rxx yy", 64, 1);
    const LineList tj = Shown(Lines());
    // Two blanks made one; the first line stretched by word spacing, the paragraphs' last lines
    // set left without any.
    ASSERT_EQ(tj.size(), 3u);
    EXPECT_EQ(tj[0].substr(tj[0].find(" Tw (")), " Tw (aa bb cc) Tj 0 Tw");
    EXPECT_EQ(tj[1], "(dd) Tj");
    EXPECT_EQ(tj[2], "(xx yy) Tj");
}

// With Height 0 the box is as high as the paddings and the lines, and the frame is drawn first;
// the current point goes to the box's bottom. Width 0 reaches the right margin.
TEST_F(TextBoxTest, FrameAndCurrentPoint) {
    pdf.SetMargins(10, 20, 0, 0);
    pdf.SetBoxStyle(1, 0, 0, 2, 0, 3);
    Lines();
    EXPECT_EQ(pdf.DrawTextBox(100, 10, 0, 0, "a\rb", 1, 0), "");
    const LineList lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "100 10 466 27.66 re");  // 596 - 10 - 20 - 100 wide, 2 + 2 x 11.33 + 3 high
    EXPECT_NEAR(pdf.GetY(), 37.66, 0.001);
    EXPECT_NEAR(pdf.GetX(), 100, 0.001);
}

TEST_F(TextBoxTest, WithoutAFontTheWholeTextComesBack) {
    Marlpen& other = writer();
    other.BeginDoc("c:\\y.pdf");
    other.BeginPage();
    EXPECT_EQ(other.DrawTextBox(0, 0, 100, 100, "a b", 1, 0), "a b");
    EXPECT_EQ(other.ErrNumber(), 9);
    EXPECT_EQ(other.ErrSource(), "Marlpen.DrawTextBox");
}

// pdftotext finds every line of a left-aligned and of a justified box inside its box.
TEST_F(TextBoxTest, PdfToTextFindsEveryLineInsideTheBox) {
    pdf.SetFont("Arial", 11, 0, 0);
    const std::string text =
        "Il sostituto d'imposta rilascia la certificazione unica entro il termine previsto, "
        "indicando i redditi corrisposti, le ritenute operate e i contributi versati.\r\n"
        "Una seconda parte del testo continua con altre parole abbastanza lunghe da andare a capo.";
    struct Box {
        float x, y, width, height;
        int align;
    };
    const Box boxes[] = {{50, 50, 200, 300, 1}, {300, 50, 180, 300, 64}};
    for (const Box& b : boxes) EXPECT_EQ(pdf.DrawTextBox(b.x, b.y, b.width, b.height, text, b.align, 0), "");
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const std::vector<giudici::Parola> words = giudici::parole(path());
    ASSERT_GT(words.size(), 40u);
    for (const giudici::Parola& p : words) {
        SCOPED_TRACE(p.testo);
        const Box& b = p.xMin < 290 ? boxes[0] : boxes[1];
        EXPECT_GE(p.xMin, b.x - 0.5);
        EXPECT_LE(p.xMax, b.x + b.width + 0.5);
        EXPECT_GE(p.yMin, b.y - 0.5);
        EXPECT_LE(p.yMax, b.y + b.height + 0.5);
    }
}

// In the fit modes the first line's indentation is room the text does not take: a paragraph wider
// than the box is narrowed, and with 256 a narrower one widened, to run from the indentation to the
// box's right edge, and no further, in both readers. A shrink-to-fit paragraph that fits is drawn as
// it is.
TEST_F(TextBoxTest, FittedLinesRunFromTheIndentationToTheRightEdge) {
    struct Case {
        const char* text;
        int align;
        double right;  // where the line ends
    };
    const std::string wide = "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj";  // 294 points
    const Case cases[] = {
        {wide.c_str(), 256, 300},
        {wide.c_str(), 128, 300},
        {"aaaa bbbb", 256, 300},
        {"aaaa bbbb", 128, 105 + 54},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + ", " + std::to_string(c.align));
        const std::string name = "c:\\fit" + std::to_string(++k) + ".pdf";
        Marlpen& doc = writer();
        doc.BeginDoc(name);
        doc.BeginPage();
        doc.SetFont("Courier", 10, 0, 0);
        doc.SetBoxStyle(1, 5);
        EXPECT_EQ(doc.DrawTextBox(100, 100, 200, 50, c.text, c.align, 1), "");
        doc.EndDoc();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        const std::vector<giudici::Parola> words = giudici::parole(file);
        ASSERT_FALSE(words.empty());
        EXPECT_NEAR(words.front().xMin, 105, 0.05);
        EXPECT_NEAR(words.back().xMax, c.right, 0.05) << "poppler";
        const std::vector<std::pair<double, double>> spans = GhostscriptSpans(file);
        ASSERT_FALSE(spans.empty());
        EXPECT_NEAR(spans.front().first, 105, 1);
        EXPECT_NEAR(spans.back().second, c.right, 1) << "Ghostscript";
    }
}

// Centred at 270 degrees, the text stands over the centre: its middle character upright straight
// above it, its first and last characters turned to either side at one height.
TEST_F(TextBoxTest, CircularTextCentredAboveTheCentre) {
    pdf.DrawTextCircular(200, 200, 100, "ABC", 270, 4);
    const LineList cm = Ending(Lines(), " cm");
    ASSERT_EQ(cm.size(), 5u);  // a translation and a rotation for A and C, only a translation for B
    const std::vector<double> b = Numbers(cm[2]);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[0], 1);
    EXPECT_NEAR(b[4], 200, 0.001);
    EXPECT_NEAR(b[5], 100, 0.001);
    const std::vector<double> sinistra = Numbers(cm[0]), c = Numbers(cm[3]);
    EXPECT_NEAR(sinistra[4] + c[4], 400, 0.002);
    EXPECT_NEAR(sinistra[5], c[5], 0.001);
    EXPECT_LT(sinistra[4], 200);
    EXPECT_NEAR(std::hypot(sinistra[4] - 200, sinistra[5] - 200), 100, 0.002);
    EXPECT_NEAR(pdf.GetX(), 200, 0.001);
    EXPECT_NEAR(pdf.GetY(), 200, 0.001);

    // As painted: the ink of a symmetric text lies above the centre, balanced about it.
    pdf.SetFont("Arial", 30, 1, 0);
    pdf.DrawTextCircular(300, 400, 80, "OIOIO", 270, 4);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const Picture p = Paint(path());
    double sum = 0, lowest = 0;
    int ink = 0;
    for (int y = 250; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (!Near(p.at(x, y), {0, 0, 0}, 100)) continue;
            ++ink;
            sum += x;
            lowest = std::max(lowest, static_cast<double>(y));
        }
    }
    ASSERT_GT(ink, 500);
    EXPECT_NEAR(sum / ink, 300, 1);
    EXPECT_LT(lowest, 400);
}

TEST_F(TextBoxTest, CircularTextWithoutTextOrRadius) {
    pdf.DrawTextCircular(50, 60, 10, "", 0, 1);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(pdf.GetX(), 50);
    EXPECT_EQ(pdf.GetY(), 60);
    pdf.DrawTextCircular(50, 60, 0, "ab", 0, 1);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(pdf.ErrNumber(), 11);
}

}  // namespace
}  // namespace pdf_test
