// Charts that tell the truth: each case through `grafolin generate` on the
// smallest table that shows it. Where code was written before, everything
// but the lines that had to change equals the code of before.

#include "app/generate_command.h"

#include "base/text.h"

#include "../support/golden.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace grafolin;
using ::testing::HasSubstr;

namespace {

// Golden data files live in the source tree; GRAFOLIN_SOURCE_DIR supplies its root at build time.
std::string dataPath(const std::string& name) {
    return std::string(GRAFOLIN_SOURCE_DIR) + "/tests/golden/data/" + name;
}

// Each argument after "--data" becomes a path into the golden data folder, so cases name bare
// files. A trailing "--data" without a value is left alone.
GenerateResult generate(std::vector<std::string> args) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--data")
            args[i + 1] = dataPath(args[i + 1]);
    return generateCode(args);
}

// The text with each (old, new) piece replaced, every piece expected once.
std::string changed(std::string text,
                    const std::vector<std::pair<std::string, std::string>>& changes) {
    // Changes apply in order, each to the first occurrence in the text as changed so far. A
    // missing piece fails the test but does not stop it, and the text is returned without that
    // change.
    for (const auto& [from, to] : changes) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }
    return text;
}

} // namespace

// Each case expects the whole label list between the two comment lines, with CR LF ends, so an
// extra or missing label fails as well as a wrong value. The label y positions begin at -4.
TEST(FaithfulCharts, MaximaOutsideOneToHundredThousandGetAnAxis) {
    const struct {
        const char* file;
        std::vector<std::string> labels;
    } cases[] = {
        {"klein.txt",
         {"\\rput[r]( -1.95 , -4 ){\\normalsize 0}\r\n",
          "\\rput[r]( -1.95 , -1.33 ){\\normalsize 0.1}\r\n",
          "\\rput[r]( -1.95 , 1.34 ){\\normalsize 0.2}\r\n"}},
        {"gross.txt",
         {"\\rput[r]( -1.95 , -4 ){\\normalsize 0}\r\n",
          "\\rput[r]( -1.95 , -0.8 ){\\normalsize 100000}\r\n"}},
    };
    for (const auto& c : cases) {
        const GenerateResult r = generate({"Balken", "--data", c.file});
        ASSERT_EQ(r.status, 0) << r.error;
        std::string labels;
        for (const auto& line : c.labels)
            labels += line;
        EXPECT_THAT(r.fileText(), HasSubstr("% Werte Y-Achse:\r\n" + labels + "\r\n% Achsen:"));
    }
}

// Each refusal must end with status 1 and exactly this message. Bar and point charts share one
// message, and the percent option does not get past the check for negative stacked values.
TEST(FaithfulCharts, WhatAChartCannotShowIsRefusedWithAClearMessage) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"Balken", "--data", "minus.txt"},
         "Das Diagramm braucht mindestens einen Wert größer als 0."},
        {{"Punkt", "--data", "minus.txt"},
         "Das Diagramm braucht mindestens einen Wert größer als 0."},
        {{"Kuchen", "--data", "kuchen_minus.txt"},
         "Das Kreisdiagramm kann keine negativen Werte darstellen (Zeile 2: '-2')."},
        {{"Balken2", "--data", "gestapelt_minus.txt"},
         "Gestapelte Balken können keine negativen Werte darstellen (Zeile 1, Spalte \"West\": "
         "'-0,8')."},
        {{"Balken2", "--data", "gestapelt_minus.txt", "--set", "prozentanteile=1"},
         "Gestapelte Balken können keine negativen Werte darstellen (Zeile 1, Spalte \"West\": "
         "'-0,8')."},
    };
    for (const auto& c : cases) {
        const GenerateResult r = generate(c.args);
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_EQ(r.error, c.message);
    }
}

