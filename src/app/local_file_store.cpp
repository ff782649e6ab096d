/*
 * Reads and writes local files with POSIX calls and turns errno values into messages. write writes
 * a regular file to a hidden temporary beside the final target of any symbolic-link chain, syncs
 * it, copies the old mode (and the owner where allowed) and renames it over the target, so the old
 * content stays until the new content is complete. Devices, pipes and terminals are written in
 * place. read rejects anything but regular files and stops at maxFileSize, even when the file
 * grows while being read. systemReason gives German texts for common save errors and strerror
 * otherwise.
 */
#include "app/local_file_store.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace grafolin {

namespace {

WriteResult failure(int errorNumber) {
    return {false, systemReason(errorNumber)};
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    // Examples: "a/b.tex" gives "a", "/b.tex" gives "/", and "b.tex" gives ".".
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The path a chain of symbolic links ends at; the end need not exist (a
// save may create the file a dangling link names). 0 or an error number.
int followLinks(const std::string& path, std::string& target) {
    target = path;
    // After 40 links the chain counts as a loop and ELOOP is returned.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return 0;
        // The buffer uses the link size from lstat, or 4096 when it reports 0. readlink adds no
        // terminator, so the returned length trims it.
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0)
            return errno;
        link.resize(static_cast<std::size_t>(length));
        // A relative link is resolved against the folder of the link itself. Example: "/d/out.tex"
        // pointing to "../t/out.tex" gives "/d/../t/out.tex".
        target = !link.empty() && link[0] == '/' ? link : folderOf(target) + "/" + link;
    }
    return ELOOP;
}

// Write permission as the user sees it: the system must allow it, and for
// an administrator, who may write anything, the permission bits must not
// say "read-only".
bool mayWrite(const std::string& path, const struct stat& st) {
    return ::access(path.c_str(), W_OK) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

int writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write may take only part of the bytes, so the loop goes on from where it stopped and
        // retries after EINTR.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Devices, pipes and terminals take the bytes as they come.
WriteResult writeInPlace(const std::string& path, const std::string& bytes) {
    // There is no O_CREAT or O_TRUNC, so only an existing path is opened and its bytes are not
    // cut.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return failure(errno);
    const int error = writeAll(fd, bytes);
    // A failing close is reported too, but only when the write itself succeeded.
    const int closed = ::close(fd) == 0 ? 0 : errno;
    if (error != 0 || closed != 0)
        return failure(error != 0 ? error : closed);
    return {};
}

mode_t newFileMode() {
    // The umask can only be read by setting it, so it is set and restored at once. Example: mask
    // 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

} // namespace

std::string systemReason(int errorNumber) {
    // The German texts of the C library, for the reasons a save meets.
    switch (errorNumber) {
    case EACCES:
        return "Keine Berechtigung";
    case EPERM:
        return "Die Operation ist nicht erlaubt";
    case ENOENT:
        return "Datei oder Verzeichnis nicht gefunden";
    case ENOTDIR:
        return "Ist kein Verzeichnis";
    case EISDIR:
        return "Ist ein Verzeichnis";
    case ENOSPC:
        return "Auf dem Gerät ist kein Speicherplatz mehr verfügbar";
    case EDQUOT:
        return "Der zugewiesene Plattenplatz (Quota) ist überschritten";
    case EROFS:
        return "Dateisystem ist nur lesbar";
    case ELOOP:
        return "Zu viele Ebenen aus symbolischen Links";
    case ENAMETOOLONG:
        return "Dateiname zu lang";
    case EIO:
        return "Eingabe-/Ausgabefehler";
    default:
        return std::strerror(errorNumber);
    }
}

ReadResult LocalFileStore::read(const std::string& path) {
    ReadResult result;
    // Not blocking: a pipe without a writer must not hold the program.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.problem = ReadResult::Problem::CannotOpen;
        result.reason = systemReason(errno);
        return result;
    }
    struct stat st {};
    // Anything but a regular file is refused with NotAFile and no reason text.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.problem = ReadResult::Problem::NotAFile;
        return result;
    }
    if (static_cast<std::size_t>(st.st_size) > maxFileSize) {
        ::close(fd);
        result.problem = ReadResult::Problem::TooLarge;
        return result;
    }
    // The buffer starts at the size fstat reports and shrinks to the bytes actually read.
    result.bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    while (true) {
        // A full buffer grows by 64 KiB until read returns 0. A buffer already above maxFileSize
        // ends the read with TooLarge, and no bytes are returned.
        if (done == result.bytes.size()) {
            // The file may have grown since: read on, up to the limit.
            if (result.bytes.size() > maxFileSize) {
                ::close(fd);
                result.problem = ReadResult::Problem::TooLarge;
                result.bytes.clear();
                return result;
            }
            result.bytes.resize(result.bytes.size() + 65536);
        }
        const ssize_t n = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            result.problem = ReadResult::Problem::CannotOpen;
            result.reason = systemReason(error);
            result.bytes.clear();
            return result;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    result.bytes.resize(done);
    return result;
}

WriteResult LocalFileStore::write(const std::string& path, const std::string& bytes) {
    struct stat existing {};
    // stat follows links, so a dangling link or a missing file gives ENOENT, which still allows a
    // new file; any other error fails.
    const bool exists = ::stat(path.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return failure(errno);
    if (exists && !S_ISREG(existing.st_mode))
        return writeInPlace(path, bytes);
    // A read-only file is refused before any temporary file is made.
    if (exists && !mayWrite(path, existing))
        return failure(EACCES);

    // The temporary file goes to the link's final target, so the rename replaces that file and
    // keeps the link.
    std::string target;
    if (const int error = followLinks(path, target))
        return failure(error);
    const std::string folder = folderOf(target);
    struct stat folderStat {};
    if (::stat(folder.c_str(), &folderStat) != 0)
        return failure(errno);
    // The folder must be writable, both to create the temporary file and to rename it.
    if (!mayWrite(folder, folderStat))
        return failure(EACCES);

    // The temporary file lies in the same folder, so the rename stays on one file system. Example:
    // "/d/a.tex" gives "/d/.a.tex.XXXXXX".
    std::string temporary = folder + "/." + fileNameOf(target) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return failure(errno);
    int error = writeAll(fd, bytes);
    // The data is synced before the rename, so the target never names a file whose bytes are not
    // yet written.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error == 0) {
        if (exists) {
            // The whole permission set, including the setuid, setgid and sticky bits, is carried
            // over to the new file.
            if (::fchmod(fd, existing.st_mode & 07777) != 0)
                error = errno;
            // Keeping the owner needs privileges; a plain user keeps its own.
            [[maybe_unused]] const int owned = ::fchown(fd, existing.st_uid, existing.st_gid);
        } else if (::fchmod(fd, newFileMode()) != 0) {
            error = errno;
        }
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    // On any failure the temporary file is removed, and the target keeps its old content.
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failure(error);
    }
    return {};
}

} // namespace grafolin
