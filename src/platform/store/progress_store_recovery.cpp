// Opening the progress store whatever state its file is in.
//
// Nothing the player saved is ever deleted: a file that cannot be used is renamed to
// "<path>.broken-<time>" (with its -wal and -shm, which belong to it), and the game
// goes on with the newest backup that passes its check, else a fresh store, else a
// store in memory. Every step that changes files says so in one line on stderr.
#include <sys/stat.h>


#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>

#include "platform/store/progress_store_sqlite.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using sqlite_store::exists_any;
using sqlite_store::OpenResult;

constexpr const char* log_prefix = "progress store: ";

void say(const std::string& message) { std::cerr << log_prefix << message << "\n"; }

std::string local_time(std::time_t when, const char* format) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, format, &local);
    return text;
}

bool name_taken(const std::string& base) {
    return exists_any(base) || exists_any(base + "-wal") || exists_any(base + "-shm");
}

// rename() replaces its target, so a free name is found first: no kept file is ever overwritten.
std::string free_aside_name(const std::string& path) {
    const std::string base = path + ".broken-" + local_time(std::time(nullptr), "%Y%m%d-%H%M%S");
    if (!name_taken(base)) return base;
    for (int counter = 2; counter < 10000; ++counter) {
        std::string candidate = base + "-" + std::to_string(counter);
        if (!name_taken(candidate)) return candidate;
    }
    return {};
}

// Moves the file (if there) and its -wal/-shm to a new name; returns that name, or empty
// with `error` set.
std::string move_aside(const std::string& path, std::string& error) {
    const std::string aside = free_aside_name(path);
    if (aside.empty()) {
        error = "no free name to move it to";
        return {};
    }
    std::error_code ec;
    if (exists_any(path)) {
        fs::rename(path, aside, ec);
        if (ec) {
            error = ec.message();
            return {};
        }
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!exists_any(path + suffix)) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        // A stale -wal left behind would be replayed into the next file at this path.
        if (ec) {
            error = "moved it to " + aside + " but not its " + suffix + " file: " + ec.message();
            return {};
        }
    }
    return aside;
}

void make_parent_dirs(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    if (parent.empty()) return;
    std::error_code ec;
    fs::create_directories(parent, ec);  // a failure shows up as SQLITE_CANTOPEN right after
}

void remove_store_files(const std::string& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(path + suffix, ec);
}

std::string saved_at(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {};
    return ", saved " + local_time(info.st_mtime, "%Y-%m-%d %H:%M:%S");
}

bool any_backup(const std::string& path) {
    for (const char* suffix : sqlite_store::kBackupSuffixes)
        if (exists_any(path + suffix)) return true;
    return false;
}

// The newest backup that passes its check, or empty.
std::string good_backup(const std::string& path) {
    for (const char* suffix : sqlite_store::kBackupSuffixes) {
        const std::string copy = path + suffix;
        if (exists_any(copy) && !sqlite_store::read_file(copy, nullptr)) return copy;
    }
    return {};
}

// The last resort: the game goes on in memory, with whatever progress `readable` holds.
std::unique_ptr<ProgressStore> memory_fallback(const std::string& message, const std::string& readable = {}) {
    for (const bool immutable : {false, true}) {
        auto store = make_memory_store();
        if (!readable.empty() && !sqlite_store::read_file(readable, store.get(), immutable)) {
            say(message + "; playing on with the progress in " + readable +
                ", but progress will not be saved this session");
            return store;
        }
    }
    say(message + "; progress will not be saved this session");
    return make_memory_store();  // a read that failed halfway leaves nothing behind
}

// Copies the database file `source` to `path`, where nothing is, through a temporary
// name: a crash midway leaves `path` missing (restored again next launch), never half-made.
std::string place_copy(const std::string& source, const std::string& path) {
    const std::string placing = path + ".restoring";
    std::string error = sqlite_store::copy_database_file(source, placing);
    if (error.empty()) error = sqlite_store::rename_synced(placing, path);
    if (!error.empty()) remove_store_files(placing);
    return error;
}

// Nothing usable is at `path` any more (kept aside or missing): the newest good backup
// takes its place, else a fresh store. `lead` says what happened so far.
std::unique_ptr<ProgressStore> restore_or_start_fresh(const std::string& path, const std::string& lead) {
    std::string notes;
    std::string readable;
    for (const char* suffix : sqlite_store::kBackupSuffixes) {
        const std::string copy = path + suffix;
        if (!exists_any(copy)) continue;
        if (auto problem = sqlite_store::read_file(copy, nullptr)) {
            notes += "; " + copy + " is unusable too (" + problem->what + ")";
            continue;
        }
        if (readable.empty()) readable = copy;
        std::string error = place_copy(copy, path);
        if (error.empty()) {
            OpenResult restored = sqlite_store::open_file(path);
            if (restored.store) {
                say(lead + notes + "; restored progress from " + copy + saved_at(copy));
                return std::move(restored.store);
            }
            error = restored.problem.what;
            remove_store_files(path);  // only our own copy: the backup itself stays
        }
        notes += "; could not restore " + copy + " (" + error + ")";
    }
    OpenResult fresh = sqlite_store::open_file(path);
    if (fresh.store) {
        say(lead + notes + (notes.empty() ? " and starting a fresh store" : "; starting a fresh store"));
        return std::move(fresh.store);
    }
    // Nothing of the player's was at `path`: an empty file left there would pass for a
    // fresh store next launch and hide the backups from it.
    remove_store_files(path);
    return memory_fallback(lead + notes + "; cannot create a fresh store at " + path + " (" + fresh.problem.what + ")",
                           readable);
}

