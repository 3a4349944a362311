// The kill test of the game binary: the real game plays level exits (the built-in player
// finishes a level) and purchases (the shop's buttons pressed by a script) on a store
// file, and is killed with SIGKILL in the middle of those writes. GAME_STORE_STOP stops
// it at a chosen write of a chosen group (or just before the group's commit); the test
// then kills it, or lets it go on for a few hundred microseconds first so the kill lands
// in the commit, the backup or after. Each kill is followed by a restart on the same
// store, which must open without any repair, and the store must hold exactly the state
// before the exit or purchase, or exactly the state after it: never a part of one, never
// a value that is neither, never less than what was saved before.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game_process.hpp"
#include "platform/store/progress_store.hpp"
#include "store_files.hpp"

namespace {

namespace fs = std::filesystem;
using test::StoredRows;

constexpr int kExitKillsPerLevel = 11;
constexpr int kShopKills = 90;
constexpr int kMostDelayMicroseconds = 3000;
constexpr auto kRunTimeout = std::chrono::minutes(5);

// The levels whose exits are played (no enemies in the way: every run plays the same).
// An exit run plays a whole level (about 2 s in a Debug build, four times that under
// AddressSanitizer), so a sanitizer build plays one level's exits, not three.
#if defined(__SANITIZE_ADDRESS__)
#define GAME_KILL_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_KILL_UNDER_SANITIZER 1
#endif
#endif
#ifdef GAME_KILL_UNDER_SANITIZER
const char* const kExitLevels[] = {"zone01_level1"};
#else
const char* const kExitLevels[] = {"zone01_level1", "zone01_level2", "zone02_level1"};
#endif
constexpr int kLeastExitKills = kExitKillsPerLevel * int(std::size(kExitLevels)) * 9 / 10;

struct Upgrade {
    const char* button;
    const char* key;
    int price;
    int less_damage;  // 0: an attack upgrade (+0.5 "atk")
};
constexpr Upgrade kUpgrades[] = {{"buy_def", "def1_active", 1800, 5},   {"buy_def2", "def2_active", 4000, 3},
                                 {"buy_def3", "def3_active", 7000, 2},  {"buy_atk", "atk1_active", 2500, 0},
                                 {"buy_atk2", "atk2_active", 4500, 0}, {"buy_atk3", "atk3_active", 10000, 0}};

// How a run is ended: stopped at a write of a group and killed there, stopped before a
// group's commit and killed a moment after it goes on, or not at all.
struct Plan {
    int group = 0;  // 0: not stopped
    int write = 0;  // 0: before the commit
    int delay_us = -1;  // >= 0: resumed, then killed after this long
    std::string env() const {
        return "GAME_STORE_STOP=" + std::to_string(group) + "." + (write ? std::to_string(write) : "commit");
    }
    std::string describe() const {
        if (group == 0) return "not killed";
        return env() + (delay_us >= 0 ? " then " + std::to_string(delay_us) + " us" : "");
    }
};

struct Tally {
    std::mutex mutex;
    std::vector<std::string> failures;
    int exit_kills = 0, purchase_kills = 0, runs = 0, states_checked = 0, backups_checked = 0;
    int torn = 0, neither = 0, lost = 0, restarts_repaired = 0;
    int old_state = 0, new_state = 0;
    void fail(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex);
        failures.push_back(what);
    }
};

// What one chain of runs on one store knows.
class Chain {
public:
    Chain(const fs::path& dir, Tally& tally) : dir_(dir), store_((dir / "progress.db").string()), tally_(tally) {
        fs::create_directories(dir);
        auto store = engine::open_sqlite_store(store_);
        store->set_int("money", 100000);  // every purchase affordable
        store->set_float("atk", 1.5f);    // as the zone select writes them: the built-in
        store->set_int("damage", 25);     // player then writes nothing of its own
        store.reset();
        now_ = look();
        history_.push_back(now_);
    }

    const StoredRows& now() const { return now_; }

