/*
 * Holds the key-value progress store to one contract over two backends, memory and SQLite. The
 * typed tests write through the store, read back, reopen it and read again; for SQLite the second
 * read has to come from the file. The SQLite tests then look behind the store, with a second
 * connection or the raw bytes, to check when writes are committed, how a damaged file is set aside
 * and what happens to a refused write. Messages on stderr are captured, since they are the store's
 * way of reporting trouble. The last test derives the default path from environment variables.
 */
#include "platform/store/progress_store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::ProgressStore;

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer. EXPECT is
    // used because ASSERT returns from the function, which a constructor does not allow.
    TempDir() {
        std::string pattern = (fs::path(testing::TempDir()) / "progress_store_XXXXXX").string();
        const char* made = mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr) << "mkdtemp failed for " << pattern;
        path_ = made ? made : pattern;
    }
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a test opens the file.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on its own connection, as another program touching the file would.
void exec_sql(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

bool same_float(float a, float b) {
    // NaN compares unequal even to itself, so two NaNs count as the same value here, whatever
    // their bits.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;  // tells -0.0f from 0.0f
}

struct MemoryBackend {
    std::unique_ptr<ProgressStore> open() { return engine::make_memory_store(); }
    // Nothing outlives a memory store, so reopening keeps the same one.
    std::unique_ptr<ProgressStore> reopen(std::unique_ptr<ProgressStore> store) { return store; }
};

struct SqliteBackend {
    TempDir dir;
    // Must follow `dir`, whose path it is built from. The missing folders make the first open
    // create them.
    fs::path path = dir.path() / "saves" / "nested" / "progress.db";  // folders do not exist yet

    std::unique_ptr<ProgressStore> open() { return engine::open_sqlite_store(path.string()); }
    std::unique_ptr<ProgressStore> reopen(std::unique_ptr<ProgressStore> store) {
        // Closes the old store first; otherwise it would live until this function returns, and the
        // new one would open beside it.
        store.reset();
        return open();
    }
};

// Normal use must stay quiet: any message on stderr means a write or an open went wrong.
template <class Backend>
class ProgressStoreTest : public testing::Test {
protected:
    ProgressStoreTest() { testing::internal::CaptureStderr(); }
    void TearDown() override {
        // Closes the store before the capture is read, so that a message printed while closing
        // counts too.
        store_.reset();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }

    ProgressStore& store() { return *store_; }
    // The store is handed over whole, so references taken from store() before this call may dangle
    // afterwards.
    void reopen() { store_ = backend_.reopen(std::move(store_)); }

    // Must come before `store_`, whose initialiser calls it. In reverse order the store is then
    // destroyed before the backend and its folder.
    Backend backend_;
    std::unique_ptr<ProgressStore> store_ = backend_.open();
};

using Backends = testing::Types<MemoryBackend, SqliteBackend>;
// Each TYPED_TEST below runs once per backend in the list.
TYPED_TEST_SUITE(ProgressStoreTest, Backends);

// What the typed reads of one key must give. At most one of the three values can differ from its
// default, because a value answers only to the type it was written as.
struct Expected {
    std::string key;
    int as_int;
    float as_float;
    std::string as_string;
    // Tells a stored 0 or "" from a key that was never set; the typed reads alone give the same
    // answer for both.
    bool present;
};

void expect_reads(ProgressStore& store, const Expected& want) {
    SCOPED_TRACE("key '" + want.key + "'");
    EXPECT_EQ(store.get_int(want.key), want.as_int);
    EXPECT_TRUE(same_float(store.get_float(want.key), want.as_float)) << store.get_float(want.key);
    EXPECT_EQ(store.get_string(want.key), want.as_string);
    EXPECT_EQ(store.has_key(want.key), want.present);
}

// Missing keys read as 0, 0.0f and ""; a key read as another type than it was
// written as reads as missing too.
TYPED_TEST(ProgressStoreTest, ValuesReadBackOnlyAsTheTypeTheyWereWrittenAs) {
    // The fixture is a template, so its members are reached through this->; a plain store() would
    // not be looked up in the dependent base.
    this->store().set_int("coins", 42);
    this->store().set_float("best_time", 12.5f);
    this->store().set_string("name", "Ada");
    this->store().set_int("zero", 0);
    this->store().set_string("empty", "");
    const Expected table[] = {
        {"coins", 42, 0.0f, "", true},   {"best_time", 0, 12.5f, "", true}, {"name", 0, 0.0f, "Ada", true},
        {"zero", 0, 0.0f, "", true},     {"empty", 0, 0.0f, "", true},      {"never_set", 0, 0.0f, "", false},
        {"COINS", 0, 0.0f, "", false},  // keys are case-sensitive
    };
    for (const Expected& row : table) expect_reads(this->store(), row);
    this->reopen();
    // The same table again after reopening, so the types must survive in the backend and not just
    // in the open store.
    for (const Expected& row : table) expect_reads(this->store(), row);
}

TYPED_TEST(ProgressStoreTest, OverwritingWithAnotherTypeReplacesTheValue) {
    struct Step {
        std::function<void(ProgressStore&)> write;
        Expected then;
    };
    const Step steps[] = {
        {[](ProgressStore& s) { s.set_int("slot", 7); }, {"slot", 7, 0.0f, "", true}},
        {[](ProgressStore& s) { s.set_string("slot", "seven"); }, {"slot", 0, 0.0f, "seven", true}},
        {[](ProgressStore& s) { s.set_float("slot", 7.5f); }, {"slot", 0, 7.5f, "", true}},
        {[](ProgressStore& s) { s.set_int("slot", -3); }, {"slot", -3, 0.0f, "", true}},
    };
    // Each step is read before and after reopening, and the next step then overwrites a value that
    // has been through the backend. After "seven" is written over 7, the int read must give 0, not
    // the old 7.
    for (const Step& step : steps) {
        step.write(this->store());
        expect_reads(this->store(), step.then);
        this->reopen();
        expect_reads(this->store(), step.then);
    }
}

// Keys and values that would break hand-built SQL, and numbers at the edges of their types.
TYPED_TEST(ProgressStoreTest, TrickyKeysAndEdgeValuesRoundTripExactly) {
    // The last entry passes its length, 10, because a view built from the literal alone would stop
    // at the inner nul and test just "nul".
    const std::string_view tricky[] = {
        "it's",
        "say \"hi\"",
        "x'); DROP TABLE progress; --",
        "' OR '1'='1",
        "%_*?[]",
        std::string_view(),  // empty, with no characters behind it at all
        "level/1-2 \xc3\xa9t\xc3\xa9 \xf0\x9f\x99\x82",
        std::string_view("nul\0inside", 10),
    };
    // A float fits exactly in SQLite's 8-byte real, so the round trip must be bit for bit. NaN is
    // the special case: SQLite stores it as NULL, yet it must not read back as the 0.0f of a
    // missing key.
    const float floats[] = {
        0.1f,
        -0.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
    };
    const int ints[] = {INT_MIN, -1, INT_MAX};

    // Each value contains its own key, so two keys that were mixed up or cut short would show as a
    // wrong value.
    const auto value_for = [](std::string_view key) { return std::string(key) + "'; DELETE FROM progress; --"; };
    // Builds short keys such as "f0" or "i2", so each number in the tables has a key of its own.
    const auto numbered = [](char prefix, size_t i) { return prefix + std::to_string(i); };
    ProgressStore& store = this->store();
    for (std::string_view key : tricky) store.set_string(key, value_for(key));
    for (size_t i = 0; i < std::size(floats); ++i) store.set_float(numbered('f', i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) store.set_int(numbered('i', i), ints[i]);
    this->reopen();

    // Fetched again because reopening SQLite destroys the store that the earlier reference pointed
    // to.
    ProgressStore& reopened = this->store();
    for (std::string_view key : tricky) EXPECT_EQ(reopened.get_string(key), value_for(key)) << "key '" << key << "'";
    for (size_t i = 0; i < std::size(floats); ++i) {
        const float got = reopened.get_float(numbered('f', i));
        EXPECT_TRUE(same_float(got, floats[i])) << "wrote " << floats[i] << ", read " << got;
    }
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(reopened.get_int(numbered('i', i)), ints[i]);
}

class SqliteStoreTest : public testing::Test {
protected:
    TempDir dir_;
    fs::path path_ = dir_.path() / "progress.db";

    // Names of the main files kept aside so far (their -wal/-shm companions left out).
    std::set<fs::path> kept_files() const {
        std::set<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            const std::string name = entry.path().filename().string();
            // The length check comes first so that name.size() - 4 cannot wrap round for a short
            // name.
            const bool companion = name.size() > 4 && (name.compare(name.size() - 4, 4, "-wal") == 0 ||
                                                       name.compare(name.size() - 4, 4, "-shm") == 0);
            // Matches the prefix alone, since the rest of the name is chosen by the store when it
            // sets a file aside.
            if (name.rfind("progress.db.broken-", 0) == 0 && !companion) kept.insert(entry.path());
        }
        return kept;
    }

    void remove_store_files() {
        // fs::remove returns false for a file that is not there, so a missing -wal or -shm is no
        // error. Files set aside earlier stay.
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_.string() + suffix);
    }
};

