/*
 * Tests finishingPass, which turns generator lines into final text. It removes \psframebox*{
 * openings, collapses }} to }, turns @@@ and ||| into commas and other commas into dots, replaces
 * the polygon marker and strips user-text marks. It also covers appendDocumentEnd.
 */
#include "latex/code_buffer.h"

#include "base/text.h"

#include "../support/lines.h"

#include <gtest/gtest.h>

using namespace grafolin;

namespace {
// The default polygon's @@@ shows, as P,1, that the polygon text is finished too.
std::string finish(const std::string& line, const std::string& polygon = "P@@@1") {
    return finishingPass({line}, polygon).lines().at(0);
}
} // namespace

TEST(FinishingPass, WorkedExamples) {
    const struct {
        const char* buffer;
        const char* final;
    } cases[] = {
        {"\\rput( 1.2 ; 12.5 ){ \\psframebox*{\\small 25\\@@@\\%}}",
         "\\rput( 1.2 ; 12.5 ){ \\small 25\\,\\%}"},
        {"\\uput{ 2.2 }[ 5 ]( 0 ; 0 ){ \\normalsize Nord||| Ost }",
         "\\uput{ 2.2 }[ 5 ]( 0 ; 0 ){ \\normalsize Nord, Ost }"},
        {"(12,5)", "(12.5)"},
        {"% Bitte anpassen, um die Abbildungsunterschrift zu verschieben",
         "% Bitte anpassen. um die Abbildungsunterschrift zu verschieben"},
        {"{\\rput[r]( -3,7@@@\\rA){\\normalsize \\iB}}}",
         "{\\rput[r]( -3.7,\\rA){\\normalsize \\iB}}"},
        {"}}}}", "}}"},
        {"}}}", "}}"},
        {"a\\PSFRAMEBOX*{b}}", "ab}"}, // letter case is ignored
        {"@@@@", ",@"},                // one pass, no overlaps
        {"||||", ",|"},
        // Runs and ends of lines that a single scan could get wrong.
        {"@@@@@", ",@@"},
        {"@@@@@@", ",,"},
        {"|||||||", ",,|"},
        {"}}}}}", "}}}"},
        {"a@@", "a@@"},
        {"a@@@", "a,"},
        {"a||", "a||"},
        {"@@|||@", "@@,@"},
        {"a}\\psframebox*{}b", "a}b"}, // a removed frame brings two braces together
        {"\\psframebox*", "\\psframebox*"},
        {"x %POLYGONZEILE", "x P,1"}, // letter case is ignored; the polygon ends the line
        {"%polygonzeil", "%polygonzeil"},
        // A removed frame brings placeholders and the polygon marker together.
        {"@\\psframebox*{@@", ","},
        {"%poly\\psframebox*{gonzeile", "P,1"},
    };
    // Scans run left to right without overlap: @@@@@ gives , then @@, and }}}}} gives }}}. Frames
    // go first, so the text they separated can still form @@@, }} or the marker. Commas made from
    // placeholders stay commas.
    for (const auto& c : cases)
        EXPECT_EQ(finish(c.buffer), c.final) << c.buffer;
}

// Inside the marks only the comma rules apply, so frames, the marker and }} stay. A placeholder
// still matches across a mark, but a brace pair does not.
TEST(FinishingPass, UserTextGetsOnlyTheCommaRules) {
    const std::string start(1, userTextStart), end(1, userTextEnd);
    const struct {
        std::string buffer;
        const char* final;
    } cases[] = {
        {"{ \\psframebox*{" + start + "x}}" + end + "}}", "{ x}}}"},
        {start + "%polygonzeile" + end, "%polygonzeile"},
        {start + "\\psframebox*{a" + end, "\\psframebox*{a"},
        {start + "1,5 a|||b" + end + " @@@ 2,5", "1.5 a,b , 2.5"},
        {start + "a@" + end + "@@", "a,"}, // a placeholder may run across the marks
        {"}" + start + "}" + end + "}", "}}}"},
        {start + "}}" + end, "}}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(finish(c.buffer, "P@@@1"), c.final) << c.buffer;
}

// The marker takes the polygon with linecolor renamed fillcolor, and polygonLabel keeps that text
// unfinished.
TEST(FinishingPass, PolygonTakesThePlaceholderWithFillColour) {
    const auto result = finishingPass({"%polygonzeile", "x"},
                                      "\\pspolygon[fillstyle=solid@@@linecolor=f1]( 0,5 @@@ -4 )");
    EXPECT_EQ(result.lines().at(0), "\\pspolygon[fillstyle=solid,fillcolor=f1]( 0.5 , -4 )");
    EXPECT_EQ(result.polygonLabel, "\\pspolygon[fillstyle=solid@@@fillcolor=f1]( 0,5 @@@ -4 )");
    EXPECT_EQ(finishingPass({"no marker"}, "poly").lines().at(0), "no marker");
}

TEST(FinishingPass, DocumentEndFollowsTheMenuOptions) {
    const DataTable table = DataTable::startState();
    const struct {
        bool figure, complete, exportTable;
        std::vector<std::string> end;
    } cases[] = {
        {true,
         true,
         false,
         {"\\end{pspicture}", "\\caption{Umsatz@@@ 2004}", "\\end{center}", "\\end{figure}", "",
          "\\end{document}"}},
        {false, true, false, {"\\end{pspicture}", "\\end{center}", "", "\\end{document}"}},
        {false, false, false, {"\\end{pspicture}", "\\end{center}", ""}},
    };
    // figure adds the caption, whose comma is stored as @@@, and \end{figure}. complete adds a
    // blank line and \end{document}.
    for (const auto& c : cases) {
        LineBuffer buffer;
        appendDocumentEnd(buffer, {c.figure, c.complete, c.exportTable}, "Umsatz, 2004", table);
        EXPECT_EQ(grafolin::testing::unmarked(buffer.lines()), c.end);
    }
    LineBuffer buffer;
    appendDocumentEnd(buffer, {false, false, true}, "n", table);
    const auto withTable = buffer.lines();
    EXPECT_EQ(withTable.at(3), "% " + std::string(71, '*'));
    EXPECT_EQ(withTable.back(), "\\end{table}");
    EXPECT_EQ(finishingPass({"\\caption{Umsatz@@@ 2004}"}, "").lines()[0],
              "\\caption{Umsatz, 2004}");
}
