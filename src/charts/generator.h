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

struct ChartCode {
    LineBuffer buffer;
    std::optional<std::string> polygon; // the point chart's area polygon, if drawn
};

ChartCode pieChart(const DataTable& table, const Settings& settings);
ChartCode barChart(const DataTable& table, const Settings& settings);
ChartCode stackedChart(const DataTable& table, const Settings& settings);
ChartCode intervalChart(const DataTable& table, const Settings& settings);
ChartCode pointChart(const DataTable& table, const Settings& settings);

} // namespace grafolin
