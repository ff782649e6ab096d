// Writes a complete document made of the preamble, one axis block and the
// data table, for the LaTeX compile test of the frame.

#include "base/text.h"
#include "latex/axes.h"
#include "latex/code_buffer.h"

#include <iostream>

using namespace grafolin;

int main() {
    DataTable table = DataTable::startState();
    table.setColCount(3);
    // Cell (column 2, row 0) gets a header containing a comma. Rows 1 to 3 of columns 1 and 2 then
    // take the six values in row order, two of them with decimal commas.
    table.setCell(2, 0, latin1("Süd, West"));
    const char* values[] = {"31", "12,5", "1", "4", "47", "0"};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 2; ++c)
            table.setCell(c, r, values[(r - 1) * 2 + c - 1]);

    FrameOptions options;
    // With exportTable set, appendDocumentEnd is given the filled table to write into the
    // document.
    options.exportTable = true;
    LineBuffer buffer;
    WriteDocumentHead(buffer, options);
    // The unit, centring and pspicture frame are written here between head and axes. The frame's
    // coordinates use decimal commas and @@@ as separators, like the values in AxesInput.
    buffer.emplace_back("\\psset{unit=1cm}");
    buffer.emplace_back("\\begin{center}");
    buffer.emplace_back("\\begin{pspicture}( -3,5 @@@ -4,8 )( 3,5 @@@ 4 )");
    AxesInput in;
    in.lunten = "-4";
    in.llinks = "-3,5";
    in.durchmesser = "8";
    in.gitter = "dotted";
    in.schriftgradb = "\\normalsize";
    in.xachse = latin1("Wochentag, Ort");
    in.yachse = latin1("Größe");
    WriteAxes(buffer, table, in);
    appendDocumentEnd(buffer, options, latin1("Prüfung der Größen"), table);
    for (const auto& line : finishingPass(buffer, "").lines())
        std::cout << line << "\r\n";
    return 0;
}
