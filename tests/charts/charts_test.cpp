// The worked examples and edge cases of the five generators, checked on the
// finished code. Whole documents are checked by the golden tests.

#include "app/chart_tabs.h"

#include "../support/expect_error.h"

#include "../support/lines.h"
#include <gmock/gmock.h>

using namespace grafolin;
using grafolin::testing::has;
using grafolin::testing::linesWith;
using ::testing::HasSubstr;

namespace {

// A table with the given row labels and value rows (one vector per row).
DataTable table(const std::vector<std::string>& series,
                const std::vector<std::pair<std::string, std::vector<std::string>>>& rows) {
    // Column 0 holds the row labels and row 0 the series names, with "-" in the corner. setCell
    // takes the column first and the row second. A row with fewer values than there are series
    // leaves its remaining cells unset.
    DataTable t;
    t.setColCount(static_cast<int>(series.size()) + 1);
    t.setRowCount(static_cast<int>(rows.size()) + 1);
    t.setCell(0, 0, "-");
    for (std::size_t j = 0; j < series.size(); ++j)
        t.setCell(static_cast<int>(j) + 1, 0, series[j]);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        t.setCell(0, static_cast<int>(r) + 1, rows[r].first);
        for (std::size_t j = 0; j < rows[r].second.size(); ++j)
            t.setCell(static_cast<int>(j) + 1, static_cast<int>(r) + 1, rows[r].second[j]);
    }
    return t;
}

// Values are strings with decimal commas, as the generators parse them; Punkt gets a spacing of
// "1,0" and zero bar width and separator.
Settings on(ChartTab tab) {
    Settings s;
    s.tab = tab;
    if (tab == ChartTab::Balken2 || tab == ChartTab::Balken3)
        s.balken = "1,2";
    if (tab == ChartTab::Balken2)
        s.abstand = "0";
    if (tab == ChartTab::Punkt) {
        s.abstand = "1,0";
        s.balken = "0";
        s.separator = "0";
    }
    return s;
}

std::vector<std::string> code(ChartTab tab, const DataTable& t, const Settings& s) {
    // Passes an empty string as the last argument and returns the generated code line by line.
    return generateChart(tab, t, s, "").lines();
}

const DataTable pieDays =
    table({"Reihe 1"}, {{"Montag", {"31"}}, {"Dienstag", {"13"}}, {"Mittwoch", {"1"}}});
const DataTable bars = table({"Reihe 1"}, {{"A", {"10"}}, {"B", {"20"}}, {"C", {"40"}}});
const DataTable stacked = table({"X", "Y"}, {{"A", {"3", "1"}}, {"B", {"2", "2"}}});

} // namespace

TEST(PieChart, WorkedExample) {
    const auto lines = code(ChartTab::Kuchen, pieDays, on(ChartTab::Kuchen));
    EXPECT_TRUE(has(lines, "\\psset{framesep=1.5pt,unit=2cm}"));
    // 31 of 31+13+1 = 45 is 68.888…, rounded to 68.9; its label sits at half that, 34.45.
    EXPECT_TRUE(has(lines, "\\pswedge[fillstyle=solid,fillcolor=f1]{ 2 }{ 0 }{ 68.9 }"));
    EXPECT_TRUE(has(lines, "\\uput{ 2.2 }[ 34.45 ]( 0 ; 0 ){ \\normalsize Montag }"));
    EXPECT_TRUE(has(lines, "\\rput( 1.2 ; 34.45 ){ \\normalsize 68.9\\,\\%}"));
    // The edges are running sums of the rounded shares: 68.9 + 28.9 = 97.8, and Mittwoch's 2.2
    // then ends at 100.
    EXPECT_TRUE(has(lines, "\\pswedge[fillstyle=solid,fillcolor=f3]{ 2 }{ 97.8 }{ 100 }"));
}