    // Runs the game once with `plan`; returns the store as found after it, or nothing on
    // a failure already told.
    std::optional<StoredRows> run(const std::vector<std::string>& args, const Plan& plan, bool& killed) {
        const std::string log = (dir_ / ("run" + std::to_string(runs_++) + ".log")).string();
        std::vector<std::string> all = args;
        all.insert(all.end(), {"--headless", "--store", store_});
        std::vector<std::string> env;
        if (plan.group) env.push_back(plan.env());
        killed = false;
        {
            test::GameProcess game(all, env, log);
            if (!game.started()) return failed("cannot start the game");
            if (!game.wait_until_done(kRunTimeout, plan.group != 0)) return failed("the game ran too long, " + log);
            if (game.stopped()) {
                if (plan.delay_us >= 0) {
                    game.resume();
                    std::this_thread::sleep_for(std::chrono::microseconds(plan.delay_us));
                }
                game.kill_now();
                killed = game.killed();
            } else if (plan.group && plan.delay_us < 0) {
                return failed("never reached " + plan.describe() + ": " + test::read_bytes(log));
            }
            if (!game.killed() && game.exit_code() != 0)
                return failed("the game failed (" + std::to_string(game.exit_code()) + "): " + test::read_bytes(log));
        }
        const std::string said = test::read_bytes(log);
        if (said.find("progress store:") != std::string::npos) {
            std::lock_guard<std::mutex> lock(tally_.mutex);
            ++tally_.restarts_repaired;
            tally_.failures.push_back("a launch had to repair or refuse the store: " + said);
        }
        return look();
    }

    // Compares what a run left with the states it may leave (`before` is the state before
    // the group it was stopped in, `after` the state after it; `passed` every state the
    // run may have been in, which its backups may hold); counts and tells the rest.
    void judge(const StoredRows& found, const std::vector<StoredRows>& allowed, const StoredRows& before,
               const StoredRows& after, const std::vector<StoredRows>& passed, const std::string& what) {
        history_.insert(history_.end(), passed.begin(), passed.end());
        check_backups(what);
        std::lock_guard<std::mutex> lock(tally_.mutex);
        ++tally_.states_checked;
        for (const StoredRows& state : allowed)
            if (found == state) {
                ++(found == before ? tally_.old_state : tally_.new_state);
                now_ = found;
                return;
            }
        std::string text = what + ": the store is neither the state before nor after:";
        bool some_old = false, some_new = false;
        for (const auto& [key, value] : after) {
            auto it = found.find(key);
            auto was = before.find(key);
            const bool changed = was == before.end() || was->second != value;
            if (!changed) continue;
            if (it != found.end() && it->second == value) {
                some_new = true;
            } else if (it == found.end() ? was == before.end() : (was != before.end() && it->second == was->second)) {
                some_old = true;
            } else {
                ++tally_.neither;
            }
            text += "\n  '" + key + "' " + (it == found.end() ? std::string("missing") : test::describe(it->second));
        }
        for (const auto& [key, value] : before) {
            auto it = found.find(key);
            if (it == found.end()) ++tally_.lost, text += "\n  '" + key + "' lost";
        }
        if (some_old && some_new) ++tally_.torn;
        tally_.failures.push_back(text);
        now_ = found;
    }

private:
    std::optional<StoredRows> failed(const std::string& what) {
        tally_.fail(store_ + ": " + what);
        return std::nullopt;
    }

    StoredRows look() {
        // As the next launch finds it: a -wal the kill left is kept for that launch.
        const test::FileLook file = test::look_at(store_, SQLITE_OPEN_READWRITE, true);
        if (file.integrity != "ok") tally_.fail(store_ + ": integrity check: " + file.integrity);
        return file.rows;
    }

    // Every backup is sound and holds a state the store has been in.
    void check_backups(const std::string& what) {
        for (const char* suffix : {".bak1", ".bak2"}) {
            const std::string copy = store_ + suffix;
            if (!fs::exists(copy)) continue;
            const test::FileLook file = test::look_at(copy, SQLITE_OPEN_READONLY);
            std::lock_guard<std::mutex> lock(tally_.mutex);
            ++tally_.backups_checked;
            if (file.integrity != "ok") {
                tally_.failures.push_back(copy + ": integrity check: " + file.integrity);
            } else if (std::find(history_.begin(), history_.end(), file.rows) == history_.end()) {
                tally_.failures.push_back(what + ": " + copy + " holds a state the store never was in");
            }
        }
    }

