// The kill test: a child process saves progress the way the game does (coins paid in and
// spent, upgrades, level keys, zones, ad counters, a backup now and then) through the real
// SQLite store, and reports each write on a pipe only after the store call returned. The
// parent kills it with SIGKILL at random moments, then checks the file as the next launch
// finds it: every reported write is there with its value, nothing else changed, and
// PRAGMA integrity_check passes. A write that committed but was not reported yet may be
// there too (the child died between the two); nothing else may.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/store/progress_store.hpp"
#include "store_files.hpp"

namespace {

namespace fs = std::filesystem;
using engine::ProgressStore;
using test::StoredRows;
using test::StoredValue;

constexpr int kKills = 200;
constexpr std::uint32_t kMaxWritesPerChild = 400;  // far more than a child lives to make
constexpr int kMostReportsBeforeKill = 30;
constexpr int kMostExtraMicroseconds = 1500;
constexpr int kReportTimeoutMs = 30000;

struct Call {
    enum class Kind { set_int, set_float, set_string, backup } kind;
    std::string key;
    StoredValue value;
};

// What the game reads before it writes; the child reads its store, the parent its model.
struct Reads {
    virtual ~Reads() = default;
    virtual int get_int(const std::string& key) const = 0;
    virtual float get_float(const std::string& key) const = 0;
};

struct StoreReads : Reads {
    const ProgressStore& store;
    explicit StoreReads(const ProgressStore& s) : store(s) {}
    int get_int(const std::string& key) const override { return store.get_int(key); }
    float get_float(const std::string& key) const override { return store.get_float(key); }
};

struct ModelReads : Reads {
    const StoredRows& rows;
    explicit ModelReads(const StoredRows& r) : rows(r) {}
    template <class T>
    T get(const std::string& key) const {
        auto it = rows.find(key);
        const T* v = it == rows.end() ? nullptr : std::get_if<T>(&it->second);
        return v ? *v : T{};
    }
    int get_int(const std::string& key) const override { return get<int>(key); }
    float get_float(const std::string& key) const override { return get<float>(key); }
};

// The next store call of a session, drawn from `rng`, as the game's behaviours make them.
Call next_call(std::mt19937& rng, const Reads& reads) {
    auto pick = [&rng](int n) { return int(rng() % std::uint32_t(n)); };
    using K = Call::Kind;
    switch (pick(16)) {
        case 0:
        case 1:
        case 2:
        case 3: return {K::set_int, "money", reads.get_int("money") + pick(61)};  // coins paid in at an exit
        case 4: return {K::set_int, "money", reads.get_int("money") + 50};        // a rewarded video
        case 5: {                                                                 // a purchase's price
            const int price = 100 + 50 * pick(4);
            const int money = reads.get_int("money");
            return {K::set_int, "money", money >= price ? money - price : money};
        }
        case 6: {
            const int upgrade = pick(6);
            return {K::set_string, (upgrade < 3 ? "def" : "atk") + std::to_string(upgrade % 3 + 1) + "_active",
                    std::string("true")};
        }
        case 7: return {K::set_float, "atk", reads.get_float("atk") + 0.5f};
        case 8: return {K::set_int, "damage", 25 - 5 * pick(3)};
        case 9:
        case 10: return {K::set_int, "zone0" + std::to_string(1 + pick(6)) + "_level" + std::to_string(2 + pick(6)), 1};
        case 11: return {K::set_int, "zones_unlocked", 1 + pick(7)};
        case 12: {
            const int zone = 1 + pick(6);
            return {K::set_int, "complete" + std::to_string(zone), zone};
        }
        case 13: return {K::set_int, pick(2) ? "ads_portal" : "ads_die", pick(3)};
        case 14: return {K::set_string, "mute", std::string(pick(2) ? "true" : "false")};
        default: return {K::backup, "", 0};  // after a level exit or a purchase
    }
}

void make_call(const Call& c, ProgressStore& store) {
    switch (c.kind) {
        case Call::Kind::set_int: store.set_int(c.key, std::get<int>(c.value)); break;
        case Call::Kind::set_float: store.set_float(c.key, std::get<float>(c.value)); break;
        case Call::Kind::set_string: store.set_string(c.key, std::get<std::string>(c.value)); break;
        case Call::Kind::backup: store.backup(); break;
    }
}

void make_call(const Call& c, StoredRows& rows) {
    if (c.kind != Call::Kind::backup) rows[c.key] = c.value;
}

// The child: one session of play, until it is killed. Never returns.
[[noreturn]] void run_writer(const std::string& path, std::uint32_t seed, int report_fd, int log_fd) {
    dup2(log_fd, STDERR_FILENO);
    auto store = engine::open_sqlite_store(path);
    std::mt19937 rng(seed);
    for (std::uint32_t i = 0; i < kMaxWritesPerChild; ++i) {
        const Call call = next_call(rng, StoreReads(*store));
        make_call(call, *store);
        // Reported only now that the call has returned, i.e. committed.
        while (write(report_fd, &i, sizeof i) < 0 && errno == EINTR) {
        }
    }
    _exit(0);
}

// Reads reports until `want` arrived (or the pipe closed); false on a timeout.
bool read_reports(int fd, std::uint32_t& count, std::uint32_t want, bool& closed) {
    while (count < want && !closed) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, kReportTimeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        std::uint32_t index = 0;
        const ssize_t got = read(fd, &index, sizeof index);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            closed = true;
            break;
        }
        EXPECT_EQ(got, ssize_t(sizeof index));
        EXPECT_EQ(index, count) << "reports come in the order of the writes";
        ++count;
    }
    return true;
}

