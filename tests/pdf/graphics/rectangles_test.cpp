// Rectangles with rounded corners and chosen sides, and the box style of the text boxes.

#include "graphics_fixture.h"

namespace pdf_test {
namespace {

using RectanglesTest = GraphicsTest;

TEST_F(RectanglesTest, ContentOfEachForm) {
    const struct {
        const char* name;
        float x, y, width, height;
        std::int32_t options, border;
        float ray;
        const char* content;
    } cases[] = {
        {"plain", 10, 20, 100, 50, 0, 255, 0, "\r10 20 100 50 re\rS"},
        {"rounded", 0, 0, 100, 50, 4, 255, 10,
         "\r10 0 m\r90 0 l\r95.5 0 100 4.5 100 10 c\r100 40 l\r100 45.5 95.5 50 90 50 c\r10 50 l\r"
         "4.5 50 0 45.5 0 40 c\r0 10 l\r0 4.5 4.5 0 10 0 c\r\rB*"},
        // The radius fits the smaller half: 25 of a rectangle 50 high.
        {"radius clamped", 0, 0, 100, 50, 0, 255, 40,
         "\r25 0 m\r75 0 l\r88.75 0 100 11.25 100 25 c\r100 25 l\r100 38.75 88.75 50 75 50 c\r25 50 l\r"
         "11.25 50 0 38.75 0 25 c\r0 25 l\r0 11.25 11.25 0 25 0 c\r\rS"},
        // Top and bottom only: the two stroked pieces and nothing else.
        {"top and bottom", 0, 0, 100, 50, 0, 12, 0, "\r0 0 m\r100 0 l S\r100 50 m\r0 50 l S\r"},
        {"top and bottom filled", 0, 0, 100, 50, 4, 12, 0,
         "\r0 0 m\r100 0 l\r100 50 l\r0 50 l\r0 0 l\r\rf*\r0 0 m\r100 0 l S\r100 50 m\r0 50 l S\r"},
        // Square corners with their bits set still add zero-length curves.
        {"left, top and its corner", 0, 0, 100, 50, 0, 1 + 4 + 16, 0,
         "\r0 0 m\r100 0 l S\r0 50 m\r0 0 l S\r0 0 m\r0 0 0 0 0 0 c S\r"},
        {"right side, rounded corners", 0, 0, 100, 50, 0, 2 + 32 + 64, 10,
         "\r90 0 m\r95.5 0 100 4.5 100 10 c S\r100 10 m\r100 40 l S\r100 40 m\r100 45.5 95.5 50 90 50 c S\r"},
        {"no border", 0, 0, 100, 50, 0, 0, 0, "\r"},
        {"no border filled", 0, 0, 10, 5, 4, 0, 0, "\r0 0 m\r10 0 l\r10 5 l\r0 5 l\r0 0 l\r\rf*\r"},
        // Closing alone leaves the outline the open path that the first piece strokes.
        {"closed outline", 0, 0, 10, 5, 2, 4, 0,
         "\r0 0 m\r10 0 l\r10 5 l\r0 5 l\r0 0 l\r\rh\r0 0 m\r10 0 l S\r"},
        {"open", 0, 0, 10, 5, 1, 15, 0, "\r0 0 10 5 re\r"},
        {"clip", 0, 0, 10, 5, 128, 15, 0, "\r0 0 10 5 re\rW S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pdf.DrawRect(c.x, c.y, c.width, c.height, c.options, c.border, c.ray);
        EXPECT_EQ(Content(), c.content);
        EXPECT_EQ(w.state().m_CurrentX, c.x);
        EXPECT_EQ(w.state().m_CurrentY, c.y);
    }
}

TEST_F(RectanglesTest, PointAndLinkAreaInTheUnit) {
    pdf.DrawRect(10, 20, 100, 50);
    EXPECT_EQ(w.state().m_LastRect.X1, 10);
    EXPECT_EQ(w.state().m_LastRect.Y1, 822);
    EXPECT_EQ(w.state().m_LastRect.X2, 110);
    EXPECT_EQ(w.state().m_LastRect.Y2, 772);
    Content();
    pdf.SetScale(3);
    pdf.DrawRect(1, 1, 2, 1, 0, 255, 0.5f);
    const std::string content = Content();
    EXPECT_EQ(content.substr(0, 25), "\r42.52 28.346 m\r70.866 28");
    EXPECT_FLOAT_EQ(w.state().m_LastRect.X2, 3 * 28.346457f);
    EXPECT_FLOAT_EQ(w.state().m_LastRect.Y2, 842 - 2 * 28.346457f);
}

TEST_F(RectanglesTest, BoxStyle) {
    pdf.SetScale(3);
    pdf.SetBoxStyle(1.5f, 1, 0.5f, 1, 2, 3, 5, 0.2f);
    EXPECT_EQ(w.state().m_LineSpacing, 1.5f);
    EXPECT_FLOAT_EQ(w.boxIndentation(), 28.346457f);
    const std::array<float, 4> paddings = w.boxPaddings();
    EXPECT_FLOAT_EQ(paddings[0], 0.5f * 28.346457f);
    EXPECT_FLOAT_EQ(paddings[3], 3 * 28.346457f);
    EXPECT_EQ(w.state().m_BoxBorder, 5);
    EXPECT_EQ(w.boxRay(), 0.2f);  // in the unit of the drawing, not converted
    EXPECT_TRUE(Content().empty());

    // A negative spacing keeps the spacing; everything else takes the given or default values.
    pdf.SetBoxStyle(-1, 2);
    EXPECT_EQ(w.state().m_LineSpacing, 1.5f);
    EXPECT_FLOAT_EQ(w.boxIndentation(), 2 * 28.346457f);
    EXPECT_EQ(w.boxPaddings()[1], 0);
    EXPECT_EQ(w.state().m_BoxBorder, 15);
    EXPECT_EQ(w.boxRay(), 0);

    // The spacing lasts until the next page begins.
    pdf.SetBoxStyle(2, 1, 1, 1, 1, 1, 3, 1);
    pdf.BeginPage();
    EXPECT_EQ(w.state().m_LineSpacing, 1);
    EXPECT_FLOAT_EQ(w.boxPaddings()[0], 28.346457f);

    // A restart sets the border and the spacing back and keeps the rest of the box style.
    pdf.SetBoxStyle(2, 1, 1, 1, 1, 1, 3, 1);
    pdf.Abort();
    EXPECT_EQ(w.state().m_BoxBorder, 15);
    EXPECT_EQ(w.state().m_LineSpacing, 1);
    EXPECT_FLOAT_EQ(w.boxIndentation(), 28.346457f);
    EXPECT_FLOAT_EQ(w.boxPaddings()[2], 28.346457f);
    EXPECT_EQ(w.boxRay(), 1);

    pdf.SetBoxStyle();
    EXPECT_EQ(w.state().m_LineSpacing, 1);
    EXPECT_EQ(w.boxIndentation(), 0);
    EXPECT_EQ(w.state().m_BoxBorder, 15);
}

TEST_F(RectanglesTest, RectanglesPassTheJudge) {
    pdf.SetColorFill("Yellow");
    pdf.DrawRect(10, 10, 100, 50, 4, 255, 10);
    pdf.DrawRect(10, 100, 100, 50, 4, 12 + 16 + 64, 10);
    pdf.DrawRect(10, 200, 100, 50, 0, 1 + 2, 0);
    pdf.DrawRect(10, 300, 100, 50, 0, 0, 0);
    pdf.EndDoc();
    EXPECT_TRUE(QpdfCheck(path()));
}

}  // namespace
}  // namespace pdf_test
