#pragma once
// The end of every generation (FinishDocument): the closing lines of the
// frame and the finishing pass that turns the placeholders of the buffer
// into the final code.
//
// While code is written, "@@@" is a comma of LaTeX syntax, "|||" a comma in
// user text, and numbers carry a decimal comma; text the user typed stands
// between the marks of base/text.h. In the generator's own text the
// finishing pass removes the value-label frames, shortens "}}" to "}" and
// puts the area polygon in place of "%polygonzeile"; in all text it turns
// "," into "." and the placeholders into ",". What the user typed thus comes
// out as typed, but for its commas.

#include "latex/preamble.h"
#include "table/data_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace grafolin {

// Appends "\end{pspicture}", the caption, "\end{center}", "\end{figure}", an
// empty line, the optional data table and "\end{document}".
void appendDocumentEnd(LineBuffer& buffer, const FrameOptions& options, const std::string& name,
                       const DataTable& table);

struct FinishedCode {
    std::string text;         // the final code as Memo1 shows it, each line ended by "\n"
    std::string polygonLabel; // the caption of `polygonlabel` afterwards

    std::vector<std::string> lines() const; // the text's lines, for a reader
};

// Lines of the buffer through the finishing pass, appended to `out`.
void finishLine(std::string_view line, const std::string& polygon, std::string& out);

// The finishing pass over the buffer; `polygonLabel` is the caption of the
// hidden label that carries the point chart's area polygon.
FinishedCode finishingPass(const LineBuffer& buffer, std::string polygonLabel);

} // namespace grafolin
