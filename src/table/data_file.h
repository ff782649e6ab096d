#pragma once
// The data text file: one line per table row, fields separated by ";",
// Latin-1, lines ended by CR LF. A file written here loads back to exactly
// the same cells.

#include "table/data_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace grafolin {

// The lines of the file for the table: cells (0, r) ... (ColCount - 1, r)
// joined by ";", one line per row 0 ... RowCount - 1.
std::vector<std::string> dataFileLines(const DataTable& table);

// Splits file content into lines at CR LF, LF or CR; one line break at the
// end makes no extra line.
std::vector<std::string> splitLines(std::string_view content);

// Joins lines, each ended by CR LF, as every file of Grafolin is written.
std::string joinLinesCrLf(const std::vector<std::string>& lines);

// Builds the table a data file describes: field i of line r into cell (i, r),
// ColCount the most fields of any line, RowCount the number of lines, every
// other cell empty. Throws GrafolinError for a file without lines.
DataTable parseDataFile(const std::vector<std::string>& lines, std::string_view fileName);

// The chart name of a file: its name without folder and last extension.
std::string chartNameFromPath(std::string_view path);

} // namespace grafolin
