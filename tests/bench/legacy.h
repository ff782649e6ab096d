#pragma once
// The finishing pass and joining as they were before they became one scan,
// kept so that the benchmark measures old and new side by side in one run.

#include "base/text.h"

#include <string>
#include <vector>

namespace grafolin::legacy {

// Six replace passes per line, each building a new string.
inline std::vector<std::string> finishingPass(const std::vector<std::string>& buffer,
                                              std::string polygonLabel) {
    // The buffer was a list of lines then.
    polygonLabel = replaceAllIgnoreCase(polygonLabel, "linecolor", "fillcolor");
    std::vector<std::string> lines;
    for (const auto& line : buffer) {
        std::string text = replaceAllIgnoreCase(line, "\\psframebox*{", "");
        text = replaceAllIgnoreCase(text, "}}", "}");
        text = replaceAllIgnoreCase(text, "%polygonzeile", polygonLabel);
        text = replaceAll(text, ",", ".");
        text = replaceAll(text, "@@@", ",");
        text = replaceAll(text, "|||", ",");
        lines.push_back(std::move(text));
    }
    return lines;
}

// Lines to the memo's text and on to the saved file, without reserving.
inline std::string memoText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

inline std::string joinLinesCrLf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

} // namespace grafolin::legacy
