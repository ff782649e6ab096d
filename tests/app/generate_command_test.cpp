#include "app/generate_command.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace grafolin;

namespace {

struct CommandRun {
    int status;
    std::string out, err;
};

CommandRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runGenerateCommand(args, out, err);
    return {status, out.str(), err.str()};
}

std::string dataFile(const std::string& name, const std::string& content) {
    const std::string path = std::string(GRAFOLIN_BINARY_DIR) + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

} // namespace

TEST(GenerateCommand, WritesTheCodeAsASavedTexFile) {
    const CommandRun r = run({"kuchen", "--example", "--set", "name=Woche"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    EXPECT_EQ(r.out.substr(0, 17), "%Schriftgr\xF6\xDF"
                                   "e, La"); // Latin-1
    EXPECT_NE(r.out.find("\\caption{Woche}\r\n"), std::string::npos);
    EXPECT_EQ(r.out.find("\n\n"), std::string::npos); // every line ends in CR LF
    EXPECT_EQ(r.out.substr(r.out.size() - 16), "\\end{document}\r\n");
}

TEST(GenerateCommand, OutputFileHoldsTheSameText) {
    const std::string path = std::string(GRAFOLIN_BINARY_DIR) + "/generate-output.tex";
    std::remove(path.c_str());
    const CommandRun toFile = run({"Balken", "--example", "--output", path});
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    EXPECT_TRUE(toFile.out.empty());
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), run({"Balken", "--example"}).out);
}

TEST(GenerateCommand, GenerationErrorsGiveTheGermanMessageAndStatusOne) {
    const std::string zeros = dataFile("zeros.txt", "-;A\r\nx;0\r\ny;0\r\n");
    const std::string zeroRow = dataFile("zero-row.txt", "-;A;B\r\nx;1;-1\r\ny;2;3\r\n");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"Balken2"}, "'' ist kein gültiger Gleitkommawert\n"},
        {{"Balken", "--example", "--set", "durchmesser=abc"},
         "'abc' ist kein gültiger Gleitkommawert\n"},
        {{"Balken", "--data", zeros}, "Ungültige Gleitkommaoperation\n"},
        {{"Balken2", "--data", zeroRow, "--set", "prozentanteile=1"},
         "Gleitkommadivision durch Null\n"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(GenerateCommand, UsageAndDataErrorsGiveOneLineAndStatusTwo) {
    const std::string empty = dataFile("empty.txt", "");
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"Torte"},
        {"Balken", "--example", "--set", "farbe=rot"},
        {"Balken", "--example", "--set", "farben=lila"},
        {"Balken", "--example", "--set", "saeulen=ja"},
        {"Balken", "--set", "name"},
        {"Balken", "--data", "/no/such/file.txt"},
        {"Balken", "--data", empty},
        {"Balken", "--data", empty, "--example"},
        {"Balken", "--bogus"},
    };
    for (const auto& args : cases) {
        const CommandRun r = run(args);
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args.back());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_NE(run({"Balken", "--data", "/no/such/file.txt"})
                  .err.find("Datei /no/such/file.txt kann nicht geöffnet werden"),
              std::string::npos);
}

TEST(GenerateCommand, HelpExplainsTheContract) {
    const CommandRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* part : {"Usage: grafolin generate CHART", "--data FILE", "--example", "--set",
                             "--output", "Exit status"})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
}

TEST(GenerateCommand, SettingsActAsAUserWould) {
    // A check box is clicked only when its state differs; its handler runs.
    const CommandRun r = run({"Balken", "--example", "--set", "dreid=1", "--set", "dreid=1"});
    ASSERT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\\pspolygon[linewidth=0.3pt,linearc=0.2pt"), std::string::npos);
    // An edit's text is typed: a point becomes the decimal comma.
    const CommandRun typed = run({"Balken", "--example", "--set", "balken=0.5"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    // An axis caption typed on one tab reaches the code once the field is left.
    const CommandRun caption = run({"Punkt", "--example", "--set", "kursxachse=Tag"});
    EXPECT_NE(caption.out.find("{ \\normalsize Tag }   % x-Achsenbeschriftung"), std::string::npos);
}
