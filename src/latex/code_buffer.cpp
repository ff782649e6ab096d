#include "latex/code_buffer.h"

#include "base/text.h"
#include "table/table_export.h"

namespace grafolin {

void appendDocumentEnd(std::vector<std::string>& buffer, const FrameOptions& options,
                       const std::string& name, const DataTable& table) {
    buffer.emplace_back("\\end{pspicture}");
    if (options.figureEnvironment)
        buffer.push_back("\\caption{" + replaceAll(name, ",", "@@@") + "}");
    buffer.emplace_back("\\end{center}");
    if (options.figureEnvironment)
        buffer.emplace_back("\\end{figure}");
    buffer.emplace_back();
    if (options.exportTable)
        WriteDataTable(buffer, table, name);
    if (options.completeDocument)
        buffer.emplace_back("\\end{document}");
}

FinishedCode finishingPass(const std::vector<std::string>& buffer, std::string polygonLabel) {
    // No pattern holds a line break, so line by line equals the whole text.
    polygonLabel = replaceAllIgnoreCase(polygonLabel, "linecolor", "fillcolor");
    FinishedCode result;
    result.lines.reserve(buffer.size());
    for (const auto& line : buffer) {
        std::string text = replaceAllIgnoreCase(line, "\\psframebox*{", "");
        text = replaceAllIgnoreCase(text, "}}", "}");
        text = replaceAllIgnoreCase(text, "%polygonzeile", polygonLabel);
        text = replaceAll(text, ",", ".");
        text = replaceAll(text, "@@@", ",");
        text = replaceAll(text, "|||", ",");
        result.lines.push_back(std::move(text));
    }
    result.polygonLabel = std::move(polygonLabel);
    return result;
}

} // namespace grafolin
