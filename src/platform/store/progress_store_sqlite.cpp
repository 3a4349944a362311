// SQLite progress store: one table, every write (or group of writes) its own durable
// transaction.
//
// Reads are served from an in-memory copy loaded at open, so a failing disk never
// changes what the game sees; writes go to both, and a write the disk refuses stays
// in memory (and is retried with the next write) so the session goes on.
// Recovery from damaged files on open lives in progress_store_recovery.cpp.
#include "platform/store/progress_store_sqlite.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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

namespace engine::sqlite_store {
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

// A `progress` table with other columns, or other tables and no `progress` one, belong to
// something else: treat the file as bad rather than write into it.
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
    if (missing) {
        std::string others;
        const char* sql = "SELECT count(*) FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'";
        if (auto problem = first_text(db, sql, others)) return problem;
        if (others != "0") return Problem{"it holds other tables and no progress table", true};
    }
    return std::nullopt;
}

// WAL plus a full sync makes each single-statement write durable once it returns.
std::optional<Problem> make_durable(sqlite3* db) {
    std::string mode;
    // A file system without shared memory (e.g. in a browser) keeps its old journal mode,
    // which with a full sync is still durable, so any reply is accepted.
#ifdef __EMSCRIPTEN__
    // In a browser the page copies every changed file whole to IndexedDB after each
    // write: a rollback journal keeps that to the small database file, where WAL would
    // copy a log of up to a thousand pages each time.
    if (auto problem = first_text(db, "PRAGMA journal_mode=DELETE", mode)) return problem;
#else
    if (auto problem = first_text(db, "PRAGMA journal_mode=WAL", mode)) return problem;
#endif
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

// GAME_STORE_STOP="<group>.<write>" stops the game (SIGSTOP) in its <group>-th group of
// writes since launch, before the group's <write>-th write, or with "<group>.commit" just
// before the group goes to disk. The kill test of the game binary uses it to kill the
// game in the middle of a level exit or a purchase; unset, nothing stops.
struct StopPoint {
    int group = 0;  // 0: never
    int write = 0;  // 0: before the commit

    static StopPoint from_env() {
        StopPoint stop;
        const char* text = std::getenv("GAME_STORE_STOP");
        if (!text || !*text) return stop;
        char* end = nullptr;
        const long group = std::strtol(text, &end, 10);
        if (group <= 0 || group > 1000000 || *end != '.') return stop;
        const std::string rest = end + 1;
        const long write = rest == "commit" ? 0 : std::strtol(rest.c_str(), &end, 10);
        if (write < 0 || write > 1000000 || (rest != "commit" && *end != '\0')) return stop;
        return {int(group), int(write)};
    }
    void at(int group_number, int write_number) const {
        if (group != 0 && group == group_number && write == write_number) ::raise(SIGSTOP);
    }
};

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

    void begin_group() override {
        if (group_depth_++ > 0) return;
        ++groups_;
        group_writes_ = 0;
    }
    void end_group() override {
        if (group_depth_ == 0) return;  // an end without a begin changes nothing
        if (--group_depth_ > 0) return;
        stop_.at(groups_, 0);
        flush();
    }

    // The copy is made under a temporary name and renamed into place, so a crash at any
    // point leaves every .bak file either the old copy or the new one, never half of one.
    bool backup() override {
        const std::string newer = path_ + kBackupSuffixes[0];
        const std::string older = path_ + kBackupSuffixes[1];
        const std::string taking = path_ + ".bak-new";
        std::string error = copy_database(db_.get(), taking);
        if (error.empty() && exists_any(newer)) error = rename_synced(newer, older);
        if (error.empty()) error = rename_synced(taking, newer);
        if (error.empty()) return true;
        std::error_code ec;
        fs::remove(taking, ec);
        if (!backup_warned_) {
            backup_warned_ = true;
            std::cerr << log_prefix << "could not back up " << path_ << " (" << error
                      << "); the older backups are kept\n";
        }
        return false;
    }

private:
    // Inside a group a write waits for the group's end; then every row not yet on disk
    // goes in one transaction, so a group (and a write the disk refused before, which
    // may belong to an earlier group) is saved whole or not at all.
    void save(std::string_view key, Kind kind) {
        if (group_depth_ > 0) stop_.at(groups_, ++group_writes_);
        unsaved_[std::string(key)] = kind;
        if (group_depth_ == 0) flush();
    }

    void flush() {
        if (unsaved_.empty()) return;
        std::string error;
        if (!write_unsaved(error)) {
            warn_once(error);
            return;
        }
        unsaved_.clear();
    }

    bool write_unsaved(std::string& error) {
        if (unsaved_.size() == 1) return write_row(unsaved_.begin()->first, unsaved_.begin()->second, error);
        sqlite3* db = db_.get();
        if (auto problem = run(db, "BEGIN IMMEDIATE")) {
            error = problem->what;
            return false;
        }
        bool ok = true;
        for (const auto& [key, kind] : unsaved_) ok = ok && write_row(key, kind, error);
        if (ok) {
            if (auto problem = run(db, "COMMIT")) {
                error = problem->what;
                ok = false;
            }
        }
        // A failed statement or commit may leave the transaction open: nothing of it may stay.
        if (!ok && !sqlite3_get_autocommit(db)) run(db, "ROLLBACK");
        return ok;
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
    std::map<std::string, Kind, std::less<>> unsaved_;  // written to the cache, not yet to disk
    int group_depth_ = 0;
    int groups_ = 0;        // groups begun since the store was opened
    int group_writes_ = 0;  // writes in the open group
    StopPoint stop_ = StopPoint::from_env();
    bool warned_ = false;
    bool backup_warned_ = false;
};

OpenResult fail(Problem problem) { return {nullptr, std::move(problem)}; }

}  // namespace

