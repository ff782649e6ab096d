/*
 * Runs the command-line generate entry point in-process with string streams and checks its exit
 * status, stdout and stderr. Status 0 comes with the LaTeX text in Latin-1 with CR LF line
 * endings. Status 1 comes with the German message when generation or a setting's handler refuses.
 * Status 2 comes with exactly one line on stderr for usage and data-file errors. --set keys act on
 * the form as a user would, and data files are written to the build directory or a temporary
 * folder first.
 */
#include "app/generate_command.h"

#include "app/control_table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

using namespace grafolin;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Everything one run of the command produced.
struct CommandRun {
    int status;
    std::string out, err;
};

// Uses fresh streams for each call so that the outputs of runs never mix.
CommandRun run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = runGenerateCommand(args, out, err);
    return {status, out.str(), err.str()};
}

// Writes content byte for byte into the build directory and returns the path; a later call with
// the same name overwrites it.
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
    // The first 17 bytes are the start of the first comment line, in Latin-1 bytes.
    EXPECT_EQ(r.out.substr(0, 17), "%Schriftgr\xF6\xDF"
                                   "e, La"); // Latin-1
    EXPECT_THAT(r.out, HasSubstr("\\caption{Woche}\r\n"));
    EXPECT_THAT(r.out, Not(HasSubstr("\n\n"))); // every line ends in CR LF
    // The last 16 bytes are the end-document line with its CR LF.
    EXPECT_EQ(r.out.substr(r.out.size() - 16), "\\end{document}\r\n");
}

TEST(GenerateCommand, OutputFileHoldsTheSameText) {
    const std::string path = std::string(GRAFOLIN_BINARY_DIR) + "/generate-output.tex";
    // Removing the file first ensures that the file read below comes from this run.
    std::remove(path.c_str());
    const CommandRun toFile = run({"Balken", "--example", "--output", path});
    ASSERT_EQ(toFile.status, 0) << toFile.err;
    // With --output nothing goes to stdout, and the file then equals the stdout of the same run
    // without that option.
    EXPECT_TRUE(toFile.out.empty());
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), run({"Balken", "--example"}).out);
}

// Generation errors exit with status 1. On stderr the reason comes first and the place, a cell or
// a field caption, comes second on its own line, unlike the form's one-line message.
TEST(GenerateCommand, GenerationErrorsGiveTheGermanMessageAndStatusOne) {
    const std::string zeros = dataFile("zeros.txt", "-;A\r\nx;0\r\ny;0\r\n");
    // Row 1 holds -1 in series B, which stacked percentages refuse.
    const std::string zeroRow = dataFile("zero-row.txt", "-;A;B\r\nx;1;-1\r\ny;2;3\r\n");
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"Balken2"}, "'' ist kein gültiger Gleitkommawert\nZeile 1, Spalte \"Reihe 1\"\n"},
        {{"Balken", "--example", "--set", "durchmesser=abc"},
         "'abc' ist kein gültiger Gleitkommawert\nFeld \"Höhe [cm]\"\n"},
        {{"Balken", "--data", zeros}, "Das Diagramm braucht mindestens einen Wert größer als 0.\n"},
        {{"Balken2", "--data", zeroRow, "--set", "prozentanteile=1"},
         "Gestapelte Balken können keine negativen Werte darstellen (Zeile 1, Spalte \"B\": "
         "'-1').\n"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_EQ(r.err, c.message);
        EXPECT_TRUE(r.out.empty());
    }
}

// Usage and data errors: no chart, an unknown chart or key, a bad list choice or tick value, --set
// without =, a missing or empty data file even with --example, and an unknown option.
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
    // The missing-file line carries the form's German text.
    EXPECT_THAT(run({"Balken", "--data", "/no/such/file.txt"}).err,
                HasSubstr("Datei /no/such/file.txt kann nicht geöffnet werden"));
}