std::string differences(const StoredRows& want, const StoredRows& got, int& lost) {
    std::string text;
    for (const auto& [key, value] : want) {
        auto it = got.find(key);
        if (it != got.end() && it->second == value) continue;
        ++lost;
        text += "\n  '" + key + "': want " + test::describe(value) + ", file has " +
                (it == got.end() ? std::string("nothing") : test::describe(it->second));
    }
    for (const auto& [key, value] : got)
        if (!want.count(key)) text += "\n  '" + key + "' should not be there: " + test::describe(value);
    return text;
}

TEST(StoreKill, EveryReportedWriteSurvivesSigkill) {
    test::TempDir dir("store_kill");
    const std::string path = (dir.path() / "progress.db").string();
    const std::string log_path = (dir.path() / "writers.log").string();
    const int log_fd = ::open(log_path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ASSERT_GE(log_fd, 0);

    std::mt19937 plan(20240613);  // fixed seed: the same sessions and kill points every run
    StoredRows model;             // what the file holds, as last checked
    int kills = 0, lost = 0, committed_unreported = 0, backups_checked = 0;
    long long writes_checked = 0;

    for (int round = 0; round < kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        const std::uint32_t seed = plan();
        const auto kill_after = std::uint32_t(plan() % (kMostReportsBeforeKill + 1));
        const auto extra_us = useconds_t(plan() % (kMostExtraMicroseconds + 1));

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            run_writer(path, seed, fds[1], log_fd);
        }
        close(fds[1]);
        std::uint32_t reported = 0;
        bool closed = false;
        const bool in_time = read_reports(fds[0], reported, kill_after, closed);
        if (in_time && extra_us > 0) usleep(extra_us);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(in_time) << "the writer stopped reporting";
        ASSERT_TRUE(read_reports(fds[0], reported, kMaxWritesPerChild + 1, closed));
        close(fds[0]);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++kills;
        } else {
            ADD_FAILURE() << "the writer ended by itself (status " << status << "): " << test::read_bytes(log_path);
        }

        // The file as the next launch finds it; the -wal a crash left is kept for that launch.
        const test::FileLook look = test::look_at(path, SQLITE_OPEN_READWRITE, true);
        ASSERT_EQ(look.integrity, "ok");

        // Replays the session on the model: after the reported writes, and after one more.
        std::mt19937 rng(seed);
        StoredRows after_reported = model;
        std::uint32_t sets = 0;
        for (std::uint32_t i = 0; i < reported; ++i) {
            const Call call = next_call(rng, ModelReads(after_reported));
            make_call(call, after_reported);
            sets += call.kind != Call::Kind::backup;
        }
        StoredRows after_next = after_reported;
        make_call(next_call(rng, ModelReads(after_next)), after_next);
        writes_checked += sets;

        if (look.rows == after_reported) {
            model = after_reported;
        } else if (look.rows == after_next) {
            model = after_next;
            ++committed_unreported;
        } else {
            ADD_FAILURE() << "the file lost reported writes:" << differences(after_reported, look.rows, lost);
            model = look.rows;
        }

        for (const char* suffix : {".bak1", ".bak2"}) {
            if (!fs::exists(path + suffix)) continue;
            EXPECT_EQ(test::look_at(path + suffix, SQLITE_OPEN_READONLY).integrity, "ok") << suffix;
            ++backups_checked;
        }
    }
    close(log_fd);

    // The store itself, opened as the game would: quiet, and with everything the model has.
    testing::internal::CaptureStderr();
    auto store = engine::open_sqlite_store(path);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a file a kill left must open without repair";
    for (const auto& [key, value] : model) {
        StoredValue got = value;
        if (std::holds_alternative<int>(value)) got = store->get_int(key);
        if (std::holds_alternative<float>(value)) got = store->get_float(key);
        if (std::holds_alternative<std::string>(value)) got = store->get_string(key);
        EXPECT_EQ(got, value) << key;
    }
    EXPECT_EQ(test::read_bytes(log_path), "") << "no writer may have had to repair or refuse anything";

    std::printf("store kill test: writes lost %d / kills %d / writes checked %lld "
                "(committed but not yet reported: %d; backup files checked: %d)\n",
                lost, kills, writes_checked, committed_unreported, backups_checked);
    RecordProperty("kills", kills);
    RecordProperty("writes_checked", std::to_string(writes_checked));
    RecordProperty("writes_lost", lost);
    EXPECT_EQ(lost, 0);
    EXPECT_GE(kills, kKills * 9 / 10) << "most children must die by the kill, not finish";
}

}  // namespace
