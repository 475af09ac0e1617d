// Local coordinate spaces and the axis transforms: the matrices written, the state a space saves
// and gives back, and the angles that have no matrix.

#include <algorithm>
#include <cmath>
#include <limits>

#include "graphics_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using SpacesTest = GraphicsTest;

TEST_F(SpacesTest, BeginSpaceWritesOnlyWhatIsNotNeutral) {
    const struct {
        const char* name;
        int scale;
        float x, y, sx, sy, angle;
        LineList lines;
    } cases[] = {
        {"nothing", 0, 0, 0, 1, 1, 0, {"q"}},
        {"moved, centimetres", 3, 2, 3, 1, 1, 0, {"q", "1 0 0 1 56.693 85.039 cm"}},
        {"scaled", 0, 0, 0, 2, 0.5f, 0, {"q", "2 0 0 0.5 0 0 cm"}},
        {"quarter turn", 0, 0, 0, 1, 1, 90, {"q", "0 -1 1 0 0 0 cm"}},
        {"30 degrees", 0, 0, 0, 1, 1, 30, {"q", "0.866 -0.5 0.5 0.866 0 0 cm"}},
        {"moved and turned", 0, 10, 0, 1, 1, 30, {"q", "1 0 0 1 10 0 cm", "0.866 -0.5 0.5 0.866 0 0 cm"}},
        {"whole turn", 0, 0, 0, 1, 1, 360, {"q"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pdf.SetScale(c.scale);
        pdf.SetXY(5, 5);
        pdf.BeginSpace(c.x, c.y, c.sx, c.sy, c.angle);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(w.state().m_CurrentX, 0);
        EXPECT_EQ(w.state().m_CurrentY, 0);
        EXPECT_EQ(w.state().m_StateDepth, 1);
        pdf.EndSpace();
        Lines();
    }
}

TEST_F(SpacesTest, AxisTransforms) {
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        char kind;  // r rotation, s scaling, k skew
        float a, b;
        LineList lines;
        int error;
    } cases[] = {
        {"360", 'r', 360, 0, {}, 0},
        {"-720", 'r', -720, 0, {}, 0},
        {"0.4", 'r', 0.4f, 0, {}, 0},
        {"359.6", 'r', 359.6f, 0, {}, 0},
        {"0.6", 'r', 0.6f, 0, {"1 -0.01 0.01 1 0 0 cm"}, 0},
        {"-90", 'r', -90, 0, {"0 1 -1 0 0 0 cm"}, 0},
        // Past a 32-bit whole number: whole turns off first, 2^31 is 128 degrees on.
        {"2^31", 'r', 2147483648.0f, 0, {"-0.616 -0.788 0.788 -0.616 0 0 cm"}, 0},
        {"-2^31", 'r', -2147483648.0f, 0, {"-0.616 0.788 -0.788 -0.616 0 0 cm"}, 0},
        {"360 x 2^23", 'r', 3019898880.0f, 0, {}, 0},
        {"infinite angle", 'r', infinity, 0, {}, 5},
        {"no angle", 'r', nan, 0, {}, 5},
        {"scaling", 's', 2, 0.5f, {"2 0 0 0.5 0 0 cm"}, 0},
        {"skew 45", 'k', 45, 0, {"1 1 0 1 0 0 cm"}, 0},
        {"skew both", 'k', -45, 45, {"1 -1 1 1 0 0 cm"}, 0},
        {"skew of no angle", 'k', 0, nan, {}, 5},
        {"skew infinite", 'k', infinity, 0, {}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pdf.SetXY(5, 6);
        if (c.kind == 'r') pdf.AxisRotation(c.a);
        if (c.kind == 's') pdf.AxisScaling(c.a, c.b);
        if (c.kind == 'k') pdf.AxisSkewing(c.a, c.b);
        EXPECT_EQ(Lines(), c.lines);
        EXPECT_EQ(pdf.ErrNumber(), c.error);
        EXPECT_EQ(w.state().m_CurrentX, 5);  // the point keeps its numbers
        EXPECT_EQ(w.state().m_StateDepth, 0);
        w.state().m_ErrNumber = 0;
    }
}

TEST_F(SpacesTest, TranslationMovesThePointAndSavesNothing) {
    pdf.SetXY(7, 8);
    pdf.BeginSpace(1, 1);
    pdf.SetScale(3);
    pdf.AxisTranslation(1, 2);
    EXPECT_EQ(Lines(), (LineList{"q", "1 0 0 1 1 1 cm", "1 0 0 1 28.346 56.693 cm"}));
    EXPECT_EQ(w.state().m_CurrentX, 0);
    pdf.SetXY(3, 3);
    pdf.EndSpace();
    // The point and unit saved by the space, not those before the translation.
    EXPECT_EQ(w.state().m_CurrentX, 7);
    EXPECT_EQ(w.state().m_CurrentY, 8);
    EXPECT_EQ(w.state().m_UnitFactor, 1);
}

TEST_F(SpacesTest, NestedSpacesGiveTheStateBack) {
    pdf.SetColorFill("Red");
    pdf.SetColorLine("Blue");
    pdf.SetLineWidth(2);
    pdf.SetXY(10, 20);
    Lines();
    pdf.BeginSpace(100, 100, 1, 1, 45);
    pdf.SetColorFill("Lime");
    pdf.SetLineWidth(5);
    pdf.BeginSpace(10, 0, 2, 2);
    pdf.SetColorLine("Black");
    pdf.DrawRect(0, 0, 10, 10);
    pdf.EndSpace();
    EXPECT_EQ(w.state().m_FillColor, "#0 1 0");
    pdf.EndSpace();
    const LineList lines = Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "q"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Q"), 2);
    // The last "Q" is followed by the saved stroke colour, fill colour and width.
    const LineList tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (LineList{"Q", "0 0 1 RG", "1 0 0 rg", "2 w"}));
    EXPECT_EQ(w.state().m_FillColor, "#1 0 0");
    EXPECT_EQ(w.state().m_LineColor, "#0 0 1");
    EXPECT_EQ(w.state().m_LineWidth, 2);
    EXPECT_EQ(w.state().m_CurrentX, 10);
    EXPECT_EQ(w.state().m_StateDepth, 0);

    // An unpaired end closes nothing of the writer's own.
    pdf.EndSpace();
    EXPECT_EQ(Lines(), LineList{});
    EXPECT_EQ(w.state().m_CurrentX, 10);
}

// An end with no space open writes nothing, so that the page restores no state it did not save:
// poppler paints it without a word.
TEST_F(SpacesTest, AnEndWithNoSpaceOpenWritesNothing) {
    pdf.EndSpace();
    pdf.BeginSpace(10, 10);
    pdf.DrawRect(0, 0, 5, 5, 1);
    pdf.EndSpace();
    pdf.EndSpace();
    const LineList lines = Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "q"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Q"), 1);
    pdf.EndDoc();
    const ProgramResult r = RunProgram({"pdftoppm", "-r", "10", path(), path() + ".painted"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.output, "");
}

TEST_F(SpacesTest, WithoutAnyContentTheStateStillMoves) {
    pdf.EndPage();
    pdf.SetXY(4, 4);
    pdf.BeginSpace(1, 1);
    EXPECT_EQ(w.state().m_StateDepth, 1);
    EXPECT_EQ(w.state().m_CurrentX, 0);
    pdf.EndSpace();
    EXPECT_EQ(w.state().m_StateDepth, 0);
    EXPECT_EQ(w.state().m_CurrentX, 4);
}

}  // namespace
}  // namespace pdf_test
