#pragma once
// One open table of the table stack (Marlpen::BeginTable to EndTable). Edges are in user units
// as the caller gave them; the unit is applied when a cell is drawn.

#include <cstdint>
#include <vector>

struct TableRecord {
    float Left = 0, Top = 0;
    std::int32_t ColumnCount = 0;
    std::int32_t RowCount = 0;  // rows made so far (1 at the start)
    float RowHeight = 0;        // height of the rows made from now on
    // Entry 0 the left (top) edge of the first column (row), entry i the right (bottom) edge of
    // column (row) i.
    std::vector<float> ColumnEdges;
    std::vector<float> RowEdges;
    // The last cell asked for, after the column clamping.
    std::int32_t CellRow = 0, CellColumn = 0, CellRowSpan = 0, CellColumnSpan = 0;
};
