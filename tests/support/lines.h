#pragma once
// Looking for lines in generated code.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace grafolin::testing {

inline bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline std::vector<std::string> linesWith(const std::vector<std::string>& lines,
                                          const std::string& part) {
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& l) { return l.find(part) != std::string::npos; });
    return found;
}

// Buffer lines without the marks around user text, as a reader sees them.
inline std::vector<std::string> unmarked(std::vector<std::string> lines) {
    for (auto& line : lines)
        line.erase(std::remove_if(line.begin(), line.end(),
                                  [](char c) { return c == '\x02' || c == '\x03'; }),
                   line.end());
    return lines;
}

} // namespace grafolin::testing
