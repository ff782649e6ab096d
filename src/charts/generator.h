#pragma once
// The five chart generators. Each is a pure function of the table and the
// settings: it returns the lines of the code buffer (placeholders still in
// place, frame closed) or throws GrafolinError. `generate` runs one of them
// and the finishing pass; it is what "Generieren!" and `grafolin generate`
// call.

#include "charts/settings.h"
#include "latex/code_buffer.h"
#include "table/data_table.h"

#include <optional>
#include <string>
#include <vector>

namespace grafolin {

struct ChartCode {
    std::vector<std::string> buffer;
    std::optional<std::string> polygon; // the point chart's area polygon, if drawn
};

ChartCode pieChart(const DataTable& table, const Settings& settings);
ChartCode barChart(const DataTable& table, const Settings& settings);
ChartCode stackedChart(const DataTable& table, const Settings& settings);
ChartCode intervalChart(const DataTable& table, const Settings& settings);
ChartCode pointChart(const DataTable& table, const Settings& settings);

// The generator of a chart tab, then the finishing pass. `polygonLabel` is the
// polygon left by an earlier generation; the result carries the new one.
FinishedCode generate(ChartTab chart, const DataTable& table, const Settings& settings,
                      const std::string& polygonLabel);

} // namespace grafolin
