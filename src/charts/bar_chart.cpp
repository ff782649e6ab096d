// The bar chart of the "Balken" tab: one bar per value cell, the bars of a
// row side by side, upright or lying, flat or in one of two 3D looks (boxes
// with a top and a side face, or shaded columns). The quantities are named
// in charts/chart_parts.h.

#include "base/text.h"
#include "charts/chart_parts.h"
#include "charts/generator.h"
#include "latex/palette.h"

#include <cmath>

namespace grafolin {

using namespace parts;

namespace {

// What all bars of the chart share.
struct BarChartFrame {
    const Settings& s;
    Real H, U, L, B;
    double M;
};

// One bar: where it starts and ends, how high it is, how it looks.
struct Bar {
    double P, E, Z, T;
    const std::string& style;
    const std::string& cellText;
};

double largestValue(const DataTable& table) {
    double M = 0;
    for (int r = 1; r < table.rowCount(); ++r)
        for (int k = 1; k < table.colCount(); ++k)
            M = std::max(M, keptAsDouble(parseFloat(table.cell(k, r))));
    return M;
}

// An upright flat bar with its value above it, and the two faces of the 3D
// box when that look is chosen.
void uprightFlatBar(LineBuffer& out, const BarChartFrame& c, const Bar& bar) {
    const Real L = c.L, U = c.U, B = c.B, P = bar.P, t = bar.T;
    const std::string& st = bar.style;
    out.push_back("\\psframe[linewidth=0.3pt@@@" + st + "]( " + f(round2(L + P)) + " @@@ " + f(U) +
                  " ) ( " + f(round2(L + P + B)) + " @@@ " + f(t) + frameComment);
    const Real D = parseFloat(c.s.dreidtiefe);
    if (c.s.werteanzeigen)
        out.push_back("\\rput[t]( " + f(round2(L + P + B / 2)) + " @@@ " + f(round2(t + 0.4L + D)) +
                      " ) {" + c.s.schriftgradp + " " + asTyped(bar.cellText) + valuesAbove);
    if (c.s.dreid) {
        const Real x0 = round2(L + P), xb = round2(L + P + B);
        out.push_back(
            polygon(st, {x0, t, round2(L + P + D), t + D, round2(L + P + B + D), t + D, xb, t}));
        out.push_back(polygon(
            st, {xb, U, xb, t, round2(L + P + B + D), t + D, round2(L + P + B + D), U + D}));
    }
}

// An upright shaded column: bottom ellipse, shaded body, its two outlines,
// top ellipse in the series' style, and the value above.
void uprightColumn(LineBuffer& out, const BarChartFrame& c, const Bar& bar) {
    const Real L = c.L, U = c.U, B = c.B, P = bar.P, E = bar.E, t = bar.T;
    const std::string K = fillColourOf(bar.style);
    const std::string radii =
        " ) ( " + f(round2(B / 2)) + " @@@ " + f(round2(B / 4)) + frameComment;
    const std::string xc = f(round2(L + P + B / 2));
    out.push_back("\\psellipse[linewidth=0.3pt@@@" + gradientStyle + K + "@@@linecolor=black]( " +
                  xc + " @@@ " + f(U + B / 4) + radii);
    out.push_back("\\psframe[linestyle=none@@@" + gradientStyle + K + "]( " + f(round2(L + P)) +
                  " @@@ " + f(U + B / 4) + " ) ( " + f(round2(L + P + B)) + " @@@ " + f(t + B / 4) +
                  frameComment);
    for (const Real x : {round2(L + P), round2(L + E)})
        out.push_back("\\psline[linewidth=0.3pt]( " + f(x) + " @@@ " + f(U + B / 4) + " ) ( " +
                      f(x) + " @@@ " + f(t + B / 4) + " )");
    out.push_back("\\psellipse[linewidth=0.3pt@@@" + bar.style + "]( " + xc + " @@@ " +
                  f(t + B / 4) + radii);
    if (c.s.werteanzeigen)
        out.push_back("\\rput[t]( " + xc + " @@@ " + f(round2(t + 0.4L + B / 2)) + " ) {" +
                      c.s.schriftgradp + " " + asTyped(bar.cellText) + valuesAbove);
}

// A lying flat bar with its value behind it.
void lyingFlatBar(LineBuffer& out, const BarChartFrame& c, const Bar& bar) {
    const Real L = c.L, U = c.U, P = bar.P, E = bar.E, Z = bar.Z, t = bar.T;
    out.push_back("\\psframe[linewidth=0.3pt@@@" + bar.style + "]( " + f(U) + " @@@ " + f(L + P) +
                  " ) ( " + f(t) + " @@@ " + f(L + E) + frameComment);
    if (c.s.werteanzeigen)
        out.push_back("\\rput[l]( " + f(round2(t + 0.35L)) + " @@@ " + f(L + Z) + " ) { " +
                      c.s.schriftgradp + " " + asTyped(bar.cellText) + valuesBehind);
}

// A lying shaded column, drawn like the upright one turned on its side.
void lyingColumn(LineBuffer& out, const BarChartFrame& c, const Bar& bar) {
    const Real L = c.L, U = c.U, B = c.B, P = bar.P, E = bar.E, Z = bar.Z, t = bar.T;
    const std::string& st = bar.style;
    const std::string K = fillColourOf(st);
    const std::string radii =
        " ) ( " + f(round2(B / 4)) + " @@@ " + f(round2(B / 2)) + frameComment;
    const std::string yc = f(round2(L + P + B / 2));
    out.push_back("\\psellipse[linewidth=0.3pt@@@" + st + "]( " + f(U + B / 4) + " @@@ " + yc +
                  radii);
    out.push_back("\\psframe[linewidth=0.3pt@@@" + st + "@@@linecolor=" + K + "]( " + f(U + B / 4) +
                  " @@@ " + f(round2(L + P)) + " ) ( " + f(t + B / 4) + " @@@ " +
                  f(round2(L + P + B)) + frameComment);
    for (const Real y : {round2(L + P), round2(L + E)})
        out.push_back("\\psline[linewidth=0.3pt]( " + f(U + B / 4) + " @@@ " + f(y) + " ) ( " +
                      f(t + B / 4) + " @@@ " + f(y) + " )");
    out.push_back("\\psellipse[linewidth=0.3pt@@@" + st + "]( " + f(t + B / 4) + " @@@ " + yc +
                  radii);
    if (c.s.werteanzeigen)
        out.push_back("\\rput[l]( " + f(round2(t + B / 2)) + " @@@ " + f(L + Z) + " ) { " +
                      c.s.schriftgradp + " " + asTyped(bar.cellText) + valuesBehind);
}

// The bar's name ("Legende"): at the bar, or beside the category axis, where
// a chart of one series names the row and one of several the series.
void barName(LineBuffer& out, const BarChartFrame& c, const Bar& bar, const std::string& rowLabel,
             const std::string& seriesName, bool shortBar, bool oneSeries) {
    const Real L = c.L, U = c.U, B = c.B, P = bar.P, Z = bar.Z, t = bar.T;
    const bool upright = c.s.orientierung == 0;
    const std::string label = userText(rowLabel);
    const std::string tail = " ) { " + c.s.schriftgradb + " \\psframebox*{";
    const std::string tailLong = ") { " + c.s.schriftgradb + " \\psframebox*{";
    if (upright && c.s.legende == 1) {
        out.push_back("\\rput[l]{90}( " + f(L + Z) + " @@@ " +
                      (shortBar ? f(t + 0.75L) + tail : f(U + 0.75L) + tailLong) + label + "}}");
    } else if (upright && c.s.legende == 2) {
        const std::string name = oneSeries ? label : userText(seriesName);
        out.push_back("\\rput[r]{35}( " + f(round2(B / 2 + L + P + 0.1L)) + " @@@ " + f(U - 0.3L) +
                      tail + name + "}}");
    } else if (!upright && c.s.legende == 1) {
        out.push_back("\\rput[l]( " + (shortBar ? f(t + 0.75L) : f(U + 0.75L)) + " @@@ " +
                      f(L + Z) + (shortBar ? tail : tailLong) + label + "}}");
    } else if (!upright && c.s.legende == 2) {
        out.push_back("\\rput[r]( " + f(U - 0.3L) + " @@@ " + f(L + Z) + tail + label + "}}");
    }
}

} // namespace

ChartCode barChart(const DataTable& table, const Settings& s) {
    const auto palette = LoadStylePalette(s.farben, s.tab, table.rowCount(), table.colCount());
    const int m = table.rowCount() - 1;
    const int n = table.colCount() - 1;
    const bool upright = s.orientierung == 0;
    const double M = largestValue(table);

    ChartCode code;
    auto& out = code.buffer;
    writeChartHead(out, s, table);

    const Real H = parseFloat(s.durchmesser);
    const Real U = keptAsDouble(round2(-H / 2));
    const Real B = parseFloat(s.balken);
    const Real S = parseFloat(s.separator);
    const Real A = parseFloat(s.abstand);
    const double W = keptAsDouble(B * n * m + 2 * std::fabs(S) + S * (m - 1) + A * (n - 1) * m);
    const Real L = keptAsDouble(round2(-static_cast<Real>(W) / 2));
    const BarChartFrame frame{s, H, U, L, B, M};

    // Room below for the names at the axis.
    const Real U1 = s.legende == 2 ? U - 1 : U;
    if (upright)
        out.push_back(pictureLine(code, L, U1 - 0.8L, -L, -U1));
    else
        out.push_back(pictureLine(code, U1, L - 0.8L, -U1, -L));
    StyleCursor style(palette);
    WriteAxes(out, table, axesInput(s, U, L));

    double P = keptAsDouble(std::fabs(S));
    for (int r = 1; r <= m; ++r) {
        for (int k = 1; k <= n; ++k) {
            out.push_back(barComment(r));
            out.emplace_back();
            P = keptAsDouble(round2(P));
            const double v = keptAsDouble(parseFloat(table.cell(k, r)));
            const Bar bar{P,
                          keptAsDouble(round2(B + P)),
                          keptAsDouble(round2(B / 2 + P)),
                          keptAsDouble(round2(divide(H * v, M) - H / 2)),
                          style.current(),
                          table.cell(k, r)};
            if (upright && !s.saeulen)
                uprightFlatBar(out, frame, bar);
            else if (upright)
                uprightColumn(out, frame, bar);
            else if (!s.saeulen)
                lyingFlatBar(out, frame, bar);
            else
                lyingColumn(out, frame, bar);
            barName(out, frame, bar, table.cell(0, r), table.cell(k, 0), v <= M / 2, n == 1);

            style.advance();
            out.emplace_back();
            out.emplace_back();
            P = keptAsDouble(k < n ? P + B + A : P + B);
        }
        if (r < m)
            P = keptAsDouble(P + S);
    }

    // The 3D looks cover the grid lines; they are drawn once more on top.
    if (s.saeulen || s.dreid)
        WriteAxes(out, table, axesInput(s, U, L));
    appendDocumentEnd(out, s.frame, s.name, table);
    return code;
}

} // namespace grafolin