OpenResult open_file(const std::string& path) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return fail(problem_from(db.get(), rc));
    sqlite3_extended_result_codes(db.get(), 1);
    // Closing must not checkpoint a broken file's -wal into it: it is kept as found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another running copy of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(db.get(), 2000);
    const bool read_only = sqlite3_db_readonly(db.get(), "main") == 1;

    bool table_missing = false;
    if (auto problem = check_integrity(db.get())) return fail(*problem);
    if (auto problem = check_table(db.get(), table_missing)) return fail(*problem);
    // Recovery carries a sound read-only file over into a writable one.
    if (read_only && table_missing) return fail({"it is read-only and holds no progress", true});
    if (read_only) return fail({"the file is read-only", false, true});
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

// A file name as an SQLite URI: the characters a URI gives meaning to are escaped.
std::string file_uri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char hex[] = "0123456789ABCDEF";
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[c & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

std::optional<Problem> read_file(const std::string& path, ProgressStore* values, bool immutable) {
    sqlite3* raw = nullptr;
    const std::string name = immutable ? file_uri(path, "immutable=1") : path;
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0), nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return problem_from(db.get(), rc);
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), 2000);
    bool table_missing = false;
    if (auto problem = check_integrity(db.get())) return problem;
    if (auto problem = check_table(db.get(), table_missing)) return problem;
    if (table_missing) return Problem{"it holds no progress table", true};
    return values ? load_rows(db.get(), *values) : std::nullopt;
}

std::string copy_database(sqlite3* source, const std::string& dest) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(dest + suffix, ec);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(dest.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
    if (auto problem = run(db.get(), "PRAGMA synchronous=FULL")) return problem->what;
    sqlite3_backup* copy = sqlite3_backup_init(db.get(), "main", source, "main");
    if (!copy) return sqlite3_errmsg(db.get());
    rc = sqlite3_backup_step(copy, -1);
    const int finished = sqlite3_backup_finish(copy);
    if (rc != SQLITE_DONE) return sqlite3_errstr(rc);
    if (finished != SQLITE_OK) return sqlite3_errmsg(db.get());
    // The copied header keeps the source's WAL mark; a backup is one self-contained file.
    std::string mode;
    if (auto problem = first_text(db.get(), "PRAGMA journal_mode=DELETE", mode)) return problem->what;
    if (mode != "delete") return "could not leave WAL mode (" + mode + ")";
    rc = sqlite3_close(db.release());
    return rc == SQLITE_OK ? std::string() : sqlite3_errstr(rc);
}

std::string copy_database_file(const std::string& source, const std::string& dest) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(source.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(rc);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return copy_database(db.get(), dest);
}

}  // namespace engine::sqlite_store
