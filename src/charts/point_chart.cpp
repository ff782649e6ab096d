// The point and line chart of the "Punkt" tab: every series as points over
// the rows, joined by lines or a curve, optionally with a filled area that
// the finishing pass puts beneath the grid lines.

#include "base/text.h"
#include "charts/chart_parts.h"
#include "charts/generator.h"
#include "latex/palette.h"

namespace grafolin {

using namespace parts;

// Draws every value column as a series over the data rows, with x for the row and y for the value.
// The row labels, the series names, the lines or curve, the dots and the area are each controlled
// by their own setting.
ChartCode pointChart(const DataTable& table, const Settings& s) {
    const auto palette = LoadStylePalette(s.farben, s.tab, table.rowCount(), table.colCount());
    const int n = table.rowCount() - 1;
    const int series = table.colCount() - 1;
    const Real M = axisMaximum(table, false);

    ChartCode code;
    auto& out = code.buffer;
    writeChartHead(out, s, table);

    const Real H = parseFloat(s.durchmesser);
    const Real U = round2(-H / 2);
    const Real a = parseFloat(s.abstand);
    // The width a * (n + 1) is centred on 0, and row i sits at a * i + L, leaving a margin of a at
    // both ends. Example: a 0.2, n 4 gives L -0.5 and x values -0.3, -0.1, 0.1 and 0.3.
    const Real L = round2(-(a * n + a) / 2);
    out.push_back(pictureLine(code, L, U - 0.8L, -L, -U));

    StyleCursor style(palette);
    if (s.flaechefuellen)
        out.emplace_back("%polygonzeile");
    WriteAxes(out, table, axesInput(s, U, L));

    const auto x = [&](int i) {
        return round2(a * i + L);
    };
    const auto y = [&](int q, int i) {
        // Same mapping as the other charts: 0 lands on U and M on -U.
        return round2(divide(parseFloat(table.cell(q, i)) * H, M) - H / 2);
    };
    std::string area;
    for (int q = 1; q <= series; ++q) {
        const std::string& entry = style.current();
        const std::size_t colourAt = entry.find("linecolor=");
        // K is the style entry from "linecolor=" to its end, or empty if the entry has none; the
        // lines and the curve use only this part.
        const std::string K = colourAt == std::string::npos ? "" : entry.substr(colourAt);
        std::string points;
        for (int i = 1; i <= n; ++i) {
            // Each point's place, read and written once.
            const Real xi = x(i), yi = y(q, i);
            const std::string fx = f(xi), fy = f(yi);
            // Row labels are written only with the first series, so each row is named once.
            if (q == 1)
                out.push_back("\\rput[r]{35}( " + fx + " @@@ " + f(U - 0.3L) + " ) { " +
                              s.schriftgradb + " \\psframebox*{" + userText(table.cell(0, i)) +
                              "}}");
            if (s.wertepunkt)
                out.push_back("\\rput[t]( " + f(xi - 0.05L) + " @@@ " + f(round2(yi + 0.65L)) +
                              " ) { " + s.schriftgradp + " " + asTyped(table.cell(q, i)) + "}");
            // Each series is named just right of its last point, at that point's height.
            if (i == n)
                out.push_back("\\rput[l](" + f(-L - a + 0.3L) + " @@@ " + fy + " ) { " +
                              s.schriftgradb + " " + userText(table.cell(q, 0)) + "}");
            points += "( " + fx + "@@@" + fy + " )";
            if (s.flaechefuellen) {
                // area is restarted at row 1 of every series, so code.polygon receives only the
                // last series' outline. It is filled with the first palette entry and closed down
                // to U at both ends.
                if (i == 1)
                    area = "\\pspolygon[" + (palette.empty() ? "" : palette.front()) + "]( " + fx +
                           " @@@ " + f(U) + " )";
                area += "( " + fx + " @@@ " + fy + " )";
                if (i == n)
                    area += "( " + fx + " @@@ " + f(U) + " )";
            }
        }
        // With kurve set, the curve replaces the straight lines even when verbindenpunkt is on.
        if (s.verbindenpunkt && !s.kurve)
            out.push_back("\\psline[linewidth=0.5pt@@@" + K + "]" + points);
        if (s.datenpunkte)
            out.push_back("\\psdots*[dotstyle=" + s.punktform + "@@@" + entry + "]" + points);
        if (s.kurve)
            out.push_back("\\pscurve[linewidth=0.5pt@@@" + K + "]" + points);
        out.emplace_back();
        out.emplace_back();
        style.advance();
    }
    if (s.flaechefuellen)
        code.polygon = area;

    // There are n + 1 grid lines, stepped by abstand as typed from L: one on the axis and one
    // through each row's points.
    const std::string count = std::to_string(n + 1);
    out.emplace_back("% Vertikale Gitterlinien");
    // Each line rises -2U, which is H, so it reaches the top of the plot.
    out.push_back("\\multiput(" + f(L) + " @@@ " + f(U) + " )" + "( " + s.abstand + " @@@ 0 ){ " +
                  count + " }{ \\psline[linestyle=" + s.gitter + "@@@linewidth=0.4pt]" +
                  "( 0 @@@ " + f(-2 * U) + ")}");
    out.emplace_back("% Kleine Striche auf der X-Achse");
    out.push_back("\\multiput(" + f(L) + " @@@ " + f(U) + " )" + "( " + s.abstand + " @@@ 0 ){ " +
                  count + " }{ \\psline[linestyle=solid@@@linewidth=0.5pt]" + "( 0 @@@ -0.14 )}");
    out.emplace_back();

    appendDocumentEnd(out, s.frame, s.name, table);
    return code;
}

} // namespace grafolin
