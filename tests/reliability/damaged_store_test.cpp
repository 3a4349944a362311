// Whatever state the store file is in, the game starts with a working store, keeps the
// file it could not use beside it, says on stderr what happened, and goes on with the
// newest sound backup (else a fresh store): a damaged file costs at most the progress
// made since the last backup.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "full_disk_vfs.hpp"
#include "platform/store/progress_store.hpp"
#include "store_files.hpp"

namespace {

namespace fs = std::filesystem;
using engine::ProgressStore;
using test::read_bytes;
using test::write_bytes;

std::unique_ptr<ProgressStore> open_quietly(const fs::path& path, std::string* log = nullptr) {
    testing::internal::CaptureStderr();
    auto store = engine::open_sqlite_store(path.string());
    const std::string said = testing::internal::GetCapturedStderr();
    if (log) *log = said;
    EXPECT_TRUE(log || said.empty()) << said;
    return store;
}

// Progress as three moments of play leave it: the older backup, the newer one, and the
// file itself with what was won after the last backup.
struct Moment {
    int money;
    const char* upgrade;  // the last upgrade bought, "" for none
    const char* level;    // the last level opened
};
constexpr Moment older_backup{120, "atk1_active", "zone01_level2"};
constexpr Moment newer_backup{80, "def1_active", "zone01_level3"};
constexpr Moment latest{135, "atk2_active", "zone01_level4"};

void play(ProgressStore& store, const Moment& m) {
    store.set_int("money", m.money);
    store.set_string(m.upgrade, "true");
    store.set_int(m.level, 1);
}

// True if the store holds the progress of `m` (and of the moments before it), and nothing later.
::testing::AssertionResult holds(ProgressStore& store, const Moment& m) {
    const Moment order[] = {older_backup, newer_backup, latest};
    bool reached = false;
    for (const Moment& step : order) {
        const bool want = !reached;
        if (step.money == m.money) reached = true;
        if ((store.get_string(step.upgrade) == "true") != want || (store.get_int(step.level) == 1) != want) {
            return ::testing::AssertionFailure() << "progress of the moment with " << step.money << " coins is "
                                                 << (want ? "missing" : "there but should not be");
        }
    }
    if (store.get_int("money") != m.money)
        return ::testing::AssertionFailure() << "money is " << store.get_int("money") << ", not " << m.money;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult holds_nothing(ProgressStore& store) {
    for (const char* key : {"money", "zone01_level2", "zone01_level3", "zone01_level4"})
        if (store.has_key(key)) return ::testing::AssertionFailure() << "a fresh store holds '" << key << "'";
    return ::testing::AssertionSuccess();
}

// Files and folders moved aside so far, -wal and -shm companions left out.
std::set<fs::path> kept_aside(const fs::path& dir) {
    std::set<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        const bool companion = name.size() > 4 && (name.compare(name.size() - 4, 4, "-wal") == 0 ||
                                                   name.compare(name.size() - 4, 4, "-shm") == 0);
        if (name.rfind("progress.db.broken-", 0) == 0 && !companion) kept.insert(entry.path());
    }
    return kept;
}

// Runs the file-system side of a test as an unprivileged user, so that file permissions
// bind (root writes to read-only files). Only the file-system identity changes.
class Unprivileged {
public:
    static constexpr uid_t kNobody = 65534;
    explicit Unprivileged(const fs::path& dir) {
        if (geteuid() != 0) return;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) (void)!lchown(entry.path().c_str(), kNobody, kNobody);
        (void)!chown(dir.c_str(), kNobody, kNobody);
        setfsuid(kNobody);
        active_ = int(setfsuid(kNobody)) == int(kNobody);
    }
    ~Unprivileged() {
        if (active_) setfsuid(0);
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool active_ = false;
};

// Tried for real: access() would answer for the real user, not the file-system one.
bool can_write(const fs::path& path) {
    const bool folder = fs::is_directory(path);
    const std::string target = folder ? (path / "write_probe").string() : path.string();
    const int fd = ::open(target.c_str(), folder ? O_WRONLY | O_CREAT | O_EXCL : O_WRONLY, 0600);
    if (fd < 0) return false;
    ::close(fd);
    if (folder) ::unlink(target.c_str());
    return true;
}

class DamagedStore : public testing::Test {
protected:
    test::TempDir dir_{"damaged_store"};
    fs::path path_ = dir_.path() / "progress.db";