// -wal and -shm are the store's own files; SQLite refuses links there, so a link is
// something else's and is moved out of the way (never followed, never deleted).
std::string move_stray_links(const std::string& path) {
    std::string notes;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string at = path + suffix;
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(at, ec))) continue;
        const std::string aside = at + ".link-" + local_time(std::time(nullptr), "%Y%m%d-%H%M%S");
        fs::rename(at, aside, ec);
        notes += ec ? "; cannot move the link " + at + " aside (" + ec.message() + ")"
                    : "; moved the link " + at + " aside as " + aside;
    }
    return notes;
}

// A 0-byte file is what SQLite takes for a new, empty store; with a backup beside it it
// is a store that lost its contents, and the backup is the player's progress.
bool emptied_with_backup(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(path, ec)) || fs::file_size(path, ec) != 0 || ec) return false;
    const auto wal_size = fs::file_size(path + "-wal", ec);
    if (!ec && wal_size > 0) return false;  // the log may hold it all: SQLite reads it back
    return any_backup(path);
}

// A file that passes its checks when only read (SQLITE_CANTOPEN may mean no -shm can be
// made beside it) is sound: it is not moved aside.
bool readable_here(const std::string& path) {
    for (const bool immutable : {false, true})
        if (!sqlite_store::read_file(path, nullptr, immutable)) return true;
    return false;
}

std::unique_ptr<ProgressStore> open_or_recover(const std::string& path) {
    if (const std::string notes = move_stray_links(path); !notes.empty()) say(path + ": a link at -wal or -shm" + notes);

    if (!exists_any(path)) {
        std::string lead = path + " is missing";
        if (name_taken(path)) {
            // A -wal without its database would be replayed into whatever file comes next.
            std::string error;
            const std::string aside = move_aside(path, error);
            if (aside.empty()) return memory_fallback(lead + " and its leftover -wal/-shm cannot be moved (" + error + ")");
            lead += "; kept its leftover -wal/-shm as " + aside + "-wal/-shm";
            return restore_or_start_fresh(path, lead);
        }
        if (any_backup(path)) return restore_or_start_fresh(path, lead);
        // Otherwise a first launch: a fresh store, quietly.
    }

    if (emptied_with_backup(path)) {
        std::string move_error;
        const std::string aside = move_aside(path, move_error);
        if (aside.empty()) return memory_fallback(path + " is empty and could not be moved aside (" + move_error + ")",
                                                  good_backup(path));
        return restore_or_start_fresh(path, path + " is empty (0 bytes); kept it as " + aside);
    }

    OpenResult first = sqlite_store::open_file(path);
    if (first.store) return std::move(first.store);
    const std::string& what = first.problem.what;
    // A sound file that cannot be written (read-only file, folder or mount; busy; an I/O
    // error) is left as it is: the game plays on with what it holds.
    if (first.problem.read_only) return memory_fallback("cannot write " + path + " (" + what + ")", path);
    if (!first.problem.bad_file || !exists_any(path)) return memory_fallback("cannot open " + path + " (" + what + ")", path);
    if (readable_here(path)) return memory_fallback("cannot open " + path + " for writing (" + what + ")", path);

    std::string move_error;
    const std::string aside = move_aside(path, move_error);
    if (aside.empty()) {
        return memory_fallback(path + " is unusable (" + what + ") and could not be moved aside (" + move_error + ")",
                               good_backup(path));
    }
    return restore_or_start_fresh(path, path + " is unusable (" + what + "); kept it as " + aside);
}

std::string env_or_empty(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::unique_ptr<ProgressStore> open_sqlite_store(const std::string& path) {
    try {
        if (path.empty()) return memory_fallback("no store path given");
        make_parent_dirs(path);
        // Two games writing one store would each bank coins on top of their own copy of
        // the balance; the second one reads the progress and saves nothing.
        sqlite_store::StoreLock lock = sqlite_store::take_lock(path);
        if (lock.in_use) return memory_fallback(path + " is in use by another running copy of the game", path);
        return sqlite_store::keep_locked(open_or_recover(path), std::move(lock));
    } catch (const std::exception& e) {
        return memory_fallback("cannot open " + path + " (" + e.what() + ")");
    } catch (...) {
        return memory_fallback("cannot open " + path);
    }
}

std::string default_store_path() {
    std::string explicit_path = env_or_empty("GAME_STORE");
    if (!explicit_path.empty()) return explicit_path;
    std::string data_home = env_or_empty("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is invalid under the XDG rules and is ignored.
    if (data_home.empty() || data_home.front() != '/') {
        const std::string home = env_or_empty("HOME");
        data_home = (home.empty() ? std::string(".") : home) + "/.local/share";
    }
    return data_home + "/skyrunner/progress.db";
}

}  // namespace engine