TEST_F(SqliteStoreTest, EachWriteIsCommittedAtOnceWithTheTypeKept) {
    const fs::path nested = dir_.path() / "a" / "b" / "progress.db";
    testing::internal::CaptureStderr();
    auto store = engine::open_sqlite_store(nested.string());
    store->set_float("best_time", 0.1f);
    store->set_int("coins", 3);
    store->set_string("name", "Ada");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a healthy open must be quiet";

    // A second connection sees each write while the store is still open.
    sqlite3* db = nullptr;
    // Read-only, so this connection can neither create the file nor repair what it is meant to
    // check.
    ASSERT_EQ(sqlite3_open_v2(nested.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // typeof gives the storage class of each value, which shows that a float is kept as a real and
    // not as text.
    const char* query = "SELECT key, typeof(value) FROM progress ORDER BY key";
    ASSERT_EQ(sqlite3_prepare_v2(db, query, -1, &stmt, nullptr), SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + ":" +
                       reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    }
    // The statement is finalized before the pointer is used for the next query, and again before
    // closing, because sqlite3_close refuses while a statement is still open.
    sqlite3_finalize(stmt);
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // WAL mode is recorded in the database file, so another connection sees it as well.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
    sqlite3_finalize(stmt);
    sqlite3_close(db);

    EXPECT_EQ(rows, (std::vector<std::string>{"best_time:real", "coins:integer", "name:text"}));
}

// The keys another connection finds in the file, with their values as text.
std::vector<std::string> rows_on_disk(const fs::path& path) {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // A file that cannot be opened gives one odd row, so the caller's comparison fails with a
    // readable reason.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return {"cannot open"};
    sqlite3_stmt* stmt = nullptr;
    // If the table is missing, preparing fails and leaves stmt null. No rows are returned then,
    // and finalizing a null statement does nothing.
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM progress ORDER BY key", -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) + "=" +
                           reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

// Inside a group each write is read back at once but reaches the file only when the
// outermost group ends, all together; a store opened again has all of it.
TEST_F(SqliteStoreTest, GroupedWritesReachTheFileTogetherAtTheOutermostEnd) {
    auto store = engine::open_sqlite_store(path_.string());
    store->set_int("money", 100);
    {
        // The group lasts as long as this object: leaving the block ends it and commits. The inner
        // group closes earlier, while this one is still open.
        engine::StoreGroup exit(*store);
        store->set_int("zone01_level2", 1);
        // Reads 100 and adds 111 within the group; the 211 checked next exists so far only for
        // this store.
        store->set_int("money", store->get_int("money") + 111);
        EXPECT_EQ(store->get_int("money"), 211) << "a read inside the group sees the write";
        {
            engine::StoreGroup inner(*store);
            store->set_float("best_time.zone01_level1", 56.7f);
        }
        // The other connection still sees the state from before the outer group, without the
        // level, the new money or the inner group's time.
        EXPECT_EQ(rows_on_disk(path_), (std::vector<std::string>{"money=100"})) << "an inner end commits nothing";
        // Written after the inner group has ended, to show that the outer one is still collecting
        // writes.
        store->set_int("ads_portal", 2);
    }
    // The rows come sorted by key. The time is the float 56.7f widened to a double, which SQLite
    // prints with 15 digits, hence 56.7000007629395.
    EXPECT_EQ(rows_on_disk(path_), (std::vector<std::string>{"ads_portal=2", "best_time.zone01_level1=56.7000007629395",
                                                              "money=211", "zone01_level2=1"}));
    store->end_group();  // one end too many changes nothing
    store->set_int("money", 5);
    // Index 2 is "money" in key order, after ads_portal and the best time. The value also shows
    // that the extra end_group() did not leave the store holding writes back.
    EXPECT_EQ(rows_on_disk(path_).at(2), "money=5") << "outside a group a write commits at once again";
    store.reset();
    auto reopened = engine::open_sqlite_store(path_.string());
    EXPECT_EQ(reopened->get_int("zone01_level2"), 1);
    EXPECT_FLOAT_EQ(reopened->get_float("best_time.zone01_level1"), 56.7f);

    // The memory store reads each write at once too, inside groups or not.
    auto memory = engine::make_memory_store();
    engine::StoreGroup group(*memory);
    memory->set_int("money", 7);
    EXPECT_EQ(memory->get_int("money"), 7);
}

// Whatever is wrong with the file, it is kept byte for byte under a new name (with
// its -wal), the problem is reported, and a working store takes its place.
TEST_F(SqliteStoreTest, BadFileIsKeptAsideAndAFreshStoreStarts) {
    const fs::path sample = dir_.path() / "sample.sqlite";
    // The small page size fixes where page 1 ends, and a 3000-byte blob is too big for one page,
    // so the file has table data beyond its first 1024 bytes.
    exec_sql(sample, "PRAGMA page_size=1024; CREATE TABLE t(x); INSERT INTO t VALUES(randomblob(3000));");
    const std::string good_image = read_bytes(sample);
    ASSERT_GT(good_image.size(), 1024u);
    std::string corrupt_header_page = good_image;
    // The first 100 bytes are SQLite's file header. They stay intact, so the file still looks like
    // a database until its first page is read.
    std::fill(corrupt_header_page.begin() + 100, corrupt_header_page.end(), '\x5a');
    // Only the integrity check reads past the schema page, so only it finds this one.
    std::string corrupt_table_pages = good_image;
    // Leaves page 1 with header and schema whole and fills what follows, so opening the file and
    // reading its schema still work.
    std::fill(corrupt_table_pages.begin() + 1024, corrupt_table_pages.end(), '\x5a');

    const fs::path wrong_columns = dir_.path() / "wrong.sqlite";
    // A sound database whose table has the right name but not the columns the store needs.
    exec_sql(wrong_columns, "CREATE TABLE progress(name TEXT, score INTEGER);");

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"garbage text", std::string(3000, '#') + "not a database\n"},
        {"zero filled", std::string(4096, '\0')},
        {"truncated header", good_image.substr(0, 20)},
        {"valid header, garbage pages", corrupt_header_page},
        {"readable schema, garbage table pages", corrupt_table_pages},
        {"progress table with other columns", read_bytes(wrong_columns)},
    };
    // Not a real log. Its bytes differ from those of the main files, so the check below can tell
    // that this very file was moved.
    const std::string wal_bytes = "stale write-ahead log " + std::string(100, '\x01');

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case's fresh store left, so that each case starts from its own
        // bad file.
        remove_store_files();
        write_bytes(path_, c.bytes);
        write_bytes(path_.string() + "-wal", wal_bytes);
        // Files set aside by earlier cases are still in the folder, so the new one is found by
        // comparing before and after.
        const std::set<fs::path> kept_before = kept_files();

        testing::internal::CaptureStderr();
        auto store = engine::open_sqlite_store(path_.string());
        const std::string log = testing::internal::GetCapturedStderr();

        std::set<fs::path> kept = kept_files();
        for (const fs::path& old : kept_before) kept.erase(old);
        ASSERT_EQ(kept.size(), 1u) << log;
        // The one name that is new since the open. The ASSERT above must hold first, since
        // dereferencing begin() of an empty set is undefined.
        const fs::path aside = *kept.begin();
        EXPECT_EQ(read_bytes(aside), c.bytes) << "the bad file must be kept unchanged";
        EXPECT_EQ(read_bytes(aside.string() + "-wal"), wal_bytes) << "its -wal must move with it";
        EXPECT_NE(log.find(path_.string()), std::string::npos) << log;
        EXPECT_NE(log.find(aside.string()), std::string::npos) << log;
        // One newline means one message, and the two checks above require it to name both the
        // original path and the new one.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

        store->set_int("coins", 5);
        // The new store is opened while the old one is still alive, and the assignment then
        // releases the old one. The 5 is therefore read through a second store and must come from
        // the file.
        store = engine::open_sqlite_store(path_.string());
        EXPECT_EQ(store->get_int("coins"), 5) << "the fresh store must persist";
    }
}

