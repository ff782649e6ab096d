/*
 * Four fuzz targets feed arbitrary bytes to the data file reader, the number parser and
 * formatters, the finishing pass and the generate command, and each checks a property of the
 * result beyond surviving it. A broken property goes through broken, which prints the property and
 * a cut of the offending text and then aborts, so the fuzzer or the replay runner reports that
 * input. The generate target reads data files only from a temporary folder that fixtureFolder
 * creates once per process with four small tables. targets lists the functions under the names the
 * replay runner uses for its corpus and regression folders.
 */
#include "fuzz_targets.h"

#include "app/generate_command.h"
#include "base/errors.h"
#include "base/lines.h"
#include "base/text.h"
#include "latex/code_buffer.h"
#include "latex/numbers.h"
#include "table/data_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace grafolin::fuzz {

namespace {

// Aborting marks the input as a failure for the fuzzer, since the targets catch GrafolinError
// wherever a rejected input is an acceptable answer.
[[noreturn]] void broken(const char* property, const std::string& detail) {
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.c_str());
    std::abort();
}

// Views the fuzzer's buffer as text without copying it, so the view is only valid while that
// buffer is.
std::string_view bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// NaN and the infinities are skipped. For a finite value, formatGeneral and formatGeneralDigits
// must give the same text, that text must parse, and the parsed value must format to the same text
// again, so the round trip is compared as written text and not as bits.
void checkNumber(Real value) {
    if (!std::isfinite(value))
        return;
    std::string written;
    try {
        written = formatGeneral(value);
    } catch (const GrafolinError&) {
        broken("a finite number can be written", std::to_string(static_cast<double>(value)));
    }
    if (written != formatGeneralDigits(value))
        broken("both ways of writing agree", written + " / " + formatGeneralDigits(value));
    Real back = 0;
    try {
        back = parseFloat(written);
    } catch (const GrafolinError&) {
        broken("a written number can be read", written);
    }
    if (formatGeneral(back) != written)
        broken("read back, the number is the same to 15 digits", written);
    try {
        (void)round2(value);
        (void)roundHalfEven(value);
    } catch (const GrafolinError&) {
        // Values beyond the range of the rounding give the German overflow message.
    }
}

// Whether every \begin{x} has its \end{x}, in order.
bool environmentsMatch(std::string_view text) {
    // Names of the environments still open, with the last one opened on top. Example:
    // \begin{a}\begin{b}\end{a} fails at \end{a}, because b is on top.
    std::vector<std::string> open;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos;
         at = text.find('\\', at + 1)) {
        // substr stops at the end of the text, so a backslash near the end compares a shorter
        // string and simply does not match.
        const bool begin = text.substr(at, 7) == "\\begin{";
        const bool end = text.substr(at, 5) == "\\end{";
        if (!begin && !end)
            continue;
        const std::size_t from = at + (begin ? 7 : 5);
        const std::size_t close = text.find('}', from);
        // A \begin{ or \end{ with no closing brace counts as unmatched.
        if (close == std::string_view::npos)
            return false;
        const std::string name(text.substr(from, close - from));
        if (begin) {
            open.push_back(name);
        } else {
            if (open.empty() || open.back() != name)
                return false;
            open.pop_back();
        }
    }
    // An environment still open at the end also fails.
    return open.empty();
}

// Data files the generate target may name: all in a folder of its own.
const std::filesystem::path& fixtureFolder() {
    // Built once, on first use; mkdtemp makes a new folder with a unique name, and the run aborts
    // if that fails.
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "grafolin-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        const std::filesystem::path path = pattern;
        // The files are written in binary mode with CRLF line ends and semicolons, so --data can
        // name ordinary tables, a table holding the text value abc (c.txt) and an empty file
        // (d.txt).
        std::ofstream(path / "a.txt", std::ios::binary) << "-;A;B;C\r\nx;1;2;3\r\ny;4,5;0;6\r\n";
        std::ofstream(path / "b.txt", std::ios::binary) << "-;Reihe 1\r\nMo;31\r\nDi;13\r\n";
        std::ofstream(path / "c.txt", std::ios::binary) << "-;A\r\nx;-1\r\ny;abc\r\n";
        std::ofstream(path / "d.txt", std::ios::binary) << "";
        return path;
    }();
    return folder;
}

} // namespace