// The help exits with 0 and names the command form, each option and the exit statuses.
TEST(GenerateCommand, HelpExplainsTheContract) {
    const CommandRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* part : {"Usage: grafolin generate CHART", "--data FILE", "--example", "--set",
                             "--output", "Exit status"})
        EXPECT_THAT(r.out, HasSubstr(part)) << part;
}

TEST(GenerateCommand, SettingsActAsAUserWould) {
    // A check box is clicked only when its state differs; its handler runs.
    const CommandRun r = run({"Balken", "--example", "--set", "dreid=1", "--set", "dreid=1"});
    ASSERT_EQ(r.status, 0);
    EXPECT_THAT(r.out, HasSubstr("\\pspolygon[linewidth=0.3pt,linearc=0.2pt"));
    // An edit's text is typed: a point becomes the decimal comma.
    const CommandRun typed = run({"Balken", "--example", "--set", "balken=0.5"});
    ASSERT_EQ(typed.status, 0) << typed.err;
    // An axis caption typed on one tab reaches the code once the field is left.
    const CommandRun caption = run({"Punkt", "--example", "--set", "kursxachse=Tag"});
    EXPECT_THAT(caption.out, HasSubstr("{ \\normalsize Tag }   % x-Achsenbeschriftung"));
}

TEST(GenerateCommand, TheRequestedChartStaysCurrentWhenASettingTakesItsTabAway) {
    const std::string oneSeries = dataFile("one-series.txt", "-;A\r\nx;1\r\ny;2\r\n");
    // Three columns leave two series: the tab row no longer offers "Balken3".
    const CommandRun interval = run({"Balken3", "--example", "--set", "anzahlreihen=3"});
    ASSERT_EQ(interval.status, 0) << interval.err;
    EXPECT_THAT(interval.out, Not(HasSubstr("\\psdots")));
    EXPECT_THAT(interval.out, HasSubstr("\\begin{pspicture}( -0.5 , -5.8 )( 0.5 , 5 )"));
    // Two series take "Kuchen" out of the row; the pie of the first series is drawn.
    const CommandRun pie = run({"Kuchen", "--data", oneSeries, "--set", "anzahlreihen=3"});
    ASSERT_EQ(pie.status, 0) << pie.err;
    EXPECT_THAT(pie.out, HasSubstr("\\pswedge"));
}

// anzahl= is refused by its handler with status 1 before anything is written, and --output creates
// no file.
TEST(GenerateCommand, ASettingItsHandlerRefusesEndsTheRunWithNothingWritten) {
    const std::string path = std::string(GRAFOLIN_BINARY_DIR) + "/refused-setting.tex";
    std::remove(path.c_str());
    const CommandRun r = run({"Balken", "--example", "--set", "anzahl=", "--output", path});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'' ist kein gültiger Integerwert\n");
    EXPECT_TRUE(r.out.empty());
    EXPECT_FALSE(std::ifstream(path).good());
}

// Files over 998 data rows or columns produce the warning at the start of stderr but still
// generate. The 999th row label, z999, never reaches the code.
TEST(GenerateCommand, RowsAndColumnsLeftOutOfTheTableAreReported) {
    std::string tall = "-;A\r\n";
    for (int r = 1; r <= 1000; ++r)
        tall += "z" + std::to_string(r) + ";" + std::to_string(r) + "\r\n";
    std::string wide = "-";
    for (int c = 1; c <= 1000; ++c)
        wide += ";R" + std::to_string(c);
    wide += "\r\nx" + std::string(1000, ';') + "\r\n";
    const struct {
        std::string file, warning;
    } cases[] = {
        {dataFile("tall.txt", tall),
         "Die Datei hat mehr als 998 Datenzeilen; nur die ersten 998 werden verwendet.\n"},
        {dataFile("wide.txt", wide),
         "Die Datei hat mehr als 998 Datenspalten; nur die ersten 998 werden verwendet.\n"},
    };
    for (const auto& c : cases) {
        const CommandRun r = run({"Punkt", "--data", c.file, "--set", "komplettelatexdatei=0"});
        EXPECT_EQ(r.err.substr(0, c.warning.size()), c.warning);
        EXPECT_THAT(r.out, Not(HasSubstr("z999")));
    }
    // The cut table still generates with status 0 when a distance is set.
    EXPECT_EQ(run({"Punkt", "--data", cases[0].file, "--set", "abstand=0,5"}).status, 0);
}

