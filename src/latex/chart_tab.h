#pragma once
// The five chart tabs, in the order of the tab row. Several parts of the
// frame (palette, axes) depend on which one is current.

#include <array>
#include <optional>
#include <string_view>

namespace grafolin {

enum class ChartTab { Kuchen, Balken, Balken2, Balken3, Punkt };

inline constexpr std::array<ChartTab, 5> allChartTabs = {
    ChartTab::Kuchen, ChartTab::Balken, ChartTab::Balken2, ChartTab::Balken3, ChartTab::Punkt};

constexpr std::string_view chartTabCaption(ChartTab tab) {
    switch (tab) {
    case ChartTab::Kuchen:
        return "Kuchen";
    case ChartTab::Balken:
        return "Balken";
    case ChartTab::Balken2:
        return "Balken2";
    case ChartTab::Balken3:
        return "Balken3";
    case ChartTab::Punkt:
        return "Punkt";
    }
    return {};
}

// Letter case is ignored.
std::optional<ChartTab> chartTabFromName(std::string_view name);

} // namespace grafolin
