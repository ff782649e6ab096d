/*
 * Rejects tables that a pie or stacked bar chart cannot draw, throwing GrafolinError with a German
 * message naming the row and value. Row 0 holds the headers and column 0 the row names, so each
 * loop starts at 1.
 */
#include "base/errors.h"
#include "base/text.h"
#include "charts/generator.h"
#include "latex/numbers.h"

namespace grafolin {

void requireNoNegativeSlices(const DataTable& table) {
    for (int r = 1; r < table.rowCount(); ++r)
        if (parseFloat(table.cell(1, r)) < 0)
            throw GrafolinError(latin1("Das Kreisdiagramm kann keine negativen Werte darstellen "
                                       "(Zeile ") +
                                std::to_string(r) + ": '" + table.cell(1, r) + "').");
}

void requireNoNegativeSegments(const DataTable& table) {
    // Every value column is checked, not only the first; the message names the series by its
    // header in row 0 of that column.
    for (int r = 1; r < table.rowCount(); ++r)
        for (int j = 1; j < table.colCount(); ++j)
            if (parseFloat(table.cell(j, r)) < 0)
                throw GrafolinError(
                    latin1("Gestapelte Balken können keine negativen Werte darstellen (Zeile ") +
                    std::to_string(r) + ", Spalte \"" + table.cell(j, 0) + "\": '" +
                    table.cell(j, r) + "').");
}

} // namespace grafolin