TEST(PieChart, SharesAndLabels) {
    Settings s = on(ChartTab::Kuchen);
    const auto thirds =
        code(ChartTab::Kuchen, table({"R"}, {{"a", {"1"}}, {"b", {"1"}}, {"c", {"1"}}}), s);
    // Because the edges are sums of rounded shares, three thirds of 33.3 end at 99.9, not 100.
    EXPECT_TRUE(has(thirds, "\\pswedge[fillstyle=solid,fillcolor=f3]{ 2 }{ 66.6 }{ 99.9 }"));
    EXPECT_EQ(linesWith(thirds, "{ \\normalsize 33.3\\,\\%}").size(), 3u);

    // 0.25 % rounds to 0.2 (halves to even).
    const auto quarter = code(ChartTab::Kuchen, table({"R"}, {{"a", {"1"}}, {"b", {"399"}}}), s);
    EXPECT_TRUE(has(quarter, "\\pswedge[fillstyle=solid,fillcolor=f1]{ 2 }{ 0 }{ 0.2 }"));

    const auto single = code(ChartTab::Kuchen, table({"R"}, {{"Nord, Ost", {"12,5"}}}), s);
    // A single row takes the whole circle, and its label goes to the midpoint, 50.
    EXPECT_TRUE(has(single, "\\pswedge[fillstyle=solid,fillcolor=f1]{ 2 }{ 0 }{ 100 }"));
    // A comma inside a label is kept, while "12,5" as a value becomes "12.5".
    EXPECT_TRUE(has(single, "\\uput{ 2.2 }[ 50 ]( 0 ; 0 ){ \\normalsize Nord, Ost }"));
    // werte selects the label: 2 gives the value only, 3 the value with its share, and 0 no label
    // at all.
    s.werte = 2;
    EXPECT_TRUE(has(code(ChartTab::Kuchen, table({"R"}, {{"x", {"12,5"}}}), s),
                    "\\rput( 1.2 ; 50 ){ \\normalsize 12.5}"));
    s.werte = 3;
    EXPECT_TRUE(has(code(ChartTab::Kuchen, table({"R"}, {{"x", {"12,5"}}}), s),
                    "\\rput( 1.2 ; 50 ){ \\normalsize 12.5 ( 100\\,\\% ) }"));
    s.werte = 0;
    EXPECT_TRUE(linesWith(code(ChartTab::Kuchen, pieDays, s), "\\rput(").empty());
}

TEST(PieChart, EdgeCases) {
    Settings s = on(ChartTab::Kuchen);
    // Only the header row: the frame and an empty picture.
    DataTable empty = pieDays;
    empty.setRowCount(1);
    EXPECT_TRUE(linesWith(code(ChartTab::Kuchen, empty, s), "\\pswedge").empty());

    // Columns 2 and up are ignored; "ohne Füllung" gives empty brackets.
    s.farben = 6;
    const auto lines =
        code(ChartTab::Kuchen, table({"a", "b"}, {{"x", {"1", "zz"}}, {"y", {"3", ""}}}), s);
    // "zz" in the second column does no harm, since only the first series is read; 1 and 3 give 25
    // % and 75 %.
    EXPECT_TRUE(has(lines, "\\pswedge[]{ 2 }{ 25 }{ 100 }"));

    // A slice of 0 stays allowed.
    const auto zero = code(ChartTab::Kuchen, table({"a"}, {{"x", {"0"}}, {"y", {"3"}}}), s);
    EXPECT_TRUE(has(zero, "\\pswedge[]{ 2 }{ 0 }{ 0 }"));
}

TEST(PieChart, Errors) {
    const Settings s = on(ChartTab::Kuchen);
    EXPECT_GRAFOLIN_ERROR(code(ChartTab::Kuchen, table({"a"}, {{"x", {"0"}}, {"y", {"0"}}}), s),
                          "Das Diagramm braucht mindestens einen Wert größer als 0.");
    // An empty value in the read column is an error, not a zero.
    EXPECT_GRAFOLIN_ERROR(code(ChartTab::Kuchen, table({"a"}, {{"x", {"2"}}, {"y", {""}}}), s),
                          "'' ist kein gültiger Gleitkommawert");
    Settings bad = s;
    bad.durchmesser = "acht";
    EXPECT_GRAFOLIN_ERROR(code(ChartTab::Kuchen, pieDays, bad),
                          "'acht' ist kein gültiger Gleitkommawert");
}

