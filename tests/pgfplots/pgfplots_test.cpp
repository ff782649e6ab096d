// The pgfplots output: what makes it a chart a reviewer accepts.

#include "app/generate_command.h"
#include "pgfplots/pgfplots_charts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace grafolin;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Adds pgfplots output to the arguments and turns each --data file name into a path under
// tests/golden/data. The loop stops one short of the end so args[i + 1] always exists. A non-zero
// status fails the test, but the text is still returned.
std::string pgfplots(std::vector<std::string> args) {
    args.insert(args.end(), {"--set", "ausgabe=pgfplots"});
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--data")
            args[i + 1] = std::string(GRAFOLIN_SOURCE_DIR) + "/tests/golden/data/" + args[i + 1];
    const GenerateResult result = generateCode(args);
    EXPECT_EQ(result.status, 0) << result.error;
    return result.text;
}

} // namespace

// niceStep chooses the axis step for a value range; for example, 0 to 14 gives 2 and 0 to 95 gives
// 20. Results are compared within 1e-12 because steps such as 0.05 are not exact in binary.
TEST(Pgfplots, ValueStepsGiveAtLeastFourLabels) {
    const struct {
        long double low, high, step;
    } cases[] = {{0, 14, 2}, {0, 100, 20}, {0, 0.3L, 0.05L}, {0, 250000, 50000},
                 {-3, 5, 2}, {0, 1, 0.2L}, {0, 95, 20}};
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(niceStep(c.low, c.high)), static_cast<double>(c.step),
                    1e-12)
            << static_cast<double>(c.high);
}

// The built-in example must give one tick label per weekday, a legend entry for each series, comma
// decimals, a fixed size and no PSTricks picture.
TEST(Pgfplots, GroupedBarsNameTheirRowsAndEverySeries) {
    const std::string code = pgfplots({"Balken", "--example"});
    EXPECT_THAT(code, HasSubstr("xticklabels={{Montag},{Dienstag},{Mittwoch},{Donnerstag},"
                                "{Freitag},{Samstag},{Sonntag}}"));
    for (const char* series : {"Dovud", "Rovero", "Dadavuv"})
        EXPECT_THAT(code, HasSubstr(std::string("\\addlegendentry{") + series + "}"));
    EXPECT_THAT(code, HasSubstr("/pgf/number format/use comma"));
    EXPECT_THAT(code, HasSubstr("width=\\linewidth, height=8cm"));
    EXPECT_THAT(code, Not(HasSubstr("pspicture")));
}

TEST(Pgfplots, PercentStacksEndAtAHundred) {
    const std::string code = pgfplots({"Balken2", "--example", "--set", "prozentanteile=1"});
    EXPECT_THAT(code, HasSubstr("ymin=0, ymax=100, ytick distance=10"));
    EXPECT_THAT(code, HasSubstr("ybar stacked"));
}

// Data with negative values gives an axis from -4 to 6, and a line is drawn at y = 0 starting from
// xmin.
TEST(Pgfplots, NegativeValuesStandBelowTheAxisAtZero) {
    const std::string code = pgfplots({"Balken", "--data", "pg_negativ.txt"});
    EXPECT_THAT(code, HasSubstr("ymin=-4, ymax=6, ytick distance=2"));
    EXPECT_THAT(code, HasSubstr("\\draw (axis cs:\\pgfkeysvalueof{/pgfplots/xmin},0)"));
}

// args[4] is the value after the first --set, so only the output kind changes between the two
// runs. Both runs keep zeichensatz=UTF-8.
TEST(Pgfplots, TheChosenEncodingIsDeclaredAndWritten) {
    std::vector<std::string> args = {std::string("Kuchen"),
                                     "--data",
                                     std::string(GRAFOLIN_SOURCE_DIR) +
                                         "/tests/golden/data/pg_umlaute.txt",
                                     "--set",
                                     "ausgabe=pgfplots",
                                     "--set",
                                     "zeichensatz=UTF-8"};
    const GenerateResult utf8 = generateCode(args);
    ASSERT_EQ(utf8.status, 0) << utf8.error;
    EXPECT_THAT(utf8.fileText(), HasSubstr("\\usepackage[utf8]{inputenc}"));
    EXPECT_THAT(utf8.fileText(), HasSubstr("\xC3\x84pfel")); // Ä in UTF-8
    // The described output declares UTF-8 too when it is chosen.
    args[4] = "ausgabe=PSTricks";
    const GenerateResult pstricks = generateCode(args);
    EXPECT_THAT(pstricks.fileText(), HasSubstr("\\usepackage[utf8]{inputenc}"));
    EXPECT_THAT(pstricks.fileText(), HasSubstr("\xC3\x84pfel"));
}
