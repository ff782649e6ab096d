/*
 * Keeps one fixed row per chart tab and answers three questions from it: the row of a tab, the tab
 * a caption names, and the finished code of a generation. Rows sit at the enum's value, so the
 * array order must match the enum. generateChart reads the output setting to pick either the
 * pgfplots writer or the generator plus finishing pass, and decides whether the polygon label is
 * passed through or replaced.
 */
#include "app/chart_tabs.h"

#include "app/form.h"
#include "pgfplots/pgfplots_charts.h"

#include <array>
#include <cctype>

namespace grafolin {

namespace {

// In the order of the enum, which is the order of the tab row.
const std::array<ChartTabInfo, 5> chartTabs = {{
    {ChartTab::Kuchen, "Kuchen", "TabSheet4", "Button1", &Form::TabSheet4Show, &Form::Button1Click,
     &pieChart, &pgfplotsPie},
    {ChartTab::Balken, "Balken", "TabSheet5", "Button2", &Form::TabSheet5Show, &Form::Button2Click,
     &barChart, &pgfplotsBars},
    {ChartTab::Balken2, "Balken2", "TabSheet7", "Button3", &Form::TabSheet7Show,
     &Form::Button3Click, &stackedChart, &pgfplotsStacked},
    {ChartTab::Balken3, "Balken3", "TabSheet8", "Button5", &Form::TabSheet8Show,
     &Form::Button5Click, &intervalChart, &pgfplotsInterval},
    {ChartTab::Punkt, "Punkt", "TabSheet6", "Button4", &Form::TabSheet6Show, &Form::Button4Click,
     &pointChart, &pgfplotsPoints},
}};

// Compares byte by byte after tolower. The cast to unsigned char keeps bytes above 127, such as
// Latin-1 letters, from reaching tolower as negative values. Whether those bytes fold depends on
// the current C locale.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

const ChartTabInfo& chartTabInfo(ChartTab tab) {
    // std::array's operator[] does no range check, so tab must be one of the five enum values, and
    // those must run 0 to 4 in table order.
    return chartTabs[static_cast<std::size_t>(tab)];
}

// Linear scan in tab order, and the first match wins. For example, "punkt" and "PUNKT" both give
// ChartTab::Punkt, while an unknown caption gives nullopt.
std::optional<ChartTab> chartTabFromName(std::string_view name) {
    for (const auto& info : chartTabs)
        if (sameIgnoringCase(name, info.caption))
            return info.tab;
    return std::nullopt;
}

FinishedCode generateChart(ChartTab tab, const DataTable& table, const Settings& settings,
                           const std::string& polygonLabel) {
    // ausgabe is the index of the "Ausgabe" menu radio, whose entries are PSTricks and pgfplots,
    // so 1 selects pgfplots.
    if (settings.ausgabe == 1) {
        FinishedCode finished;
        // The pgfplots text is taken as final: no capacity check, no finishing pass, and the
        // incoming polygon label is handed back unchanged.
        finished.text = chartTabInfo(tab).pgfplotsWriter(table, settings).buffer.text();
        finished.polygonLabel = polygonLabel;
        return finished;
    }
    // PSTricks path: requireTexCapacity checks the generated code before the finishing pass. A
    // polygon the generator reports replaces the earlier label; otherwise the earlier label is
    // carried on.
    const ChartCode code = chartTabInfo(tab).generator(table, settings);
    requireTexCapacity(code);
    return finishingPass(code.buffer, code.polygon.value_or(polygonLabel));
}

} // namespace grafolin
