// SQLite progress store: one table, every write its own durable transaction.
//
// Reads are served from an in-memory copy loaded at open, so a failing disk never
// changes what the game sees; writes go to both, and a write the disk refuses stays
// in memory (and is retried with the next write) so the session goes on.
#include "platform/progress_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <initializer_list>
#include <iterator>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* log_prefix = "progress store: ";

// The kind column keeps each value's type, so a key reads back only as the type it was written as.
enum Kind : int { kind_int = 0, kind_float = 1, kind_string = 2 };

constexpr const char* create_table_sql =
    "CREATE TABLE IF NOT EXISTS progress("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr const char* upsert_sql = "INSERT OR REPLACE INTO progress(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr const char* load_sql = "SELECT key, kind, value FROM progress";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;
using StmtHandle = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

struct Problem {
    std::string what;
    bool bad_file = false;  // the file itself is unusable: keep it aside and start fresh
};

// Only these codes say the file is broken; busy, I/O or memory errors may pass,
// so a good file is never moved aside for them.
bool is_bad_file_code(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_CANTOPEN;
}

Problem problem_from(sqlite3* db, int rc) {
    return {db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), is_bad_file_code(rc)};
}

std::string column_string(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// A null data pointer would bind SQL NULL; an empty view must stay an empty string.
int bind_text(sqlite3_stmt* stmt, int index, std::string_view text) {
    return sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

StmtHandle prepare(sqlite3* db, const char* sql, unsigned flags, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v3(db, sql, -1, flags, &raw, nullptr);
    return StmtHandle(raw);
}

std::optional<Problem> run(sqlite3* db, const char* sql) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return problem_from(db, rc);
    return std::nullopt;
}

// Runs a statement and hands back the first column of its first row.
std::optional<Problem> first_text(sqlite3* db, const char* sql, std::string& out) {
    int rc = SQLITE_OK;
    StmtHandle stmt = prepare(db, sql, 0, rc);
    if (rc != SQLITE_OK) return problem_from(db, rc);
    rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW) {
        out = column_string(stmt.get(), 0);
        return std::nullopt;
    }
    if (rc == SQLITE_DONE) return std::nullopt;
    return problem_from(db, rc);
}

std::optional<Problem> check_integrity(sqlite3* db) {
    std::string verdict;
    if (auto problem = first_text(db, "PRAGMA quick_check", verdict)) return problem;
    if (verdict == "ok") return std::nullopt;
    // The report spans lines; the message to stderr must stay one line.
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
    return Problem{"integrity check failed: " + verdict, true};
}

// A `progress` table with other columns belongs to something else: treat the file as bad
// rather than write into it.
std::optional<Problem> check_table(sqlite3* db, bool& missing) {
    struct Column {
        const char* name;
        const char* type;
        int pk;
    };
    static constexpr Column expected[] = {{"key", "TEXT", 1}, {"kind", "INTEGER", 0}, {"value", "", 0}};
    int rc = SQLITE_OK;
    StmtHandle stmt = prepare(db, "PRAGMA table_info(progress)", 0, rc);
    if (rc != SQLITE_OK) return problem_from(db, rc);
    size_t count = 0;
    bool matches = true;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (count < std::size(expected)) {
            const Column& want = expected[count];
            matches = matches && sqlite3_stricmp(column_string(stmt.get(), 1).c_str(), want.name) == 0 &&
                      sqlite3_stricmp(column_string(stmt.get(), 2).c_str(), want.type) == 0 &&
                      sqlite3_column_int(stmt.get(), 5) == want.pk;
        }
        ++count;
    }
    if (rc != SQLITE_DONE) return problem_from(db, rc);
    missing = count == 0;
    if (!missing && (!matches || count != std::size(expected))) {
        return Problem{"its progress table has unexpected columns", true};
    }
    return std::nullopt;
}

