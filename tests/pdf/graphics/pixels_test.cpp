// The drawing as poppler paints it at 72 dots per inch (one pixel a point): shapes land where
// they should and in their colours, opacity mixes with the page, gradients run from one colour to
// the other, tiling patterns repeat at their steps, and spaces closed in pairs leave the page's
// own coordinates behind them.

#include <cmath>
#include <functional>
#include <sstream>

#include "graphics_fixture.h"
#include "run_program.h"

namespace pdf_test {
namespace {

constexpr std::array<int, 3> white = {255, 255, 255};
constexpr std::array<int, 3> red = {255, 0, 0};
constexpr std::array<int, 3> blue = {0, 0, 255};
constexpr std::array<int, 3> black = {0, 0, 0};

using PixelsTest = GraphicsTest;

TEST_F(PixelsTest, RoundedRectangleHasWhiteCornersAndARedMiddle) {
    pdf.SetColorFill("Red");
    pdf.DrawRect(100, 100, 200, 100, 5, 255, 30);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const Picture p = Paint(path());
    EXPECT_TRUE(Near(p.at(102, 102), white));  // inside the square corner, outside the round one
    EXPECT_TRUE(Near(p.at(297, 197), white));
    EXPECT_TRUE(Near(p.at(200, 150), red));
    EXPECT_TRUE(Near(p.at(131, 102), red));  // the straight top side
    EXPECT_TRUE(Near(p.at(90, 150), white));
}

TEST_F(PixelsTest, HalfOpaqueRedOverWhite) {
    pdf.SetAlpha(50);
    pdf.SetColorFill("Red");
    pdf.DrawRect(10, 10, 100, 100, 5);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const Picture p = Paint(path());
    EXPECT_TRUE(Near(p.at(60, 60), {255, 128, 128}, 2));
    EXPECT_TRUE(Near(p.at(150, 60), white));
}

TEST_F(PixelsTest, AxialGradientRunsFromRedToBlue) {
    pdf.SetScale(3);
    pdf.AddGradient("rb", 0, "Red", "Blue", 0, 0, 10, 0);
    pdf.SetColorFill("rb");
    pdf.DrawRect(0, 0, 10, 2, 5);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const Picture p = Paint(path());
    EXPECT_TRUE(Near(p.at(1, 20), red, 6));
    EXPECT_TRUE(Near(p.at(282, 20), blue, 6));
    EXPECT_TRUE(Near(p.at(141, 20), {128, 0, 128}, 6));
    EXPECT_TRUE(Near(p.at(141, 70), white));
}

TEST_F(PixelsTest, TilingOfDotsRepeatsAtItsStep) {
    pdf.SetScale(3);
    pdf.BeginTiling("dots", 0, 0, 1, 1, 1, 1);
    pdf.SetColorFill("Black");
    pdf.DrawCircle(0.5f, 0.5f, 0.2f, 5);
    pdf.EndTiling();
    pdf.SetColorFill("Dots");
    pdf.DrawRect(0, 0, 10, 10, 5);
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const Picture p = Paint(path());
    // The cells lie from the bottom-left corner of the page, 28.346 points apart; a dot sits in the
    // middle of each, and the cells' corners stay white.
    const double step = 28.346457;
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double x = i * step + step / 2;
            const double up = (j + 20) * step + step / 2;  // cells 20 to 22 from the bottom
            const int px = static_cast<int>(std::lround(x));
            const int row = static_cast<int>(std::lround(842 - up));
            SCOPED_TRACE(std::to_string(px) + ", " + std::to_string(row));
            EXPECT_TRUE(Near(p.at(px, row), black, 40));  // smoothing leaves a little grey
            EXPECT_TRUE(Near(p.at(static_cast<int>(std::lround(x + step / 2)),
                                  static_cast<int>(std::lround(842 - up - step / 2))),
                             white, 10));
        }
    }
    EXPECT_TRUE(Near(p.at(300, 100), white));  // outside the rectangle
}

TEST_F(PixelsTest, SpacesClosedInPairsLeaveThePageSpace) {
    pdf.SetColorFill("Blue");
    pdf.BeginSpace(200, 200, 2, 2, 30);
    pdf.BeginSpace(10, 10, 1, 1, 45);
    pdf.DrawRect(0, 0, 10, 10, 5);
    pdf.EndSpace();
    pdf.AxisSkewing(20, 0);
    pdf.EndSpace();
    pdf.SetColorFill("Red");
    pdf.DrawRect(20, 20, 10, 10, 5);  // where it would be with no space at all
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const Picture p = Paint(path());
    EXPECT_TRUE(Near(p.at(25, 25), red));
    EXPECT_TRUE(Near(p.at(35, 25), white));
    EXPECT_TRUE(Near(p.at(17, 25), white));
}

