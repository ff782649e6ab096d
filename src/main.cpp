// Grafolin: with "generate" as first argument the command that writes a
// chart's code, else the window. This program links no Qt, so scripts that
// call `grafolin generate` start it like a small tool; for the window it
// hands over to grafolin-window, which lies beside it.

#include "app/generate_command.h"
#include "base/version.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string folderOfThisProgram() {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return ".";
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.find_last_of('/'));
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        std::cout << "Usage: grafolin [FILE]            the window, with the data file FILE\n"
                     "       grafolin generate CHART ...  the code of one chart, without a window\n"
                     "       grafolin --version\n\n"
                     "Grafolin writes PSTricks code for charts of a small table, for LaTeX.\n"
                     "grafolin generate --help says how to use it from scripts.\n";
        return 0;
    }
    if (first == "--version") {
        std::cout << "Grafolin " << grafolin::programVersion << "\n";
        return 0;
    }
    if (first == "generate") {
        const std::vector<std::string> args(argv + 2, argv + argc);
        return grafolin::runGenerateCommand(args, std::cout, std::cerr);
    }
    const std::string window = folderOfThisProgram() + "/grafolin-window";
    std::vector<char*> windowArgs(argv, argv + argc);
    windowArgs[0] = const_cast<char*>(window.c_str());
    windowArgs.push_back(nullptr);
    ::execv(window.c_str(), windowArgs.data());
    std::cerr << "grafolin: cannot start " << window << ": " << std::strerror(errno) << "\n";
    return 2;
}
