// Spreadsheet editing of the table: blocks pasted, copied and cleared, rows
// and columns inserted and deleted, and the table's state for undo. Every
// cell still goes through setCell and every size through the size boxes, so
// the window's rules and handlers hold.

#include "app/form.h"

#include "base/text.h"
#include "table/delimited_text.h"

#include <algorithm>

namespace grafolin {

// Grows the table and never shrinks it. Each size is first capped at the table's limits, so a
// block that runs past them is cut rather than refused. The new size is written into the size box
// with setTextAndRun instead of resizing m_table directly, so the box's handler runs as if the
// user had typed it.
void Form::ensureSize(int cols, int rows) {
    rows = std::min(rows, DataTable::maxRows);
    cols = std::min(cols, DataTable::maxCols);
    if (rows > m_table.rowCount())
        m_controls.setTextAndRun("anzahl", std::to_string(rows));
    if (cols > m_table.colCount())
        m_controls.setTextAndRun("anzahlreihen", std::to_string(cols));
}

int Form::pasteBlock(int col, int row, const std::string& utf8Text) {
    // The separator is detected from the pasted text itself.
    const TextBlock block = parseDelimited(utf8Text, detectSeparator(utf8Text));
    if (block.empty())
        return 0;
    // Rows may be ragged, so the longest row sets the width. Example: rows of 3 and 5 fields
    // pasted at (1,1) call ensureSize(6, 3).
    std::size_t width = 0;
    for (const auto& fields : block)
        width = std::max(width, fields.size());
    ensureSize(col + static_cast<int>(width), row + static_cast<int>(block.size()));
    int skipped = 0, pasted = 0;
    for (std::size_t r = 0; r < block.size(); ++r) {
        for (std::size_t c = 0; c < block[r].size(); ++c) {
            const int targetCol = col + static_cast<int>(c);
            const int targetRow = row + static_cast<int>(r);
            // Fields beyond the capped size are dropped without counting as pasted or as skipped.
            if (targetCol >= m_table.colCount() || targetRow >= m_table.rowCount())
                continue;
            const std::string text = latin1(block[r][c], Unmappable::Drop);
            // Row 0 and column 0 hold labels and take text as it is; every other cell is a value.
            // An empty field clears a value cell. A non-empty field that germanNumber turns into
            // nothing leaves the cell unchanged.
            if (targetCol > 0 && targetRow > 0) {
                const std::string number = germanNumber(text);
                if (number.empty() && !text.empty()) {
                    ++skipped;
                    continue;
                }
                setCell(targetCol, targetRow, number);
            } else {
                setCell(targetCol, targetRow, text);
            }
            ++pasted;
        }
    }
    std::string message = std::to_string(pasted) + " Zellen eingefügt";
    if (skipped > 0)
        message += "; " + std::to_string(skipped) +
                   (skipped == 1 ? " Zelle übersprungen (keine Zahl)"
                                 : " Zellen übersprungen (keine Zahl)");
    status(message);
    // Only the skipped count is returned; the pasted count goes to the status bar.
    return skipped;
}

// Bounds are inclusive, and every row ends in "\n", including the last.
std::string Form::copyBlock(int col0, int row0, int col1, int row1) const {
    std::string text;
    for (int r = row0; r <= row1; ++r) {
        for (int c = col0; c <= col1; ++c) {
            if (c > col0)
                text += '\t';
            text += utf8FromLatin1(m_table.cell(c, r));
        }
        text += '\n';
    }
    return text;
}

// Clearing goes through setCell, so an erased cell takes the same path as a typed one.
void Form::clearBlock(int col0, int row0, int col1, int row1) {
    for (int r = row0; r <= row1; ++r)
        for (int c = col0; c <= col1; ++c)
            setCell(c, r, "");
}

// Growing first creates row index `rows`, which the bottom-up shift then writes. Going bottom-up
// copies each row before it is overwritten. Example: with 4 rows, inserting at 1 fills row 4 from
// 3, 3 from 2 and 2 from 1, then empties row 1.
void Form::insertRow(int row) {
    if (m_table.rowCount() >= DataTable::maxRows)
        return;
    const int rows = m_table.rowCount();
    ensureSize(m_table.colCount(), rows + 1);
    for (int r = rows; r > row; --r)
        for (int c = 0; c < m_table.colCount(); ++c)
            m_table.setCell(c, r, m_table.cell(c, r - 1));
    for (int c = 0; c < m_table.colCount(); ++c)
        m_table.setCell(c, row, "");
    notify(&FormObserver::tableChanged);
}

// At least one row always stays, and a row past the end is ignored. Example: with 5 rows, deleting
// 2 moves rows 3 and 4 up, empties row 4 and sets anzahl to 4.
void Form::deleteRow(int row) {
    const int rows = m_table.rowCount();
    if (rows <= 1 || row >= rows)
        return;
    for (int r = row; r + 1 < rows; ++r)
        for (int c = 0; c < m_table.colCount(); ++c)
            m_table.setCell(c, r, m_table.cell(c, r + 1));
    for (int c = 0; c < m_table.colCount(); ++c)
        m_table.setCell(c, rows - 1, "");
    m_controls.setTextAndRun("anzahl", std::to_string(rows - 1));
    notify(&FormObserver::tableChanged);
}

void Form::insertColumn(int col) {
    if (m_table.colCount() >= DataTable::maxCols)
        return;
    const int cols = m_table.colCount();
    // The new column is empty; the size box names new series after it grew.
    for (int r = 0; r < m_table.rowCount(); ++r) {
        for (int c = cols; c > col; --c)
            m_table.setCell(c, r, m_table.cell(c - 1, r));
        m_table.setCell(col, r, "");
    }
    ensureSize(cols + 1, m_table.rowCount());
    notify(&FormObserver::tableChanged);
}

// Works like deleteRow, on columns: at least one column always stays.
void Form::deleteColumn(int col) {
    const int cols = m_table.colCount();
    if (cols <= 1 || col >= cols)
        return;
    for (int r = 0; r < m_table.rowCount(); ++r) {
        for (int c = col; c + 1 < cols; ++c)
            m_table.setCell(c, r, m_table.cell(c + 1, r));
        m_table.setCell(cols - 1, r, "");
    }
    m_controls.setTextAndRun("anzahlreihen", std::to_string(cols - 1));
    notify(&FormObserver::tableChanged);
}

// Takes the boxes' texts rather than the table's counts, so the state matches what the boxes
// showed.
Form::TableState Form::tableState() const {
    return {m_table, editRef("anzahl").text, editRef("anzahlreihen").text};
}

void Form::restoreTableState(const TableState& state) {
    // The sizes through their boxes (the tab row follows), then the cells as
    // they were.
    m_controls.setTextAndRun("anzahl", state.anzahl);
    m_controls.setTextAndRun("anzahlreihen", state.anzahlreihen);
    // The cells are assigned last because the size handlers may write cells, such as naming new
    // series. Assigning last makes the saved cells win.
    m_table = state.table;
    notify(&FormObserver::tableChanged);
}

} // namespace grafolin