    // Plays the three moments, backing up after the first two as the game does after a
    // level exit or a purchase.
    void make_history(int backups) {
        auto store = open_quietly(path_);
        play(*store, older_backup);
        if (backups >= 2) {
            ASSERT_TRUE(store->backup());
        }
        play(*store, newer_backup);
        if (backups >= 1) {
            ASSERT_TRUE(store->backup());
        }
        play(*store, latest);
    }
    std::string bak(int n) const { return path_.string() + ".bak" + std::to_string(n); }
};

// A copy is taken under a temporary name and rotated in: .bak1 the newer, .bak2 the older,
// each one self-contained file that passes its integrity check.
TEST_F(DamagedStore, BackupsRotateNewestFirstAsSelfContainedFiles) {
    auto store = open_quietly(path_);
    EXPECT_FALSE(fs::exists(bak(1)));
    for (const Moment& m : {older_backup, newer_backup, latest}) {
        play(*store, m);
        ASSERT_TRUE(store->backup());
    }
    store.reset();

    const test::FileLook newer = test::look_at(bak(1), SQLITE_OPEN_READONLY);
    const test::FileLook older = test::look_at(bak(2), SQLITE_OPEN_READONLY);
    EXPECT_EQ(newer.integrity, "ok");
    EXPECT_EQ(older.integrity, "ok");
    EXPECT_EQ(std::get<int>(newer.rows.at("money")), latest.money);
    EXPECT_EQ(std::get<int>(older.rows.at("money")), newer_backup.money);
    EXPECT_EQ(older.rows.count(latest.level), 0u);

    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir_.path())) files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"progress.db", "progress.db.bak1", "progress.db.bak2", "progress.db.lock"}))
        << "no journal, -wal or half-made copy may stay beside the backups (the lock file stays)";
    EXPECT_FALSE(engine::make_memory_store()->backup()) << "a memory store has nothing to copy";
}

struct Damage {
    const char* name;
    std::function<void(const fs::path& path)> apply;
};

// Each kind of damage, with companions a crashed session may leave beside the file.
std::vector<Damage> damages() {
    const std::string wal = "stale write-ahead log " + std::string(200, '\x01');
    auto with_wal = [wal](const fs::path& path) { write_bytes(path.string() + "-wal", wal); };
    return {
        {"truncated to one page",
         [with_wal](const fs::path& p) {
             fs::resize_file(p, 4096);
             with_wal(p);
         }},
        {"zero filled",
         [with_wal](const fs::path& p) {
             write_bytes(p, std::string(fs::file_size(p), '\0'));
             with_wal(p);
         }},
        {"random bytes",
         [with_wal](const fs::path& p) {
             std::mt19937 rng(7);
             std::string bytes(fs::file_size(p), '\0');
             for (char& c : bytes) c = char(rng());
             write_bytes(p, bytes);
             with_wal(p);
         }},
        {"a database of another program",
         [](const fs::path& p) {
             fs::remove(p);
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ada', 3);",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a folder in its place",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
             write_bytes(p / "inside.txt", "a file inside the folder");
         }},
    };
}

