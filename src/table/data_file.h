#pragma once
// The data text file: one line per table row, fields separated by ";",
// Latin-1, lines ended by CR LF. A file written here loads back to exactly
// the same cells.

#include "base/lines.h"
#include "table/data_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace grafolin {

// The lines of the file for the table: cells (0, r) ... (ColCount - 1, r)
// joined by ";", one line per row 0 ... RowCount - 1.
std::vector<std::string> dataFileLines(const DataTable& table);

struct ParsedDataFile {
    DataTable table;
    bool rowsCut = false; // the file has more lines than the table holds
    bool colsCut = false; // a line has more fields than the table holds
};

// Builds the table a data file describes: field i of line r into cell (i, r),
// ColCount the most fields of any line, RowCount the number of lines, every
// other cell empty. Lines and fields beyond the table's limits are left out
// and said so.
ParsedDataFile parseDataFile(const std::vector<std::string>& lines);

// The chart name of a file: its name without folder and last extension.
std::string chartNameFromPath(std::string_view path);

} // namespace grafolin
