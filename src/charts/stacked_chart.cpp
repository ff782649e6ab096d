// The stacked bar chart of the "Balken2" tab: one upright bar per data row,
// built from one segment per series; in percentage mode every row is scaled
// to the largest row sum.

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
    return static_cast<double>(parseFloat(table.cell(col, row)));
}

// The scratch copy `grid2`: the table, in percentage mode with every row
// scaled so that it adds up to the largest row sum M.
DataTable scratchTable(const DataTable& table, bool percentMode, double M) {
    DataTable grid2 = table;
    if (!percentMode)
        return grid2;
    for (int r = 1; r < table.rowCount(); ++r) {
        double sum = 0;
        for (int j = 1; j < table.colCount(); ++j)
            sum = static_cast<double>(sum + cellValue(table, j, r));
        for (int j = 1; j < table.colCount(); ++j) {
            const Real v = cellValue(table, j, r);
            const Real factor = divide(M, sum);
            grid2.setCell(j, r, formatGeneral(round2(v * factor)));
        }
    }
    return grid2;
}

} // namespace

ChartCode stackedChart(const DataTable& table, const Settings& s) {
    const auto palette = LoadStylePalette(s.farben, s.tab, table.rowCount(), table.colCount());
    const int n = table.rowCount() - 1;
    const int k = table.colCount() - 1;

    double M = 0;
    for (int r = 1; r <= n; ++r) {
        double sum = 0;
        for (int j = 1; j <= k; ++j)
            sum = static_cast<double>(sum + cellValue(table, j, r));
        if (sum > M)
            M = sum;
    }
    const DataTable grid2 = scratchTable(table, s.prozentanteile, M);

    ChartCode code;
    auto& out = code.buffer;
    WriteDocumentHead(out, s.frame);
    out.emplace_back("\\psset{unit=1cm}");
    out.emplace_back("\\begin{center}");

    const Real H = parseFloat(s.durchmesser);
    const double Ud = static_cast<double>(round2(-H / 2));
    const Real S = parseFloat(s.separator);
    const Real B = parseFloat(s.balken);
    const double Ld = static_cast<double>(round2(-(S * (n - 1) + (B * n + 2 * std::fabs(S))) / 2));
    const Real U = Ud;
    const Real L = Ld;
    out.push_back(pictureLine(L, U - 0.8L, -L, -U));

    StyleCursor style(palette);
    double P = static_cast<double>(std::fabs(S));
    WriteAxes(out, table, axesInput(s, U, L));

    const std::string& fontP = s.schriftgradp;
    const std::string& fontB = s.schriftgradb;
    for (int r = 1; r <= n; ++r) {
        double Y0 = 0;
        double top = 0; // the highest segment end of the bar, for the row label at the bar
        for (int j = 1; j <= k; ++j) {
            out.push_back(barComment(r));
            out.emplace_back();
            P = static_cast<double>(round2(P));
            const double E = static_cast<double>(round2(B + P));
            const double gjr = cellValue(grid2, j, r);
            const double Y1 = static_cast<double>(round2(divide(H * gjr, M) + Y0));
            const Real y0 = Y0, y1 = Y1;
            const std::string& st = style.current();

            if (!s.saeulen2) {
                out.push_back("\\psframe[linewidth=0.3pt@@@" + st + "]( " + f(round2(L + P)) +
                              " @@@ " + f(round2(U + y0)) + " ) ( " + f(round2(L + E)) + " @@@ " +
                              f(round2(U + y1)) + frameComment);
            } else {
                const std::string K = fillColourOf(st);
                const std::string radii =
                    " ) ( " + f(round2(B / 2)) + " @@@ " + f(round2(B / 4)) + frameComment;
                const std::string xc = f(round2(B / 2 + (L + P)));
                out.push_back("\\psellipse[linewidth=0.3pt@@@" + gradientStyle + K +
                              "@@@linecolor=black]( " + xc + " @@@ " + f(round2(B / 4 + (U + y0))) +
                              radii);
                out.push_back("\\psframe[linestyle=none@@@" + gradientStyle + K + "]( " +
                              f(round2(L + P)) + " @@@ " + f(B / 4 + (U + y0)) + " ) ( " +
                              f(round2(B + (L + P))) + " @@@ " + f(B / 4 + (U + y1)) +
                              frameComment);
                for (const Real x : {round2(L + P), round2(L + E)})
                    out.push_back("\\psline[linewidth=0.3pt]( " + f(x) + " @@@ " +
                                  f(round2(B / 4 + (U + y0))) + " ) ( " + f(x) + " @@@ " +
                                  f(round2(B / 4 + (U + y1))) + " )");
                out.push_back("\\psellipse[linewidth=0.3pt@@@" + st + "]( " + xc + " @@@ " +
                              f(round2(B / 4 + (U + y1))) + radii);
            }

            const Real D = parseFloat(s.dreidIItiefe);
            if (s.dreidII) {
                const Real x0 = round2(L + P), xb = round2(B + (L + P));
                const Real xd = round2(B + (L + P) + D);
                out.push_back(polygon(
                    st, {x0, U + y1, round2(L + P + D), U + y1 + D, xd, U + y1 + D, xb, U + y1}));
                out.push_back(
                    polygon(st, {xb, U + y0, xb, U + y1, xd, U + y1 + D, xd, U + y0 + D}));
            }

            const Real mid = (y0 + y1) / 2 + U;
            if (s.balken2legende && r == n) {
                out.push_back("\\psframe[linewidth=0.3pt@@@" + st + "]( " + f(L + E + 0.3L + D) +
                              " @@@ " + f(mid - 0.1L) + " ) ( " + f(L + E + 0.6L + D) + " @@@ " +
                              f(mid + 0.2L) + " )                 % Legende K" + latin1("ä") +
                              "stchen");
                out.push_back("\\rput[l]( " + f(L + E + 0.6L + D) + " @@@ " + f(mid + 0.02L) +
                              " ) { " + fontB + " " + userText(table.cell(j, 0)) +
                              " }                 % Legende Schrift");
            }

            const Real xc = round2(B / 2 + (L + P));
            const std::string& value = table.cell(j, r);
            if (s.balken2werte == 1 || s.balken2werte == 2) {
                const std::string pct =
                    " (" + f(roundHalfEven(divide(gjr * 100.0L, M) * 10) / 10) + "\\@@@\\%)";
                if (s.balken2werte == 1 && s.prozentanteile)
                    out.push_back("\\rput[t]( " + f(xc - 0.06L) + " @@@ " + f(round2(mid + 0.15L)) +
                                  " ) { \\psframebox*{" + fontP + pct + "}" + valuesIn);
                else if (s.balken2werte == 1 && s.prozentunterlegen)
                    out.push_back("\\rput[t]( " + f(xc - 0.06L) + " @@@ " +
                                  f(round2(mid + 0.215L)) + " ) { \\psframebox*{" + fontP + " " +
                                  value + "}" + valuesIn);
                else if (s.balken2werte == 1)
                    out.push_back("\\rput[t]( " + f(xc) + " @@@ " + f(round2(mid + 0.1L)) + " ) {" +
                                  fontP + " " + value + valuesIn);
                else
                    out.push_back("\\rput[r]( " + f(round2(L + P - 0.15L)) + " @@@ " +
                                  f(B / 4 + mid) + " ) {" + fontP +
                                  (s.prozentanteile ? pct : " " + value) + valuesBeside);
            }

            const std::string label = userText(table.cell(0, r));
            top = std::max({top, Y0, Y1});
            if (s.legende == 2) {
                out.push_back("\\rput[r]{35}( " + f(round2(B / 2 + L + P + 0.1L)) + " @@@ " +
                              f(U - 0.3L) + " ) { " + fontB + " \\psframebox*{" + label + "}}");
            } else if (s.legende == 1 && j == k) {
                // Once per bar, turned to read upwards, centred over the bar and
                // starting just above its top (and above its 3D cap).
                const Real lift = s.saeulen2 ? B / 2 : s.dreidII ? std::max(D, 0.0L) : 0;
                out.push_back("\\rput[l]{90}( " + f(xc) + " @@@ " +
                              f(round2(U + top + lift + 0.2L)) + " ) { " + fontB +
                              " \\psframebox*{" + label + "}}");
            }

            style.advance();
            out.emplace_back();
            out.emplace_back();
            Y0 = Y1;
        }
        P = static_cast<double>(B + (S + P));
    }

    if (s.saeulen2 || s.dreidII)
        WriteAxes(out, table, axesInput(s, U, L));
    appendDocumentEnd(out, s.frame, s.name, table);
    return code;
}

} // namespace grafolin