TEST(BarChart, WorkedExample) {
    // Values 10, 20 and 40 are scaled so that the largest fills the height from -4 to 4: 10 gives
    // a top at -4 + 8·10/40 = -2, and 20 gives 0.
    const auto lines = code(ChartTab::Balken, bars, on(ChartTab::Balken));
    // Three bars of width 1 with gaps of 0.5 span -2 to 2; the picture adds 0.5 on each side.
    EXPECT_TRUE(has(lines, "\\begin{pspicture}( -2.5 , -5.8 )( 2.5 , 5 )              % Bitte "
                           "anpassen. um die Abbildungsunterschrift zu verschieben"));
    const auto frames = linesWith(lines, "\\psframe[");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], "\\psframe[linewidth=0.3pt,fillstyle=solid,fillcolor=f1]( -2 , -4 ) ( -1 "
                         ", -2 )                 % Balken");
    EXPECT_THAT(frames[1], HasSubstr("( -0.5 , -4 ) ( 0.5 , 0 )"));
    EXPECT_THAT(frames[2], HasSubstr("( 1 , -4 ) ( 2 , 4 )"));
    // The value label sits 0.6 above the top of the bar, at -2 + 0.6 = -1.4, centred on the bar at
    // -1.5.
    EXPECT_EQ(linesWith(lines, "\\rput[t]")[0],
              "\\rput[t]( -1.5 , -1.4 ) {\\normalsize 10}%                             Werte "
              "\xFC"
              "ber Balken schreiben");
    EXPECT_TRUE(has(lines, "\\rput[r]{35}( -1.4 , -4.3 ) { \\normalsize A}"));
    EXPECT_EQ(linesWith(lines, "% Horizontale Gitterlinien:").size(), 1u);
}

TEST(BarChart, ThreeDimensionalLooks) {
    Settings s = on(ChartTab::Balken);
    s.saeulen = true;
    const auto columns = code(ChartTab::Balken, bars, s);
    EXPECT_EQ(linesWith(columns, "% Horizontale Gitterlinien:").size(), 2u);
    // Columns raise the base of the body to -3.75 and its top to -1.75, and add ellipses with
    // radii 0.5 and 0.25 at both ends; the label moves to -1.1.
    EXPECT_TRUE(has(columns, "\\psellipse[linewidth=0.3pt,fillstyle=gradient,gradmidpoint=1,"
                             "gradangle=90,gradbegin=white,gradend=f1,linecolor=black]( -1.5 , "
                             "-3.75 ) ( 0.5 , 0.25 )                 % Balken"));
    EXPECT_TRUE(has(columns, "\\psframe[linestyle=none,fillstyle=gradient,gradmidpoint=1,"
                             "gradangle=90,gradbegin=white,gradend=f1]( -2 , -3.75 ) ( -1 , "
                             "-1.75 )                 % Balken"));
    EXPECT_TRUE(has(columns, "\\psellipse[linewidth=0.3pt,fillstyle=solid,fillcolor=f1]( -1.5 , "
                             "-1.75 ) ( 0.5 , 0.25 )                 % Balken"));
    EXPECT_EQ(linesWith(columns, "\\rput[t]( -1.5 , -1.1 ) {\\normalsize 10}").size(), 1u);

    s.saeulen = false;
    s.dreid = true;
    s.dreidtiefe = "0,15";
    const auto boxes = code(ChartTab::Balken, bars, s);
    // With a depth of 0.15, the top face runs from the front corners to points shifted by (0.15,
    // 0.15).
    EXPECT_TRUE(has(boxes, "\\pspolygon[linewidth=0.3pt,linearc=0.2pt,fillstyle=solid,fillcolor="
                           "f1]( -2 , -2 ) ( -1.85 , -1.85 ) ( -0.85 , -1.85 ) ( -1 , -2 )"));
    EXPECT_TRUE(has(boxes, "\\pspolygon[linewidth=0.3pt,linearc=0.2pt,fillstyle=solid,fillcolor="
                           "f1]( -1 , -4 ) ( -1 , -2 ) ( -0.85 , -1.85 ) ( -0.85 , -3.85 )"));
    EXPECT_EQ(linesWith(boxes, "\\rput[t]( -1.5 , -1.45 ) {\\normalsize 10}").size(), 1u);

    // Without a fill colour the gradient and the line colour still get one.
    s.dreid = false;
    s.saeulen = true;
    s.farben = 6;
    s.orientierung = 1;
    const auto plain = code(ChartTab::Balken, bars, s);
    EXPECT_EQ(linesWith(plain, "linecolor=]").size(), 0u);
    // With farben 6 and no fill colour, all three columns still get linecolor=white, and none has
    // an empty value.
    EXPECT_EQ(linesWith(plain, ",linecolor=white]").size(), 3u);
}

