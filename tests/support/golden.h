#pragma once
// Golden files: expected documents beside the tests. On a mismatch the
// actual text is written to the build folder and `diff -u` is shown;
// tests/golden/accept.sh takes reviewed output over.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace grafolin::testing {

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void expectGolden(const std::string& name, const std::string& actual) {
    const std::string expectedPath = std::string(GRAFOLIN_SOURCE_DIR) + "/tests/golden/" + name;
    const std::string actualDir = std::string(GRAFOLIN_BINARY_DIR) + "/golden-actual";
    const std::string actualPath = actualDir + "/" + name;
    std::system(("mkdir -p '" + actualDir + "'").c_str());
    std::ofstream(actualPath, std::ios::binary) << actual;
    const std::string expected = readFile(expectedPath);
    if (expected != actual) {
        const std::string diff = "diff -u '" + expectedPath + "' '" + actualPath + "' | head -60";
        std::system(diff.c_str());
        ADD_FAILURE() << "golden file " << name << " differs; actual output: " << actualPath;
    }
}

} // namespace grafolin::testing
