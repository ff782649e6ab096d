/*
 * Finds the scale of the value axis and writes its PSTricks block into the line buffer: grid
 * lines, ticks, value labels, the two arrowed axes and their captions. The maximum M is the
 * table's largest cell or largest row sum, or a fixed 100 in percent mode. valueStep picks a step
 * T that is a power of ten, and the step height S in cm is T·H/M rounded to hundredths. Commas of
 * LaTeX syntax are written as "@@@" for the finishing pass to replace, and upright and lying
 * charts emit the same pieces with x and y swapped.
 */
#include "latex/axes.h"

#include "base/errors.h"
#include "base/text.h"
#include "latex/numbers.h"

namespace grafolin {

namespace {

// The value step T: a power of ten for the decade of the maximum M, found
// from the rounded maximum m where m lies in 1 ... 100000 (where 100000
// itself still takes 10000), from M itself below and above.
Real valueStep(Real M) {
    // Example: M = 9.4 rounds to 9 and gets step 1, while M = 9.6 rounds to 10 and gets step 10; m
    // is a whole number, so the bands below leave no gaps.
    const Real m = roundHalfEven(M);
    if (m >= 1 && m <= 9)
        return 1;
    if (m >= 10 && m <= 99)
        return 10;
    if (m >= 100 && m <= 999)
        return 100;
    if (m >= 1000 && m <= 9999)
        return 1000;
    if (m >= 10000 && m <= 100000)
        return 10000;
    // Powers of ten are exact as whole numbers; a tenth, hundredth ... is
    // taken as one divided by them, which rounds as typed decimals do.
    Real decade = 100000;
    // Above 100000 the decade grows while ten times it still fits: m = 2500000 gives 1000000.
    if (m >= 1) {
        while (decade * 10 <= m)
            decade *= 10;
        return decade;
    }
    // Only M below about 0.5 (m = 0) gets here: for M = 0.03, 1/10 is still above M, 1/100 is not,
    // so the step is 0.01. M = 0.5 itself rounds half-even to 0 and gets 0.1.
    decade = 10;
    while (1 / decade > M)
        decade *= 10;
    return 1 / decade;
}

std::string f(Real x) {
    return formatGeneral(x);
}

} // namespace

Real axisMaximum(const DataTable& table, bool rowSums) {
    Real maximum = 0;
    // Row 0 and column 0 are not read, and cells are addressed as (column, row).
    for (int r = 1; r < table.rowCount(); ++r) {
        Real sum = 0;
        for (int j = 1; j < table.colCount(); ++j) {
            // Because the maximum starts at 0, a table with only negative values yields 0; with
            // row sums, negative cells lower their row's sum.
            const Real v = parseFloat(table.cell(j, r));
            if (rowSums)
                sum += v;
            else if (v > maximum)
                maximum = v;
        }
        if (rowSums && sum > maximum)
            maximum = sum;
    }
    return maximum;
}

void requirePositiveMaximum(Real maximum) {
    // Written as !(maximum > 0) so that a NaN maximum is stopped as well.
    if (!(maximum > 0))
        throw GrafolinError(latin1("Das Diagramm braucht mindestens einen Wert größer als 0."));
}

void WriteAxes(LineBuffer& buffer, const DataTable& table, const AxesInput& in) {
    // In percent mode every bar reaches the top, and the axis counts the
    // percent of its row: 0, 10, ... 100, where 100 stands at the top.
    const Real M = in.percentAxis ? 100 : axisMaximum(table, in.stackedMaximum);
    requirePositiveMaximum(M);
    const Real T = in.percentAxis ? 10 : valueStep(M);
    const Real H = parseFloat(in.durchmesser);
    // Example: M = 37, T = 10, H = 8 gives S = 80/37 = 2.162…, stored as 2.16 cm, and N =
    // round(3.7) = 4 labels: 0, 10, 20, 30.
    const Real S = roundHalfEven(divide(T * H, M) * 100) / 100;
    // Percent mode fixes N at 11, for the labels 0, 10, … 100.
    const Real N = in.percentAxis ? 11 : roundHalfEven(divide(M, T));
    // The integer counter of \multido serves the steps of 1 ... 10000; other
    // steps get one label line each.
    const bool integerSteps = T >= 1 && T <= 10000;
    const Real U = parseFloat(in.lunten);
    const Real L = parseFloat(in.llinks);
    const std::string& G = in.gitter;
    const std::string& F = in.schriftgradb;
    const std::string X = userText(in.xachse);
    const std::string Y = userText(in.yachse);
    const std::string t = f(T);
    const std::string n = f(N);
    const std::string unit = in.percentAxis ? "\\%" : "";

    buffer.emplace_back();
    // Literals such as 0.2L, 0.3L, 0.35L and 0.4L are long double constants, not multiples of L: L
    // - 0.2L is L minus 0.2.
    if (!in.horizontal) {
        buffer.emplace_back("% Horizontale Gitterlinien:");
        // N copies of the grid line, S apart, starting at (L, U), each drawn to the relative point
        // (-2L, 0) in the style G.
        buffer.push_back("\\multiput(" + f(L) + " @@@ " + f(U) + " )" + "( 0 @@@ " + f(S) + " ){ " +
                         n + " }{ \\psline[linestyle=" + G + "@@@linewidth=0.4pt]" + "( " +
                         f(-2 * L) + " @@@ 0 )}");
        buffer.emplace_back();
        buffer.emplace_back("% Kleine Striche auf der Y-Achse:");
        buffer.push_back("\\multiput(" + f(L) + " @@@ " + f(U) + " )" + "( 0 @@@ " + f(S) + " ){ " +
                         n + " }{ \\psline[linestyle=solid@@@linewidth=0.4pt]" +
                         "( -0.14 @@@ 0 )}");
        buffer.emplace_back();
        buffer.emplace_back("% Werte Y-Achse:");
        // \rA steps the position from U by S, and \iB steps the printed value from 0 by T; \iB is
        // an integer counter, which is why this form is kept for whole steps.
        if (integerSteps)
            buffer.push_back("\\multido{\\rA=" + f(U) + "+" + f(S) + "@@@\\iB=0+" + t + "}{" + n +
                             "}" + "{\\rput[r]( " + f(L - 0.2L) + "@@@" + "\\rA){" + F + " \\iB" +
                             unit + "}}}");
        else
            for (int i = 0; i < static_cast<int>(N); ++i)
                buffer.push_back("\\rput[r]( " + f(L - 0.2L) + " @@@ " + f(U + S * i) + " ){" + F +
                                 " " + f(T * i) + "}");
    } else {
        buffer.emplace_back("% Horizontale Gitterlinien:");
        // Same grid as above with the coordinates swapped, so the copies step along x by S.
        buffer.push_back("\\multiput(" + f(U) + " @@@ " + f(L) + " )" + "( " + f(S) + " @@@ 0 ){ " +
                         n + " }{ \\psline[linestyle=" + G + "@@@linewidth=0.4pt]" + "( 0 @@@" +
                         f(-2 * L) + " )}");
        buffer.emplace_back();
        buffer.emplace_back("% Horizontale Gitterlinien:");
        buffer.push_back("\\multiput(" + f(U) + " @@@ " + f(L) + " )" + "( " + f(S) + " @@@ 0 ){ " +
                         n + " }{ \\psline[linestyle=solid@@@linewidth=0.4pt]" +
                         "( 0 @@@ -0.14 )}");
        buffer.emplace_back();
        buffer.emplace_back("% Horizontale Gitterlinien:");
        // Value labels sit centred below the axis at L − 0.4 instead of to its left.
        if (integerSteps)
            buffer.push_back("\\multido{\\rA=" + f(U) + "+" + f(S) + "@@@\\iB=0+" + t + "}{" + n +
                             "}" + "{\\rput[c](\\rA@@@" + f(L - 0.4L) + "){" + F + "\\iB}}}");
        else
            for (int i = 0; i < static_cast<int>(N); ++i)
                buffer.push_back("\\rput[c]( " + f(U + S * i) + " @@@ " + f(L - 0.4L) + " ){" + F +
                                 " " + f(T * i) + "}");
    }
    buffer.emplace_back();
    buffer.emplace_back("% Achsen:");
    buffer.emplace_back("\\psaxes[ticks=none@@@           %x/y/all/none");
    buffer.emplace_back("labels=none@@@                  %x/y/all/none");
    buffer.emplace_back("tickstyle=full@@@               %full/top/bottom");
    buffer.emplace_back("ticksize=0@@@");
    buffer.emplace_back("showorigin=false@@@             %false/true, Nullpunkt angeben?");
    buffer.emplace_back("axesstyle=axes@@@               %axes/frame/none");
    if (!in.horizontal) {
        // The arrowed axes run from the origin (L, U) to the point given second.
        buffer.push_back("labelsep=0.35]{->}(" + f(L) + "@@@" + f(U) + ")(" + f(0.2L - L) + "@@@" +
                         f(0.35L - U) + ")");
        buffer.emplace_back();
        buffer.push_back("\\rput[l]( " + f(-L) + " @@@ " + f(U - 0.3L) + ") { " + F + " " + X +
                         " }   % x-Achsenbeschriftung");
        buffer.push_back("\\rput[l]{90}( " + f(L - 0.3L) + " @@@ " + f(0.3L - U) + ") { " + F +
                         " " + Y + " }   % y-Achsenbeschriftung");
    } else {
        // Swapped coordinates of the upright case, so the value axis runs along x.
        buffer.push_back("labelsep=0.35]{->}(" + f(U) + "@@@" + f(L) + ")(" + f(0.2L - U) + "@@@" +
                         f(0.35L - L) + ")");
        buffer.emplace_back();
        buffer.push_back("\\rput[l]{90}( " + f(U - 0.3L) + " @@@ " + f(0.3L - L) + ") { " + F +
                         " " + X + " }   % Y-Achsenbeschriftung");
        buffer.push_back("\\rput[l]( " + f(0.3L - U) + " @@@ " + f(L - 0.3L) + ") { " + F + " " +
                         Y + " }   % X-Achsenbeschriftung");
    }
    buffer.emplace_back();
}

} // namespace grafolin
