/*
 * Converts between a DataTable and the lines of the semicolon data file, and derives a chart name
 * from a file path. Writing covers only the cells inside the current counts; reading sets the
 * counts from the file, capped at the table's limits.
 */
#include "table/data_file.h"

#include "base/text.h"

#include <algorithm>

namespace grafolin {

std::vector<std::string> dataFileLines(const DataTable& table) {
    std::vector<std::string> lines;
    // Cells hidden beyond rowCount or colCount are not written, so they are absent when the file
    // loads back.
    for (int r = 0; r < table.rowCount(); ++r) {
        std::string line;
        for (int c = 0; c < table.colCount(); ++c) {
            if (c > 0)
                line += ';';
            line += table.cell(c, r);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

ParsedDataFile parseDataFile(const std::vector<std::string>& lines) {
    ParsedDataFile parsed;
    DataTable& table = parsed.table;
    const std::size_t rowCount = std::min(lines.size(), std::size_t{DataTable::maxRows});
    parsed.rowsCut = lines.size() > rowCount;
    int colCount = 1;
    for (std::size_t r = 0; r < rowCount; ++r) {
        const std::string& line = lines[r];
        int col = 0;
        std::size_t start = 0;
        while (true) {
            // Each field is taken up to the next ';' or the end of the line; a trailing ';' yields
            // one more empty field.
            const std::size_t sep = line.find(';', start);
            const std::size_t end = sep == std::string::npos ? line.size() : sep;
            if (col == DataTable::maxCols) {
                parsed.colsCut = true;
                break;
            }
            table.setCell(col, static_cast<int>(r), line.substr(start, end - start));
            if (sep == std::string::npos)
                break;
            start = sep + 1;
            ++col;
        }
        // col is the index of the last field written, so "a;b;c" gives 3 columns; a line cut at
        // maxCols leaves col at 999 and the count at 999.
        colCount = std::max(colCount, std::min(col + 1, DataTable::maxCols));
    }
    table.setColCount(colCount);
    // Even an empty file gives one row and one column, because the counts never go below 1.
    table.setRowCount(static_cast<int>(std::max<std::size_t>(rowCount, 1)));
    return parsed;
}

std::string chartNameFromPath(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // dot > 0 keeps a name that begins with its only dot whole: ".daten" stays ".daten", while
    // "a/b.c.txt" gives "b.c".
    if (dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

} // namespace grafolin
