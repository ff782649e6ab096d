// The stacked bar chart of the "Balken2" tab: one upright bar per data row,
// built from one segment per series; in percentage mode every row is scaled
// to the largest row sum. The quantities are named in charts/chart_parts.h.

#include "base/errors.h"
#include "base/text.h"
#include "charts/chart_parts.h"
#include "charts/generator.h"
#include "latex/palette.h"

#include <algorithm>
#include <cmath>

namespace grafolin {

using namespace parts;

namespace {

const std::string valuesIn = "}%                             Werte in Balken schreiben";
const std::string valuesBeside = "}%                             Werte neben den  Balken schreiben";

double cellValue(const DataTable& table, int col, int row) {
    return keptAsDouble(parseFloat(table.cell(col, row)));
}

double rowSum(const DataTable& table, int row) {
    double sum = 0;
    for (int j = 1; j < table.colCount(); ++j)
        sum = keptAsDouble(sum + cellValue(table, j, row));
    return sum;
}

// The largest row sum. A negative segment would be drawn downwards over the
// one below it, so the stack would show a sum that is not in the data.
double largestRowSum(const DataTable& table) {
    double M = 0;
    requireNoNegativeSegments(table);
    for (int r = 1; r < table.rowCount(); ++r)
        M = std::max(M, rowSum(table, r));
    requirePositiveMaximum(M);
    return M;
}

// The scratch copy `grid2`: the table, in percentage mode with every row
// scaled so that it adds up to the largest row sum M.
DataTable scratchTable(const DataTable& table, bool percentMode, double M) {
    DataTable grid2 = table;
    if (!percentMode)
        return grid2;
    for (int r = 1; r < table.rowCount(); ++r) {
        const double sum = rowSum(table, r);
        for (int j = 1; j < table.colCount(); ++j) {
            const Real v = cellValue(table, j, r);
            const Real factor = divide(M, sum);
            grid2.setCell(j, r, formatGeneral(round2(v * factor)));
        }
    }
    return grid2;
}

// What all segments of the chart share.
struct StackFrame {
    const Settings& s;
    Real U, L, B;
    double M;
};

// One segment of a bar: from y0 to y1 above U, at P right of L.
struct Segment {
    double P, E;
    Real y0, y1;
    const std::string& style;
};

// A flat segment.
void flatSegment(LineBuffer& out, const StackFrame& c, const Segment& g) {
    const Real L = c.L, U = c.U, P = g.P, E = g.E;
    out.push_back("\\psframe[linewidth=0.3pt@@@" + g.style + "]( " + f(round2(L + P)) + " @@@ " +
                  f(round2(U + g.y0)) + " ) ( " + f(round2(L + E)) + " @@@ " + f(round2(U + g.y1)) +
                  frameComment);
}

// A segment of a shaded column: bottom ellipse, shaded body, outlines, top.
void columnSegment(LineBuffer& out, const StackFrame& c, const Segment& g) {
    const Real L = c.L, U = c.U, B = c.B, P = g.P, E = g.E, y0 = g.y0, y1 = g.y1;
    const std::string K = fillColourOf(g.style);
    const std::string radii =
        " ) ( " + f(round2(B / 2)) + " @@@ " + f(round2(B / 4)) + frameComment;
    const std::string xc = f(round2(B / 2 + (L + P)));
    out.push_back("\\psellipse[linewidth=0.3pt@@@" + gradientStyle + K + "@@@linecolor=black]( " +
                  xc + " @@@ " + f(round2(B / 4 + (U + y0))) + radii);
    out.push_back("\\psframe[linestyle=none@@@" + gradientStyle + K + "]( " + f(round2(L + P)) +
                  " @@@ " + f(B / 4 + (U + y0)) + " ) ( " + f(round2(B + (L + P))) + " @@@ " +
                  f(B / 4 + (U + y1)) + frameComment);
    for (const Real x : {round2(L + P), round2(L + E)})
        out.push_back("\\psline[linewidth=0.3pt]( " + f(x) + " @@@ " + f(round2(B / 4 + (U + y0))) +
                      " ) ( " + f(x) + " @@@ " + f(round2(B / 4 + (U + y1))) + " )");
    out.push_back("\\psellipse[linewidth=0.3pt@@@" + g.style + "]( " + xc + " @@@ " +
                  f(round2(B / 4 + (U + y1))) + radii);
}

// The top and side face of a 3D box segment, D deep.
void boxFaces(LineBuffer& out, const StackFrame& c, const Segment& g, Real D) {
    const Real L = c.L, U = c.U, B = c.B, P = g.P, y0 = g.y0, y1 = g.y1;
    const Real x0 = round2(L + P), xb = round2(B + (L + P));
    const Real xd = round2(B + (L + P) + D);
    out.push_back(
        polygon(g.style, {x0, U + y1, round2(L + P + D), U + y1 + D, xd, U + y1 + D, xb, U + y1}));
    out.push_back(polygon(g.style, {xb, U + y0, xb, U + y1, xd, U + y1 + D, xd, U + y0 + D}));
}

// The legend entry of a series beside the segment of the last bar.
void legendEntry(LineBuffer& out, const StackFrame& c, const Segment& g, Real D, Real mid,
                 const std::string& seriesName) {
    const Real L = c.L, E = g.E;
    out.push_back("\\psframe[linewidth=0.3pt@@@" + g.style + "]( " + f(L + E + 0.3L + D) + " @@@ " +
                  f(mid - 0.1L) + " ) ( " + f(L + E + 0.6L + D) + " @@@ " + f(mid + 0.2L) +
                  " )                 % Legende K" + latin1("ä") + "stchen");
    out.push_back("\\rput[l]( " + f(L + E + 0.6L + D) + " @@@ " + f(mid + 0.02L) + " ) { " +
                  c.s.schriftgradb + " " + userText(seriesName) +
                  " }                 % Legende Schrift");
}

// The segment's value (or its percentage of the row) in or beside the bar.
void segmentValue(LineBuffer& out, const StackFrame& c, const Segment& g, Real mid, double scaled,
                  const std::string& value) {
    const Settings& s = c.s;
    const Real L = c.L, B = c.B, P = g.P;
    const Real xc = round2(B / 2 + (L + P));
    const std::string& fontP = s.schriftgradp;
    const std::string pct =
        " (" + f(roundHalfEven(divide(scaled * 100.0L, c.M) * 10) / 10) + "\\@@@\\%)";
    if (s.balken2werte == 1 && s.prozentanteile)
        out.push_back("\\rput[t]( " + f(xc - 0.06L) + " @@@ " + f(round2(mid + 0.15L)) +
                      " ) { \\psframebox*{" + fontP + pct + "}" + valuesIn);
    else if (s.balken2werte == 1 && s.prozentunterlegen)
        out.push_back("\\rput[t]( " + f(xc - 0.06L) + " @@@ " + f(round2(mid + 0.215L)) +
                      " ) { \\psframebox*{" + fontP + " " + asTyped(value) + "}" + valuesIn);
    else if (s.balken2werte == 1)
        out.push_back("\\rput[t]( " + f(xc) + " @@@ " + f(round2(mid + 0.1L)) + " ) {" + fontP +
                      " " + asTyped(value) + valuesIn);
    else
        out.push_back("\\rput[r]( " + f(round2(L + P - 0.15L)) + " @@@ " + f(B / 4 + mid) + " ) {" +
                      fontP + (s.prozentanteile ? pct : " " + asTyped(value)) + valuesBeside);
}

// The row's name: under every segment at the axis ("Achse"), or once over
// the bar ("Balken"), turned to read upwards and starting just above its
// top and its 3D cap.
void rowName(LineBuffer& out, const StackFrame& c, const Segment& g, Real D, Real top,
             bool lastSegment, const std::string& rowLabel) {
    const Settings& s = c.s;
    const Real L = c.L, U = c.U, B = c.B, P = g.P;
    const std::string label = userText(rowLabel);
    if (s.legende == 2) {
        out.push_back("\\rput[r]{35}( " + f(round2(B / 2 + L + P + 0.1L)) + " @@@ " + f(U - 0.3L) +
                      " ) { " + s.schriftgradb + " \\psframebox*{" + label + "}}");
    } else if (s.legende == 1 && lastSegment) {
        const Real lift = s.saeulen2 ? B / 2 : s.dreidII ? std::max(D, 0.0L) : 0;
        out.push_back("\\rput[l]{90}( " + f(round2(B / 2 + (L + P))) + " @@@ " +
                      f(round2(U + top + lift + 0.2L)) + " ) { " + s.schriftgradb +
                      " \\psframebox*{" + label + "}}");
    }
}

} // namespace

ChartCode stackedChart(const DataTable& table, const Settings& s) {
    const auto palette = LoadStylePalette(s.farben, s.tab, table.rowCount(), table.colCount());
    const int n = table.rowCount() - 1;
    const int k = table.colCount() - 1;
    const double M = largestRowSum(table);
    const DataTable grid2 = scratchTable(table, s.prozentanteile, M);

    ChartCode code;
    auto& out = code.buffer;
    writeChartHead(out, s, table);

    const Real H = parseFloat(s.durchmesser);
    const Real U = keptAsDouble(round2(-H / 2));
    const Real S = parseFloat(s.separator);
    const Real B = parseFloat(s.balken);
    const Real L = keptAsDouble(round2(-(S * (n - 1) + (B * n + 2 * std::fabs(S))) / 2));
    const StackFrame frame{s, U, L, B, M};
    out.push_back(pictureLine(code, L, U - 0.8L, -L, -U));
    StyleCursor style(palette);
    WriteAxes(out, table, axesInput(s, U, L));

    double P = keptAsDouble(std::fabs(S));
    for (int r = 1; r <= n; ++r) {
        double Y0 = 0;
        double top = 0; // the highest segment end of the bar, for the row name over it
        for (int j = 1; j <= k; ++j) {
            out.push_back(barComment(r));
            out.emplace_back();
            P = keptAsDouble(round2(P));
            const double scaled = cellValue(grid2, j, r);
            const double Y1 = keptAsDouble(round2(divide(H * scaled, M) + Y0));
            const Segment segment{P, keptAsDouble(round2(B + P)), Y0, Y1, style.current()};

            if (!s.saeulen2)
                flatSegment(out, frame, segment);
            else
                columnSegment(out, frame, segment);
            const Real D = parseFloat(s.dreidIItiefe);
            if (s.dreidII)
                boxFaces(out, frame, segment, D);
            const Real mid = (segment.y0 + segment.y1) / 2 + U;
            if (s.balken2legende && r == n)
                legendEntry(out, frame, segment, D, mid, table.cell(j, 0));
            if (s.balken2werte == 1 || s.balken2werte == 2)
                segmentValue(out, frame, segment, mid, scaled, table.cell(j, r));
            top = std::max({top, Y0, Y1});
            rowName(out, frame, segment, D, top, j == k, table.cell(0, r));

            style.advance();
            out.emplace_back();
            out.emplace_back();
            Y0 = Y1;
        }
        P = keptAsDouble(B + (S + P));
    }

    // The 3D looks cover the grid lines; they are drawn once more on top.
    if (s.saeulen2 || s.dreidII)
        WriteAxes(out, table, axesInput(s, U, L));
    appendDocumentEnd(out, s.frame, s.name, table);
    return code;
}

} // namespace grafolin
