#pragma once
// The five chart kinds, in the order of the window's tab row. Several parts
// of the frame (palette, axes) depend on which one is drawn; everything else
// the program knows of a chart tab stands in the table of app/chart_tabs.h.

#include <array>

namespace grafolin {

enum class ChartTab { Kuchen, Balken, Balken2, Balken3, Punkt };

inline constexpr std::array<ChartTab, 5> allChartTabs = {
    ChartTab::Kuchen, ChartTab::Balken, ChartTab::Balken2, ChartTab::Balken3, ChartTab::Punkt};

} // namespace grafolin