TEST(BarChart, NamesAtTheBarsAndBesideTheAxis) {
    Settings s = on(ChartTab::Balken);
    s.legende = 1;
    const auto upright = code(ChartTab::Balken, bars, s);
    // An upright name goes above a short bar (top -2, name at -1.25) but starts inside a long one
    // from its base (-4 + 0.75 = -3.25).
    EXPECT_TRUE(has(upright, "\\rput[l]{90}( -1.5 , -1.25 ) { \\normalsize A}")); // short bar
    EXPECT_TRUE(has(upright, "\\rput[l]{90}( 1.5 , -3.25) { \\normalsize C}"));   // long bar
    s.orientierung = 1;
    const auto lying = code(ChartTab::Balken, bars, s);
    // Lying bars swap x and y in the same placement.
    EXPECT_TRUE(has(lying, "\\rput[l]( -1.25 , -1.5 ) { \\normalsize A}"));
    EXPECT_TRUE(has(lying, "\\rput[l]( -3.25 , 1.5) { \\normalsize C}"));
    s.legende = 2;
    // legende 2 puts the name beside the axis at -4.3.
    EXPECT_TRUE(has(code(ChartTab::Balken, bars, s), "\\rput[r]( -4.3 , -1.5 ) { \\normalsize A}"));

    // With several series an upright chart names each bar by its series.
    Settings two = on(ChartTab::Balken);
    const auto named = code(ChartTab::Balken, stacked, two);
    EXPECT_EQ(linesWith(named, "{ \\normalsize X}").size(), 2u);
    EXPECT_EQ(linesWith(named, "{ \\normalsize Y}").size(), 2u);
}

TEST(BarChart, Errors) {
    Settings s = on(ChartTab::Balken);
    EXPECT_GRAFOLIN_ERROR(code(ChartTab::Balken, table({"a"}, {{"x", {"0"}}, {"y", {"0"}}}), s),
                          "Das Diagramm braucht mindestens einen Wert größer als 0.");
    s.dreidtiefe = "tief";
    EXPECT_GRAFOLIN_ERROR(code(ChartTab::Balken, bars, s),
                          "'tief' ist kein gültiger Gleitkommawert");
    s.orientierung = 1; // lying bars do not read the depth
    EXPECT_NO_THROW(code(ChartTab::Balken, bars, s));
    s.abstand = "";
    EXPECT_GRAFOLIN_ERROR(code(ChartTab::Balken, bars, s), "'' ist kein gültiger Gleitkommawert");
}