// The damaged file is kept beside the store, byte for byte, with its -wal; the player is
// told; the newest backup comes back (or a fresh store starts) and keeps what is saved next.
TEST_F(DamagedStore, DamagedFileIsKeptAndTheNewestBackupTakesItsPlace) {
    for (const int backups : {0, 1, 2}) {
        for (const Damage& damage : damages()) {
            SCOPED_TRACE(std::string(damage.name) + ", backups: " + std::to_string(backups));
            for (const auto& entry : fs::directory_iterator(dir_.path())) fs::remove_all(entry.path());
            make_history(backups);
            damage.apply(path_);
            const bool folder = fs::is_directory(path_);
            const std::string damaged = folder ? std::string() : read_bytes(path_);
            const std::string wal = read_bytes(path_.string() + "-wal");
            const bool had_wal = fs::exists(path_.string() + "-wal");

            std::string log;
            auto store = open_quietly(path_, &log);
            ASSERT_NE(store, nullptr);

            const std::set<fs::path> kept = kept_aside(dir_.path());
            ASSERT_EQ(kept.size(), 1u) << log;
            const fs::path aside = *kept.begin();
            if (folder) {
                EXPECT_EQ(read_bytes(aside / "inside.txt"), "a file inside the folder");
            } else {
                EXPECT_EQ(read_bytes(aside), damaged) << "the damaged file must be kept unchanged";
            }
            if (had_wal) {
                EXPECT_EQ(read_bytes(aside.string() + "-wal"), wal) << "its -wal must move with it";
            }
            EXPECT_NE(log.find(path_.string() + " is unusable"), std::string::npos) << log;
            EXPECT_NE(log.find(aside.string()), std::string::npos) << log;
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

            if (backups == 0) {
                EXPECT_TRUE(holds_nothing(*store));
                EXPECT_NE(log.find("starting a fresh store"), std::string::npos) << log;
            } else {
                EXPECT_TRUE(holds(*store, newer_backup));
                EXPECT_NE(log.find("restored progress from " + bak(1)), std::string::npos) << log;
            }
            store->set_int("zone02_level2", 1);
            store = open_quietly(path_);
            EXPECT_EQ(store->get_int("zone02_level2"), 1) << "the store that took its place must keep new saves";
            if (backups > 0) {
                EXPECT_TRUE(holds(*store, newer_backup));
            }
        }
    }
}

// A backup that is damaged too is passed over (and said so) for the older one; a missing
// file with backups beside it comes back from the newest.
TEST_F(DamagedStore, DamagedNewerBackupFallsBackToTheOlderOne) {
    make_history(2);
    write_bytes(bak(1), std::string(8192, '\0'));
    write_bytes(path_, "not a database at all, but long enough to look like a header of one....");

    std::string log;
    auto store = open_quietly(path_, &log);
    EXPECT_TRUE(holds(*store, older_backup));
    EXPECT_NE(log.find(bak(1) + " is unusable too"), std::string::npos) << log;
    EXPECT_NE(log.find("restored progress from " + bak(2)), std::string::npos) << log;
    EXPECT_EQ(read_bytes(bak(1)), std::string(8192, '\0')) << "a damaged backup is left as it is";

    store.reset();
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(path_.string() + suffix);
    store = open_quietly(path_, &log);
    EXPECT_TRUE(holds(*store, older_backup));
    EXPECT_NE(log.find(path_.string() + " is missing"), std::string::npos) << log;
}

// A sound file the game may not write (a read-only file or mount): the game plays on with
// all of its progress, even what came after the last backup, in memory, says so, and
// leaves the file exactly as it was: it is not damaged, so it is not moved aside.
TEST_F(DamagedStore, ReadOnlyFileIsPlayedOnInMemoryAndLeftAsItIs) {
    make_history(1);
    const std::string original = read_bytes(path_);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Unprivileged as_user(dir_.path());
    if (can_write(path_)) GTEST_SKIP() << "cannot make a file read-only for this process";

    std::string log;
    auto store = open_quietly(path_, &log);
    EXPECT_TRUE(holds(*store, latest)) << log;
    EXPECT_TRUE(kept_aside(dir_.path()).empty()) << log;
    EXPECT_NE(log.find("cannot write " + path_.string()), std::string::npos) << log;
    EXPECT_NE(log.find("will not be saved"), std::string::npos) << log;

    store->set_int("money", 7);
    EXPECT_EQ(store->get_int("money"), 7);
    store.reset();
    EXPECT_EQ(read_bytes(path_), original);
}

