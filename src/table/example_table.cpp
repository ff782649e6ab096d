/*
 * Fills a table with the fixed example cells, row 0 holding series names and column 0 weekday
 * labels.
 */
#include "table/example_table.h"

#include <array>

namespace grafolin {

void writeExampleTable(DataTable& table) {
    static const std::array<std::array<const char*, 4>, 8> cells = {{
        {nullptr, "Dovud", "Rovero", "Dadavuv"},
        {"Montag", "31", "1", "35"},
        {"Dienstag", "13", "3", "23"},
        {"Mittwoch", "1", "23", "41"},
        {"Donnerstag", "15", "21", "32"},
        {"Freitag", "22", "21", "51"},
        {"Samstag", "30", "45", "89"},
        {"Sonntag", "50", "56", "95"},
    }};
    for (int r = 0; r < exampleRowCount; ++r) {
        for (int c = 0; c < exampleColCount; ++c) {
            // Only the 8 × 4 cells are written; the row and column counts are left as they are.
            if (const char* text = cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                table.setCell(c, r, text);
        }
    }
}

} // namespace grafolin