// Parses the bytes, saves the table as CRLF lines and parses that text again. The second table
// must equal the first and must report no rows or columns cut, because what was saved came from a
// table that had already been read.
void dataFile(const std::uint8_t* data, std::size_t size) {
    const ParsedDataFile first = parseDataFile(splitLines(bytes(data, size)));
    const std::string saved = joinLinesCrLf(dataFileLines(first.table));
    const ParsedDataFile again = parseDataFile(splitLines(saved));
    if (!(again.table == first.table))
        broken("a saved table reads back the same", saved.substr(0, 200));
    if (again.rowsCut || again.colsCut)
        broken("a saved table fits the table", saved.substr(0, 200));
}

// The whole input is tried as a float and as an integer; a rejected text is an acceptable answer.
void numbers(const std::uint8_t* data, std::size_t size) {
    const std::string text(bytes(data, size));
    try {
        checkNumber(parseFloat(text));
    } catch (const GrafolinError&) {
        // Not a number: the German message is the answer.
    }
    try {
        (void)parseInt(text);
    } catch (const GrafolinError&) {
    }
    // The bytes as a number of their own, to reach every value.
    if (size >= sizeof(Real)) {
        Real value = 0;
        std::memcpy(&value, data, 10);
        checkNumber(value);
    }
}

// Arbitrary lines go through the finishing pass together with a polygon line that carries the @@@
// placeholder. Afterwards the text may hold no @@@, no ||| and neither the userTextStart nor the
// userTextEnd mark.
void finishingPass(const std::uint8_t* data, std::size_t size) {
    LineBuffer buffer;
    for (const auto& line : splitLines(bytes(data, size)))
        buffer.push_back(line);
    const FinishedCode finished =
        grafolin::finishingPass(buffer, "\\pspolygon[linecolor=f1]( 0,5 @@@ 1 )");
    const std::string& text = finished.text;
    if (text.find("@@@") != std::string::npos || text.find("|||") != std::string::npos)
        broken("no placeholder is left", text.substr(0, 200));
    if (text.find(userTextStart) != std::string::npos ||
        text.find(userTextEnd) != std::string::npos)
        broken("no mark around user text is left", text.substr(0, 200));
}

// NUL bytes split the input into arguments. As soon as 25 arguments have been split off, the input
// is dropped, so any input with 25 or more NUL bytes tests nothing.
void generateArguments(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (const char c : bytes(data, size)) {
        if (c == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
        if (args.size() > 24)
            return;
    }
    // The text after the last NUL becomes the final argument, even when it is empty. Each value
    // after --data is then replaced by a fixture path chosen by its length modulo 4: a 3-character
    // value gives 'a' + 3, which is d.txt, the empty file.
    args.push_back(current);
    // Data files only from the fuzz folder; nothing is written anywhere.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--data")
            args[i + 1] =
                (fixtureFolder() /
                     std::string(1, static_cast<char>('a' + (args[i + 1].size() % 4))) += ".txt")
                    .string();
    // Any status from 0 to 2 passes; the environment check below reads result.text only when the
    // status is 0.
    const GenerateResult result = generateCode(args);
    if (result.status < 0 || result.status > 2)
        broken("the status is 0, 1 or 2", std::to_string(result.status));
    // Text the user types is LaTeX source: environments in it are the
    // user's own, so only code without them must match.
    const bool userEnvironments = std::any_of(args.begin(), args.end(), [](const std::string& a) {
        return a.find("\\begin") != std::string::npos || a.find("\\end") != std::string::npos;
    });
    if (result.status == 0 && !userEnvironments && !environmentsMatch(result.text))
        broken("\\begin and \\end match", result.text.substr(0, 400));
}

// Built once, on first call. Each name is also the folder name under corpus and regressions that
// the replay runner reads, so renaming a target leaves its saved inputs unread.
const std::vector<NamedTarget>& targets() {
    static const std::vector<NamedTarget> all = {
        {"data_file", &dataFile},
        {"numbers", &numbers},
        {"finishing_pass", &finishingPass},
        {"generate_arguments", &generateArguments},
    };
    return all;
}

} // namespace grafolin::fuzz
