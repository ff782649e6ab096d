/*
 * Stores table cells sparsely, in rows grown only as far as a non-empty text needs, and keeps the
 * visible counts apart from that storage. Every read outside the storage yields an empty text.
 * Equality therefore compares texts cell by cell rather than the storage shapes.
 */
#include "table/data_table.h"

#include <algorithm>

namespace grafolin {

namespace {
// The reference that cell() returns for any position that is not stored.
const std::string emptyText;
}

const std::string& DataTable::cell(int col, int row) const {
    if (row < 0 || col < 0 || row >= static_cast<int>(m_cells.size()))
        return emptyText;
    const auto& cells = m_cells[static_cast<std::size_t>(row)];
    if (col >= static_cast<int>(cells.size()))
        return emptyText;
    return cells[static_cast<std::size_t>(col)];
}

void DataTable::setCell(int col, int row, std::string text) {
    if (row < 0 || col < 0)
        return;
    // Writing an empty text outside the storage changes nothing, because reading there already
    // gives an empty text. Inside the storage, the empty text overwrites the cell and nothing
    // shrinks.
    if (row >= static_cast<int>(m_cells.size())) {
        if (text.empty())
            return;
        m_cells.resize(static_cast<std::size_t>(row) + 1);
    }
    auto& cells = m_cells[static_cast<std::size_t>(row)];
    if (col >= static_cast<int>(cells.size())) {
        if (text.empty())
            return;
        cells.resize(static_cast<std::size_t>(col) + 1);
    }
    cells[static_cast<std::size_t>(col)] = std::move(text);
}

void DataTable::setRowCount(int rows) {
    // Counts are clamped to 1 ... 999: setRowCount(0) gives 1, and setRowCount(5000) gives 999.
    m_rowCount = std::clamp(rows, 1, maxRows);
}

void DataTable::setColCount(int cols) {
    m_colCount = std::clamp(cols, 1, maxCols);
}

DataTable DataTable::startState() {
    DataTable table;
    table.setCell(1, 0, "Reihe 1");
    table.setCell(0, 1, "Wert 1");
    table.setCell(0, 2, "Wert 2");
    table.setCell(0, 3, "Wert 3");
    table.setCell(0, 0, "-");
    table.setColCount(2);
    table.setRowCount(4);
    return table;
}

bool DataTable::operator==(const DataTable& other) const {
    // Cells outside the counts take part too, so two tables that show the same cells but hide
    // different texts are unequal.
    if (m_rowCount != other.m_rowCount || m_colCount != other.m_colCount)
        return false;
    // Walks the wider of the two storages and compares through cell(), so a stored "" equals a
    // position that is not stored at all.
    const auto rows = std::max(m_cells.size(), other.m_cells.size());
    for (std::size_t r = 0; r < rows; ++r) {
        std::size_t cols = 0;
        if (r < m_cells.size())
            cols = m_cells[r].size();
        if (r < other.m_cells.size())
            cols = std::max(cols, other.m_cells[r].size());
        for (std::size_t c = 0; c < cols; ++c) {
            if (cell(static_cast<int>(c), static_cast<int>(r)) !=
                other.cell(static_cast<int>(c), static_cast<int>(r)))
                return false;
        }
    }
    return true;
}

} // namespace grafolin