// Against the earlier output, only the grid and the axis labels change. There are now 11 steps of
// 0.8 from y = -4, reaching 4, with labels \iB = 0, 10 ... 100 followed by "\%" instead of one
// step of 8.
TEST(FaithfulCharts, PercentStackedAxisCountsPercentOfTheRow) {
    const GenerateResult r =
        generate({"Balken2", "--data", "prozent.txt", "--set", "prozentanteile=1"});
    ASSERT_EQ(r.status, 0) << r.error;
    const std::string before = grafolin::testing::readFile(
        std::string(GRAFOLIN_SOURCE_DIR) + "/tests/golden/before/stacked_percent.tex");
    EXPECT_EQ(r.fileText(),
              changed(before, {{"( 0 , 8 ){ 1 }{ \\psline[linestyle=dotted",
                                "( 0 , 0.8 ){ 11 }{ \\psline[linestyle=dotted"},
                               {"( 0 , 8 ){ 1 }{ \\psline[linestyle=solid",
                                "( 0 , 0.8 ){ 11 }{ \\psline[linestyle=solid"},
                               {"\\multido{\\rA=-4+8,\\iB=0+10}{1}{\\rput[r]( -2.15,\\rA){"
                                "\\normalsize \\iB}}",
                                "\\multido{\\rA=-4+0.8,\\iB=0+10}{11}{\\rput[r]( -2.15,\\rA){"
                                "\\normalsize \\iB\\%}}"}}));
}

// The earlier output had the three setting lines before \begin{table}[H]; now they follow it. The
// umlaut in the name means the compared text is built with latin1.
TEST(FaithfulCharts, TableSettingsStayInsideTheTable) {
    const GenerateResult r =
        generate({"Balken", "--data", "dreibalken.txt", "--set", "komplettelatexdatei=0", "--set",
                  "Tabelleexportieren1=1", "--set", "name=Prüfung, 2004"});
    ASSERT_EQ(r.status, 0) << r.error;
    const std::string before = grafolin::testing::readFile(
        std::string(GRAFOLIN_SOURCE_DIR) + "/tests/golden/before/bar_fragment_with_table.tex");
    const std::string settings = latin1("% Mit diesem Faktor wird der Zeilenhöhe gesteuert:\r\n") +
                                 "\\renewcommand{\\arraystretch}{1.7}\r\n"
                                 "\\setlength{\\tabcolsep}{10pt}\r\n";
    EXPECT_EQ(r.fileText(), changed(before, {{settings + "\r\n\\begin{table}[H]\r\n",
                                              "\\begin{table}[H]\r\n" + settings}}));
}

// Only the caption may differ from the output for "schlicht.txt", with a backslash before each
// LaTeX special character in the file name.
TEST(FaithfulCharts, ANameFromAFileNamePrintsAsItReads) {
    const GenerateResult plain = generate({"Balken", "--data", "schlicht.txt"});
    ASSERT_EQ(plain.status, 0) << plain.error;
    const struct {
        const char* file;
        const char* caption;
    } cases[] = {
        {"umsatz_2004.txt", "umsatz\\_2004"},
        {"Q1 & Q2.txt", "Q1 \\& Q2"},
        {"50%.txt", "50\\%"},
        {"Nr #1.txt", "Nr \\#1"},
    };
    for (const auto& c : cases) {
        const GenerateResult r = generate({"Balken", "--data", c.file});
        ASSERT_EQ(r.status, 0) << r.error;
        EXPECT_EQ(r.fileText(),
                  changed(plain.fileText(),
                          {{"\\caption{schlicht}", std::string("\\caption{") + c.caption + "}"}}));
    }
}

// The name and the labels in klammern.txt come out with their LaTeX commands intact, and every
// other line matches the output without commands.
TEST(FaithfulCharts, WhatTheUserTypedComesOutAsTyped) {
    const GenerateResult plain =
        generate({"Balken", "--data", "ohneklammern.txt", "--set", "name=Umsatz"});
    const GenerateResult typed =
        generate({"Balken", "--data", "klammern.txt", "--set", "name=Umsatz \\textbf{2023}"});
    ASSERT_EQ(typed.status, 0) << typed.error;
    EXPECT_EQ(typed.fileText(),
              changed(plain.fileText(),
                      {{"\\caption{Umsatz}", "\\caption{Umsatz \\textbf{2023}}"},
                       {"{ \\normalsize Nord}", "{ \\normalsize \\textbf{\\emph{Nord}}}"}}));
    // A label that reads like the area placeholder stays a label.
    const GenerateResult point = generate({"Punkt", "--data", "ohneklammern.txt", "--set",
                                           "flaechefuellen=1", "--set", "name=%polygonzeile"});
    ASSERT_EQ(point.status, 0) << point.error;
    // The caption keeps the literal text rather than the area placeholder being expanded in it.
    EXPECT_THAT(point.fileText(), HasSubstr("\\caption{%polygonzeile}"));
}
