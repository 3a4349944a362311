/*
 * Reads whole files under a size cap, and replaces files by renaming a temporary sibling over the
 * target. Both writers go through check_target, make_temp and rename_into_place in that order;
 * write_replacing fills and syncs the file before the rename, while create_replacing renames it
 * still empty and hands its descriptor on. The helpers pass trouble back as text, with an empty
 * string for success. A failure after the temporary file exists unlinks it again.
 */
#include "platform/files/bounded_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

std::string why(int error_number) { return std::strerror(error_number); }

// A NUL inside the string would end it early at c_str(), so the system calls would act on another
// file than the one named. Only the part before the NUL goes into the message.
std::string name_problem(const std::string& path) {
    if (path.empty()) return "no file name given";
    if (path.find('\0') != std::string::npos) return path.substr(0, path.find('\0')) + ": the file name has a NUL byte";
    return "";
}

// Closes its descriptor on scope exit, so early returns need no cleanup; release() hands the
// number out and leaves -1, which the destructor skips.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        const int out = fd;
        fd = -1;
        return out;
    }
};

// What is at `path` now may be replaced only if it is nothing, a file or a link.
std::string check_target(const std::string& path) {
    if (std::string problem = name_problem(path); !problem.empty()) return problem;
    struct stat info {};
    // lstat looks at a link itself, not at what it points to, so a dangling link passes too and
    // the rename replaces the link.
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? "" : path + ": " + why(errno);
    if (S_ISDIR(info.st_mode)) return path + ": is a folder";
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return path + ": is not a regular file";
    return "";
}

std::string folder_of(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// A new file that no one else can have made or linked: mkstemp opens it with O_EXCL.
int make_temp(const std::string& path, std::string& temp, std::string& error) {
    // For "saves/a.txt" the pattern is "saves/.a.txt.XXXXXX". Staying in the target's folder keeps
    // the later rename within one file system. mkstemp fills in the X's in place, so `temp` then
    // holds the real name.
    temp = (fs::path(folder_of(path)) / ("." + fs::path(path).filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = path + ": cannot make a file in " + folder_of(path) + ": " + why(errno);
        return -1;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fchmod(fd, 0644);
    return fd;
}

std::string write_all(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop drops that part and goes on with the
        // rest.
        const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
        if (wrote < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so it is reported as a full disk.
        if (wrote <= 0) return path + ": cannot write: " + why(wrote < 0 ? errno : ENOSPC);
        bytes.remove_prefix(std::size_t(wrote));
    }
    return "";
}

// The rename outlives a power cut once the folder is synced too.
std::string rename_into_place(const std::string& temp, const std::string& path) {
    if (::rename(temp.c_str(), path.c_str()) != 0) return path + ": cannot replace it: " + why(errno);
    Descriptor folder{::open(folder_of(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // A failed open or sync of the folder is not reported, since the rename has already taken
    // effect.
    if (folder.fd >= 0) ::fsync(folder.fd);
    return "";
}

}  // namespace

std::string size_text(std::size_t bytes) {
    // Only whole multiples get the larger unit: 2097152 gives "2 MB", but 1536 gives "1536 bytes".
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes / 1024) + " KB";
    return std::to_string(bytes) + " bytes";
}

ReadStatus read_bounded(const std::string& path, std::size_t cap, std::string& text, std::string& error) {
    text.clear();
    error = name_problem(path);
    if (!error.empty()) return ReadStatus::refused;
    // O_NONBLOCK: opening a pipe with no writer must not hang the game.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        if (errno == ENOENT) return ReadStatus::missing;
        error = path + (errno == ELOOP ? ": is a link that loops (or a chain of too many links)" : ": " + why(errno));
        return ReadStatus::refused;
    }
    ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    struct stat info {};
    // Opening a folder read-only succeeds, so it has to be told apart here.
    if (::fstat(file.fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        error = path + ": is a folder, not a file";
        return ReadStatus::refused;
    }
    char buffer[65536];
    for (;;) {
        // One byte past the cap is asked for, to tell a full file from one too large. With cap 100
        // and 100 bytes read, room is 1: reading 0 bytes means ok, reading 1 means refused. Room
        // cannot reach 0, because a text over the cap returns first.
        const std::size_t room = cap + 1 - text.size();
        const ssize_t got = ::read(file.fd, buffer, std::min(sizeof buffer, room));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = path + ": cannot be read: " + why(errno);
            return ReadStatus::refused;
        }
        if (got == 0) return ReadStatus::ok;
        text.append(buffer, std::size_t(got));
        if (text.size() > cap) {
            text.clear();
            error = path + ": larger than " + size_text(cap);
            return ReadStatus::refused;
        }
    }
}

std::string write_replacing(const std::string& path, std::string_view bytes) {
    if (std::string problem = check_target(path); !problem.empty()) return problem;
    std::string temp, error;
    Descriptor file{make_temp(path, temp, error)};
    if (file.fd < 0) return error;
    error = write_all(file.fd, bytes, path);
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (error.empty() && ::fsync(file.fd) != 0) error = path + ": cannot write: " + why(errno);
    // close can report a late write error, so it is checked; release() first keeps the destructor
    // from closing the same number again.
    if (error.empty() && ::close(file.release()) != 0) error = path + ": cannot write: " + why(errno);
    if (error.empty()) error = rename_into_place(temp, path);
    if (!error.empty()) ::unlink(temp.c_str());
    return error;
}

int create_replacing(const std::string& path, std::string& error) {
    error = check_target(path);
    if (!error.empty()) return -1;
    std::string temp;
    Descriptor file{make_temp(path, temp, error)};
    if (file.fd < 0) return -1;
    error = rename_into_place(temp, path);
    if (!error.empty()) {
        ::unlink(temp.c_str());
        return -1;
    }
    // The descriptor follows the file through the rename, so later writes land in the file now at
    // `path`. The caller owns it and must close it.
    return file.release();
}

}  // namespace engine::files
