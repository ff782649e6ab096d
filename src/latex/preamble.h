#pragma once
// The start of every generated document: the preamble of a complete LaTeX
// document and the opening of the figure environment (WriteDocumentHead).

#include "base/lines.h"

#include <array>
#include <string>
#include <vector>

namespace grafolin {

struct FrameOptions {
    bool figureEnvironment = true; // menu "figure-Umgebung"
    bool completeDocument = true;  // menu "Komplette Latex-Datei schreiben"
    bool exportTable = false;      // menu "Tabelle exportieren"
    bool utf8 = false;             // menu "Zeichensatz": UTF-8 instead of Latin-1
};

// The colours f1 ... f10 that every document defines, for every output.
struct SpecialColour {
    const char* name;
    const char* rgb; // "1,0.5,0.7"
};
const std::array<SpecialColour, 10>& specialColours();
// "\definecolor{f1}{rgb}{1,0,0}", final text.
std::string colourDefinition(const SpecialColour& colour);

// Empties the buffer and writes the preamble and "\begin{figure}[H]" as the
// options ask.
void WriteDocumentHead(LineBuffer& buffer, const FrameOptions& options);

} // namespace grafolin