TEST_F(PixelsTest, PieAndPolygonLandWhereDrawn) {
    pdf.SetColorFill("Black");
    pdf.DrawArc(100, 100, 50, 0, 90, 1, true, 1, 5);  // the quarter below and right of the centre
    pdf.DrawPolygon(300, 100, 40, 4, 5);              // a square standing on its corner
    pdf.EndDoc();
    ASSERT_TRUE(QpdfCheck(path()));
    const Picture p = Paint(path());
    EXPECT_TRUE(Near(p.at(120, 120), black));
    EXPECT_TRUE(Near(p.at(120, 80), white));
    EXPECT_TRUE(Near(p.at(80, 120), white));
    EXPECT_TRUE(Near(p.at(300, 100), black));
    EXPECT_TRUE(Near(p.at(335, 100), black));
    EXPECT_TRUE(Near(p.at(333, 133), white));  // the square's corner lies on the circle
}
// A shape that clips without being painted (Options 129, 131 and the unstroked outline of a
// rectangle with some sides) limits what is drawn after it to its inside, in both readers: a fill
// of the whole page then paints only the shape.
TEST_F(PixelsTest, AClipThatPaintsNothingLimitsWhatFollows) {
    struct Case {
        const char* name;
        void (*clip)(Marlpen&);
        int inX, inY;  // a point inside the shape
    };
    const Case cases[] = {
        {"rectangle 129", [](Marlpen& p) { p.DrawRect(100, 100, 200, 100, 129); }, 200, 150},
        {"rectangle 131", [](Marlpen& p) { p.DrawRect(100, 100, 200, 100, 131); }, 200, 150},
        {"rounded 129", [](Marlpen& p) { p.DrawRect(100, 100, 200, 100, 129, 255, 20); }, 200, 150},
        {"top and bottom, 128", [](Marlpen& p) { p.DrawRect(100, 100, 200, 100, 128, 12); }, 200, 150},
        {"ellipse 129", [](Marlpen& p) { p.DrawEllipse(200, 150, 100, 50, 129); }, 200, 150},
        {"polygon 129", [](Marlpen& p) { p.DrawPolygon(200, 150, 50, 4, 129); }, 200, 150},
        {"line to, 131",
         [](Marlpen& p) {
             p.MoveTo(100, 100);
             p.DrawLineTo(300, 100, 1);
             p.DrawLineTo(300, 200, 1);
             p.DrawLineTo(100, 200, 131);
         },
         200, 150},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "c:\\clip" + std::to_string(++k) + ".pdf";
        Marlpen& doc = writer();
        doc.BeginDoc(name);
        doc.BeginPage();
        c.clip(doc);
        doc.SetColorFill("Red");
        doc.DrawRect(0, 0, 595, 842, 5);
        doc.EndDoc();
        ASSERT_TRUE(QpdfCheck(hostPath(name)));
        for (const Reader reader : {Reader::poppler, Reader::ghostscript}) {
            SCOPED_TRACE(ReaderName(reader));
            const Picture p = Paint(hostPath(name), reader);
            EXPECT_TRUE(Near(p.at(c.inX, c.inY), red));
            EXPECT_TRUE(Near(p.at(50, 50), white));    // above and left of the shape
            EXPECT_TRUE(Near(p.at(200, 400), white));  // below it
        }
    }
}