    fs::path dir_;
    std::string store_;
    Tally& tally_;
    StoredRows now_;
    std::vector<StoredRows> history_;
    int runs_ = 0;
};

Plan pick(std::mt19937& rng, int groups, int writes) {
    auto below = [&rng](int n) { return int(rng() % unsigned(n)); };
    Plan plan;
    plan.group = 1 + below(groups);
    const int choice = below(writes + 2);
    if (choice < writes) {
        plan.write = choice + 1;
    } else if (choice == writes + 1) {
        plan.delay_us = below(kMostDelayMicroseconds + 1);
    }
    return plan;
}

std::vector<StoredRows> after_purchases(const StoredRows& before) {
    std::vector<StoredRows> states{before};
    StoredRows s = before;
    for (const Upgrade& u : kUpgrades) {
        if (s.count(u.key)) continue;
        s[u.key] = std::string("true");
        s["money"] = std::get<int>(s["money"]) - u.price;
        if (u.less_damage)
            s["damage"] = std::get<int>(s["damage"]) - u.less_damage;
        else
            s["atk"] = std::get<float>(s["atk"]) + 0.5f;
        states.push_back(s);
    }
    return states;
}

std::string buy_script(const fs::path& dir) {
    const fs::path path = dir / "buy.txt";
    std::string text = "# every upgrade, in the order of the shop's rows\n";
    int tick = 10;
    for (const Upgrade& u : kUpgrades) {
        text += std::to_string(tick) + " button " + u.button + " down\n";
        text += std::to_string(tick + 1) + " button " + u.button + " up\n";
        tick += 10;
    }
    test::write_bytes(path, text);
    return path.string();
}

// Purchases: each run presses every upgrade still for sale; a store that owns all six
// makes way for a fresh one.
void shop_chains(const fs::path& dir, int kills, unsigned seed, Tally& tally) {
    std::mt19937 rng(seed);
    fs::create_directories(dir);
    const std::string script = buy_script(dir);
    const std::vector<std::string> args{"--scene", "shop", "--input", script, "--ticks", "80"};
    for (int chain = 0, done = 0; done < kills; ++chain) {
        Chain c(dir / ("shop" + std::to_string(chain)), tally);
        for (;;) {
            const std::vector<StoredRows> states = after_purchases(c.now());
            const int for_sale = int(states.size()) - 1;
            if (for_sale == 0 || done >= kills) break;
            Plan plan = rng() % 8 == 0 ? Plan{} : pick(rng, for_sale, 3);
            bool killed = false;
            auto found = c.run(args, plan, killed);
            if (!found) return;
            // Stopped inside group g: the purchases before it are saved, g itself is not.
            // Resumed or not stopped: any number of them from there on.
            std::vector<StoredRows> allowed;
            const int first = plan.group ? plan.group - 1 : for_sale;
            const int last = plan.group && plan.delay_us < 0 ? plan.group - 1 : for_sale;
            for (int i = first; i <= last; ++i) allowed.push_back(states[std::size_t(i)]);
            const StoredRows& before = states[std::size_t(first)];
            const StoredRows& after = states[std::size_t(std::min(first + 1, for_sale))];
            c.judge(*found, allowed, before, after, states, "purchase run, " + plan.describe());
            if (killed) {
                std::lock_guard<std::mutex> lock(tally.mutex);
                ++tally.purchase_kills;
                ++done;
            }
        }
    }
}

struct ExitResult {
    int coins = 0;
    float best = 0;
};

// The level's exit writes, learnt from one run played to the end on a fresh store.
std::optional<ExitResult> learn_exit(const fs::path& dir, const std::string& level, Tally& tally) {
    Chain c(dir, tally);
    bool killed = false;
    auto found = c.run({"--scene", level, "--autoplay", "--ticks", "21600"}, Plan{}, killed);
    if (!found) return std::nullopt;
    const auto money = found->find("money");
    const auto best = found->find("best_time." + level);
    if (money == found->end() || best == found->end() || !fs::exists(dir / "progress.db.bak1")) {
        tally.fail(level + ": the first exit left no coins, no best time or no backup");
        return std::nullopt;
    }
    return ExitResult{std::get<int>(money->second) - 100000, std::get<float>(best->second)};
}

