#pragma once
// The second output: the five charts as pgfplots code (the pie as TikZ), for
// pdfLaTeX, LuaLaTeX and XeLaTeX. Each writer reads the same table and
// settings as the described PSTricks generator of its tab and writes final
// text (no placeholders, no finishing pass): numbers in coordinates with a
// decimal point, printed numbers with pgfplots' decimal comma, user text as
// LaTeX source.

#include "charts/generator.h"

namespace grafolin {

ChartCode pgfplotsPie(const DataTable& table, const Settings& settings);
ChartCode pgfplotsBars(const DataTable& table, const Settings& settings);
ChartCode pgfplotsStacked(const DataTable& table, const Settings& settings);
ChartCode pgfplotsInterval(const DataTable& table, const Settings& settings);
ChartCode pgfplotsPoints(const DataTable& table, const Settings& settings);

// The step of a value axis: 1, 2 or 5 times a power of ten, so that the
// range from `low` to `high` gets at least four labels.
long double niceStep(long double low, long double high);

} // namespace grafolin
