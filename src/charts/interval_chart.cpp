// The interval bar chart of the "Balken3" tab: per row a bar for the value
// (column 3 and up) and over it the interval from the minimum (column 1) to
// the maximum (column 2) in one of six styles.

#include "base/text.h"
#include "charts/chart_parts.h"
#include "charts/generator.h"
#include "latex/palette.h"

#include <cmath>

namespace grafolin {

using namespace parts;

ChartCode intervalChart(const DataTable& table, const Settings& s) {
    const auto palette = LoadStylePalette(s.farben, s.tab, table.rowCount(), table.colCount());
    const int n = table.rowCount() - 1;
    const int cols = table.colCount();
    // Columns 1 and 2 hold each row's minimum and maximum, so k counts the value columns from 3
    // on.
    const int k = cols - 3;
    const Real M = axisMaximum(table, false);

    ChartCode code;
    auto& out = code.buffer;
    writeChartHead(out, s, table);

    const Real H = parseFloat(s.durchmesser);
    const Real U = round2(-H / 2);
    const Real sep = parseFloat(s.separator);
    const Real b = parseFloat(s.balken);
    // The width is the bars plus the separators plus a margin of |sep| at each side. Example: k 1,
    // n 3, sep 0.5, b 1 gives 1 + 3 + 1 = 5, so L is -2.5 and the bars span -2..-1, -0.5..0.5 and
    // 1..2, leaving 0.5 at each side.
    const Real W = sep * k * (n - 1) + (b * k * n + 2 * std::fabs(sep));
    const Real L = round2(-W / 2);
    // The bottom sits 1.8 below the axis at U to leave room for the turned row names; the top is
    // H/2 + 1.
    out.push_back(pictureLine(code, L, U - 1 - 0.8L, -L, -(U - 1)));

    StyleCursor style(palette);
    Real o = std::fabs(sep);
    WriteAxes(out, table, axesInput(s, U, L));

    const auto height = [&](int col, int row) {
        // Maps a value into the plot, so 0 lands on U = -H/2 and M on +H/2. Example: H 8, M 100,
        // value 25 gives 25 * 8 / 100 - 4 = -2.
        return round2(divide(parseFloat(table.cell(col, row)) * H, M) - H / 2);
    };
    for (int r = 1; r <= n; ++r) {
        for (int j = 3; j < cols; ++j) {
            out.push_back(barComment(r));
            out.emplace_back();
            // o is rounded before use, so every edge derived from it comes from the same rounded
            // value.
            o = round2(o);
            const Real v = round2(b + o);
            const Real centre = (o + v) / 2 + L;
            const std::string xm = f(round2(centre));
            const Real y = height(j, r);

            out.push_back("\\psframe[linewidth=0.3pt@@@" + style.current() + "]( " +
                          f(round2(L + o)) + " @@@ " + f(U) + " ) ( " + f(round2(b + L + o)) +
                          " @@@ " + f(y) + frameComment);
            const Real d = parseFloat(s.dreidtiefe);

            // The interval is drawn from the row's columns 1 and 2; it is the same for every value
            // bar of that row.
            const std::string ylo = f(height(1, r));
            const std::string yhi = f(height(2, r));
            const std::string span = "( " + xm + " @@@ " + ylo + " ) (" + xm + " @@@ " + yhi + " )";
            switch (s.intervall) {
            case 0:
                // Style 0 is an open frame inset 0.2 from each bar edge. Example: b 1 gives a
                // frame 0.6 wide around the centre.
                out.push_back("\\psframe[linewidth=0.45pt]( " + f(round2(centre - (b / 2 - 0.2L))) +
                              " @@@ " + ylo + " ) ( " + f(round2(centre + (b / 2 - 0.2L))) +
                              " @@@ " + yhi + frameComment);
                break;
            case 1:
                out.push_back("\\psline[linewidth=0.6pt]{<->}" + span);
                break;
            case 2:
                out.push_back("\\psline[tbarsize=" + f(b / 2) + "cm@@@linewidth=0.6pt]{|-|}" +
                              span);
                break;
            case 3:
                out.push_back("\\psline[tbarsize=" + f(b / 2) + "cm@@@linewidth=0.6pt]{|<->|}" +
                              span);
                break;
            case 4:
                out.push_back("\\psline[linewidth=0.6pt]{**-**}" + span);
                break;
            case 5:
                // substr(2) drops the leading "( " of span because this line already writes " ("
                // itself; the result is one line b/4 cm thick.
                out.push_back("\\psline[linewidth=" + f(b / 4) + "cm] (" + span.substr(2));
                break;
            // Any other intervall value draws no interval, only the bar.
            default:
                break;
            }

            // The value sits 0.4 above the bar top, raised further by the depth d read from
            // dreidtiefe.
            if (s.kurswerteanzeigen)
                out.push_back("\\rput[t]( " + f(round2(b / 2 + (L + o))) + " @@@ " +
                              f(round2(0.4L + y + d)) + " ) {" + s.schriftgradp + " " +
                              asTyped(table.cell(j, r)) + valuesAbove);
            // The row name is turned 35° under the axis and is written again under each value bar
            // of the row.
            out.push_back("\\rput[r]{35}( " + f(round2(b / 2 + L + o + 0.1L)) + " @@@ " +
                          f(U - 0.3L) + " ) { " + s.schriftgradb + " \\psframebox*{" +
                          userText(table.cell(0, r)) + "}}");

            style.advance();
            out.emplace_back();
            out.emplace_back();
            // Within a row the bars are sep apart. After a row's last value bar, o moves on by b
            // only, so the next row starts flush. With one value column (cols 4), every step adds
            // sep.
            o = (j < cols - 1 || cols == 4) ? sep + o + b : b + o;
        }
    }

    appendDocumentEnd(out, s.frame, s.name, table);
    return code;
}

} // namespace grafolin
