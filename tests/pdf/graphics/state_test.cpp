// The drawing state: line width, line style, dashes, the painting operator of a path, the state
// stack, and how numbers in texts are read.

#include "text_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using StateTest = TextTest;

// Three calls give two lines: a width of 0 is written, while -1 writes nothing. The state keeps
// the width in points, not in the user unit: at scale 3, 0.5 becomes 0.5 * 28.346457 = 14.173.
TEST_F(StateTest, LineWidth) {
    pdf.SetLineWidth(0);
    pdf.SetLineWidth(-1);
    pdf.SetLineWidth(2.5f);
    EXPECT_EQ(Lines(), (LineList{"0 w", "2.5 w"}));
    pdf.SetScale(3);
    pdf.SetLineWidth(0.5f);
    EXPECT_EQ(Lines(), (LineList{"14.173 w"}));
    EXPECT_FLOAT_EQ(w.state().m_LineWidth, 0.5f * 28.346457f);
}

// The low three bits choose the join: 0 and 1 give 0, 2 gives 1, and 3 to 7 give 2. The next three
// choose the cap the same way, in steps of 16. So 34 = 32 + 2 gives cap 1 and join 1. The miter
// limit is written at 1 and 10 but left out at 0 and 0.5.
TEST_F(StateTest, LineStyle) {
    const struct {
        int style;
        float miter;
        LineList lines;
    } cases[] = {
        {0, 0, {"0 J", "0 j"}},    {34, 10, {"1 J", "1 j", "10 M"}},
        {7, 0, {"0 J", "2 j"}},    {64 + 4, 1, {"2 J", "2 j", "1 M"}},
        {1, 0.5f, {"0 J", "0 j"}}, {3, 0, {"0 J", "2 j"}},
        {5, 0, {"0 J", "2 j"}},    {6, 0, {"0 J", "2 j"}},
        {16, 0, {"0 J", "0 j"}},   {48, 0, {"2 J", "0 j"}},
        {80, 0, {"2 J", "0 j"}},   {96, 0, {"2 J", "0 j"}},
        {112, 0, {"2 J", "0 j"}},  {127, 0, {"2 J", "2 j"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        pdf.SetLineStyle(c.style, c.miter);
        EXPECT_EQ(Lines(), c.lines);
    }
}

// Names match without regard to case or outer blanks, and "SOLID" drops its phase. In a list, an
// entry that is no number counts as 0, and so does the empty one after a trailing semicolon.
TEST_F(StateTest, Dashes) {
    const struct {
        const char* pattern;
        float phase;
        const char* line;
    } cases[] = {
        {"", 0, "[ ] 0 d"},
        {"SOLID", 5, "[ ] 0 d"},
        {"DASH", 0, "[0.1 ] 0 d"},
        {"  dot ", 0, "[0.05 ] 0 d"},
        {"DashDot", 0, "[0.1 0.05 0.05 0.05 ] 0 d"},
        {"DashDotDot", 1, "[0.1 0.05 0.05 0.05 0.05 0.05 ] 1 d"},
        {"3;1.5", 2, "[ 3 1.5 ] 2 d"},
        {"2;x;1", 0, "[ 2 0 1 ] 0 d"},
        {"4;", 0, "[ 4 0 ] 0 d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        pdf.SetDash(c.pattern, c.phase);
        EXPECT_EQ(Lines(), (LineList{c.line}));
    }
    pdf.SetDash();
    EXPECT_EQ(Lines(), (LineList{"[ ] 0 d"}));
    pdf.SetScale(3);
    pdf.SetDash("DASH");
    pdf.SetDash("DOT", 1);
    // Built-in dash lengths and the phase both follow the unit: 0.1 * 28.346 = 2.835, and a phase
    // of 1 becomes 28.346.
    EXPECT_EQ(Lines(), (LineList{"[2.835 ] 0 d", "[1.417 ] 28.346 d"}));
}

// Bit 1 leaves out the stroke, 2 closes, 4 fills and 128 clips; 8 changes nothing here. Clipping
// without painting needs "n" to end the path, as in 129. Fill without stroke stays "f*" even with
// the closing bit, since filling closes open subpaths itself. Option 1 still yields one empty
// line.
TEST_F(StateTest, PaintOperator) {
    const std::pair<int, const char*> cases[] = {
        {0, "S"},       {1, ""},       {2, "h S"},     {3, "h"},      {4, "B*"},    {5, "f*"},
        {6, "b*"},      {7, "f*"},     {8 + 2, "h S"}, {128, "W S"},  {129, "W n"}, {130, "W h S"},
        {131, "W h n"}, {132, "W B*"}, {133, "W f*"},  {134, "W b*"},
    };
    for (const auto& [options, line] : cases) {
        SCOPED_TRACE(options);
        w.PaintOperator(options);
        EXPECT_EQ(Lines(), (LineList{line}));
    }
}

TEST_F(StateTest, PushChangePop) {
    pdf.SetFont("Courier", 10, 1, 0);
    pdf.SetColorFill("Red");
    pdf.SetColorLine("Blue");
    pdf.SetColorText("Green");
    pdf.SetLineWidth(2);
    pdf.SetXY(10, 20);
    w.PushState();
    EXPECT_TRUE(Lines().size() == 3);  // the setters' own lines; a push writes nothing

    pdf.SetScale(3);
    pdf.SetFont("Times", 14, 2, 238);
    pdf.SetColorFill("%50");
    pdf.SetColorLine("");
    pdf.SetColorText("White");
    pdf.SetLineWidth(1);
    pdf.SetXY(1, 1);
    // Drains the content so that the next check sees only what the pop writes.
    Lines();

    w.PopState();
    // Only stroke colour, fill colour and width go back into the content, in this order. Unit,
    // point, font and text colour return in the state alone.
    EXPECT_EQ(Lines(), (LineList{"0 0 1 RG", "1 0 0 rg", "2 w"}));
    EXPECT_EQ(w.state().m_UnitFactor, 1);
    EXPECT_EQ(w.state().m_CurrentX, 10);
    EXPECT_EQ(w.state().m_CurrentY, 20);
    EXPECT_EQ(w.state().m_FillColor, "#1 0 0");
    EXPECT_EQ(w.state().m_LineColor, "#0 0 1");
    EXPECT_FALSE(w.state().m_NoLineColor);
    EXPECT_EQ(w.state().m_TextColor, "#0 0.502 0");
    EXPECT_EQ(w.state().m_LineWidth, 2);
    EXPECT_EQ(w.state().m_FontName, "CourierNew,Bold");
    EXPECT_EQ(w.state().m_FontSize, 10);
    EXPECT_EQ(w.state().m_FontEncoding, 0);
    EXPECT_EQ(w.state().m_StateDepth, 0);

    // An empty stack: nothing at all.
    w.PopState();
    EXPECT_TRUE(Lines().empty());
}

// An empty saved line colour gives no "RG" line on the pop, but fill and width are still written
// and the flag comes back.
TEST_F(StateTest, PopOfAnEmptySavedColourWritesNoOperator) {
    // No line colour: the line colour is empty.
    w.state().m_LineColor = "";
    w.state().m_NoLineColor = true;
    w.PushState();
    pdf.SetColorLine("Red");
    Lines();
    w.PopState();
    EXPECT_EQ(Lines(), (LineList{"0 0 0 rg", "1 w"}));
    EXPECT_TRUE(w.state().m_NoLineColor);
}

TEST_F(StateTest, PopWhileColoursAreLockedRestoresTheMembersOnly) {
    w.PushState();
    pdf.SetColorFill("Red");
    Lines();
    // Locked after the push, so the pop runs under the lock: the fill returns to black in the
    // state, yet no colour operator is written.
    w.state().m_ColorLocked = true;
    w.PopState();
    EXPECT_EQ(Lines(), (LineList{"1 w"}));
    EXPECT_EQ(w.state().m_FillColor, "#0 0 0");
}

TEST_F(StateTest, NestedStatesComeBackInOrder) {
    pdf.SetColorFill("Red");
    w.PushState();
    pdf.SetColorFill("Blue");
    w.PushState();
    pdf.SetColorFill("Lime");
    Lines();
    w.PopState();
    EXPECT_EQ(w.state().m_FillColor, "#0 0 1");
    w.PopState();
    EXPECT_EQ(w.state().m_FillColor, "#1 0 0");
    // Each pop writes all three lines, even for the stroke colour and width that never changed.
    EXPECT_EQ(Lines(), (LineList{"0 0 0 RG", "0 0 1 rg", "1 w", "0 0 0 RG", "1 0 0 rg", "1 w"}));
}

TEST_F(StateTest, StackGrowsByTheTableRule) {
    for (int i = 1; i <= 10; ++i) {
        pdf.SetXY(static_cast<float>(i), 0);
        w.PushState();
    }
    // The first push fills entry 1, so ten pushes need eleven entries. The eleventh needs index 11
    // and makes the table grow.
    EXPECT_EQ(w.StateStackSize(), 11u);  // entries 0 to 10
    pdf.SetXY(11, 0);
    w.PushState();
    EXPECT_EQ(w.StateStackSize(), 24u);  // upper bound 23
    // Popping back to 1 shows that the growth kept the earlier entries and their order.
    for (int i = 11; i >= 1; --i) {
        w.PopState();
        EXPECT_EQ(w.state().m_CurrentX, i);
    }
}

}  // namespace
}  // namespace pdf_test
