// Grid tables: the cells' rectangles, rows made on demand, columns clamped into the table,
// nesting, the state saved and given back, and the cells that fall outside the grid.

#include "graphics_fixture.h"

namespace pdf_test {
namespace {

using LineList = std::vector<std::string>;
using Cell = std::array<float, 4>;
using TablesTest = GraphicsTest;

// The table starts with one row already made: three widths from x 10 give four column edges (10,
// 10+50, 60+30, 90+40), and a row height of 15 gives row edges 20 and 35.
TEST_F(TablesTest, CellsOfAGrid) {
    pdf.BeginTable(10, 20, 15, {50, 30, 40});
    EXPECT_EQ(w.table(1).ColumnEdges, (std::vector<float>{10, 60, 90, 130}));
    EXPECT_EQ(w.table(1).RowEdges, (std::vector<float>{20, 35}));
    EXPECT_TRUE(Lines().empty());

    // Asking for row 2 is what creates it, so the row edges grow to 50. The default style adds the
    // path but no paint operator, hence the empty second line.
    EXPECT_EQ(pdf.TableCell(2, 2), (Cell{60, 35, 30, 15}));
    EXPECT_EQ(Lines(), (LineList{"60 35 30 15 re", ""}));
    EXPECT_EQ(w.table(1).RowEdges, (std::vector<float>{20, 35, 50}));
    // Two rows by three columns run from edge to edge: 130-10 wide and 50-20 high.
    EXPECT_EQ(pdf.TableCell(1, 1, 2, 3, 0), (Cell{10, 20, 120, 30}));
    EXPECT_EQ(Lines(), (LineList{"10 20 120 30 re", "S"}));
    // A new height counts for rows made later. Rows 1 and 2 keep 15, while rows 3 and 4 get 20
    // each, so the edges go 50, 70, 90.
    pdf.TableRowHeight(20);
    EXPECT_EQ(pdf.TableCell(4, 1), (Cell{10, 70, 50, 20}));
    EXPECT_EQ(w.table(1).RowEdges, (std::vector<float>{20, 35, 50, 70, 90}));
    EXPECT_EQ(pdf.TableCell(1, 5), (Cell{90, 20, 40, 15}));  // past the last column: the last
    EXPECT_EQ(pdf.TableCell(1, 2, 1, 5), (Cell{60, 20, 70, 15}));
    EXPECT_EQ(pdf.TableCell(1, 0), (Cell{10, 20, 50, 15}));  // before the first: the first
    EXPECT_EQ(pdf.TableCell(1, -3), (Cell{10, 20, 50, 15}));
    // A span of 0 is accepted and gives an empty rectangle at the cell's corner, which also
    // becomes the current point.
    EXPECT_EQ(pdf.TableCell(2, 1, 0, 0), (Cell{10, 35, 0, 0}));
    EXPECT_EQ(w.state().m_CurrentX, 10);
    EXPECT_EQ(w.state().m_CurrentY, 35);
    pdf.EndTable();
    EXPECT_EQ(w.tableCount(), 0);
}

// Row 7 is asked for first, so the six rows above it must be made too: its top is 20 + 6*15 = 110.
TEST_F(TablesTest, RowsAreMadeDownToTheCell) {
    pdf.BeginTable(0, 20, 15, {10});
    EXPECT_EQ(pdf.TableCell(7, 1), (Cell{0, 110, 10, 15}));
    EXPECT_EQ(w.table(1).RowCount, 7);
    // Heights of zero or less are ignored, so the last good height stays in force for rows yet to
    // come.
    pdf.TableRowHeight(0);
    pdf.TableRowHeight(-5);
    EXPECT_EQ(w.table(1).RowHeight, 15);
    pdf.TableRowHeight(5);
    EXPECT_EQ(pdf.TableCell(7, 1, 2), (Cell{0, 110, 10, 20}));  // row 7 keeps its height, row 8 is new
    EXPECT_EQ(w.table(1).CellRowSpan, 2);
    pdf.EndTable();
}

// Without an open table the calls return zeros and raise no error, and EndTable must not take the
// state depth below 0.
TEST_F(TablesTest, WithoutATableNothingHappens) {
    EXPECT_EQ(pdf.TableCell(1, 1), (Cell{0, 0, 0, 0}));
    pdf.TableRowHeight(5);
    pdf.EndTable();
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(w.state().m_StateDepth, 0);
    pdf.BeginTable(0, 0, 10, {10});
    pdf.EndTable();
    // Reading the content also empties it, so this discards what the table wrote and the check
    // below sees only the late cell.
    Lines();
    EXPECT_EQ(pdf.TableCell(1, 1), (Cell{0, 0, 0, 0}));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(pdf.ErrNumber(), 0);
}

// A cell goes from edge row-1 to edge row-1+span, and both must exist. From row 5 a span of -2
// ends at edge 2, but only edges 0 and 1 are there. The row count of 1 shows that a refused call
// makes no rows.
TEST_F(TablesTest, CellsOutsideTheEdgesAreErrorsAndDrawNothing) {
    pdf.BeginTable(10, 20, 15, {50, 30, 40});
    const struct {
        const char* name;
        int row, col, rowSpan, colSpan;
    } cases[] = {
        {"row 0", 0, 1, 1, 1},
        {"span back above the table", 1, 1, -1, 1},
        {"column span of minus the column", 2, 2, 1, -2},
        {"span back from a row not made", 5, 1, -2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pdf.TableCell(c.row, c.col, c.rowSpan, c.colSpan), (Cell{0, 0, 0, 0}));
        EXPECT_EQ(pdf.ErrNumber(), 9);
        EXPECT_EQ(pdf.ErrSource(), "Marlpen.TableCell");
        EXPECT_TRUE(Lines().empty());
        EXPECT_EQ(w.table(1).RowCount, 1);
        // Cleared by hand, so that a later case cannot pass on the error left by an earlier one.
        w.state().m_ErrNumber = 0;
    }
    // A span back that stays inside the rows made is a rectangle upside down.
    pdf.TableCell(3, 1);
    Lines();
    EXPECT_EQ(pdf.TableCell(3, 1, -1, 1), (Cell{10, 50, 50, -15}));
    EXPECT_EQ(pdf.ErrNumber(), 0);
    pdf.EndTable();
}

// Each table saves the state when it begins and restores it when it ends, so the restores must
// nest: the inner one gives back Blue, the outer one Red.
TEST_F(TablesTest, NestedTablesAndTheSavedState) {
    pdf.SetColorLine("Red");
    pdf.SetLineWidth(1);
    pdf.BeginTable(0, 0, 10, {20, 20});
    pdf.TableCell(3, 1);
    pdf.SetColorLine("Blue");
    pdf.BeginTable(100, 100, 5, {5});
    pdf.SetColorLine("Lime");
    EXPECT_EQ(pdf.TableCell(2, 1), (Cell{100, 105, 5, 5}));
    pdf.EndTable();
    EXPECT_EQ(w.state().m_LineColor, "#0 0 1");  // as the inner table began
    Lines();
    // The outer table's rows, including those it made before the inner one began.
    EXPECT_EQ(pdf.TableCell(3, 2), (Cell{20, 20, 20, 10}));
    EXPECT_EQ(w.table(1).RowCount, 3);
    Lines();
    pdf.EndTable();
    // The restore writes the line colour, the fill colour and the line width to the page again.
    EXPECT_EQ(Lines(), (LineList{"1 0 0 RG", "0 0 0 rg", "1 w"}));
    EXPECT_EQ(w.state().m_StateDepth, 0);
}

// The edges stay in the caller's units and are converted when a cell is drawn, so a scale set
// after BeginTable still applies: the width 2 is written as 56.693.
TEST_F(TablesTest, TheUnitOfEachCellAndTheBorders) {
    pdf.BeginTable(1, 1, 1, {2});
    pdf.SetScale(3);
    EXPECT_EQ(pdf.TableCell(1, 1, 1, 1, 0), (Cell{1, 1, 2, 1}));
    EXPECT_EQ(Lines(), (LineList{"28.346 28.346 56.693 28.346 re", "S"}));
    pdf.SetScale(0);
    // With a border value of 5, two single lines replace the rectangle: the side at y 1 and the
    // side at x 1.
    pdf.TableCell(1, 1, 1, 1, 0, 5);
    EXPECT_EQ(Content(), "\r1 1 m\r3 1 l S\r1 2 m\r1 1 l S\r");
    pdf.EndTable();
}

// Abort empties the state stack but leaves the table open, so its edges serve the next document
// and row 2 still starts at y 10.
TEST_F(TablesTest, TablesOutliveARestart) {
    pdf.BeginTable(0, 0, 10, {20});
    pdf.Abort();
    EXPECT_EQ(w.tableCount(), 1);
    EXPECT_EQ(w.state().m_StateDepth, 0);
    pdf.BeginDoc("c:\\g2.pdf");
    pdf.BeginPage();
    EXPECT_EQ(pdf.TableCell(2, 1), (Cell{0, 10, 20, 10}));
    pdf.EndTable();  // the stack was emptied: nothing to restore
    EXPECT_EQ(w.tableCount(), 0);
    EXPECT_EQ(w.state().m_StateDepth, 0);
}

}  // namespace
}  // namespace pdf_test