// In a folder the game may not write either, the progress is still read and played on.
TEST_F(DamagedStore, ReadOnlyFileInAReadOnlyFolderIsPlayedOnInMemory) {
    make_history(0);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Unprivileged as_user(dir_.path());
    fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (can_write(path_) || can_write(dir_.path())) GTEST_SKIP() << "cannot make a folder read-only for this process";

    std::string log;
    auto store = open_quietly(path_, &log);
    EXPECT_TRUE(holds(*store, latest)) << log;
    EXPECT_NE(log.find("will not be saved"), std::string::npos) << log;
    store->set_int("money", 9);
    EXPECT_EQ(store->get_int("money"), 9);
    fs::permissions(dir_.path(), fs::perms::owner_all);
}

// A full disk: the session goes on with every value in memory, the player is told once,
// a backup fails without touching the older copies, and everything is saved once the
// disk has room again.
TEST_F(DamagedStore, FullDiskKeepsProgressInMemoryUntilThereIsRoom) {
    make_history(1);
    const std::string backup_before = read_bytes(bak(1));
    test::FullDiskVfs disk;
    auto store = open_quietly(path_);
    disk.set_full(true);

    std::string log;
    testing::internal::CaptureStderr();
    store->set_int("money", 500);
    store->set_string("def2_active", "true");
    EXPECT_FALSE(store->backup());
    log = testing::internal::GetCapturedStderr();
    EXPECT_GT(disk.refused_writes(), 0);
    EXPECT_EQ(store->get_int("money"), 500);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << "one line for the saves, one for the backup: " << log;
    EXPECT_EQ(read_bytes(bak(1)), backup_before);
    EXPECT_FALSE(fs::exists(path_.string() + ".bak-new"));

    disk.set_full(false);
    store->set_int("zone02_level2", 1);
    store = open_quietly(path_);
    EXPECT_EQ(store->get_int("money"), 500);
    EXPECT_EQ(store->get_string("def2_active"), "true");
    EXPECT_EQ(store->get_int("zone02_level2"), 1);
}

// A damaged file on a full disk: the backup cannot be written into place, so the game
// plays on in memory from it; once there is room, the next launch restores it for good.
TEST_F(DamagedStore, DamagedFileOnAFullDiskPlaysOnFromTheBackup) {
    for (const int backups : {0, 1}) {
        SCOPED_TRACE("backups: " + std::to_string(backups));
        for (const auto& entry : fs::directory_iterator(dir_.path())) fs::remove_all(entry.path());
        make_history(backups);
        write_bytes(path_, std::string(fs::file_size(path_), '\0'));
        std::string log;
        {
            test::FullDiskVfs disk;
            disk.set_full(true);
            auto store = open_quietly(path_, &log);
            ASSERT_NE(store, nullptr);
            if (backups) {
                EXPECT_TRUE(holds(*store, newer_backup));
            } else {
                EXPECT_TRUE(holds_nothing(*store));
            }
            EXPECT_NE(log.find("will not be saved"), std::string::npos) << log;
            EXPECT_EQ(kept_aside(dir_.path()).size(), 1u) << log;
            store->set_int("money", 1);
            EXPECT_EQ(store->get_int("money"), 1);
        }
        auto store = open_quietly(path_, &log);
        if (backups) {
            EXPECT_TRUE(holds(*store, newer_backup)) << log;
        }
        store->set_int("zone02_level2", 1);
        store = open_quietly(path_);
        EXPECT_EQ(store->get_int("zone02_level2"), 1);
    }
}

// With no file there yet and no room to make one, the game still starts.
TEST_F(DamagedStore, NoRoomForAFreshStoreStillStarts) {
    test::FullDiskVfs disk;
    disk.set_full(true);
    std::string log;
    auto store = open_quietly(path_, &log);
    ASSERT_NE(store, nullptr);
    EXPECT_NE(log.find(path_.string()), std::string::npos) << log;
    store->set_int("money", 3);
    EXPECT_EQ(store->get_int("money"), 3);
}

}  // namespace