// WAL plus a full sync makes each single-statement write durable once it returns.
std::optional<Problem> make_durable(sqlite3* db) {
    std::string mode;
    // A file system without shared memory (e.g. in a browser) keeps its old journal mode,
    // which with a full sync is still durable, so any reply is accepted.
    if (auto problem = first_text(db, "PRAGMA journal_mode=WAL", mode)) return problem;
    return run(db, "PRAGMA synchronous=FULL");
}

std::optional<Problem> load_rows(sqlite3* db, ProgressStore& cache) {
    int rc = SQLITE_OK;
    StmtHandle stmt = prepare(db, load_sql, 0, rc);
    if (rc != SQLITE_OK) return problem_from(db, rc);
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = stmt.get();
        const std::string key = column_string(row, 0);
        switch (sqlite3_column_int(row, 1)) {
            case kind_int: cache.set_int(key, sqlite3_column_int(row, 2)); break;
            // SQLite stores NaN as NULL; read it back as NaN.
            case kind_float:
                cache.set_float(key, sqlite3_column_type(row, 2) == SQLITE_NULL
                                         ? std::numeric_limits<float>::quiet_NaN()
                                         : static_cast<float>(sqlite3_column_double(row, 2)));
                break;
            case kind_string: cache.set_string(key, column_string(row, 2)); break;
            default: break;  // unknown kinds read as missing
        }
    }
    if (rc != SQLITE_DONE) return problem_from(db, rc);
    return std::nullopt;
}

class SqliteStore final : public ProgressStore {
public:
    SqliteStore(std::string path, DbHandle db, StmtHandle upsert, std::unique_ptr<ProgressStore> cache)
        : path_(std::move(path)), db_(std::move(db)), upsert_(std::move(upsert)), cache_(std::move(cache)) {}

    int get_int(std::string_view key) const override { return cache_->get_int(key); }
    float get_float(std::string_view key) const override { return cache_->get_float(key); }
    std::string get_string(std::string_view key) const override { return cache_->get_string(key); }
    bool has_key(std::string_view key) const override { return cache_->has_key(key); }

    void set_int(std::string_view key, int value) override {
        cache_->set_int(key, value);
        save(key, kind_int);
    }
    void set_float(std::string_view key, float value) override {
        cache_->set_float(key, value);
        save(key, kind_float);
    }
    void set_string(std::string_view key, std::string_view value) override {
        cache_->set_string(key, value);
        save(key, kind_string);
    }

private:
    void save(std::string_view key, Kind kind) {
        std::string error;
        if (!write_row(key, kind, error)) {
            unsaved_[std::string(key)] = kind;
            warn_once(error);
            return;
        }
        if (auto it = unsaved_.find(key); it != unsaved_.end()) unsaved_.erase(it);
        retry_unsaved();
    }

    // The disk took a write again: try the ones it refused before.
    void retry_unsaved() {
        std::string error;
        for (auto it = unsaved_.begin(); it != unsaved_.end();) {
            it = write_row(it->first, it->second, error) ? unsaved_.erase(it) : std::next(it);
        }
    }

    // The value is bound from the cache, which already holds it.
    bool write_row(std::string_view key, Kind kind, std::string& error) {
        sqlite3_stmt* stmt = upsert_.get();
        int rc = bind_text(stmt, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, kind);
        if (rc == SQLITE_OK) rc = bind_value(stmt, key, kind);
        if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_.get());
        sqlite3_reset(stmt);
        return rc == SQLITE_DONE;
    }

    int bind_value(sqlite3_stmt* stmt, std::string_view key, Kind kind) const {
        switch (kind) {
            case kind_int: return sqlite3_bind_int(stmt, 3, cache_->get_int(key));
            case kind_float: return sqlite3_bind_double(stmt, 3, cache_->get_float(key));
            case kind_string: return bind_text(stmt, 3, cache_->get_string(key));
        }
        return SQLITE_MISUSE;
    }

    void warn_once(const std::string& error) {
        if (warned_) return;
        warned_ = true;
        std::cerr << log_prefix << "could not save progress to " << path_ << " (" << error
                  << "); keeping it in memory for this session\n";
    }

    std::string path_;
    DbHandle db_;
    StmtHandle upsert_;  // declared after db_ so it is finalized first
    std::unique_ptr<ProgressStore> cache_;
    std::map<std::string, Kind, std::less<>> unsaved_;
    bool warned_ = false;
};