// A UTF-8 file name becomes a Latin-1 caption. A failure message shows the path as typed, followed
// by the system's reason. A --set value that is not valid UTF-8 is a usage error.
TEST(GenerateCommand, PathsAreShownAsTypedAndNamesReachTheCodeInLatin1) {
    const std::string umlauts = dataFile("Größe.txt", "-;A\r\nx;1\r\ny;2\r\n");
    const CommandRun r = run({"Kuchen", "--data", umlauts});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("\\caption{Gr\xF6\xDF"
                                 "e}\r\n"));
    const CommandRun missing = run({"Kuchen", "--data", "/nicht/da/Öl.txt"});
    EXPECT_EQ(missing.err,
              "grafolin generate: Datei /nicht/da/Öl.txt kann nicht geöffnet werden: Datei oder "
              "Verzeichnis nicht gefunden\n");
    // Bytes that are not UTF-8 never reach a document.
    EXPECT_EQ(run({"Kuchen", "--example", "--set",
                   "name=Gr\xF6\xDF"
                   "e"})
                  .status,
              2);
}

// Reads the help from --set K=V up to --output. A key line is indented by exactly 17 spaces, and
// the set of words on those lines must equal generateKeys(). Each key must also be known to --set.
TEST(GenerateCommand, HelpNamesExactlyTheSettableKeys) {
    const std::string help = run({"--help"}).out;
    std::set<std::string> listed;
    std::istringstream lines(help.substr(help.find("--set K=V")));
    std::string line;
    while (std::getline(lines, line) && line.rfind("--output", 0) != 0) {
        // Lines not starting with exactly 17 spaces hold descriptions or other text.
        if (line.rfind(std::string(17, ' '), 0) != 0 || line[17] == ' ')
            continue;
        std::istringstream words(line);
        for (std::string word; words >> word;)
            listed.insert(word);
    }
    const auto keys = generateKeys();
    EXPECT_EQ(listed, std::set<std::string>(keys.begin(), keys.end()));
    for (const auto& key : keys)
        EXPECT_THAT(run({"Balken", "--example", "--set", key + "=x"}).err,
                    Not(HasSubstr("unknown key")))
            << key;
}

// Inputs that are not regular text files are refused with status 2: NUL bytes, a FIFO (which would
// block on open with no writer), a directory, and a file over 64 MiB.
TEST(GenerateCommand, WhatIsNoTextTableIsRefusedAndNothingWaitsForever) {
    std::string folder = (std::filesystem::temp_directory_path() / "grafolin-bad-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, so folder then holds the real name.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string nul = folder + "/bild.txt", fifo = folder + "/rohr.txt",
                      large = folder + "/riesig.txt";
    std::ofstream(nul, std::ios::binary) << std::string("-;A\r\nx;1\0\0\x89PNG", 13);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    { std::ofstream grow(large, std::ios::binary); }
    // (64u << 20) + 1 is one byte over 64 MiB.
    std::filesystem::resize_file(large, (64u << 20) + 1); // sparse: no disk is used
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {nul, "Die Datei " + nul + " ist keine Textdatei."},
        {fifo, "Die Datei " + fifo + " ist keine gewöhnliche Datei."},
        {folder, "Die Datei " + folder + " ist keine gewöhnliche Datei."},
        {large, "Die Datei " + large + " ist größer als 64 MiB und wird nicht geöffnet."},
    };
    for (const auto& c : cases) {
        const CommandRun r = run({"Balken", "--data", c.path});
        EXPECT_EQ(r.status, 2) << c.path;
        EXPECT_EQ(r.err, "grafolin generate: " + c.message + "\n");
        EXPECT_TRUE(r.out.empty());
    }
    // remove_all also deletes the FIFO and the large file inside the folder.
    std::filesystem::remove_all(folder);
}
