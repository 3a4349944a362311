// The store's file-system steps that need no database: a rename that outlives a
// power cut, and a look for anything at a path.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/store/progress_store_sqlite.hpp"

namespace engine::sqlite_store {
namespace {
namespace fs = std::filesystem;

struct FileDescriptor {
    int fd;
    explicit FileDescriptor(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string rename_synced(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) return "cannot rename " + from + " to " + to + ": " + ec.message();
    // A folder that cannot be opened or synced (some file systems) still has the rename.
    fs::path folder = fs::path(to).parent_path();
    FileDescriptor dir(folder.empty() ? std::string(".") : folder.string());
    if (dir.fd >= 0) ::fsync(dir.fd);
    return {};
}

bool exists_any(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace engine::sqlite_store