struct OpenResult {
    std::unique_ptr<ProgressStore> store;
    Problem problem;
};

OpenResult fail(Problem problem) { return {nullptr, std::move(problem)}; }

OpenResult try_open(const std::string& path) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return fail(problem_from(db.get(), rc));
    sqlite3_extended_result_codes(db.get(), 1);
    // Closing must not checkpoint a broken file's -wal into it: it is kept as found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another running copy of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db.get(), 2000);
    if (sqlite3_db_readonly(db.get(), "main") == 1) return fail({"the file is read-only", false});

    bool table_missing = false;
    if (auto problem = check_integrity(db.get())) return fail(*problem);
    if (auto problem = check_table(db.get(), table_missing)) return fail(*problem);
    if (auto problem = make_durable(db.get())) {
        problem->bad_file = false;  // the file passed its checks: a journal failure lies elsewhere
        return fail(*problem);
    }
    if (table_missing) {
        if (auto problem = run(db.get(), create_table_sql)) return fail(*problem);
    }
    StmtHandle upsert = prepare(db.get(), upsert_sql, SQLITE_PREPARE_PERSISTENT, rc);
    if (rc != SQLITE_OK) return fail(problem_from(db.get(), rc));
    auto cache = make_memory_store();
    if (auto problem = load_rows(db.get(), *cache)) return fail(*problem);

    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {std::make_unique<SqliteStore>(path, std::move(db), std::move(upsert), std::move(cache)), {}};
}

bool exists_any(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool name_taken(const std::string& base) {
    return exists_any(base) || exists_any(base + "-wal") || exists_any(base + "-shm");
}

// rename() replaces its target, so a free name is found first: no kept file is ever overwritten.
std::string free_aside_name(const std::string& path) {
    const std::string base = path + ".broken-" + timestamp();
    if (!name_taken(base)) return base;
    for (int counter = 2; counter < 10000; ++counter) {
        std::string candidate = base + "-" + std::to_string(counter);
        if (!name_taken(candidate)) return candidate;
    }
    return {};
}

// Moves the file and its -wal/-shm to a new name; returns that name, or empty with `error` set.
std::string move_aside(const std::string& path, std::string& error) {
    const std::string aside = free_aside_name(path);
    if (aside.empty()) {
        error = "no free name to move it to";
        return {};
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!exists_any(path + suffix)) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        // A stale -wal left behind would be replayed into the fresh store.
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

std::unique_ptr<ProgressStore> memory_fallback(const std::string& message) {
    std::cerr << log_prefix << message << "; progress will not be saved this session\n";
    return make_memory_store();
}

std::unique_ptr<ProgressStore> open_or_recover(const std::string& path) {
    if (path.empty()) return memory_fallback("no store path given");
    make_parent_dirs(path);
    OpenResult first = try_open(path);
    if (first.store) return std::move(first.store);
    const std::string& what = first.problem.what;
    if (!first.problem.bad_file || !exists_any(path)) {
        return memory_fallback("cannot open " + path + " (" + what + ")");
    }

    std::string move_error;
    const std::string aside = move_aside(path, move_error);
    if (aside.empty()) {
        return memory_fallback(path + " is unusable (" + what + ") and could not be moved aside (" +
                               move_error + ")");
    }
    std::cerr << log_prefix << path << " is unusable (" << what << "); kept it as " << aside
              << " and starting a fresh store\n";
    OpenResult fresh = try_open(path);
    if (fresh.store) return std::move(fresh.store);
    return memory_fallback("cannot create a fresh store at " + path + " (" + fresh.problem.what + ")");
}

std::string env_or_empty(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::unique_ptr<ProgressStore> open_sqlite_store(const std::string& path) {
    try {
        return open_or_recover(path);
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
