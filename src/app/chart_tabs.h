#pragma once
// The one description of the chart tabs: for each, its caption, the names of
// its page and "Generieren!" button in the window, its show handler, its
// "Generieren!" handler and its generator. The Form, the window and the
// `generate` command all read this table.

#include "charts/generator.h"

#include <optional>
#include <string>
#include <string_view>

namespace grafolin {

class Form;

struct ChartTabInfo {
    ChartTab tab;
    const char* caption;    // the tab's text, also CHART of `grafolin generate`
    const char* pageName;   // the tab sheet
    const char* buttonName; // its "Generieren!" button
    void (Form::*show)();   // OnShow of the tab sheet
    void (Form::*click)();  // OnClick of the button
    ChartCode (*generator)(const DataTable&, const Settings&);
    ChartCode (*pgfplotsWriter)(const DataTable&, const Settings&); // "Ausgabe: pgfplots"
};

const ChartTabInfo& chartTabInfo(ChartTab tab);

// The tab with that caption; letter case is ignored.
std::optional<ChartTab> chartTabFromName(std::string_view name);

// The writer of the tab for the chosen output: the described generator and
// the finishing pass, or the pgfplots writer, whose text is final. `polygonLabel` is the
// polygon left by an earlier generation; the result carries the new one.
FinishedCode generateChart(ChartTab tab, const DataTable& table, const Settings& settings,
                           const std::string& polygonLabel);

} // namespace grafolin
