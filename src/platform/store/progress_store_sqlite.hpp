#pragma once
// Internals shared by the SQLite progress store and its recovery on open. Game code
// uses platform/progress_store.hpp only.
#include <memory>
#include <optional>
#include <string_view>
#include <string>

#include "platform/store/progress_store.hpp"

struct sqlite3;

namespace engine::sqlite_store {

struct Problem {
    std::string what;
    bool bad_file = false;   ///< the file itself is unusable: keep it aside and use another
    bool read_only = false;  ///< the file passed its checks but cannot be written
};

struct OpenResult {
    std::unique_ptr<ProgressStore> store;  ///< null on a problem
    Problem problem;
};

/// @brief Opens (or creates) the store file at `path` for reading and writing and checks
/// it: integrity, the progress table's shape, WAL with full sync. Never moves a file.
OpenResult open_file(const std::string& path);

/// @brief Opens `path` read-only (never creating it) and checks that it holds a sound
/// progress table; its values go into `values` if given. `immutable` reads a WAL file
/// whose -shm cannot be made (a read-only folder), ignoring any -wal: a last resort.
std::optional<Problem> read_file(const std::string& path, ProgressStore* values, bool immutable = false);

/// @brief Copies the database behind `source` into a new single file at `dest` with
/// SQLite's online backup API, synced to disk. A stale `dest` is replaced. "" or the problem.
std::string copy_database(sqlite3* source, const std::string& dest);
/// @brief The same from a database file, opened read-only.
std::string copy_database_file(const std::string& source, const std::string& dest);

/// @brief Renames `from` over `to` and syncs the folder, so the rename outlives a power cut.
std::string rename_synced(const std::string& from, const std::string& to);

/// @brief True if anything (file, folder, link) is at `path`.
bool exists_any(const std::string& path);

/// @brief `<path>.lock`, locked (fcntl) by the one game process that writes the store.
struct StoreLock {
    int fd = -1;          ///< -1: no lock taken (the lock file cannot be made here)
    bool in_use = false;  ///< another process holds it
    StoreLock() = default;
    StoreLock(StoreLock&& other) noexcept : fd(other.fd), in_use(other.in_use) { other.fd = -1; }
    StoreLock& operator=(StoreLock&&) = delete;
    ~StoreLock();
};

/// @brief Takes the lock of the store at `path` without waiting.
StoreLock take_lock(const std::string& path);

/// @brief `store`, holding `lock` for as long as it lives.
std::unique_ptr<ProgressStore> keep_locked(std::unique_ptr<ProgressStore> store, StoreLock lock);

/// @brief The suffixes of the rotating backup copies, newest first.
inline constexpr const char* kBackupSuffixes[] = {".bak1", ".bak2"};

}  // namespace engine::sqlite_store
