/*
 * Checks WriteAxes, which writes a chart's grid lines, Y-axis ticks, value labels, \psaxes call
 * and axis captions into a LineBuffer. Each test compares the lines read back through
 * testing::unmarked. That output still holds @@@ placeholders and decimal commas, so some tests
 * also run one line through finishingPass to see the finished text. The expected strings depend on
 * the defaults set by column() and input().
 */
#include "latex/axes.h"

#include "latex/code_buffer.h"

#include "../support/expect_error.h"
#include "../support/lines.h"

#include <gmock/gmock.h>

using namespace grafolin;
using ::testing::HasSubstr;

namespace {

// Values go into column 1, rows 1 to n, and row 0 stays unset, so {"47","12","3"} gives a table of
// four rows.
DataTable column(const std::vector<std::string>& values) {
    DataTable t;
    t.setColCount(2);
    t.setRowCount(static_cast<int>(values.size()) + 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        t.setCell(1, static_cast<int>(i) + 1, values[i]);
    return t;
}

// Every expected spacing below is 8 (durchmesser) divided by maximum/step, and the grid starts at
// (llinks, lunten).
AxesInput input(const char* U = "-4", const char* L = "-3,5") {
    AxesInput in;
    in.lunten = U;
    in.llinks = L;
    in.durchmesser = "8";
    in.gitter = "dotted";
    in.schriftgradb = "\\normalsize";
    in.xachse = "[X]";
    in.yachse = "[Y]";
    return in;
}

std::vector<std::string> axes(const DataTable& t, const AxesInput& in) {
    LineBuffer buffer;
    WriteAxes(buffer, t, in);
    return grafolin::testing::unmarked(buffer.lines());
}

} // namespace

TEST(Axes, WorkedExampleVertical) {
    const auto lines = axes(column({"47", "12", "3"}), input());
    // Three blank-comment-command groups, then a fourth group for the seven-line \psaxes call,
    // then the two captions and a closing blank.
    ASSERT_EQ(lines.size(), 22u);
    // The maximum is 47 and the step 10, so 47/10 = 4,7 rounds to 5 labels (0 to 40), spaced 8/4,7
    // ≈ 1,7 apart. The value labels sit at llinks - 0,2 = -3,7, and the axis arrow ends at
    // (-llinks + 0,2, lunten + 8,35).
    const std::vector<std::string> expected = {
        "",
        "% Horizontale Gitterlinien:",
        "\\multiput(-3,5 @@@ -4 )( 0 @@@ 1,7 ){ 5 }{ \\psline[linestyle=dotted@@@linewidth=0.4pt]( "
        "7 @@@ 0 )}",
        "",
        "% Kleine Striche auf der Y-Achse:",
        "\\multiput(-3,5 @@@ -4 )( 0 @@@ 1,7 ){ 5 }{ "
        "\\psline[linestyle=solid@@@linewidth=0.4pt]( -0.14 @@@ 0 )}",
        "",
        "% Werte Y-Achse:",
        "\\multido{\\rA=-4+1,7@@@\\iB=0+10}{5}{\\rput[r]( -3,7@@@\\rA){\\normalsize \\iB}}}",
        "",
        "% Achsen:",
        "\\psaxes[ticks=none@@@           %x/y/all/none",
        "labels=none@@@                  %x/y/all/none",
        "tickstyle=full@@@               %full/top/bottom",
        "ticksize=0@@@",
        "showorigin=false@@@             %false/true, Nullpunkt angeben?",
        "axesstyle=axes@@@               %axes/frame/none",
        "labelsep=0.35]{->}(-3,5@@@-4)(3,7@@@4,35)",
        "",
        "\\rput[l]( 3,5 @@@ -4,3) { \\normalsize [X] }   % x-Achsenbeschriftung",
        "\\rput[l]{90}( -3,8 @@@ 4,3) { \\normalsize [Y] }   % y-Achsenbeschriftung",
        "",
    };
    EXPECT_EQ(lines, expected);
    // finishingPass turns @@@ into a comma and decimal commas into dots, and it drops one of the
    // three closing braces.
    EXPECT_EQ(finishingPass({lines[8]}, "").lines()[0],
              "\\multido{\\rA=-4+1.7,\\iB=0+10}{5}{\\rput[r]( -3.7,\\rA){\\normalsize \\iB}}");
    EXPECT_EQ(finishingPass({lines[17]}, "").lines()[0], "labelsep=0.35]{->}(-3.5,-4)(3.7,4.35)");
}

// Count is Round(max/step) with halves going to even, and spacing is 8/(max/step). For example, 25
// with step 10 gives 2,5, which rounds to 2 labels spaced 3,2 apart.
TEST(Axes, StepAndCountForTheMaximum) {
    const struct {
        std::vector<std::string> values;
        const char* spacing;
        const char* count;
        const char* step;
    } cases[] = {
        {{"9,5"}, "8,42", "1", "10"},       // m = 10 (halves to even), N = Round(0.95)
        {{"25"}, "3,2", "2", "10"},         // N = Round(2.5) = 2
        {{"1,5"}, "5,33", "2", "1"},        // m = 2, T = 1
        {{"100000"}, "0,8", "10", "10000"}, // the largest value with a step
        {{"3", "-7"}, "2,67", "3", "1"},    // negative values do not count
    };
    for (const auto& c : cases) {
        const auto lines = axes(column(c.values), input());
        EXPECT_EQ(lines[8], std::string("\\multido{\\rA=-4+") + c.spacing + "@@@\\iB=0+" + c.step +
                                "}{" + c.count + "}{\\rput[r]( -3,7@@@\\rA){\\normalsize \\iB}}}")
            << c.values[0];
    }
}

TEST(Axes, MaximaBeyondOneToHundredThousandStepByTheirDecade) {
    // Step and count as within the range; where the integer counter cannot
    // count the labels, one line each, their numbers written as the bars'
    // values are.
    const struct {
        std::vector<std::string> values;
        std::vector<std::string> labels;
    } cases[] = {
        {{"0,3"},
         {"\\rput[r]( -3,7 @@@ -4 ){\\normalsize 0}",
          "\\rput[r]( -3,7 @@@ -1,33 ){\\normalsize 0,1}",
          "\\rput[r]( -3,7 @@@ 1,34 ){\\normalsize 0,2}"}},
        {{"0,045", "0,01"},
         {"\\rput[r]( -3,7 @@@ -4 ){\\normalsize 0}",
          "\\rput[r]( -3,7 @@@ -2,22 ){\\normalsize 0,01}",
          "\\rput[r]( -3,7 @@@ -0,44 ){\\normalsize 0,02}",
          "\\rput[r]( -3,7 @@@ 1,34 ){\\normalsize 0,03}",
          "\\rput[r]( -3,7 @@@ 3,12 ){\\normalsize 0,04}"}},
        {{"250000"},
         {"\\rput[r]( -3,7 @@@ -4 ){\\normalsize 0}",
          "\\rput[r]( -3,7 @@@ -0,8 ){\\normalsize 100000}"}},
        {{"100000,6"}, {"\\rput[r]( -3,7 @@@ -4 ){\\normalsize 0}"}}, // T = 100000
    };
    for (const auto& c : cases) {
        const auto lines = axes(column(c.values), input());
        // Outside 1 to 100000, the single \multido line gives way to one \rput per label, each at
        // an explicit y. For 0,3 with step 0,1, three labels 8/3 ≈ 2,67 apart climb from -4. A
        // blank line must follow the last label.
        const std::vector<std::string> labels(
            lines.begin() + 8, lines.begin() + 8 + static_cast<long>(c.labels.size()));
        EXPECT_EQ(labels, c.labels) << c.values[0];
        EXPECT_EQ(lines[8 + c.labels.size()], "") << c.values[0];
    }
}

// Negative, all-zero and empty columns share one error, while a non-numeric cell gets its own
// message naming that cell.
TEST(Axes, AChartWithoutAPositiveValueSaysSo) {
    for (const std::vector<std::string>& values :
         {std::vector<std::string>{"-3", "-1"}, {"0", "0"}, {}})
        EXPECT_GRAFOLIN_ERROR(axes(column(values), input()),
                              "Das Diagramm braucht mindestens einen Wert größer als 0.");
    EXPECT_GRAFOLIN_ERROR(axes(column({"4", "x"}), input()),
                          "'x' ist kein gültiger Gleitkommawert");
}

TEST(Axes, PercentAxisCountsToAHundredAtTheTop) {
    AxesInput in = input();
    in.percentAxis = true;
    // A percent axis ignores the value 3 for the scale: it uses 11 lines and labels 0 to 100 in
    // tens, 8/10 = 0,8 apart, each label followed by \%.
    const auto lines = axes(column({"3"}), in);
    EXPECT_EQ(lines[2], "\\multiput(-3,5 @@@ -4 )( 0 @@@ 0,8 ){ 11 }{ "
                        "\\psline[linestyle=dotted@@@linewidth=0.4pt]( 7 @@@ 0 )}");
    EXPECT_EQ(lines[8], "\\multido{\\rA=-4+0,8@@@\\iB=0+10}{11}{\\rput[r]( "
                        "-3,7@@@\\rA){\\normalsize \\iB\\%}}}");
}

TEST(Axes, StackedMaximumIsTheLargestRowSum) {
    DataTable t;
    t.setColCount(3);
    t.setRowCount(3);
    t.setCell(1, 1, "3");
    t.setCell(2, 1, "4");
    t.setCell(1, 2, "5");
    t.setCell(2, 2, "1");
    // Row 1 holds 3 and 4, and row 2 holds 5 and 1, so the largest cell is 5 and the largest row
    // sum is 7.
    EXPECT_EQ(axisMaximum(t, false), 5);
    EXPECT_EQ(axisMaximum(t, true), 7);
    AxesInput in = input();
    in.stackedMaximum = true;
    // A stacked maximum of 7 gives step 1 and seven labels, 8/7 ≈ 1,14 apart.
    EXPECT_EQ(axes(t, in)[8],
              "\\multido{\\rA=-4+1,14@@@\\iB=0+1}{7}{\\rput[r]( -3,7@@@\\rA){\\normalsize \\iB}}}");
}

TEST(Axes, GridStyleAndCaptionsAreTakenAsGiven) {
    AxesInput in = input();
    in.gitter = "none";
    in.xachse = "Umsatz, Mio";
    // gitter goes into linestyle unchanged. After finishingPass the caption keeps its comma, while
    // the coordinates' commas become dots.
    const auto lines = axes(column({"47"}), in);
    EXPECT_THAT(lines[2], HasSubstr("linestyle=none@@@"));
    EXPECT_EQ(finishingPass({lines[19]}, "").lines()[0],
              "\\rput[l]( 3.5 , -4.3) { \\normalsize Umsatz, Mio }   % x-Achsenbeschriftung");
}

TEST(Axes, HorizontalLayoutSwapsTheRoles) {
    AxesInput in = input("-4", "-2,5");
    in.horizontal = true;
    const auto lines = axes(column({"40"}), in);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[1], "% Horizontale Gitterlinien:");
    EXPECT_EQ(lines[4], "% Horizontale Gitterlinien:");
    EXPECT_EQ(lines[7], "% Horizontale Gitterlinien:");
    EXPECT_EQ(lines[2], "\\multiput(-4 @@@ -2,5 )( 2 @@@ 0 ){ 4 }{ "
                        "\\psline[linestyle=dotted@@@linewidth=0.4pt]( 0 @@@5 )}");
    EXPECT_EQ(lines[5], "\\multiput(-4 @@@ -2,5 )( 2 @@@ 0 ){ 4 }{ "
                        "\\psline[linestyle=solid@@@linewidth=0.4pt]( 0 @@@ -0.14 )}");
    EXPECT_EQ(lines[8],
              "\\multido{\\rA=-4+2@@@\\iB=0+10}{4}{\\rput[c](\\rA@@@-2,9){\\normalsize\\iB}}}");
    EXPECT_EQ(lines[17], "labelsep=0.35]{->}(-4@@@-2,5)(4,2@@@2,85)");
    EXPECT_EQ(lines[19],
              "\\rput[l]{90}( -4,3 @@@ 2,8) { \\normalsize [X] }   % Y-Achsenbeschriftung");
    EXPECT_EQ(lines[20], "\\rput[l]( 4,3 @@@ -2,8) { \\normalsize [Y] }   % X-Achsenbeschriftung");
}