TEST(StackedChart, WorkedExample) {
    // A = 3 + 1 and B = 2 + 2 both add up to 4, so one unit of value is 8/4 = 2 in height: A's X
    // segment runs from -4 to 2 and its Y segment from 2 to 4.
    const auto lines = code(ChartTab::Balken2, stacked, on(ChartTab::Balken2));
    EXPECT_NE(linesWith(lines, "\\begin{pspicture}( -1.95 , -4.8 )( 1.95 , 4 )").size(), 0u);
    const auto frames = linesWith(lines, "% Balken");
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0], "\\psframe[linewidth=0.3pt,fillstyle=solid,fillcolor=f1]( -1.45 , -4 ) ( "
                         "-0.25 , 2 )                 % Balken");
    EXPECT_THAT(frames[1], HasSubstr("( -1.45 , 2 ) ( -0.25 , 4 )"));
    EXPECT_THAT(frames[2], HasSubstr("( 0.25 , -4 ) ( 1.45 , 0 )"));
    EXPECT_THAT(frames[3], HasSubstr("( 0.25 , 0 ) ( 1.45 , 4 )"));
    EXPECT_TRUE(has(lines, "\\rput[t]( -0.85 , -0.9 ) {\\normalsize 3}%                           "
                           "  Werte in Balken schreiben"));
    // The row name is written once for each series, so A appears twice.
    EXPECT_EQ(linesWith(lines, "\\rput[r]{35}( -0.75 , -4.3 ) { \\normalsize A}").size(), 2u);
    EXPECT_EQ(linesWith(lines, "% Legende K").size(), 2u);
}

TEST(StackedChart, PercentModeScalesRowsToTheLargestSum) {
    Settings s = on(ChartTab::Balken2);
    s.prozentanteile = true;
    // A = 1 + 3 gives 25 % and 75 %, B = 5 + 5 gives 50 % twice, and each stack reaches the top at
    // 4.
    const auto lines =
        code(ChartTab::Balken2, table({"X", "Y"}, {{"A", {"1", "3"}}, {"B", {"5", "5"}}}), s);
    const auto frames = linesWith(lines, "% Balken");
    ASSERT_EQ(frames.size(), 4u);
    // Both bars reach the full height.
    EXPECT_THAT(frames[1], HasSubstr(" , 4 )"));
    EXPECT_THAT(frames[3], HasSubstr(" , 4 )"));
    EXPECT_EQ(linesWith(lines, "(25\\,\\%)").size(), 1u);
    EXPECT_EQ(linesWith(lines, "(75\\,\\%)").size(), 1u);
    EXPECT_EQ(linesWith(lines, "(50\\,\\%)").size(), 2u);
    // A row that adds up to nothing has no percentages.
    EXPECT_GRAFOLIN_ERROR(
        code(ChartTab::Balken2, table({"X", "Y"}, {{"A", {"0", "0"}}, {"B", {"5", "5"}}}), s),
        "Gleitkommadivision durch Null");
}

TEST(StackedChart, StylesRunOnAcrossBarsWithFewerColours) {
    Settings s = on(ChartTab::Balken2);
    s.farben = 5;
    const auto frames =
        linesWith(code(ChartTab::Balken2,
                       table({"a", "b", "c"}, {{"A", {"1", "1", "1"}}, {"B", {"1", "1", "1"}}}), s),
                  "% Balken");
    // Three segments per bar with two fill styles: the styles keep alternating across bars, so bar
    // B starts on the second style and the sequence is r b r b r b.
    std::string colours;
    for (const auto& f : frames)
        colours += f.find("fillcolor=red") != std::string::npos ? 'r' : 'b';
    EXPECT_EQ(colours, "rbrbrb");
}