// Line styles whose bits name no PDF cap or join are drawn with the nearest one, a square cap or a
// bevel join, alike in both readers: a square cap runs half the width past the end of the line, a
// bevel join cuts off the outer corner.
TEST_F(PixelsTest, StylesPastTheLastCapAndJoinAreDrawnAsTheNearest) {
    for (const int style : {96, 112, 127}) {
        SCOPED_TRACE(style);
        const std::string name = "c:\\cap" + std::to_string(style) + ".pdf";
        Marlpen& doc = writer();
        doc.BeginDoc(name);
        doc.BeginPage();
        doc.SetLineWidth(20);
        doc.SetLineStyle(style);
        doc.DrawLine(100, 100, 300, 100);
        doc.EndDoc();
        ASSERT_TRUE(QpdfCheck(hostPath(name)));
        for (const Reader reader : {Reader::poppler, Reader::ghostscript}) {
            SCOPED_TRACE(ReaderName(reader));
            const Picture p = Paint(hostPath(name), reader);
            EXPECT_TRUE(Near(p.at(305, 100), black));  // the square cap
            EXPECT_TRUE(Near(p.at(315, 100), white));
            EXPECT_TRUE(Near(p.at(95, 100), black));
        }
    }
    for (const int style : {6, 7}) {
        SCOPED_TRACE(style);
        const std::string name = "c:\\join" + std::to_string(style) + ".pdf";
        Marlpen& doc = writer();
        doc.BeginDoc(name);
        doc.BeginPage();
        doc.SetLineWidth(20);
        doc.SetLineStyle(style);
        doc.DrawPolyline({100, 100, 300, 100, 300, 300});
        doc.EndDoc();
        ASSERT_TRUE(QpdfCheck(hostPath(name)));
        for (const Reader reader : {Reader::poppler, Reader::ghostscript}) {
            SCOPED_TRACE(ReaderName(reader));
            const Picture p = Paint(hostPath(name), reader);
            EXPECT_TRUE(Near(p.at(303, 97), black));  // inside the bevel
            EXPECT_TRUE(Near(p.at(308, 92), white));  // where a miter's point would be
        }
    }
}

// The "q" and "Q" operators of every content stream of the file (pages, forms, patterns), as
// qpdf decodes them: each stream saves no more than it restores and restores no more than it saved.
::testing::AssertionResult Balanced(const std::string& hostPath) {
    const std::string qdf = RunProgram({"qpdf", "--qdf", "--object-streams=disable", hostPath, "-"}).output;
    // Each stream of the qdf form runs from "stream\n" to "endstream".
    for (std::size_t at = qdf.find("stream\n"); at != std::string::npos; at = qdf.find("stream\n", at)) {
        if (at >= 3 && qdf.compare(at - 3, 3, "end") == 0) {
            at += 7;
            continue;
        }
        const std::size_t end = qdf.find("endstream", at);
        std::istringstream in(qdf.substr(at + 7, end - at - 7));
        int depth = 0;
        for (std::string word; in >> word;) {
            if (word == "q") ++depth;
            if (word == "Q" && --depth < 0)
                return ::testing::AssertionFailure() << "a Q without its q in " << qdf.substr(at, end - at);
        }
        if (depth != 0)
            return ::testing::AssertionFailure() << depth << " q left open in " << qdf.substr(at, end - at);
        at = end;
    }
    return ::testing::AssertionSuccess();
}

// One call paints one colour wherever it stands on a page: the page starts with the writer's
// colours, black until others are set, and a later page with the colours the page before left.
TEST_F(PixelsTest, OneCallPaintsOneColourWhereverItStands) {
    Marlpen& doc = writer();
    doc.BeginDoc("c:\\colori.pdf");
    doc.BeginPage();
    doc.DrawRect(10, 10, 50, 50, 5);  // before any text
    doc.SetFont("Arial", 12);
    doc.DrawText(10, 100, "testo");
    doc.DrawRect(100, 10, 50, 50, 5);  // after it
    doc.SetColorFill("Red");
    doc.BeginPage();
    doc.DrawRect(10, 10, 50, 50, 5);  // the red the page before left
    doc.SetColorText("Blue");
    doc.DrawText(10, 100, "testo");
    doc.DrawRect(100, 10, 50, 50, 5);
    doc.EndDoc();
    const std::string file = hostPath("c:\\colori.pdf");
    ASSERT_TRUE(QpdfCheck(file));
    for (const Reader r : Readers()) {
        SCOPED_TRACE(ReaderName(r));
        EXPECT_EQ(Darkest(file, 1, 20, 20, 30, 30, r), 0);
        EXPECT_EQ(Darkest(file, 1, 110, 20, 30, 30, r), 0);
        // Red, as a grey of about 0.3 (Ghostscript: 0.5).
        for (const int left : {20, 110}) {
            const int grey = Darkest(file, 2, left, 20, 30, 30, r);
            EXPECT_GT(grey, 50) << left;
            EXPECT_LT(grey, 160) << left;
        }
    }
}

