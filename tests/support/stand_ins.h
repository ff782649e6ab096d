/*
 * Implementations of the Form's ports that keep what they receive. RecordingSink stores errors and
 * warnings, and RecordingClipboard keeps the last text with a count of copies. ScriptedDialogs
 * hands out queued answers and logs filters and proposed names, while MemoryFiles keeps files in a
 * map and refuses writes to listed paths. All fields are public, so a test can prepare answers,
 * files and failing and read the records afterwards.
 */
#pragma once
// Stand-ins for the Form's ports: they record what the Form hands out.

#include "app/form.h"

#include <deque>
#include <map>

namespace grafolin::testing {

// Messages arrive as UTF-8.
struct RecordingSink : ErrorSink {
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    void showError(const std::string& utf8Message) override { messages.push_back(utf8Message); }
    void showWarning(const std::string& utf8Message) override { warnings.push_back(utf8Message); }
};

struct RecordingClipboard : Clipboard {
    std::string text;
    int copies = 0;
    // Only the last text is kept, but copies counts every call, so one copy can be told apart from
    // several with the same text.
    void setText(const std::string& latin1Text) override {
        text = latin1Text;
        ++copies;
    }
};

// Answers each dialog with the next prepared path (nullopt: cancel).
struct ScriptedDialogs : FileDialogs {
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> filters, proposedNames;
    std::optional<std::string> openFileName(const std::string& filter) override {
        filters.push_back(filter);
        return next();
    }
    std::optional<std::string> saveFileName(const std::string& filter, const std::string&,
                                            const std::string& proposedName) override {
        filters.push_back(filter);
        proposedNames.push_back(proposedName);
        return next();
    }
    // An empty queue answers as a cancelled dialog, so too few prepared answers show up as a
    // cancel.
    std::optional<std::string> next() {
        if (answers.empty())
            return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

// Files in memory; paths listed in `failing` cannot be written.
struct MemoryFiles : FileStore {
    std::map<std::string, std::string> files;
    std::vector<std::string> failing;
    // A path not in the map reports CannotOpen with empty contents.
    ReadResult read(const std::string& path) override {
        const auto it = files.find(path);
        if (it == files.end())
            return {ReadResult::Problem::CannotOpen, {}, {}};
        return {ReadResult::Problem::None, it->second, {}};
    }
    // A listed path fails with a German permission message and keeps its earlier content. Any
    // other write replaces the whole file and returns a default WriteResult.
    WriteResult write(const std::string& path, const std::string& bytes) override {
        for (const auto& f : failing)
            if (f == path)
                return {false, "Keine Berechtigung"};
        files[path] = bytes;
        return {};
    }
};

} // namespace grafolin::testing
