/*
 * Checks WriteDocumentHead and the closing steps of a document. With default FrameOptions the head
 * is 27 lines and ends by opening a figure environment. The whole document, after
 * appendDocumentEnd and finishingPass and joined with CRLF line ends, must match the golden file
 * frame.tex.
 */
#include "latex/code_buffer.h"
#include "latex/preamble.h"

#include "../support/golden.h"

using namespace grafolin;

TEST(Preamble, CompleteFrameMatchesGoldenFile) {
    LineBuffer buffer;
    WriteDocumentHead(buffer, FrameOptions{});
    ASSERT_EQ(buffer.size(), 27u);
    EXPECT_EQ(buffer.lines()[5], "\\usepackage{float}");
    EXPECT_EQ(buffer.lines()[26], "\\begin{figure}[H]");
    buffer.emplace_back("% the chart's own lines");
    appendDocumentEnd(buffer, FrameOptions{}, "Bitte eingeben", DataTable::startState());
    std::string text;
    for (const auto& line : finishingPass(buffer, "").lines())
        text += line + "\r\n";
    grafolin::testing::expectGolden("frame.tex", text);
}

// The head replaces whatever the buffer held, so "old line" never survives. completeDocument adds
// 26 preamble lines and figureEnvironment adds the begin-figure line; with both off the buffer
// ends empty.
TEST(Preamble, MenuOptionsDecideWhatIsWritten) {
    const struct {
        bool complete, figure;
        std::size_t lines;
        const char* first;
    } cases[] = {
        {true, true, 27,
         "%Schriftgr\xF6\xDF"
         "e@@@ Layout@@@ Papierformat@@@ Art des Dokumentes"},
        {false, true, 1, "\\begin{figure}[H]"},
        {true, false, 26,
         "%Schriftgr\xF6\xDF"
         "e@@@ Layout@@@ Papierformat@@@ Art des Dokumentes"},
        {false, false, 0, ""},
    };
    for (const auto& c : cases) {
        LineBuffer buffer = {"old line"};
        FrameOptions options;
        options.completeDocument = c.complete;
        options.figureEnvironment = c.figure;
        WriteDocumentHead(buffer, options);
        ASSERT_EQ(buffer.size(), c.lines);
        if (c.lines > 0) {
            EXPECT_EQ(buffer.lines().front(), c.first);
        }
    }
}
