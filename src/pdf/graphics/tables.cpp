// Grid tables: a stack of open tables whose cells are drawn with DrawRect and returned to the
// caller, who places text or images in them. Rows are made on demand as cells name them; columns
// are fixed when the table begins. A table saves the drawing state when it begins and restores it
// when it ends.

#include <algorithm>

#include "pdf/core/Marlpen.h"

void Marlpen::BeginTable(float x, float Y, float RowsHeight, const std::vector<float>& ColsWidth) {
    ++m_TableCount;
    if (m_TableCount == 1) m_Tables.clear();  // the first table begins the stack anew
    GrowTable(m_Tables, m_TableCount);
    TableRecord& t = m_Tables[static_cast<std::size_t>(m_TableCount)];
    t.Left = x;
    t.Top = Y;
    t.ColumnCount = static_cast<std::int32_t>(ColsWidth.size());
    t.ColumnEdges.assign(ColsWidth.size() + 1, 0);
    t.ColumnEdges[0] = x;
    for (std::size_t i = 1; i <= ColsWidth.size(); ++i)
        t.ColumnEdges[i] = t.ColumnEdges[i - 1] + ColsWidth[i - 1];
    t.RowCount = 1;
    t.RowHeight = RowsHeight;
    t.RowEdges = {Y, Y + RowsHeight};
    PushState();
}

std::array<float, 4> Marlpen::TableCell(std::int32_t Row, std::int32_t Col, std::int32_t RowSpan,
                                        std::int32_t ColSpan, std::int32_t Options, std::int32_t BoxBorder,
                                        float Ray) {
    if (m_TableCount == 0) return {0, 0, 0, 0};
    TableRecord& t = m_Tables[static_cast<std::size_t>(m_TableCount)];

    // The cell's last row; columns are clamped into the table, rows are made as needed.
    const long long last = static_cast<long long>(Row) + RowSpan - 1;
    std::int32_t c = std::min(Col, t.ColumnCount);
    if (c < 1) c = 1;
    long long s = ColSpan;
    if (c + s - 1 > t.ColumnCount) s = t.ColumnCount - c + 1;
    // Every edge the cell reads must exist once the rows it names are made: a cell that starts
    // above the first row or ends before its own start's edge list (a span of minus its row, or of
    // minus its column, or less) has no rectangle.
    const long long rows = std::max<long long>(t.RowCount, last);
    if (Row < 1 || last < 0 || Row - 1 > rows || c + s - 1 < 0) {
        StoreError("TableCell", "", 9, "Subscript out of range");
        return {0, 0, 0, 0};
    }

    if (last > t.RowCount) {
        t.RowEdges.resize(static_cast<std::size_t>(last) + 1);
        for (auto k = static_cast<std::size_t>(t.RowCount) + 1; k <= static_cast<std::size_t>(last); ++k)
            t.RowEdges[k] = t.RowEdges[k - 1] + t.RowHeight;
        t.RowCount = static_cast<std::int32_t>(last);
    }
    t.CellRow = Row;
    t.CellRowSpan = RowSpan;
    t.CellColumn = c;
    t.CellColumnSpan = static_cast<std::int32_t>(s);

    const std::vector<float>& E = t.ColumnEdges;
    const std::vector<float>& R = t.RowEdges;
    const float left = E[static_cast<std::size_t>(c - 1)];
    const float top = R[static_cast<std::size_t>(Row - 1)];
    const float width = E[static_cast<std::size_t>(c + s - 1)] - left;
    const float height = R[static_cast<std::size_t>(last)] - top;
    DrawRect(left, top, width, height, Options, BoxBorder, Ray);
    return {left, top, width, height};
}

void Marlpen::TableRowHeight(float Value) {
    if (Value > 0 && m_TableCount >= 1) m_Tables[static_cast<std::size_t>(m_TableCount)].RowHeight = Value;
}

void Marlpen::EndTable() {
    if (m_TableCount <= 0) return;
    --m_TableCount;
    PopState();
}
