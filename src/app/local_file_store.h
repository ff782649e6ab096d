#pragma once
// Files on the local disk, as the window and the `generate` command both
// read and write them.
//
// A save writes a temporary file beside the target, created exclusively
// under an unpredictable name, and renames it over the target, so a failed
// save leaves the old file as it was. A symbolic link is followed and its
// target replaced; an existing file keeps its permission bits; a file or
// folder without write permission is refused; a target that is no regular
// file (a device, a pipe, a terminal) is written directly.

#include "app/desktop_ports.h"

namespace grafolin {

// A read takes regular files only (no device that never ends, no pipe that
// waits for a writer) of at most 64 MiB, far more than any table holds.
class LocalFileStore : public FileStore {
public:
    static constexpr std::size_t maxFileSize = 64u << 20;
    ReadResult read(const std::string& path) override;
    WriteResult write(const std::string& path, const std::string& bytes) override;
};

// The system's reason for an error number, in German where the system's
// German text is known, else the system's own text.
std::string systemReason(int errorNumber);

} // namespace grafolin