// A space closes only what its own content stream opened, and the end of a stream closes what is
// left open in it: a square asked at 100, 100 lands there in every reader, and every stream
// restores exactly what it saved.
TEST_F(PixelsTest, SpacesCloseWhatTheirStreamOpened) {
    const auto square = [](Marlpen& p) {
        p.SetColorFill("Red");
        p.DrawRect(100, 100, 100, 100, 5);
    };
    const struct {
        const char* name;
        std::function<void(Marlpen&)> draw;
        int page;  // where the square is
    } cases[] = {
        {"an end inside a table",
         [&](Marlpen& p) {
             p.BeginTable(10, 10, 10, {20, 20});
             p.EndSpace();
             p.EndTable();
             square(p);
         },
         1},
        {"begun on one page, ended on the next",
         [&](Marlpen& p) {
             p.BeginSpace(300, 300, 1, 1, 0);
             p.BeginPage();
             p.EndSpace();
             square(p);
         },
         2},
        {"begun in a template, ended on the page",
         [&](Marlpen& p) {
             p.BeginObject("modello");
             p.BeginSpace(300, 300, 1, 1, 0);
             p.EndObject();
             p.EndSpace();
             p.DrawObject("modello");
             square(p);
         },
         1},
        {"left open at the end of the page",
         [&](Marlpen& p) {
             p.BeginSpace(0, 0, 2, 2, 0);
             p.SetColorFill("Red");
             p.DrawRect(50, 50, 50, 50, 5);  // 100, 100 doubled
             p.BeginPage();
             square(p);
         },
         1},
        {"left open in a tiling pattern",
         [&](Marlpen& p) {
             p.BeginTiling("righe", 0, 0, 10, 10, 10, 10);
             p.BeginSpace(1, 1, 1, 1, 0);
             p.EndTiling();
             p.EndSpace();
             square(p);
         },
         1},
        {"left open in an overlay",
         [&](Marlpen& p) {
             p.BeginPage();
             p.BeginOnPage(1);
             p.BeginSpace(300, 300, 1, 1, 0);
             p.EndOnPage();
             p.BeginPage();
             p.EndSpace();
             p.BeginOnPage(1);
             square(p);
         },
         1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& doc = writer();
        const std::string name = "c:\\spazi" + std::to_string(++n) + ".pdf";
        doc.BeginDoc(name);
        doc.BeginPage();
        c.draw(doc);
        doc.EndDoc();
        EXPECT_EQ(doc.ErrNumber(), 0) << doc.ErrDescription();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        EXPECT_TRUE(Balanced(file));
        for (const Reader r : Readers()) {
            SCOPED_TRACE(ReaderName(r));
            const int inside = Darkest(file, c.page, 120, 120, 60, 60, r);
            EXPECT_GT(inside, 50);  // red, as a grey of 0.3 to 0.5
            EXPECT_LT(inside, 160);
            // Nothing mirrored to the bottom of the page (842 - 200 = 642) nor anywhere else.
            EXPECT_EQ(Darkest(file, c.page, 0, 300, 596, 542, r), 255);
        }
    }
}

// The pixels of column x, from row top to row bottom, that are darker than the paper's middle
// grey: the thickness of a line that crosses the column.
int DarkRun(const Picture& p, int x, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom && y < p.height; ++y) {
        const std::array<int, 3> c = p.at(x, y);
        if (c[0] + c[1] + c[2] < 3 * 128) ++n;
    }
    return n;
}

