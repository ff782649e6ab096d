#include "latex/preamble.h"

#include "base/text.h"

namespace grafolin {

void WriteDocumentHead(LineBuffer& buffer, const FrameOptions& options) {
    buffer.clear();
    if (options.completeDocument) {
        const std::string stars = "% " + std::string(71, '*');
        const char* const lines[] = {
            "%Schriftgröße@@@ Layout@@@ Papierformat@@@ Art des Dokumentes",
            "\\documentclass[10pt@@@oneside@@@a4paper]{scrartcl}",
            "",
            "\\usepackage{ngerman} %neue Rechtschreibung",
            "\\usepackage{pst-all@@@pst-grad@@@graphicx}               \t\t% Grafikpaket",
            // The figure and the data table are placed with [H].
            "\\usepackage{float}",
            "\\usepackage[latin1]{inputenc} %Umlaute ermöglichen",
            "",
            "% Definition der Sonderfarben:",
            "",
            "\\definecolor{f1}{rgb}{1@@@0@@@0}         % Hier werden einige Sonderfarben",
            "\\definecolor{f2}{rgb}{0@@@1@@@0}         % definiert. Sie werden durch RGB-",
            "\\definecolor{f3}{rgb}{0@@@0@@@1}         % Anteile von 0 bis 1 angegegeben.",
            "\\definecolor{f4}{rgb}{1@@@1@@@0}         %",
            "\\definecolor{f5}{rgb}{1@@@0.5@@@0.7}     % Sie können umdefiniert werden.",
            "\\definecolor{f6}{rgb}{0.7@@@0.7@@@0.3}",
            "\\definecolor{f7}{rgb}{1@@@0.6@@@0.6}",
            "\\definecolor{f8}{rgb}{0@@@1@@@0.3}",
            "\\definecolor{f9}{rgb}{0@@@0.5@@@1}",
            "\\definecolor{f10}{rgb}{1@@@1@@@0.5}",
            "",
            nullptr, // stars
            "% ****               Quarvels Grafolin für LaTex             ***",
            nullptr, // stars
            "\\begin{document}",
            "",
        };
        for (const char* line : lines) {
            std::string text = line ? latin1(line) : stars;
            if (options.utf8 && text.rfind("\\usepackage[latin1]{inputenc}", 0) == 0)
                text.replace(12, 6, "utf8"); // "\\usepackage[" is 12 characters
            buffer.push_back(text);
        }
    }
    if (options.figureEnvironment)
        buffer.emplace_back("\\begin{figure}[H]");
}

} // namespace grafolin
