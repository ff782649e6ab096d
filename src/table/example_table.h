#pragma once
// The example table of the menu "Beispieldaten": seven days, three series.

#include "table/data_table.h"

namespace grafolin {

inline constexpr int exampleRowCount = 8;
inline constexpr int exampleColCount = 4;

// Writes the example cells into the table; the corner cell keeps its text.
void writeExampleTable(DataTable& table);

} // namespace grafolin
