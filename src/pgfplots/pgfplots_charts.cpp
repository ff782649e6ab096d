/*
 * Writes pgfplots and TikZ code for five chart kinds, grouped bars, stacked bars, min-max
 * intervals, point series and pies, from a DataTable whose row 0 and column 0 hold labels and
 * whose other cells hold decimal-comma numbers. Each public function takes one path: read the
 * value range, derive the value axis with valueAxis and niceStep, turn the palette entries into
 * Looks, then append to its ChartCode's buffer through writeHead, the axis or picture body, and
 * writeEnd, in that order. Numbers leave through pt with a decimal point. Bad numbers and zero
 * divisors throw GrafolinError from parseFloat and divide, ending the chart.
 */
#include "pgfplots/pgfplots_charts.h"

#include "base/errors.h"
#include "base/text.h"
#include "latex/axes.h"
#include "latex/numbers.h"
#include "latex/palette.h"
#include "latex/preamble.h"
#include "table/table_export.h"

#include <algorithm>
#include <cmath>

namespace grafolin {

namespace {

// A number in a coordinate: decimal point.
std::string pt(Real x) {
    // formatGeneralPoint writes at most 15 significant digits with a point: 0,35 becomes "0.35",
    // 1/3 becomes "0.333333333333333".
    return formatGeneralPoint(x);
}

Real value(const DataTable& table, int col, int row) {
    // The column comes first; a cell that is not a decimal-comma number, such as a label left in a
    // value column, throws here.
    return parseFloat(table.cell(col, row));
}

// The document around the picture, or the comment that lists what the
// user's own preamble needs.
void writeHead(LineBuffer& out, const Settings& s) {
    if (s.frame.completeDocument) {
        out.push_back(
            latin1("% Erzeugt von Grafolin: pgfplots für pdfLaTeX, LuaLaTeX und XeLaTeX"));
        out.push_back("\\documentclass[10pt,oneside,a4paper]{scrartcl}");
        // iftex supplies \ifPDFTeX, so the inputenc line below takes effect only under pdfLaTeX.
        out.push_back("\\usepackage{iftex}");
        // pdfLaTeX reads the file's encoding; LuaLaTeX and XeLaTeX read UTF-8.
        out.push_back(std::string("\\ifPDFTeX\\usepackage[") + (s.frame.utf8 ? "utf8" : "latin1") +
                      "]{inputenc}\\fi");
        out.push_back("\\usepackage[ngerman]{babel}");
        out.push_back("\\usepackage{float}");
        out.push_back("\\usepackage{pgfplots}");
        out.push_back("\\pgfplotsset{compat=1.18}");
        out.push_back("\\usetikzlibrary{patterns}");
        for (const SpecialColour& colour : specialColours())
            out.push_back(colourDefinition(colour));
        out.push_back("\\begin{document}");
        out.emplace_back();
    } else {
        // Without a complete document the needed packages and colour definitions are listed as
        // comment lines for the user's own preamble.
        out.push_back(latin1("% Benötigt in der Präambel: \\usepackage{pgfplots}, "
                             "\\pgfplotsset{compat=1.18}, \\usetikzlibrary{patterns},"));
        out.push_back(latin1("% \\usepackage{float} (für [H]) und die Farben f1 bis f10:"));
        for (const SpecialColour& colour : specialColours())
            out.push_back("% " + colourDefinition(colour));
    }
    // writeEnd closes the figure or the center environment by the same flag, so both must get the
    // same Settings.
    if (s.frame.figureEnvironment) {
        out.push_back("\\begin{figure}[H]");
        out.push_back("\\centering");
    } else {
        out.push_back("\\begin{center}");
    }
}

// s.name goes into the caption as it stands.
void writeEnd(LineBuffer& out, const Settings& s, const DataTable& table) {
    if (s.frame.figureEnvironment) {
        out.push_back("\\caption{" + s.name + "}");
        out.push_back("\\end{figure}");
    } else {
        out.push_back("\\end{center}");
    }
    out.emplace_back();
    if (s.frame.exportTable) {
        // The table export of the described output, finished.
        LineBuffer exported;
        // The table is written into its own buffer and passed through finishingPass before its
        // finished lines follow the picture.
        WriteDataTable(exported, table, s.name, s.name);
        const FinishedCode finished = finishingPass(exported, "");
        for (const auto& line : finished.lines())
            out.push_back(line);
    }
    // Closes the document only when writeHead opened it.
    if (s.frame.completeDocument)
        out.push_back("\\end{document}");
}

// The fill of a palette entry as TikZ options: colours, hatchings, none.
struct Look {
    std::string fill;   // options for a filled shape
    std::string colour; // a colour for lines, marks and 3D faces
};

// "fillstyle=solid@@@fillcolor=f3" gives {"fill=f3", "f3"}.
Look lookOf(const std::string& entry) {
    const auto valueOf = [&](const std::string& key) {
        // valueOf returns the text after "key=" up to the next "@@@"; when there is none, find
        // gives npos and substr stops at the end of the entry.
        const std::size_t at = entry.find(key + "=");
        if (at == std::string::npos)
            return std::string();
        const std::size_t from = at + key.size() + 1;
        return entry.substr(from, entry.find("@@@", from) - from);
    };
    const std::string style = valueOf("fillstyle");
    std::string colour = valueOf("fillcolor");
    // Point-tab entries carry linecolor instead of fillcolor.
    if (colour.empty())
        colour = valueOf("linecolor");
    if (colour.empty() || colour == "white")
        colour = style == "solid" && colour == "white" ? "white" : colour;
    // Hatchings ignore the entry's colour: the pattern fills the shape and gray serves for lines
    // and 3D faces.
    if (style == "vlines")
        return {"pattern=vertical lines", "gray"};
    if (style == "hlines")
        return {"pattern=horizontal lines", "gray"};
    // An empty colour, as from scheme 6's empty entry or a linestyle-only entry, becomes a white
    // fill with black lines.
    if (colour.empty())
        return {"fill=white", "black"};
    return {"fill=" + colour, colour};
}

// When the palette comes back empty, as for an unknown scheme or a limit of 0, one white look is
// added, so callers can index it with k % size without dividing by zero.
std::vector<Look> looks(const Settings& s, const DataTable& table) {
    std::vector<Look> out;
    for (const auto& entry : LoadStylePalette(s.farben, s.tab, table.rowCount(), table.colCount()))
        out.push_back(lookOf(entry));
    if (out.empty())
        out.push_back({"fill=white", "black"});
    return out;
}

// The value axis: 1, 2 or 5 times ten to a power, at least four labels,
// zero always on it.
struct ValueAxis {
    Real low = 0, high = 1, step = 1;
};

// Zero always lies in [low, high]. Values 3 to 17: niceStep(0, 17) is 2, low is 0, high ceil(8,5)
// * 2 = 18. Values up to 16: high lands on 16 exactly and gets one step more, 18. All values zero
// leave high equal to low and throw.
ValueAxis valueAxis(Real smallest, Real largest) {
    ValueAxis axis;
    const Real low = std::min<Real>(0, smallest), high = std::max<Real>(0, largest);
    if (!(high > low))
        throw GrafolinError(latin1("Das Diagramm braucht mindestens einen Wert ungleich 0."));
    axis.step = niceStep(low, high);
    // The 1e-9 keeps a bound that is already a multiple of the step from moving one step out
    // through rounding in the division.
    axis.low = std::floor(low / axis.step + 1e-9L) * axis.step;
    axis.high = std::ceil(high / axis.step - 1e-9L) * axis.step;
    if (axis.high == high && high > 0)
        axis.high += axis.step; // room for the value labels above the bars
    return axis;
}

// schriftgradb sets ticks, axis labels and legend; schriftgradp only the value labels on bars and
// points.
std::string fontOptions(const Settings& s) {
    return "tick label style={font=" + s.schriftgradb + "}, label style={font=" + s.schriftgradb +
           "}, legend style={font=" + s.schriftgradb +
           "}, nodes near coords style={font=" + s.schriftgradp + "}";
}

// s.gitter goes in as a TikZ line style, for example "dashed" gives "grid style={dashed,
// gray!60}". Horizontal bars carry their values on x, so their grid lines run from the x ticks.
std::string gridOptions(const Settings& s, bool horizontal) {
    if (s.gitter == "none" || s.gitter.empty())
        return "";
    return std::string(horizontal ? "xmajorgrids" : "ymajorgrids") + ", grid style={" + s.gitter +
           ", gray!60}, ";
}

// The category axis: the rows by their labels, turned where they are many or long.
std::string categoryOptions(const DataTable& table, bool horizontal) {
    // Categories sit at 1 to m, the limits half a unit beyond: m = 3 gives ticks 1 to 3 and a
    // maximum of 3.5. max(m, 1) keeps the tick list valid for a table without data rows.
    const int m = table.rowCount() - 1;
    const char axis = horizontal ? 'y' : 'x';
    std::string labels;
    std::size_t longest = 0;
    for (int r = 1; r <= m; ++r) {
        // Each label is braced, so a comma inside it does not split the label list.
        labels += (r > 1 ? "," : "") + std::string("{") + table.cell(0, r) + "}";
        longest = std::max(longest, table.cell(0, r).size());
    }
    std::string options = std::string(1, axis) + "tick={1,...," + std::to_string(std::max(m, 1)) +
                          "}, " + axis + "ticklabels={" + labels + "}, " + axis + "min=0.5, " +
                          axis + "max=" + pt(m + 0.5L) + ", ";
    // Reversing y puts row 1 at the top of a horizontal chart; vertical labels are turned when
    // there are more than six rows or a label is longer than 8 bytes.
    if (horizontal)
        options += "y dir=reverse, ";
    else if (m > 6 || longest > 8)
        options += "x tick label style={rotate=35, anchor=north east}, ";
    return options;
}

// The value axis is x for horizontal bars and y otherwise; the tick distance is the step from
// valueAxis.
std::string valueAxisOptions(const ValueAxis& a, bool horizontal) {
    const char axis = horizontal ? 'x' : 'y';
    return std::string(1, axis) + "min=" + pt(a.low) + ", " + axis + "max=" + pt(a.high) + ", " +
           axis + "tick distance=" + pt(a.step) + ", ";
}

void beginAxis(LineBuffer& out, const Settings& s, const std::string& options) {
    // durchmesser is the picture height in cm, a decimal-comma text; invalid text throws before
    // any line is written.
    const Real H = parseFloat(s.durchmesser);
    out.push_back("\\begin{tikzpicture}");
    out.push_back("\\begin{axis}[width=\\linewidth, height=" + pt(H) + "cm,");
    // pgfplots then prints its own tick numbers with a decimal comma and a point between
    // thousands.
    out.push_back("  /pgf/number format/use comma, /pgf/number format/1000 sep={.},");
    out.push_back("  axis lines*=left, " + options);
    out.push_back("  " + fontOptions(s) + ",");
    out.push_back("  xlabel={" + s.xachse + "}, ylabel={" + s.yachse + "},");
    // legend columns=-1 sets all legend entries in one row, centred above the plot.
    out.push_back("  legend style={at={(0.5,1.03)}, anchor=south, legend columns=-1, draw=none},");
    out.push_back("]");
}

// When values are negative a line marks zero across the whole axis, read from the axis limits:
// vertical at x = 0 for horizontal bars, horizontal at y = 0 otherwise.
void endAxis(LineBuffer& out, bool zeroLine, bool horizontal) {
    if (zeroLine)
        out.push_back(horizontal ? "\\draw (axis cs:0,\\pgfkeysvalueof{/pgfplots/ymin}) -- "
                                   "(axis cs:0,\\pgfkeysvalueof{/pgfplots/ymax});"
                                 : "\\draw (axis cs:\\pgfkeysvalueof{/pgfplots/xmin},0) -- "
                                   "(axis cs:\\pgfkeysvalueof{/pgfplots/xmax},0);");
    out.push_back("\\end{axis}");
    out.push_back("\\end{tikzpicture}");
}

// The 3D faces of a box from 0 to v at x of width w: its top and its side,
// drawn in axis coordinates so that the ticks stay right.
void boxFaces(LineBuffer& out, const Look& look, Real x, Real w, Real v0, Real v1, Real dx, Real dy,
              bool horizontal) {
    // Callers always pass (category position, value); at swaps them for horizontal charts.
    const auto at = [&](Real cx, Real cy) {
        return horizontal ? "(axis cs:" + pt(cy) + "," + pt(cx) + ")"
                          : "(axis cs:" + pt(cx) + "," + pt(cy) + ")";
    };
    // The top face is drawn with 60 percent of the colour mixed with black and the side with 40
    // percent, so the side is the darker; a look colour of f1 gives "f1!60!black".
    const Real l = x - w / 2, r = x + w / 2;
    out.push_back("\\filldraw[draw=black, fill=" + look.colour + "!60!black] " + at(l, v1) +
                  " -- " + at(l + dx, v1 + dy) + " -- " + at(r + dx, v1 + dy) + " -- " + at(r, v1) +
                  " -- cycle;");
    out.push_back("\\filldraw[draw=black, fill=" + look.colour + "!40!black] " + at(r, v0) +
                  " -- " + at(r, v1) + " -- " + at(r + dx, v1 + dy) + " -- " + at(r + dx, v0 + dy) +
                  " -- cycle;");
}

// Dark edges at 50 percent colour with black and a light middle at 20 percent colour; hatching
// looks shade in gray, their line colour.
std::string columnShading(const Look& look) {
    return "left color=" + look.colour + "!50!black, right color=" + look.colour +
           "!50!black, middle color=" + look.colour + "!20";
}

// Grouped bars of the value columns `from` ... `to`, one group per row.
void groupedBars(LineBuffer& out, const Settings& s, const DataTable& table, int from, int to,
                 const std::vector<Look>& palette, bool horizontal, bool values, bool columns,
                 bool boxes, const ValueAxis& axis, bool legend) {
    // The n series share 0.8 of the unit between categories. With n = 3, w is about 0.267 and
    // series 0, 1, 2 sit at r - 0.267, r and r + 0.267; positions are computed here, hence bar
    // shift=0pt.
    const int m = table.rowCount() - 1;
    const int n = to - from + 1;
    const Real w = 0.8L / n;
    const Real depth = boxes ? parseFloat(s.dreidtiefe) : 0;
    for (int k = 0; k < n; ++k) {
        // With more series than looks the palette is reused from its start.
        const Look& look = palette[static_cast<std::size_t>(k) % palette.size()];
        std::string style = std::string(horizontal ? "xbar" : "ybar") + ", bar width=" + pt(w) +
                            ", bar shift=0pt, area legend, draw=black, " +
                            (columns ? columnShading(look) : look.fill);
        if (values)
            style += ", nodes near coords";
        std::string coordinates;
        for (int r = 1; r <= m; ++r) {
            // The same offset as in the box faces below, so that faces and bars line up.
            const Real x = r + (k - (n - 1) / 2.0L) * w;
            const Real v = value(table, from + k, r);
            coordinates +=
                horizontal ? "(" + pt(v) + "," + pt(x) + ") " : "(" + pt(x) + "," + pt(v) + ") ";
        }
        out.push_back("\\addplot[" + style + "] coordinates {" + coordinates + "};");
        if (legend)
            out.push_back("\\addlegendentry{" + table.cell(from + k, 0) + "}");
    }
    // The faces follow all bars so they are drawn over them: dy is 4 percent of the axis span, dx
    // 35 percent of a bar width, each face from 0 to the bar's value.
    if (boxes && depth > 0) {
        const Real dy = (axis.high - axis.low) * 0.04L;
        for (int k = 0; k < n; ++k)
            for (int r = 1; r <= m; ++r)
                boxFaces(out, palette[static_cast<std::size_t>(k) % palette.size()],
                         r + (k - (n - 1) / 2.0L) * w, w, 0, value(table, from + k, r), w * 0.35L,
                         dy, horizontal);
    }
}

// Both bounds start at 0, so the range always includes zero; every data row and the columns from
// to to are read, and a bad cell throws.
std::pair<Real, Real> range(const DataTable& table, int from, int to) {
    Real low = 0, high = 0;
    for (int r = 1; r < table.rowCount(); ++r)
        for (int c = from; c <= to; ++c) {
            const Real v = value(table, c, r);
            low = std::min(low, v);
            high = std::max(high, v);
        }
    return {low, high};
}

} // namespace

// Tries 5, 2 and 1 times the power of ten at or below the span, then a tenth and a hundredth of
// it, and returns the first that divides the span into at least four steps. Span 17: 50, 20, 10, 5
// fail, 2 gives 8.5 steps. Span 3 gives 0,5. The span must be positive, which valueAxis ensures.
Real niceStep(Real low, Real high) {
    const Real span = high - low;
    Real power = std::pow(10.0L, std::floor(std::log10(span)));
    for (int i = 0; i < 3; ++i, power /= 10)
        for (const Real factor : {5.0L, 2.0L, 1.0L})
            if (span / (factor * power) >= 4 - 1e-9L)
                return factor * power;
    return power;
}

ChartCode pgfplotsBars(const DataTable& table, const Settings& s) {
    ChartCode code;
    LineBuffer& out = code.buffer;
    const int n = table.colCount() - 1;
    // orientierung 1 gives horizontal bars; any other value vertical ones.
    const bool horizontal = s.orientierung == 1;
    const auto [low, high] = range(table, 1, n);
    const ValueAxis axis = valueAxis(low, high);
    const auto palette = looks(s, table);
    writeHead(out, s);
    beginAxis(out, s,
              categoryOptions(table, horizontal) + valueAxisOptions(axis, horizontal) +
                  gridOptions(s, horizontal) + "enlargelimits=false, clip=false,");
    groupedBars(out, s, table, 1, n, palette, horizontal, s.werteanzeigen, s.saeulen, s.dreid, axis,
                n > 1 && s.legende != 0);
    endAxis(out, low < 0, horizontal);
    writeEnd(out, s, table);
    return code;
}

ChartCode pgfplotsStacked(const DataTable& table, const Settings& s) {
    ChartCode code;
    LineBuffer& out = code.buffer;
    const int m = table.rowCount() - 1;
    const int n = table.colCount() - 1;
    Real largest = 0;
    // Indexed by row number, so index 0 stays unused.
    std::vector<Real> sums(static_cast<std::size_t>(m) + 1, 0);
    requireNoNegativeSegments(table);
    for (int r = 1; r <= m; ++r)
        for (int j = 1; j <= n; ++j) {
            sums[static_cast<std::size_t>(r)] += value(table, j, r);
            largest = std::max(largest, sums[static_cast<std::size_t>(r)]);
        }
    requirePositiveMaximum(largest);
    // The percent axis is fixed at 0 to 100 in steps of 10; otherwise largest is the greatest
    // running row sum, which with no negative segment is the greatest row total.
    ValueAxis axis = s.prozentanteile ? ValueAxis{0, 100, 10} : valueAxis(0, largest);
    const auto palette = looks(s, table);
    writeHead(out, s);
    std::string options =
        categoryOptions(table, false) + valueAxisOptions(axis, false) + gridOptions(s, false) +
        "ybar stacked, bar width=" + pt(std::min<Real>(0.7L, parseFloat(s.balken) / 2)) +
        ", enlargelimits=false, clip=false,";
    if (s.prozentanteile)
        options += " yticklabel={\\pgfmathprintnumber{\\tick}\\,\\%},";
    // explicit symbolic takes each label from the [{...}] after its coordinate. balken2werte 1
    // sets labels inside the top of their segment, any other nonzero value to the right of it.
    if (s.balken2werte != 0)
        options += std::string(" point meta=explicit symbolic, nodes near coords, "
                               "every node near coord/.append style={") +
                   (s.balken2werte == 1 ? "anchor=north" : "anchor=west, xshift=0.3em") + "},";
    beginAxis(out, s, options);
    for (int j = 1; j <= n; ++j) {
        const Look& look = palette[static_cast<std::size_t>(j - 1) % palette.size()];
        std::string coordinates;
        for (int r = 1; r <= m; ++r) {
            Real v = value(table, j, r);
            // shown keeps the table value for the label while v may become a percentage.
            const Real shown = v;
            if (s.prozentanteile)
                v = divide(v * 100, sums[static_cast<std::size_t>(r)]);
            // A segment too low for its value keeps it unwritten: labels
            // never stand over each other.
            const bool roomy = v >= (axis.high - axis.low) * 0.06L;
            const std::string label = s.prozentanteile
                                          ? formatGeneral(roundHalfEven(v * 10) / 10) + "\\,\\%"
                                          : formatGeneral(shown);
            coordinates += "(" + std::to_string(r) + "," + pt(v) + ") [{" +
                           (roomy ? label : std::string()) + "}] ";
        }
        out.push_back("\\addplot[draw=black, " + (s.saeulen2 ? columnShading(look) : look.fill) +
                      "] coordinates {" + coordinates + "};");
        if (s.balken2legende)
            out.push_back("\\addlegendentry{" + table.cell(j, 0) + "}");
    }
    // bottom climbs through the segments of a row so each box's faces start where the segment
    // below ended.
    if (s.dreidII && parseFloat(s.dreidIItiefe) > 0) {
        const Real w = std::min<Real>(0.7L, parseFloat(s.balken) / 2);
        const Real dy = (axis.high - axis.low) * 0.04L;
        for (int r = 1; r <= m; ++r) {
            Real bottom = 0;
            for (int j = 1; j <= n; ++j) {
                Real v = value(table, j, r);
                if (s.prozentanteile)
                    v = divide(v * 100, sums[static_cast<std::size_t>(r)]);
                boxFaces(out, palette[static_cast<std::size_t>(j - 1) % palette.size()], r, w,
                         bottom, bottom + v, w * 0.35L, dy, false);
                bottom += v;
            }
        }
    }
    endAxis(out, false, false);
    writeEnd(out, s, table);
    return code;
}

// Columns 1 and 2 hold each row's minimum and maximum; any columns from 3 on are drawn first as
// grouped bars, with a legend only when there are at least two of them. The value axis spans all
// value columns.
ChartCode pgfplotsInterval(const DataTable& table, const Settings& s) {
    ChartCode code;
    LineBuffer& out = code.buffer;
    const int m = table.rowCount() - 1;
    const int cols = table.colCount();
    const auto [low, high] = range(table, 1, cols - 1);
    const ValueAxis axis = valueAxis(low, high);
    const auto palette = looks(s, table);
    writeHead(out, s);
    beginAxis(out, s,
              categoryOptions(table, false) + valueAxisOptions(axis, false) +
                  gridOptions(s, false) + "enlargelimits=false, clip=false,");
    if (cols > 3)
        groupedBars(out, s, table, 3, cols - 1, palette, false, s.kurswerteanzeigen, false, false,
                    axis, cols > 4);
    // The interval from the minimum to the maximum of each row.
    for (int r = 1; r <= m; ++r) {
        const std::string lo = "(axis cs:" + std::to_string(r) + "," + pt(value(table, 1, r)) + ")";
        const std::string hi = "(axis cs:" + std::to_string(r) + "," + pt(value(table, 2, r)) + ")";
        // The point at category r shifted sideways by dx, at the value of column col.
        const auto shifted = [&](Real dx, int col) {
            return "(axis cs:" + pt(r + dx) + "," + pt(value(table, col, r)) + ")";
        };
        switch (s.intervall) {
        case 0: // Kasten
            // A frame 0,84 wide from minimum to maximum.
            out.push_back("\\draw[thick] " + shifted(-0.42L, 1) + " rectangle " +
                          shifted(0.42L, 2) + ";");
            break;
        case 1: // Pfeil
            out.push_back("\\draw[thick, <->] " + lo + " -- " + hi + ";");
            break;
        case 2: // Strich
        case 3: // Pfeil und Strich
            // Cases 2 and 3 share the line with end strokes 0,3 wide; case 3 adds arrow heads.
            out.push_back(std::string("\\draw[thick") + (s.intervall == 3 ? ", <->" : "") + "] " +
                          lo + " -- " + hi + ";");
            out.push_back("\\draw[thick] " + shifted(-0.15L, 1) + " -- " + shifted(0.15L, 1) + ";");
            out.push_back("\\draw[thick] " + shifted(-0.15L, 2) + " -- " + shifted(0.15L, 2) + ";");
            break;
        case 4: // Punkte
            out.push_back("\\fill " + lo + " circle[radius=2pt] " + hi + " circle[radius=2pt];");
            break;
        // Any intervall value from 5 on gives a slim gray bar 0,12 wide.
        default: // Balken
            out.push_back("\\filldraw[fill=gray!40, draw=black] " + shifted(-0.06L, 1) +
                          " rectangle " + shifted(0.06L, 2) + ";");
            break;
        }
    }
    endAxis(out, low < 0, false);
    writeEnd(out, s, table);
    return code;
}

ChartCode pgfplotsPoints(const DataTable& table, const Settings& s) {
    ChartCode code;
    LineBuffer& out = code.buffer;
    const int m = table.rowCount() - 1;
    const int n = table.colCount() - 1;
    const auto [low, high] = range(table, 1, n);
    const ValueAxis axis = valueAxis(low, high);
    // The raw entries are used, since a point series needs the linestyle as well as the colour
    // that lookOf reads.
    const std::vector<std::string> palette =
        LoadStylePalette(s.farben, s.tab, table.rowCount(), table.colCount());
    writeHead(out, s);
    beginAxis(out, s,
              categoryOptions(table, false) + valueAxisOptions(axis, false) +
                  gridOptions(s, false) + "clip=false,");
    for (int q = 1; q <= n; ++q) {
        const std::string entry =
            palette.empty() ? "" : palette[static_cast<std::size_t>(q - 1) % palette.size()];
        const Look look = lookOf(entry);
        // White, as lookOf gives for a solid white fill, is drawn as black.
        const std::string colour = look.colour == "white" ? "black" : look.colour;
        const std::size_t dash = entry.find("linestyle=");
        // The text after "linestyle=" up to "@@@": "linestyle=dotted@@@linecolor=gray" gives
        // "dotted". Entries without one, such as scheme 0's "fillstyle=solid@@@linecolor=f1", draw
        // solid lines.
        const std::string lineStyle =
            dash == std::string::npos
                ? "solid"
                : entry.substr(dash + 10, entry.find("@@@", dash) - dash - 10);
        std::string coordinates;
        for (int i = 1; i <= m; ++i)
            coordinates += "(" + std::to_string(i) + "," + pt(value(table, q, i)) + ") ";
        // The area is drawn first so the line lies above it; forget plot keeps it out of the
        // legend and \closedcycle closes it down to the axis.
        if (s.flaechefuellen)
            out.push_back("\\addplot[draw=none, fill=" + colour +
                          ", fill opacity=0.3, forget plot] "
                          "coordinates {" +
                          coordinates + "} \\closedcycle;");
        std::string style = "color=" + colour + ", " + lineStyle;
        style += s.datenpunkte ? ", mark=" + s.punktform : ", no marks";
        // smooth wins over only marks; only marks applies when the points are neither a curve nor
        // connected.
        if (s.kurve)
            style += ", smooth";
        else if (!s.verbindenpunkt)
            style += ", only marks";
        if (s.wertepunkt)
            style += ", nodes near coords";
        out.push_back("\\addplot[" + style + "] coordinates {" + coordinates + "};");
        // A legend only for more than one series.
        if (n > 1)
            out.push_back("\\addlegendentry{" + table.cell(q, 0) + "}");
    }
    endAxis(out, low < 0, false);
    writeEnd(out, s, table);
    return code;
}

ChartCode pgfplotsPie(const DataTable& table, const Settings& s) {
    ChartCode code;
    LineBuffer& out = code.buffer;
    const int rows = table.rowCount() - 1;
    requireNoNegativeSlices(table);
    Real sum = 0;
    for (int r = 1; r <= rows; ++r)
        sum += value(table, 1, r);
    requirePositiveMaximum(sum);
    // durchmesser is the diameter in cm; all positions below are in cm from the pie's centre.
    const Real radius = parseFloat(s.durchmesser) / 2;
    const auto palette = looks(s, table);
    writeHead(out, s);
    out.push_back("\\begin{tikzpicture}");
    // Slices from the top, clockwise; the percentages as the described pie
    // rounds them. Every slice is named in the legend beside the pie, so no
    // label ever covers another; large slices also carry their value.
    Real angle = 90;
    // werte 1 shows the share, 2 the value, 3 both, any other value nothing.
    const auto text = [&](int r, Real percent) {
        const std::string share = "\\pgfmathprintnumber[use comma]{" + pt(percent) + "}\\,\\%";
        const std::string absolute =
            "\\pgfmathprintnumber[use comma]{" + pt(value(table, 1, r)) + "}";
        switch (s.werte) {
        case 1:
            return share;
        case 2:
            return absolute;
        case 3:
            return absolute + " (" + share + ")";
        default:
            return std::string();
        }
    };
    for (int r = 1; r <= rows; ++r) {
        // Only the shown percentage is rounded; the sweep stays exact so the slices close at 360
        // degrees. Values 1 and 2: 33,3 and 66,7 percent, sweeps 120 and 240, the first slice from
        // 90 to -30 degrees.
        const Real percent = roundHalfEven(divide(value(table, 1, r) * 100, sum) * 10) / 10;
        const Real sweep = divide(value(table, 1, r) * 360, sum);
        const Look& look = palette[static_cast<std::size_t>(r - 1) % palette.size()];
        // A zero value draws no wedge but keeps its legend line.
        if (sweep > 0)
            out.push_back("\\filldraw[draw=black, " + look.fill + "] (0,0) -- (" + pt(angle) + ":" +
                          pt(radius) + "cm) arc[start angle=" + pt(angle) + ", end angle=" +
                          pt(angle - sweep) + ", radius=" + pt(radius) + "cm] -- cycle;");
        // The inside label needs at least 8 percent and sits at 62 percent of the radius on the
        // slice's middle angle.
        if (percent >= 8 && s.werte != 0)
            out.push_back("\\node[font=" + s.schriftgradp + ", fill=white, inner sep=1pt] at (" +
                          pt(angle - sweep / 2) + ":" + pt(radius * 0.62L) + "cm) {" +
                          text(r, percent) + "};");
        // Legend rows start 0,6 cm right of the pie and 0,3 cm below its top, 0,55 cm apart:
        // radius 3 gives x 3.6 and y 2.7, 2.15, 1.6.
        out.push_back("\\node[anchor=west, font=" + s.schriftgradb + "] at (" + pt(radius + 0.6L) +
                      "cm," + pt(radius - 0.55L * (r - 1) - 0.3L) +
                      "cm) {\\tikz\\filldraw[draw=black, " + look.fill +
                      "] (0,0) rectangle (0.3,0.3);~" + table.cell(0, r) +
                      (s.werte != 0 ? ": " + text(r, percent) : std::string()) + "};");
        // Decreasing angles run clockwise, so the next slice starts where this one ended.
        angle -= sweep;
    }
    out.push_back("\\end{tikzpicture}");
    writeEnd(out, s, table);
    return code;
}

} // namespace grafolin
