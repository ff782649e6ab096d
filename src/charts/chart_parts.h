#pragma once
// Pieces that several generators write the same way, and the quantities
// they share.
//
// Glossary of the one-letter quantities of the charts with a value axis
// (the names the chart descriptions use):
//   H  the height of the value axis in cm (the edit "Höhe")
//   U  the y of the plot's bottom edge, -H/2 with two decimals
//   L  the x of the plot's left edge (for lying bars: its bottom edge)
//   W  the width of all bars with their gaps
//   B  the bar width, S the separator between rows, A the gap between the
//      bars of one row (the edits "Balkenbreite", "Separator", "Abstand")
//   P  how far the next bar starts right of L
//   E  P + B, where that bar ends; Z  P + B/2, its middle
//   T  the top of a bar: its value scaled to H, measured from U
//   D  the depth of the 3D look (the edits "dreidtiefe", "dreidIItiefe")
//   M  the largest value, or the largest row sum of the stacked chart
//   K  the fill colour of the current style

#include "base/errors.h"
#include "base/text.h"
#include "charts/generator.h"
#include "charts/settings.h"
#include "latex/axes.h"
#include "latex/numbers.h"
#include "latex/preamble.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace grafolin::parts {

// The charts keep several working quantities (U, L, P, E, Z, T, M, ...) in
// double precision while computing in extended precision: storing a value
// here rounds it exactly as the chart's arithmetic has always rounded it, so
// the numbers in the code come out digit for digit the same.
inline double keptAsDouble(Real x) {
    return static_cast<double>(x);
}

// A number in the general format with a decimal comma.
inline std::string f(Real x) {
    return formatGeneral(x);
}

// Room for the code of a table: a few hundred bytes per value at most.
// Untouched room costs no memory.
inline void reserveFor(LineBuffer& out, const DataTable& table) {
    out.reserve(static_cast<std::size_t>(table.rowCount()) *
                    static_cast<std::size_t>(table.colCount()) * 512 +
                65536);
}

// The lines every chart with a value axis starts with: the document head,
// the unit and the centring.
inline void writeChartHead(LineBuffer& out, const Settings& s, const DataTable& table) {
    WriteDocumentHead(out, s.frame);
    reserveFor(out, table);
    out.emplace_back("\\psset{unit=1cm}");
    out.emplace_back("\\begin{center}");
}

inline const std::string pictureComment =
    "              % Bitte anpassen, um die Abbildungsunterschrift zu verschieben";
inline const std::string frameComment = " )                 % Balken";
inline const std::string valuesAbove = "}%                             Werte \xFC"
                                       "ber Balken schreiben"; // Latin-1 u umlaut
inline const std::string valuesBehind =
    "}%                            Werte hinter Balken schreiben";

inline std::string barComment(int row) {
    return "%  " + std::to_string(row) + ". Balken " + std::string(59, '*');
}

// The picture line, whose bounds the code also keeps for the check of
// what LaTeX can set.
inline std::string pictureLine(ChartCode& code, Real x0, Real y0, Real x1, Real y1) {
    code.picture = {x0, y0, x1, y1};
    return "\\begin{pspicture}( " + f(x0) + " @@@ " + f(y0) + " )( " + f(x1) + " @@@ " + f(y1) +
           " )" + pictureComment;
}

// The axis block's input: U and L go through the hidden labels as text.
inline AxesInput axesInput(const Settings& s, Real U, Real L) {
    AxesInput in;
    in.lunten = f(U);
    in.llinks = f(L);
    in.durchmesser = s.durchmesser;
    in.gitter = s.gitter;
    in.schriftgradb = s.schriftgradb;
    in.xachse = s.xachse;
    in.yachse = s.yachse;
    in.horizontal = s.orientierung == 1 && s.tab == ChartTab::Balken;
    in.stackedMaximum = s.tab == ChartTab::Balken2;
    in.percentAxis = s.tab == ChartTab::Balken2 && s.prozentanteile;
    return in;
}

// The four corners of a 3D face, each "( x @@@ y ) ", the last closed by " )".
inline std::string polygon(const std::string& style, const Real (&xy)[8]) {
    std::string line = "\\pspolygon[linewidth=0.3pt@@@linearc=0.2pt@@@" + style + "]";
    for (int k = 0; k < 4; ++k)
        line += "( " + f(xy[2 * k]) + " @@@ " + f(xy[2 * k + 1]) + (k < 3 ? " ) " : " )");
    return line;
}

inline const std::string gradientStyle =
    "fillstyle=gradient@@@gradmidpoint=1@@@gradangle=90@@@gradbegin=white@@@gradend=";

} // namespace grafolin::parts
