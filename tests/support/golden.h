#pragma once
// Golden files: expected documents beside the tests. On a mismatch the
// actual text is written to the build folder and the differing lines are
// shown with their neighbours; tests/golden/accept.sh takes reviewed output
// over.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace grafolin::testing {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// The first differing line of two texts with three lines around it, in the
// style of `diff -u`.
inline std::string firstDifference(const std::string& expected, const std::string& actual) {
    const auto a = lines(expected), b = lines(actual);
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    std::ostringstream out;
    out << "@@ line " << at + 1 << " @@\n";
    const std::size_t from = at >= 3 ? at - 3 : 0;
    for (std::size_t i = from; i < at; ++i)
        out << " " << a[i] << "\n";
    for (std::size_t i = at; i < std::min(a.size(), at + 4); ++i)
        out << "-" << a[i] << "\n";
    for (std::size_t i = at; i < std::min(b.size(), at + 4); ++i)
        out << "+" << b[i] << "\n";
    return out.str();
}

inline void expectGolden(const std::string& name, const std::string& actual) {
    const std::filesystem::path expectedPath =
        std::filesystem::path(GRAFOLIN_SOURCE_DIR) / "tests/golden" / name;
    const std::filesystem::path actualDir =
        std::filesystem::path(GRAFOLIN_BINARY_DIR) / "golden-actual";
    std::filesystem::create_directories(actualDir);
    std::ofstream(actualDir / name, std::ios::binary) << actual;
    const std::string expected = readFile(expectedPath.string());
    if (expected != actual)
        ADD_FAILURE() << "golden file " << name
                      << " differs; actual output: " << (actualDir / name).string() << "\n"
                      << firstDifference(expected, actual);
}

} // namespace grafolin::testing
