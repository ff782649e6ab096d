#pragma once
// The five chart generators. Each is a pure function of the table and the
// settings: it returns the lines of the code buffer (placeholders still in
// place, frame closed) or throws GrafolinError. The finishing pass
// (latex/code_buffer.h) turns the buffer into the final code; which
// generator serves which chart tab says app/chart_tabs.h.

#include "charts/settings.h"
#include "latex/code_buffer.h"
#include "table/data_table.h"

#include <optional>
#include <string>
#include <vector>

namespace grafolin {

// The bounds of the picture in cm: lower left and upper right corner.
struct PictureBounds {
    long double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

struct ChartCode {
    LineBuffer buffer;
    std::optional<std::string> polygon; // the point chart's area polygon, if drawn
    PictureBounds picture;
};

// Stops code that LaTeX cannot set with its default memory, before anyone
// compiles it, with a German message that names the limit:
// - TeX holds no length beyond 16383.99999 pt, about 575.8 cm: a wider or
//   higher picture stops LaTeX with "Dimension too large";
// - PSTricks takes at most 1000 empty lines inside one pspicture (the next
//   one stops LaTeX with "Something's wrong--perhaps a missing \item");
// - TeX's main memory holds about 12000 drawing commands with labels, and
//   coordinates of long lines count too.
void requireTexCapacity(const ChartCode& code);

// What a chart of either output cannot show truthfully: a negative slice of
// a pie (it would run round the circle over the others), a negative segment
// of a stacked bar (it would be drawn over the one below it). Each names the
// row, the column and the value.
void requireNoNegativeSlices(const DataTable& table);
void requireNoNegativeSegments(const DataTable& table);

ChartCode pieChart(const DataTable& table, const Settings& settings);
ChartCode barChart(const DataTable& table, const Settings& settings);
ChartCode stackedChart(const DataTable& table, const Settings& settings);
ChartCode intervalChart(const DataTable& table, const Settings& settings);
ChartCode pointChart(const DataTable& table, const Settings& settings);

} // namespace grafolin
