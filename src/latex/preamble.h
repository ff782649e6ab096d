#pragma once
// The start of every generated document: the preamble of a complete LaTeX
// document and the opening of the figure environment (WriteDocumentHead).

#include "base/lines.h"

#include <string>
#include <vector>

namespace grafolin {

struct FrameOptions {
    bool figureEnvironment = true; // menu "figure-Umgebung"
    bool completeDocument = true;  // menu "Komplette Latex-Datei schreiben"
    bool exportTable = false;      // menu "Tabelle exportieren"
    bool utf8 = false;             // menu "Zeichensatz": UTF-8 instead of Latin-1
};

// Empties the buffer and writes the preamble and "\begin{figure}[H]" as the
// options ask.
void WriteDocumentHead(LineBuffer& buffer, const FrameOptions& options);

} // namespace grafolin
