#pragma once
// Running a program of TeX Live or ghostscript: in a folder of its own, with
// a time limit after which its whole process group ends, and a flag by which
// a newer request cancels it. Plain POSIX, no Qt, so that the command line
// can use it too.

#include <atomic>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace grafolin {

struct ProcessRequest {
    std::vector<std::string> argv; // argv[0] is looked up in PATH
    std::string folder;            // the working folder
    std::vector<std::pair<std::string, std::string>> extraEnvironment;
    std::chrono::milliseconds timeLimit{10000};
    const std::atomic<bool>* cancel = nullptr; // set by another thread: stop now
};

struct ProcessResult {
    enum class End { Exited, TimedOut, Cancelled, NotStarted };
    End end = End::NotStarted;
    int exitCode = -1;
    std::string output; // standard output and error, as they came
    bool ok() const { return end == End::Exited && exitCode == 0; }
};

ProcessResult runProcess(const ProcessRequest& request);

// Whether a program of that name is in PATH.
bool programAvailable(const std::string& name);

} // namespace grafolin
