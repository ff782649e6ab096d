#pragma once
// The chart data: a rectangle of text cells addressed (column, row) from 0.
// Row 0 holds the corner cell and the series names, column 0 the row labels,
// the other cells the values as decimal-comma text. Cell texts are kept
// independently of the counts: lowering a count hides cells, raising it shows
// their text again, and a cell may be written outside the current counts.

#include <string>
#include <vector>

namespace grafolin {

class DataTable {
public:
    // The most rows and columns, header row and label column included.
    static constexpr int maxRows = 999;
    static constexpr int maxCols = 999;

    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, std::string text);

    int rowCount() const { return m_rowCount; }
    int colCount() const { return m_colCount; }
    void setRowCount(int rows);
    void setColCount(int cols);

    // The table a new window starts with: one series, three empty value rows.
    static DataTable startState();

    bool operator==(const DataTable& other) const;

private:
    std::vector<std::vector<std::string>> m_cells; // [row][col], grown on demand
    int m_rowCount = 5;
    int m_colCount = 5;
};

} // namespace grafolin