TEST(IntervalChart, GeometryOfThreeRows) {
    DataTable t = table({"min", "max", "Reihe 1"},
                        {{"a", {"2", "8", "5"}}, {"b", {"1", "9", "4"}}, {"c", {"3", "10", "7"}}});
    // The bars show Reihe 1 (5, 4, 7), scaled to the largest value, 10: 5 gives a top at -4 +
    // 8·5/10 = 0, 4 gives -0.8 and 7 gives 1.6.
    const auto lines = code(ChartTab::Balken3, t, on(ChartTab::Balken3));
    EXPECT_NE(linesWith(lines, "\\begin{pspicture}( -2.8 , -5.8 )( 2.8 , 5 )").size(), 0u);
    const auto bars3 = linesWith(lines, "\\psframe[linewidth=0.3pt");
    ASSERT_EQ(bars3.size(), 3u);
    EXPECT_THAT(bars3[0], HasSubstr("( -2.3 , -4 ) ( -1.1 , 0 )"));
    EXPECT_THAT(bars3[1], HasSubstr("( -0.6 , -4 ) ( 0.6 , -0.8 )"));
    EXPECT_THAT(bars3[2], HasSubstr("( 1.1 , -4 ) ( 2.3 , 1.6 )"));
    const auto boxes = linesWith(lines, "\\psframe[linewidth=0.45pt]");
    ASSERT_EQ(boxes.size(), 3u);
    // The box runs from the minimum to the maximum on the same scale, 2 → -2.4 and 8 → 2.4, inset
    // by 0.2 on each side of the bar.
    EXPECT_THAT(boxes[0], HasSubstr("( -2.1 , -2.4 ) ( -1.3 , 2.4 )"));
    EXPECT_TRUE(has(lines, "\\rput[t]( -1.7 , 0.6 ) {\\normalsize 5}%                             "
                           "Werte \xFC"
                           "ber Balken schreiben"));
    Settings s = on(ChartTab::Balken3);
    // intervall 2 and 5 switch to other interval drawings, shown here on the first interval line.
    s.intervall = 2;
    EXPECT_TRUE(has(code(ChartTab::Balken3, t, s),
                    "\\psline[tbarsize=0.6cm,linewidth=0.6pt]{|-|}( 0 , -3.2 ) (0 , 3.2 )"));
    s.intervall = 5;
    EXPECT_TRUE(
        has(code(ChartTab::Balken3, t, s), "\\psline[linewidth=0.3cm] (0 , -3.2 ) (0 , 3.2 )"));
}

TEST(PointChart, SixRowsOneSeries) {
    DataTable t = table({"Reihe 1"}, {{"a", {"1"}},
                                      {"b", {"2"}},
                                      {"c", {"3"}},
                                      {"d", {"4"}},
                                      {"Jan, Feb", {"5"}},
                                      {"f", {"47"}}});
    // Six points 1.0 apart lie at -2.5 … 2.5; a value of 1 against the maximum of 47 gives -4 +
    // 8/47 ≈ -3.83 for the first point.
    const auto lines = code(ChartTab::Punkt, t, on(ChartTab::Punkt));
    EXPECT_NE(linesWith(lines, "\\begin{pspicture}( -3.5 , -4.8 )( 3.5 , 4 )").size(), 0u);
    EXPECT_TRUE(has(lines, "\\rput[r]{35}( -2.5 , -4.3 ) { \\normalsize a}"));
    EXPECT_TRUE(has(lines, "\\rput[r]{35}( 1.5 , -4.3 ) { \\normalsize Jan, Feb}"));
    // The label of the largest value goes 0.65 above the top at 4, shifted left by 0.05.
    EXPECT_TRUE(has(lines, "\\rput[t]( 2.45 , 4.65 ) { \\normalsize 47}"));
    EXPECT_TRUE(has(lines, "\\rput[l](2.8 , 4 ) { \\normalsize Reihe 1}"));
    EXPECT_EQ(linesWith(lines, "\\psline[linewidth=0.5pt,linecolor=f1]( -2.5,-3.83 )").size(), 1u);
    EXPECT_EQ(linesWith(lines, "\\psdots*[dotstyle=x,fillstyle=solid,linecolor=f1]").size(), 1u);
    // Seven dotted vertical lines are drawn from -3.5 with a step of 1.0, each 8 high.
    EXPECT_TRUE(has(lines, "\\multiput(-3.5 , -4 )( 1.0 , 0 ){ 7 }{ "
                           "\\psline[linestyle=dotted,linewidth=0.4pt]( 0 , 8)}"));
}