TEST_F(SqliteStoreTest, UnusablePlaceFallsBackToAMemoryStore) {
    const fs::path blocker = dir_.path() / "blocker";
    // A regular file in place of the parent folder stops the store for any user, while a
    // permission bit would not stop root.
    write_bytes(blocker, "a file where a folder should be");
    const fs::path path = blocker / "progress.db";

    testing::internal::CaptureStderr();
    auto store = engine::open_sqlite_store(path.string());
    const std::string log = testing::internal::GetCapturedStderr();

    // The caller gets a working store even here, so game code needs no null check; it loses only
    // what outlives the run.
    ASSERT_NE(store, nullptr);
    store->set_string("name", "Ada");
    EXPECT_EQ(store->get_string("name"), "Ada");
    EXPECT_NE(log.find(path.string()), std::string::npos) << log;
    // The file in the way must be left as it was, not replaced by a folder.
    EXPECT_EQ(read_bytes(blocker), "a file where a folder should be");
}

// A write the database refuses is reported once, kept in memory, and saved once
// writes succeed again.
TEST_F(SqliteStoreTest, RefusedWriteStaysInMemoryAndIsReportedOnce) {
    auto store = engine::open_sqlite_store(path_.string());
    store->set_int("coins", 1);
    // Dropped through another connection while the store is open, so the store learns of it only
    // when its next write fails.
    exec_sql(path_, "DROP TABLE progress;");

    testing::internal::CaptureStderr();
    // Two refused writes in a row, on different keys and of different types, must give a single
    // line in the log.
    store->set_int("coins", 2);
    store->set_string("name", "Ada");
    const std::string log = testing::internal::GetCapturedStderr();

    // The file has no table at this point, so both values can only come from memory.
    EXPECT_EQ(store->get_int("coins"), 2);
    EXPECT_EQ(store->get_string("name"), "Ada");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find(path_.string()), std::string::npos) << log;

    // Puts back a table with the columns the store writes, so the next write can succeed.
    exec_sql(path_, "CREATE TABLE progress(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);");
    // This write is for another key, yet it must carry the two refused ones to the file with it.
    store->set_float("best_time", 9.5f);
    store = engine::open_sqlite_store(path_.string());
    // The first value written was 1 and went with the dropped table. Reading 2 from a newly opened
    // store shows that the refused write was saved later.
    EXPECT_EQ(store->get_int("coins"), 2);
    EXPECT_EQ(store->get_string("name"), "Ada");
    EXPECT_EQ(store->get_float("best_time"), 9.5f);
}