// One SetLineWidth draws one width wherever the line stands: the page starts with the width the
// class holds, 1 point until another is given (the PDF's own), a barcode gives back the caller's,
// and a width given while a template or a pattern records, or between two pages, is the class's
// on the page too. Measured at 288 dots per inch, four pixels a point.
TEST_F(PixelsTest, OneWidthCallDrawsOneWidthEverywhere) {
    const auto line = [](Marlpen& p) { p.DrawLine(20, 20, 280, 20); };  // what is measured
    const struct {
        const char* name;
        std::function<void(Marlpen&)> draw;
        int page;
        float points;
    } cases[] = {
        {"no width given",
         [&](Marlpen& p) {
             p.BeginPage();
             line(p);
         },
         1, 1},
        {"after a barcode and its caption",
         [&](Marlpen& p) {
             p.BeginPage();
             p.DrawBarCode(4, "ABC", 20, 100, true);
             line(p);
         },
         1, 1},
        {"after a Code 39, which strokes its bars",
         [&](Marlpen& p) {
             p.BeginPage();
             p.DrawBarCode(1, "CODE39", 20, 100, false);
             line(p);
         },
         1, 1},
        {"given before the first page",
         [&](Marlpen& p) {
             p.SetLineWidth(6);
             p.BeginPage();
             line(p);
         },
         1, 6},
        {"given on the page before",
         [&](Marlpen& p) {
             p.BeginPage();
             p.SetLineWidth(6);
             line(p);
             p.BeginPage();
             line(p);
         },
         2, 6},
        {"given in a template",
         [&](Marlpen& p) {
             p.BeginPage();
             p.BeginObject("modello");
             p.SetLineWidth(6);
             p.EndObject();
             line(p);
         },
         1, 6},
        {"given in a template, on the next page",
         [&](Marlpen& p) {
             p.BeginPage();
             p.BeginObject("modello");
             p.SetLineWidth(6);
             p.EndObject();
             p.BeginPage();
             line(p);
         },
         2, 6},
        {"given in a tiling pattern",
         [&](Marlpen& p) {
             p.BeginPage();
             p.BeginTiling("righe", 0, 0, 10, 10, 10, 10);
             p.SetLineWidth(6);
             p.DrawLine(0, 5, 10, 5);
             p.EndTiling();
             line(p);
         },
         1, 6},
        {"given on a later page, drawn in an overlay",
         [&](Marlpen& p) {
             p.BeginPage();
             p.BeginPage();
             p.SetLineWidth(6);
             p.BeginOnPage(1);
             line(p);
             p.EndOnPage();
         },
         1, 6},
        {"a width given, then a barcode",
         [&](Marlpen& p) {
             p.BeginPage();
             p.SetLineWidth(3);
             p.DrawBarCode(4, "ABC", 20, 100, true);
             line(p);
         },
         1, 3},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& doc = writer();
        const std::string name = "c:\\spessore" + std::to_string(++n) + ".pdf";
        doc.SetPaperSize(255, 300, 200);
        doc.BeginDoc(name);
        c.draw(doc);
        doc.EndDoc();
        EXPECT_EQ(doc.ErrNumber(), 0) << doc.ErrDescription();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        for (const Reader r : Readers()) {
            SCOPED_TRACE(ReaderName(r));
            const Picture p = Paint(file, r, c.page, 288);
            ASSERT_GT(p.height, 0);
            for (const int x : {100, 250}) {
                const int run = DarkRun(p, 4 * x, 0, 4 * 60);
                EXPECT_NEAR(run, 4 * c.points, 1) << "at " << x;
            }
        }
    }
}

// A colour set while a template or a coloured pattern records is the class's afterwards, on the
// page that was open as on the next one: the same call paints the same colour. An uncoloured
// pattern takes no colour at all.
TEST_F(PixelsTest, ColoursSetInARecordingAreTheClasssOnThePage) {
    const struct {
        const char* name;
        std::function<void(Marlpen&)> record;
        std::array<int, 3> fill, stroke;
    } cases[] = {
        {"a template",
         [](Marlpen& p) {
             p.BeginObject("modello");
             p.SetColorFill("Blue");
             p.SetColorLine("Lime");
             p.DrawRect(0, 0, 5, 5, 4);
             p.EndObject();
         },
         blue,
         {0, 255, 0}},
        {"a coloured tiling pattern",
         [](Marlpen& p) {
             p.BeginTiling("quadri", 0, 0, 10, 10, 10, 10);
             p.SetColorFill("Blue");
             p.SetColorLine("Lime");
             p.DrawRect(0, 0, 5, 5, 4);
             p.EndTiling();
         },
         blue,
         {0, 255, 0}},
        {"an uncoloured tiling pattern",
         [](Marlpen& p) {
             p.BeginTiling("quadri", 0, 0, 10, 10, 10, 10, 1);
             p.SetColorFill("Blue");
             p.SetColorLine("Lime");
             p.DrawRect(0, 0, 5, 5, 4);
             p.EndTiling();
         },
         red, black},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Marlpen& doc = writer();
        const std::string name = "c:\\colore" + std::to_string(++n) + ".pdf";
        doc.BeginDoc(name);
        doc.BeginPage();
        doc.SetColorFill("Red");
        c.record(doc);
        doc.SetLineWidth(10);
        for (int page = 1; page <= 2; ++page) {
            if (page == 2) doc.BeginPage();
            doc.DrawRect(100, 100, 100, 100, 5);
            doc.DrawLine(100, 300, 300, 300);
        }
        doc.EndDoc();
        EXPECT_EQ(doc.ErrNumber(), 0) << doc.ErrDescription();
        const std::string file = hostPath(name);
        ASSERT_TRUE(QpdfCheck(file));
        for (const Reader r : Readers()) {
            SCOPED_TRACE(ReaderName(r));
            for (int page = 1; page <= 2; ++page) {
                SCOPED_TRACE(page);
                const Picture p = Paint(file, r, page);
                ASSERT_GT(p.height, 0);
                EXPECT_TRUE(Near(p.at(150, 150), c.fill, 4));
                EXPECT_TRUE(Near(p.at(200, 300), c.stroke, 4));
            }
        }
    }
}

}  // namespace
}  // namespace pdf_test
