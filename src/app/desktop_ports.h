#pragma once
// The Form's ports to the desktop: message boxes, the clipboard, file
// dialogs and the file store. The window fills them with Qt, the `generate`
// command with the console, tests with stand-ins.
//
// Messages and paths cross these ports as UTF-8, the way the desktop and the
// file system name things; text of the code itself stays Latin-1.

#include <functional>
#include <optional>
#include <string>

namespace grafolin {

class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    // A handler stopped: the window's error box.
    virtual void showError(const std::string& utf8Message) = 0;
    // A handler stopped at a place (a cell, an edit): the window names the
    // place first.
    virtual void showErrorAt(const std::string& utf8Place, const std::string& utf8Message) {
        showError(utf8Place + ": " + utf8Message);
    }
    // Something the user should know, while the work went on.
    virtual void showWarning(const std::string& utf8Message) { showError(utf8Message); }
};

// Questions to the user; the window asks with message boxes.
class Questions {
public:
    enum class SaveAnswer { Save, Discard, Cancel };
    virtual ~Questions() = default;
    virtual bool askYesNo(const std::string& utf8Question) = 0;
    virtual SaveAnswer askSave(const std::string& utf8Question) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const std::string& latin1Text) = 0;
};

// Open and save dialogs; an empty result means the user cancelled. Paths are
// the file system's names, decoded as UTF-8.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::string> openFileName(const std::string& filter) = 0;
    virtual std::optional<std::string> saveFileName(const std::string& filter,
                                                    const std::string& defaultExtension,
                                                    const std::string& proposedName) = 0;
    // The resolution of a PNG picture in dpi; empty: cancelled.
    virtual std::optional<int> pictureResolution(int proposedDpi) { return proposedDpi; }
};

// The outcome of a write: on failure the reason the system gave, in German
// where the system has a German text for it.
struct WriteResult {
    bool ok = true;
    std::string reason; // UTF-8
};

// The outcome of a read: the bytes, or what kept them from being read.
struct ReadResult {
    enum class Problem {
        None,
        CannotOpen, // `reason` holds the system's reason, if there is one
        NotAFile,   // a folder, a device, a pipe
        TooLarge    // more than LocalFileStore::maxFileSize
    };
    Problem problem = Problem::None;
    std::string bytes;
    std::string reason; // UTF-8
    bool ok() const { return problem == Problem::None; }
};

// Reads and writes whole files; a write never leaves half a file behind.
class FileStore {
public:
    virtual ~FileStore() = default;
    virtual ReadResult read(const std::string& path) = 0;
    virtual WriteResult write(const std::string& path, const std::string& bytes) = 0;
};

// Runs the long part of a command, such as a generation. `work` may run on
// another thread and touches nothing but what it was given; `done` runs
// afterwards where the Form lives. The window shows that work is under way
// and keeps drawing; the command and tests run both at once.
class WorkRunner {
public:
    virtual ~WorkRunner() = default;
    virtual void run(const std::string& utf8Title, std::function<void()> work,
                     std::function<void()> done) = 0;
};

} // namespace grafolin
