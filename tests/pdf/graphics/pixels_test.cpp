// The drawing as poppler paints it at 72 dots per inch (one pixel a point): shapes land where
// they should and in their colours, opacity mixes with the page, gradients run from one colour to
// the other, tiling patterns repeat at their steps, and spaces closed in pairs leave the page's
// own coordinates behind them.

#include <cmath>

#include "graphics_fixture.h"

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

}  // namespace
}  // namespace pdf_test