StoredRows after_exit(StoredRows s, const std::string& level, int index, const ExitResult& exit) {
    s["_level" + std::to_string(index)] = 1;  // no zone picked: the scene index (levels start at 9)
    const auto ads = s.find("ads_portal");
    s["ads_portal"] = ads != s.end() && ads->second == test::StoredValue(2) ? 1 : 2;
    s["money"] = std::get<int>(s["money"]) + exit.coins;
    s.emplace("best_time." + level, exit.best);  // the same time again is no new best
    return s;
}

void exit_chain(const fs::path& dir, const std::string& level, int index, int kills, unsigned seed, Tally& tally) {
    const auto exit = learn_exit(dir / "first", level, tally);
    if (!exit) return;
    std::mt19937 rng(seed);
    Chain c(dir / "chain", tally);
    for (int done = 0; done < kills;) {
        const StoredRows before = c.now();
        // The first exit also saves the best time: four writes, then three.
        const int writes = before.count("best_time." + level) ? 3 : 4;
        Plan plan = rng() % 6 == 0 ? Plan{} : pick(rng, 1, writes);
        bool killed = false;
        auto found = c.run({"--scene", level, "--autoplay", "--ticks", "21600"}, plan, killed);
        if (!found) return;
        StoredRows launched = before;
        launched["mute"] = std::string("false");  // written at every launch, before the level
        const StoredRows exited = after_exit(launched, level, index, *exit);
        std::vector<StoredRows> allowed;
        if (plan.group != 0) allowed.push_back(launched);
        if (plan.group == 0 || plan.delay_us >= 0) allowed.push_back(exited);
        c.judge(*found, allowed, launched, exited, {launched, exited}, level + " exit, " + plan.describe());
        if (killed) {
            std::lock_guard<std::mutex> lock(tally.mutex);
            ++tally.exit_kills;
            ++done;
        }
    }
}

int level_index(const std::string& level) {
    const int zone = level[5] - '0', number = level[12] - '0';
    return 6 * zone + number + 2;
}

TEST(GameKill, ExitsAndPurchasesKilledMidWriteKeepEveryGroupWhole) {
    test::TempDir dir("game_kill");
    Tally tally;
    const auto started = std::chrono::steady_clock::now();
    // Side by side as far as the machine has cores: the kills and their checks stay the same.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::function<void()>> jobs;
    unsigned seed = 20261226;
    for (const char* level : kExitLevels)
        jobs.push_back([&, level, s = seed++] {
            exit_chain(dir.path() / level, level, level_index(level), kExitKillsPerLevel, s, tally);
        });
    const int shop_jobs = 3;
    for (int i = 0; i < shop_jobs; ++i)
        jobs.push_back([&, i, s = seed++] {
            shop_chains(dir.path() / ("shop" + std::to_string(i)), kShopKills / shop_jobs, s, tally);
        });
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (std::size_t j; (j = next++) < jobs.size();) jobs[j]();
        });
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    for (const std::string& f : tally.failures) ADD_FAILURE() << f;
    const int kills = tally.exit_kills + tally.purchase_kills;
    std::printf("game kill test: %d kills (%d in level exits, %d in purchases), %d states checked "
                "(%d as before, %d as after), %d backups checked; torn groups %d, values neither old nor new %d, "
                "earlier writes lost %d, launches that repaired %d; %u side by side, %.1f s\n",
                kills, tally.exit_kills, tally.purchase_kills, tally.states_checked, tally.old_state,
                tally.new_state, tally.backups_checked, tally.torn, tally.neither, tally.lost,
                tally.restarts_repaired, workers, seconds);
    RecordProperty("kills", kills);
    RecordProperty("states_checked", tally.states_checked);
    EXPECT_GE(kills, 100);
    EXPECT_GE(tally.exit_kills, kLeastExitKills);
    EXPECT_EQ(tally.torn, 0);
    EXPECT_EQ(tally.neither, 0);
    EXPECT_EQ(tally.lost, 0);
}

}  // namespace