// Sets or clears one environment variable for a scope and puts the earlier state back at its end,
// so that the cases and later tests do not affect each other.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string before the change, because setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // Null and "" differ: null removes the variable, while "" leaves it set but empty, and the
        // cases below need both.
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty optional means the variable did not exist before, so it is removed again and
        // not set to "".
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    // The pointer is kept, not the text, so the name must outlive this object; the string literals
    // used below do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DefaultStorePath, FollowsTheEnvironment) {
    struct Case {
        const char* game_store;
        const char* xdg_data_home;
        const char* home;
        const char* expected;
    };
    // In order: GAME_STORE wins as a full path, then XDG_DATA_HOME as a base folder, then
    // .local/share under HOME. An empty variable counts as unset, and a relative XDG folder is
    // ignored, as the XDG rules ask.
    const Case cases[] = {
        {"/saves/mine.db", "/xdg", "/home/ada", "/saves/mine.db"},
        {"", "/xdg", "/home/ada", "/xdg/skyrunner/progress.db"},
        {nullptr, nullptr, "/home/ada", "/home/ada/.local/share/skyrunner/progress.db"},
        {nullptr, "", "/home/ada", "/home/ada/.local/share/skyrunner/progress.db"},
        {nullptr, "relative/xdg", "/home/ada", "/home/ada/.local/share/skyrunner/progress.db"},
    };
    for (const Case& c : cases) {
        // The three guards live for one pass of the loop, so each case starts from the real
        // environment.
        ScopedEnv game_store("GAME_STORE", c.game_store);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg_data_home);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(engine::default_store_path(), c.expected);
    }
}

}  // namespace