TEST(PointChart, CurveAndArea) {
    DataTable t = table({"R"}, {{"a", {"2"}}, {"b", {"4"}}});
    Settings s = on(ChartTab::Punkt);
    s.kurve = true;
    const auto curve = code(ChartTab::Punkt, t, s);
    EXPECT_TRUE(linesWith(curve, "\\psline[linewidth=0.5pt").empty());
    EXPECT_EQ(linesWith(curve, "\\pscurve[linewidth=0.5pt,linecolor=f1]").size(), 1u);

    s.kurve = false;
    s.flaechefuellen = true;
    const auto result = generateChart(ChartTab::Punkt, t, s, "");
    EXPECT_TRUE(has(result.lines(),
                    "\\pspolygon[fillstyle=solid,fillcolor=f1]( -0.5 , -4 )( -0.5 , 0 )( 0.5 , 4 "
                    ")( 0.5 , -4 )"));
    // polygonLabel keeps the unfinished form, with decimal commas and "@@@" as the separator,
    // which the finishing pass turns into points and commas, as the lines above show.
    EXPECT_EQ(result.polygonLabel,
              "\\pspolygon[fillstyle=solid@@@fillcolor=f1]( -0,5 @@@ -4 )( -0,5 @@@ 0 )( 0,5 "
              "@@@ 4 )( 0,5 @@@ -4 )");

    // One data row: two vertical grid lines.
    const auto one = code(ChartTab::Punkt, table({"R"}, {{"a", {"2"}}}), on(ChartTab::Punkt));
    EXPECT_TRUE(has(one, "\\rput[r]{35}( 0 , -4.3 ) { \\normalsize a}"));
    // A single row puts its point at x = 0.
    EXPECT_EQ(linesWith(one, "( 1.0 , 0 ){ 2 }{ \\psline").size(), 2u);
}

// 300 data rows; each listed chart must still reach the label of the last row.
TEST(Generators, HandleMoreThan255Rows) {
    DataTable t;
    t.setColCount(2);
    t.setRowCount(301);
    for (int r = 1; r <= 300; ++r) {
        t.setCell(0, r, "r" + std::to_string(r));
        t.setCell(1, r, std::to_string(r % 7 + 1));
    }
    for (const ChartTab tab :
         {ChartTab::Kuchen, ChartTab::Balken, ChartTab::Balken2, ChartTab::Punkt}) {
        const auto lines = code(tab, t, on(tab));
        EXPECT_FALSE(linesWith(lines, "r300").empty()) << chartTabInfo(tab).caption;
    }
}

TEST(TexLimits, WhatLaTeXCannotSetIsRefusedBeforeAnyCodeIsWritten) {
    const auto rows = [](int count, int series) {
        std::vector<std::pair<std::string, std::vector<std::string>>> data;
        for (int r = 1; r <= count; ++r)
            data.push_back({"Z" + std::to_string(r), std::vector<std::string>(series, "5")});
        return table(std::vector<std::string>(series, "R"), data);
    };
    // The first case needs 600.5 cm, more than TeX's 575 cm.
    const std::string tooLarge = "Das Diagramm ist zu groß für LaTeX: ";
    // Wider than TeX's longest length: 400 bars of 1 cm with their gaps.
    EXPECT_GRAFOLIN_ERROR(code(ChartTab::Balken, rows(400, 1), on(ChartTab::Balken)),
                          tooLarge + "Es wäre 600,5 cm breit, TeX kann höchstens 575 cm "
                                     "darstellen. Weniger Zeilen, schmalere Balken oder "
                                     "kleinere Abstände helfen.");
    // 333 slices fit into a picture, 334 do not.
    EXPECT_NO_THROW(code(ChartTab::Kuchen, rows(333, 1), on(ChartTab::Kuchen)));
    EXPECT_GRAFOLIN_ERROR(code(ChartTab::Kuchen, rows(334, 1), on(ChartTab::Kuchen)),
                          tooLarge + "Sein Code hätte 1003 Leerzeilen im Bild, PSTricks "
                                     "verträgt höchstens 1000 (etwa 330 Balken oder "
                                     "Kuchenstücke). Weniger Zeilen oder Reihen helfen.");
    // Labels at 600 points of 9 series are more than TeX's memory holds.
    Settings points = on(ChartTab::Punkt);
    points.abstand = "0,5";
    EXPECT_THROW(code(ChartTab::Punkt, rows(600, 9), points), GrafolinError);
    // Without the value labels at each point, the same 600 × 9 points are accepted.
    points.wertepunkt = false;
    EXPECT_NO_THROW(code(ChartTab::Punkt, rows(600, 9), points));
}
