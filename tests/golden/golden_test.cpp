// Whole generated documents against the golden files, driven through the
// Form exactly as `grafolin generate` drives it. Each case is its own test.

#include "app/generate_command.h"

#include "../support/golden.h"

#include <fstream>
#include <sstream>

namespace {

struct GoldenCase {
    std::string file;
    std::vector<std::string> args;
};

void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.file;
}

// cases.tsv: the golden file, then the arguments of `grafolin generate`,
// separated by tabs; data files lie in tests/golden/data.
std::vector<GoldenCase> readCases() {
    std::ifstream in(std::string(GRAFOLIN_SOURCE_DIR) + "/tests/golden/cases.tsv");
    std::vector<GoldenCase> cases;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        GoldenCase c;
        std::getline(fields, c.file, '\t');
        std::string arg;
        while (std::getline(fields, arg, '\t')) {
            if (!c.args.empty() && c.args.back() == "--data")
                arg = std::string(GRAFOLIN_SOURCE_DIR) + "/tests/golden/data/" + arg;
            c.args.push_back(arg);
        }
        cases.push_back(c);
    }
    return cases;
}

class Golden : public ::testing::TestWithParam<GoldenCase> {};

} // namespace

TEST_P(Golden, DocumentMatchesItsGoldenFile) {
    const GoldenCase& c = GetParam();
    const auto result = grafolin::generateCode(c.args);
    ASSERT_EQ(result.status, 0) << result.error;
    grafolin::testing::expectGolden(c.file, result.fileText());
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, ::testing::ValuesIn(readCases()),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             return param.param.file.substr(0, param.param.file.find('.'));
                         });
