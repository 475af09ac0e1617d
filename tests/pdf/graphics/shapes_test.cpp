// Lines, curves, arcs, ellipses, polygons and polylines: the content each writes, carriage returns
// included, where it leaves the current point and the rectangle it keeps for a link.

#include <limits>

#include "graphics_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using ShapesTest = GraphicsTest;

void ExpectRect(const Rect& r, float x1, float y1, float x2, float y2) {
    EXPECT_FLOAT_EQ(r.X1, x1);
    EXPECT_FLOAT_EQ(r.Y1, y1);
    EXPECT_FLOAT_EQ(r.X2, x2);
    EXPECT_FLOAT_EQ(r.Y2, y2);
}

TEST_F(ShapesTest, APathOverSeveralSegments) {
    pdf.MoveTo(10, 20);
    pdf.DrawLineTo(30, 40, 1);
    pdf.DrawLineTo(50, 20, 0);
    EXPECT_EQ(Content(), "\r10 20 m\r30 40 l\r\r50 20 l\rS");
    EXPECT_EQ(w.state().m_CurrentX, 50);
    EXPECT_EQ(w.state().m_CurrentY, 20);

    pdf.SetScale(3);
    pdf.MoveTo(1, 2);
    EXPECT_EQ(Lines(), (LineList{"28.346 56.693 m"}));
    EXPECT_FLOAT_EQ(w.state().m_CurrentX, 28.346457f);
}

TEST_F(ShapesTest, LineKeepsItsEndsAsTheLinkArea) {
    pdf.DrawLine(10, 20, 30, 40);
    EXPECT_EQ(Lines(), (LineList{"10 20 m 30 40 l", "S"}));
    ExpectRect(w.state().m_LastRect, 10, 822, 30, 802);
    EXPECT_EQ(w.state().m_CurrentX, 30);
    EXPECT_EQ(w.state().m_CurrentY, 40);
}

