/*
 * Writes the opening of a PSTricks LaTeX document into a LineBuffer: class and package lines, one
 * \definecolor line per special colour with German comments in a column beside the first five, a
 * banner and \begin{document}, all only for a complete document, then the figure opening.
 * specialColours and colourDefinition also serve the pgfplots output, which defines the same ten
 * colours. Commas inside these lines are written as "@@@".
 */
#include "latex/preamble.h"

#include "base/text.h"

namespace grafolin {

// The names f1 to f10 are the colours that scheme 0 of the palette fills with.
const std::array<SpecialColour, 10>& specialColours() {
    static const std::array<SpecialColour, 10> colours = {{{"f1", "1,0,0"},
                                                           {"f2", "0,1,0"},
                                                           {"f3", "0,0,1"},
                                                           {"f4", "1,1,0"},
                                                           {"f5", "1,0.5,0.7"},
                                                           {"f6", "0.7,0.7,0.3"},
                                                           {"f7", "1,0.6,0.6"},
                                                           {"f8", "0,1,0.3"},
                                                           {"f9", "0,0.5,1"},
                                                           {"f10", "1,1,0.5"}}};
    return colours;
}

std::string colourDefinition(const SpecialColour& colour) {
    // The rgb text goes in as it stands: {"f1", "1,0,0"} gives "\definecolor{f1}{rgb}{1,0,0}",
    // commas included.
    return std::string("\\definecolor{") + colour.name + "}{rgb}{" + colour.rgb + "}";
}

namespace {

// The colour lines of the preamble, their comments in one column.
void writeColours(LineBuffer& buffer) {
    // Five comment lines, one beside each of the first five colours; the other five definition
    // lines get none.
    const char* const comments[] = {
        "% Hier werden einige Sonderfarben", "% definiert. Sie werden durch RGB-",
        "% Anteile von 0 bis 1 angegegeben.", "%", "% Sie können umdefiniert werden."};
    // The padding is measured on the definition before its commas become "@@@": f1's 28 characters
    // get 9 blanks. Every definition that takes a comment must be shorter than this column.
    constexpr std::size_t commentColumn = 37;
    std::size_t i = 0;
    for (const SpecialColour& colour : specialColours()) {
        const std::string definition = colourDefinition(colour);
        std::string line = replaceAll(definition, ",", "@@@");
        if (i < std::size(comments))
            line += std::string(commentColumn - definition.size(), ' ') + latin1(comments[i]);
        buffer.push_back(line);
        ++i;
    }
}

} // namespace

void WriteDocumentHead(LineBuffer& buffer, const FrameOptions& options) {
    // Cleared first, so with completeDocument off the buffer holds at most the figure line, and
    // with both options off it stays empty.
    buffer.clear();
    if (options.completeDocument) {
        const std::string inputenc = options.utf8 ? "utf8" : "latin1";
        // These literals contain umlauts and pass through latin1 like the other text lines.
        for (const char* line :
             {"%Schriftgröße@@@ Layout@@@ Papierformat@@@ Art des Dokumentes",
              "\\documentclass[10pt@@@oneside@@@a4paper]{scrartcl}", "",
              "\\usepackage{ngerman} %neue Rechtschreibung",
              "\\usepackage{pst-all@@@pst-grad@@@graphicx}               \t\t% Grafikpaket",
              // The figure and the data table are placed with [H].
              "\\usepackage{float}"})
            buffer.push_back(latin1(line));
        buffer.push_back("\\usepackage[" + inputenc + latin1("]{inputenc} %Umlaute ermöglichen"));
        buffer.emplace_back();
        buffer.emplace_back("% Definition der Sonderfarben:");
        buffer.emplace_back();
        writeColours(buffer);
        buffer.emplace_back();
        // The banner is framed above and below by this line of 71 stars.
        const std::string stars = "% " + std::string(71, '*');
        buffer.push_back(stars);
        buffer.push_back(
            latin1("% ****               Quarvels Grafolin für LaTex             ***"));
        buffer.push_back(stars);
        buffer.emplace_back("\\begin{document}");
        buffer.emplace_back();
    }
    if (options.figureEnvironment)
        buffer.emplace_back("\\begin{figure}[H]");
}

} // namespace grafolin
