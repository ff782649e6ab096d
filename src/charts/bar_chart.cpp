// The bar chart of the "Balken" tab: one bar per value cell, the bars of a
// row side by side, upright or lying, flat or in one of two 3D looks.

#include "base/text.h"
#include "charts/chart_parts.h"
#include "charts/generator.h"
#include "latex/palette.h"

#include <cmath>

namespace grafolin {

using namespace parts;

ChartCode barChart(const DataTable& table, const Settings& s) {
    const auto palette = LoadStylePalette(s.farben, s.tab, table.rowCount(), table.colCount());
    const int m = table.rowCount() - 1;
    const int n = table.colCount() - 1;
    const bool upright = s.orientierung == 0;

    // M, U, W, L, P, E, Z, v and T are held in double precision.
    double Md = 0;
    for (int r = 1; r <= m; ++r)
        for (int k = 1; k <= n; ++k) {
            const double v = static_cast<double>(parseFloat(table.cell(k, r)));
            if (v > Md)
                Md = v;
        }

    ChartCode code;
    auto& out = code.buffer;
    WriteDocumentHead(out, s.frame);
    out.emplace_back("\\psset{unit=1cm}");
    out.emplace_back("\\begin{center}");

    const Real H = parseFloat(s.durchmesser);
    const double Ud = static_cast<double>(round2(-H / 2));
    const Real B = parseFloat(s.balken);
    const Real S = parseFloat(s.separator);
    const Real A = parseFloat(s.abstand);
    const double W =
        static_cast<double>(B * n * m + 2 * std::fabs(S) + S * (m - 1) + A * (n - 1) * m);
    const double Ld = static_cast<double>(round2(-static_cast<Real>(W) / 2));
    const Real U = Ud;
    const Real L = Ld;
    const Real M = Md;

    const Real U1 = s.legende == 2 ? U - 1 : U;
    if (upright)
        out.push_back(pictureLine(L, U1 - 0.8L, -L, -U1));
    else
        out.push_back(pictureLine(U1, L - 0.8L, -U1, -L));

    StyleCursor style(palette);
    double P = static_cast<double>(std::fabs(S));
    WriteAxes(out, table, axesInput(s, U, L));

    const std::string& fontP = s.schriftgradp;
    const std::string& fontB = s.schriftgradb;
    for (int r = 1; r <= m; ++r) {
        for (int k = 1; k <= n; ++k) {
            out.push_back(barComment(r));
            out.emplace_back();
            P = static_cast<double>(round2(P));
            const double E = static_cast<double>(round2(B + P));
            const double Z = static_cast<double>(round2(B / 2 + P));
            const double v = static_cast<double>(parseFloat(table.cell(k, r)));
            const double T = static_cast<double>(round2(divide(H * v, M) - H / 2));
            const Real t = T;
            const std::string& st = style.current();
            const std::string& cellText = table.cell(k, r);

            if (upright) {
                if (!s.saeulen) {
                    out.push_back("\\psframe[linewidth=0.3pt@@@" + st + "]( " + f(round2(L + P)) +
                                  " @@@ " + f(U) + " ) ( " + f(round2(L + P + B)) + " @@@ " + f(t) +
                                  frameComment);
                    const Real D = parseFloat(s.dreidtiefe);
                    if (s.werteanzeigen)
                        out.push_back("\\rput[t]( " + f(round2(L + P + B / 2)) + " @@@ " +
                                      f(round2(t + 0.4L + D)) + " ) {" + fontP + " " + cellText +
                                      valuesAbove);
                    if (s.dreid) {
                        const Real x0 = round2(L + P), xb = round2(L + P + B);
                        out.push_back(polygon(st, {x0, t, round2(L + P + D), t + D,
                                                   round2(L + P + B + D), t + D, xb, t}));
                        out.push_back(polygon(st, {xb, U, xb, t, round2(L + P + B + D), t + D,
                                                   round2(L + P + B + D), U + D}));
                    }
                } else {
                    const std::string K = fillColourOf(st);
                    const std::string radii =
                        " ) ( " + f(round2(B / 2)) + " @@@ " + f(round2(B / 4)) + frameComment;
                    const std::string xc = f(round2(L + P + B / 2));
                    out.push_back("\\psellipse[linewidth=0.3pt@@@" + gradientStyle + K +
                                  "@@@linecolor=black]( " + xc + " @@@ " + f(U + B / 4) + radii);
                    out.push_back("\\psframe[linestyle=none@@@" + gradientStyle + K + "]( " +
                                  f(round2(L + P)) + " @@@ " + f(U + B / 4) + " ) ( " +
                                  f(round2(L + P + B)) + " @@@ " + f(t + B / 4) + frameComment);
                    for (const Real x : {round2(L + P), round2(L + E)})
                        out.push_back("\\psline[linewidth=0.3pt]( " + f(x) + " @@@ " +
                                      f(U + B / 4) + " ) ( " + f(x) + " @@@ " + f(t + B / 4) +
                                      " )");
                    out.push_back("\\psellipse[linewidth=0.3pt@@@" + st + "]( " + xc + " @@@ " +
                                  f(t + B / 4) + radii);
                    if (s.werteanzeigen)
                        out.push_back("\\rput[t]( " + xc + " @@@ " + f(round2(t + 0.4L + B / 2)) +
                                      " ) {" + fontP + " " + cellText + valuesAbove);
                }
            } else {
                if (!s.saeulen) {
                    out.push_back("\\psframe[linewidth=0.3pt@@@" + st + "]( " + f(U) + " @@@ " +
                                  f(L + P) + " ) ( " + f(t) + " @@@ " + f(L + E) + frameComment);
                    if (s.werteanzeigen)
                        out.push_back("\\rput[l]( " + f(round2(t + 0.35L)) + " @@@ " + f(L + Z) +
                                      " ) { " + fontP + " " + cellText + valuesBehind);
                } else {
                    const std::string K = fillColourOf(st);
                    const std::string radii =
                        " ) ( " + f(round2(B / 4)) + " @@@ " + f(round2(B / 2)) + frameComment;
                    const std::string yc = f(round2(L + P + B / 2));
                    out.push_back("\\psellipse[linewidth=0.3pt@@@" + st + "]( " + f(U + B / 4) +
                                  " @@@ " + yc + radii);
                    out.push_back("\\psframe[linewidth=0.3pt@@@" + st + "@@@linecolor=" + K +
                                  "]( " + f(U + B / 4) + " @@@ " + f(round2(L + P)) + " ) ( " +
                                  f(t + B / 4) + " @@@ " + f(round2(L + P + B)) + frameComment);
                    for (const Real y : {round2(L + P), round2(L + E)})
                        out.push_back("\\psline[linewidth=0.3pt]( " + f(U + B / 4) + " @@@ " +
                                      f(y) + " ) ( " + f(t + B / 4) + " @@@ " + f(y) + " )");
                    out.push_back("\\psellipse[linewidth=0.3pt@@@" + st + "]( " + f(t + B / 4) +
                                  " @@@ " + yc + radii);
                    if (s.werteanzeigen)
                        out.push_back("\\rput[l]( " + f(round2(t + B / 2)) + " @@@ " + f(L + Z) +
                                      " ) { " + fontP + " " + cellText + valuesBehind);
                }
            }

            // The bar's name: at the bar, or beside the category axis.
            const std::string label = userText(table.cell(0, r));
            const std::string tail = " ) { " + fontB + " \\psframebox*{";
            const std::string tailLong = ") { " + fontB + " \\psframebox*{";
            const bool shortBar = v <= Md / 2;
            if (upright && s.legende == 1) {
                out.push_back("\\rput[l]{90}( " + f(L + Z) + " @@@ " +
                              (shortBar ? f(t + 0.75L) + tail : f(U + 0.75L) + tailLong) + label +
                              "}}");
            } else if (upright && s.legende == 2) {
                const std::string name = n == 1 ? label : userText(table.cell(k, 0));
                out.push_back("\\rput[r]{35}( " + f(round2(B / 2 + L + P + 0.1L)) + " @@@ " +
                              f(U - 0.3L) + tail + name + "}}");
            } else if (!upright && s.legende == 1) {
                out.push_back("\\rput[l]( " + (shortBar ? f(t + 0.75L) : f(U + 0.75L)) + " @@@ " +
                              f(L + Z) + (shortBar ? tail : tailLong) + label + "}}");
            } else if (!upright && s.legende == 2) {
                out.push_back("\\rput[r]( " + f(U - 0.3L) + " @@@ " + f(L + Z) + tail + label +
                              "}}");
            }

            style.advance();
            out.emplace_back();
            out.emplace_back();
            P = static_cast<double>(k < n ? P + B + A : P + B);
        }
        if (r < m)
            P = static_cast<double>(P + S);
    }

    if (s.saeulen || s.dreid)
        WriteAxes(out, table, axesInput(s, U, L));
    appendDocumentEnd(out, s.frame, s.name, table);
    return code;
}

} // namespace grafolin
