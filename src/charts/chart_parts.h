#pragma once
// Pieces that several generators write the same way.

#include "charts/settings.h"
#include "latex/axes.h"
#include "latex/numbers.h"

#include <string>

namespace grafolin::parts {

// A number in the general format with a decimal comma.
inline std::string f(Real x) {
    return formatGeneral(x);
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

// The picture line; the bounds are given as formatted numbers.
inline std::string pictureLine(Real x0, Real y0, Real x1, Real y1) {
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
