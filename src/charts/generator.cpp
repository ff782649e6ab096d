/*
 * Sends a chart tab to its generator and hands the resulting buffer to the finishing pass.
 */
#include "charts/generator.h"

namespace grafolin {

FinishedCode generate(ChartTab chart, const DataTable& table, const Settings& settings,
                      const std::string& polygonLabel) {
    ChartCode code;
    // A tab value outside the five cases leaves code default-constructed, so an empty buffer is
    // finished.
    switch (chart) {
    case ChartTab::Kuchen:
        code = pieChart(table, settings);
        break;
    case ChartTab::Balken:
        code = barChart(table, settings);
        break;
    case ChartTab::Balken2:
        code = stackedChart(table, settings);
        break;
    case ChartTab::Balken3:
        code = intervalChart(table, settings);
        break;
    case ChartTab::Punkt:
        code = pointChart(table, settings);
        break;
    }
    // A polygon set by the point chart's filled area wins; otherwise the caller's polygonLabel is
    // used.
    return finishingPass(code.buffer, code.polygon.value_or(polygonLabel));
}

} // namespace grafolin