TEST_F(ShapesTest, Curves) {
    const struct {
        std::int16_t type;
        LineList lines;
        float x, y;
    } cases[] = {
        {1, {"1 2 3 4 5 6 c", "S"}, 5, 6},
        {2, {"1 2 3 4 v", "S"}, 3, 4},
        {3, {"1 2 3 4 y", "S"}, 3, 4},
        {0, {"S"}, 7, 7},  // no curve: only the painting
        {4, {"S"}, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        pdf.SetXY(7, 7);
        pdf.DrawCurve(c.type, 1, 2, 3, 4, 5, 6);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(w.state().m_CurrentX, c.x);
        EXPECT_EQ(w.state().m_CurrentY, c.y);
    }
}

TEST_F(ShapesTest, Arcs) {
    const struct {
        const char* name;
        float start, end;
        bool pie;
        std::int16_t quality;
        std::int32_t options;
        LineList lines;
    } cases[] = {
        // Downwards on the page from the right of the centre, in one step of 45 degrees.
        {"open", 0, 45, false, 45, 0, {"0 0 m", "10 0 m", "10 0 l", "7.071 7.071 l", "S"}},
        {"pie", 0, 90, true, 45, 0, {"0 0 m", "10 0 l", "7.071 7.071 l", "0 10 l", "0 0 l", "S"}},
        // Filling makes a pie of it.
        {"filled", 0, 90, false, 45, 4, {"0 0 m", "10 0 l", "7.071 7.071 l", "0 10 l", "0 0 l", "B*"}},
        // A span that is no whole multiple of the step stops short of the end.
        {"short", 0, 100, false, 30, 0, {"0 0 m", "10 0 m", "10 0 l", "8.66 5 l", "5 8.66 l", "0 10 l", "S"}},
        {"backwards", 90, 0, false, -45, 1, {"0 0 m", "0 10 m", "0 10 l", "7.071 7.071 l", "10 0 l", ""}},
        {"no points", 90, 0, false, 45, 0, {"0 0 m", "S"}},
        // A step of 0 counts as 1.
        {"step 0", 0, 2, false, 0, 0, {"0 0 m", "10 0 m", "10 0 l", "9.998 0.175 l", "9.994 0.349 l", "S"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pdf.DrawArc(0, 0, 10, c.start, c.end, 1, c.pie, c.quality, c.options);
        EXPECT_EQ(Lines(), c.lines);
        ExpectRect(w.state().m_LastRect, -10, 852, 10, 832);
        EXPECT_EQ(w.state().m_CurrentX, 0);
    }
}

TEST_F(ShapesTest, ArcEndsWhereTheStepNoLongerMovesTheAngle) {
    // From 2^24 degrees on, adding one degree leaves a single as it is.
    pdf.DrawArc(0, 0, 10, 16777216.0f, 16777300.0f);
    const LineList lines = Lines();
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back(), "S");
}

// A sweep of more than a full turn draws one full turn from its start, at most 361 points of the
// default step; an angle that is no number, or an infinite start, draws no arc.
TEST_F(ShapesTest, AnArcDrawsAtMostOneFullTurn) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const LineList turn = {"0 0 m", "10 0 m", "10 0 l", "0 10 l", "-10 0 l", "0 -10 l", "10 0 l", "S"};
    const LineList none = {"0 0 m", "S"};
    const struct {
        const char* name;
        float start, end;
        bool pie;
        std::int16_t quality;
        LineList lines;
    } cases[] = {
        {"huge", 0, 1e30f, false, 90, turn},
        {"infinite end", 0, inf, false, 90, turn},
        {"backwards",
         0,
         -1e30f,
         false,
         -90,
         {"0 0 m", "10 0 m", "10 0 l", "0 -10 l", "-10 0 l", "0 10 l", "10 0 l", "S"}},
        {"two turns from 45",
         45,
         765,
         false,
         90,
         {"0 0 m", "7.071 7.071 m", "7.071 7.071 l", "-7.071 7.071 l", "-7.071 -7.071 l", "7.071 -7.071 l",
          "7.071 7.071 l", "S"}},
        {"pie",
         -360,
         1e30f,
         true,
         90,
         {"0 0 m", "10 0 l", "0 10 l", "-10 0 l", "0 -10 l", "10 0 l", "0 0 l", "S"}},
        {"no start", nan, 90, false, 90, none},
        {"no end", 0, nan, false, 90, none},
        {"infinite start", -inf, 90, false, 90, none},
        {"both infinite", inf, inf, false, 90, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pdf.DrawArc(0, 0, 10, c.start, c.end, 1, c.pie, c.quality);
        EXPECT_EQ(Lines(), c.lines);
    }
    // The default step: the 361 points of a whole circle, ending where it started.
    pdf.DrawArc(0, 0, 10, 0, 1e30f);
    const LineList lines = Lines();
    ASSERT_EQ(lines.size(), 364u);
    EXPECT_EQ(lines[2], "10 0 l");
    EXPECT_EQ(lines[362], "10 0 l");
}

TEST_F(ShapesTest, ArcFollowsTheRatioAndTheUnit) {
    pdf.SetScale(3);
    pdf.DrawArc(1, 1, 1, 90, 90, 0.5f);
    EXPECT_EQ(Lines(), (LineList{"28.346 28.346 m", "28.346 42.52 m", "28.346 42.52 l", "S"}));
}

TEST_F(ShapesTest, CircleIsFourQuartersInOneContentLine) {
    pdf.DrawCircle(100, 100, 10);
    EXPECT_EQ(Content(),
              "\r110 100 m\r110 94.477 105.523 90 100 90 c\r94.477 90 90 94.477 90 100 c\r"
              "90 105.523 94.477 110 100 110 c\r105.523 110 110 105.523 110 100 c\rS");
    ExpectRect(w.state().m_LastRect, 90, 752, 110, 732);
    EXPECT_EQ(w.state().m_CurrentX, 100);

    pdf.DrawCircle(5, 5, 0, 5);
    EXPECT_EQ(Content(), "\r5 5 m\r5 5 5 5 5 5 c\r5 5 5 5 5 5 c\r5 5 5 5 5 5 c\r5 5 5 5 5 5 c\rf*");

    pdf.DrawEllipse(0, 0, 20, 10);
    EXPECT_EQ(Lines(), (LineList{"20 0 m", "20 -5.523 11.046 -10 0 -10 c", "-11.046 -10 -20 -5.523 -20 0 c",
                                 "-20 5.523 -11.046 10 0 10 c", "11.046 10 20 5.523 20 0 c", "S"}));
}

TEST_F(ShapesTest, SumsAreFormedInTheUserUnitBeforeTheyAreWritten) {
    // 1.82 + 0.58 cm is 68.032 points; 1.82 cm and 0.58 cm in points, added, would give 68.031.
    pdf.SetScale(3);
    pdf.DrawCircle(1.82f, 1, 0.58f);
    EXPECT_EQ(Lines().at(0), "68.032 28.346 m");
    pdf.DrawRect(1.82f, 0, 0.58f, 1, 0, 4);
    EXPECT_EQ(Content(), "\r51.591 0 m\r68.032 0 l S\r");
}

TEST_F(ShapesTest, Polygons) {
    pdf.DrawPolygon(0, 0, 10, 4);
    EXPECT_EQ(Content(), "\r10 0 m\r0 10 l\r-10 0 l\r0 -10 l\rh S");
    ExpectRect(w.state().m_LastRect, -10, 852, 10, 832);

    // A negative radius is its size; a negative count starts on the left.
    pdf.DrawPolygon(0, 0, -10, 4, 4);
    EXPECT_EQ(Content(), "\r10 0 m\r0 10 l\r-10 0 l\r0 -10 l\rb*");
    pdf.DrawPolygon(0, 0, 10, -4);
    EXPECT_EQ(Lines(), (LineList{"-10 0 m", "0 -10 l", "10 0 l", "0 10 l", "h S"}));

    // Seven steps of 360/7 add up to just below a full turn: one more vertex, on the first.
    pdf.DrawPolygon(0, 0, 10, 7);
    LineList lines = Lines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "10 0 m");
    EXPECT_EQ(lines[7], "10 0 l");
    EXPECT_EQ(lines[8], "h S");
    pdf.DrawPolygon(0, 0, 10, 6);
    EXPECT_EQ(Lines().size(), 7u);  // move, five lines, painting
}

TEST_F(ShapesTest, PolygonOfNoSidesIsAnErrorAndDrawsNothing) {
    pdf.SetXY(3, 4);
    pdf.DrawPolygon(50, 50, 10, 0);
    EXPECT_EQ(Content(), "");
    EXPECT_EQ(pdf.ErrNumber(), 11);
    EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawPolygon");
    EXPECT_EQ(w.state().m_CurrentX, 3);
}

TEST_F(ShapesTest, Polylines) {
    pdf.DrawRect(0, 0, 500, 500);
    Content();
    pdf.DrawPolyline({0, 0, 10, 0, 10, 10}, 2);
    EXPECT_EQ(Content(), "\r0 0 m\r10 0 l\r10 10 l\r\rh S");
    EXPECT_EQ(w.state().m_CurrentX, 0);
    EXPECT_EQ(w.state().m_CurrentY, 0);
    ExpectRect(w.state().m_LastRect, 0, 832, 10, 842);  // its own points, bottom edge first

    pdf.SetScale(3);
    pdf.DrawPolyline({1, 2, 3, 1});
    EXPECT_EQ(Content(), "\r28.346 56.693 m\r85.039 28.346 l\r\rS");
    EXPECT_FLOAT_EQ(w.state().m_CurrentX, 3 * 28.346457f);
    EXPECT_FLOAT_EQ(w.state().m_CurrentY, 28.346457f);
}

TEST_F(ShapesTest, PolylineWithoutWholePairsIsAnErrorAndDrawsNothing) {
    pdf.DrawLine(1, 2, 3, 4);
    Content();
    const Rect before = w.state().m_LastRect;
    for (const std::vector<float>& points : {std::vector<float>{}, std::vector<float>{1, 2, 3}}) {
        SCOPED_TRACE(points.size());
        pdf.DrawPolyline(points, 2);
        EXPECT_EQ(Content(), "");
        EXPECT_EQ(pdf.ErrNumber(), 9);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.DrawPolyline");
        ExpectRect(w.state().m_LastRect, before.X1, before.Y1, before.X2, before.Y2);
        EXPECT_EQ(w.state().m_CurrentX, 3);
    }
}

TEST_F(ShapesTest, ShapesPassTheJudge) {
    pdf.SetColorFill("Red");
    pdf.DrawArc(100, 100, 50, 0, 270, 0.5f, true, 5, 4);
    pdf.DrawPolygon(300, 100, 40, 7, 4);
    pdf.DrawEllipse(100, 300, 60, 20, 6);
    pdf.DrawPolyline({10, 400, 50, 450, 90, 400}, 0);
    pdf.MoveTo(200, 400);
    pdf.DrawCurve(1, 220, 380, 260, 420, 280, 400, 1);
    pdf.DrawCurve(2, 300, 450, 320, 400, 0);
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
}

}  // namespace
}  // namespace pdf_test
