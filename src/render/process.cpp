/*
 * Starts one external program with its output captured and its run bounded, and looks programs up
 * in PATH. runProcess builds the argument and environment arrays, forks, and lets the child take a
 * process group of its own with input from /dev/null and both output streams in one pipe. The
 * parent then reads that pipe in short polls, checking the cancel flag and the deadline between
 * reads. If either fires, it kills the whole group. After a successful fork it always waits for
 * the child before returning.
 */
#include "render/process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The current environment, which becomes the base of the child's environment.
extern char** environ;

namespace grafolin {

// Tries each PATH entry in order. The loop runs while start <= size, so the entry after the last
// ':' is tried too: for "/a:/b" and "tex" it checks /a/tex, then /b/tex.
bool programAvailable(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

ProcessResult runProcess(const ProcessRequest& request) {
    ProcessResult result;
    // An empty argv, a failed pipe or a failed fork all return End::NotStarted with exitCode -1.
    if (request.argv.empty())
        return result;
    int pipeFds[2];
    // O_CLOEXEC keeps the read end out of the executed program; the duplicates made with dup2 in
    // the child do not carry the flag, so the child's outputs stay open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return result;

    // Everything the child needs is prepared before fork.
    std::vector<std::string> environment;
    // Entries whose key the request sets are dropped here and appended with the new value below,
    // so each such key appears once.
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const auto& [key, value] : request.extraEnvironment)
            replaced = replaced || entry.rfind(key + "=", 0) == 0;
        if (!replaced)
            environment.push_back(entry);
    }
    for (const auto& [key, value] : request.extraEnvironment)
        environment.push_back(key + "=" + value);
    std::vector<char*> envp, argv;
    for (auto& e : environment)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    // A copy, because execvpe needs non-const char pointers into the strings.
    std::vector<std::string> args = request.argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return result;
    }
    if (pid == 0) {
        // The child: a process group of its own, so that the limit ends
        // everything it starts; no input; output into the pipe.
        ::setpgid(0, 0);
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0)
            ::dup2(devNull, 0);
        ::dup2(pipeFds[1], 1);
        ::dup2(pipeFds[1], 2);
        // A failed chdir or exec ends the child with 127, which the caller sees as End::Exited
        // with exit code 127.
        if (::chdir(request.folder.c_str()) != 0)
            ::_exit(127);
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);
    ::close(pipeFds[1]);

    const auto deadline = std::chrono::steady_clock::now() + request.timeLimit;
    result.end = ProcessResult::End::Exited;
    char chunk[4096];
    bool open = true;
    while (open) {
        if (request.cancel && request.cancel->load()) {
            result.end = ProcessResult::End::Cancelled;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.end = ProcessResult::End::TimedOut;
            break;
        }
        pollfd watched{pipeFds[0], POLLIN, 0};
        // Waits at most 50 ms, so the cancel flag and the deadline are checked at least that often
        // even while the program is silent.
        const int ready =
            ::poll(&watched, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready > 0) {
            const ssize_t n = ::read(pipeFds[0], chunk, sizeof chunk);
            if (n > 0)
                result.output.append(chunk, static_cast<std::size_t>(n));
            else if (n == 0 || errno != EINTR)
                open = false;
        }
    }
    if (result.end != ProcessResult::End::Exited)
        ::kill(-pid, SIGKILL);
    ::close(pipeFds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (result.end == ProcessResult::End::Exited)
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

} // namespace grafolin
