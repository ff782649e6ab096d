/*
 * Checks how LoadStylePalette chooses style strings from a scheme number, the chart kind and the
 * table's rows and cols. It also covers how StyleCursor walks such a palette, and the helpers
 * fillColourOf and colourSchemeNames. Each style is key=value settings joined by @@@.
 */
#include "latex/palette.h"

#include "base/text.h"

#include <gtest/gtest.h>

using namespace grafolin;

// Scheme 0 yields numbered colours f1, f2 and so on, scheme 5 one red fill, and scheme 6 one empty
// style. The count depends on chart kind and size: Balken at 4 by 4 gets three entries, Punkt at 4
// by 3 gets two, and a pie with one row gets none.
TEST(Palette, SchemesAreCutToWhatTheChartCanUse) {
    const struct {
        int farben;
        ChartTab tab;
        int rows, cols;
        std::vector<std::string> palette;
    } cases[] = {
        {0,
         ChartTab::Balken,
         4,
         4,
         {"fillstyle=solid@@@fillcolor=f1", "fillstyle=solid@@@fillcolor=f2",
          "fillstyle=solid@@@fillcolor=f3"}},
        {5, ChartTab::Balken, 4, 2, {"fillstyle=solid@@@fillcolor=red"}},
        {6, ChartTab::Kuchen, 4, 2, {""}},
        {0,
         ChartTab::Punkt,
         4,
         3,
         {"fillstyle=solid@@@linecolor=f1", "fillstyle=solid@@@linecolor=f2"}},
        {1,
         ChartTab::Punkt,
         4,
         3,
         {"linestyle=solid@@@linecolor=black", "linestyle=dotted@@@linecolor=black"}},
        {1,
         ChartTab::Balken2,
         4,
         3,
         {"fillstyle=solid@@@fillcolor=lightgray", "fillstyle=solid@@@fillcolor=darkgray"}},
        {0, ChartTab::Kuchen, 1, 2, {}},
        {0, ChartTab::Balken3, 4, 4, {"fillstyle=solid@@@fillcolor=f1"}},
        {2, ChartTab::Balken3, 4, 2, {"fillstyle=solid@@@fillcolor=lightgray"}}, // L < 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadStylePalette(c.farben, c.tab, c.rows, c.cols), c.palette)
            << c.farben << " " << static_cast<int>(c.tab);
}

// A pie with 13 rows still gets only ten styles, and after f10 the cursor wraps back to f1. With
// 20 columns, scheme 1 stops at nine styles for Punkt and ten for Balken.
TEST(Palette, PieWithTwelveSlicesRepeatsTheTenColours) {
    const auto palette = LoadStylePalette(0, ChartTab::Kuchen, 13, 2);
    ASSERT_EQ(palette.size(), 10u);
    StyleCursor cursor(palette);
    std::vector<std::string> used;
    for (int i = 0; i < 12; ++i) {
        used.push_back(cursor.current());
        cursor.advance();
    }
    EXPECT_EQ(used[9], "fillstyle=solid@@@fillcolor=f10");
    EXPECT_EQ(used[10], "fillstyle=solid@@@fillcolor=f1");
    EXPECT_EQ(used[11], "fillstyle=solid@@@fillcolor=f2");
    EXPECT_EQ(LoadStylePalette(1, ChartTab::Punkt, 2, 20).size(), 9u);
    EXPECT_EQ(LoadStylePalette(1, ChartTab::Balken, 2, 20).size(), 10u);
}

// The empty style that scheme 6 yields counts as white fill.
TEST(Palette, FillColourOfAStyle) {
    EXPECT_EQ(fillColourOf("fillstyle=solid@@@fillcolor=f1"), "f1");
    EXPECT_EQ(fillColourOf("fillstyle=solid@@@fillcolor=lightgray"), "lightgray");
    EXPECT_EQ(fillColourOf("fillstyle=vlines@@@fillcolor=white"), "white");
    EXPECT_EQ(fillColourOf(""), "white"); // "ohne Füllung"
}

TEST(Palette, SchemeNames) {
    ASSERT_EQ(colourSchemeNames().size(), 7u);
    EXPECT_EQ(colourSchemeNames()[5], "zweifarbig / rot, blau");
    EXPECT_EQ(colourSchemeNames()[6], latin1("ohne Füllung"));
}
