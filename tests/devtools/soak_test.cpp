// The soak run (`game --soak TICKS`): its ledger's verdicts, its option, and a
// short run of the real game that must reach every level and every kind of
// event it claims to exercise, and come out clean.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "devtools/soak_ledger.hpp"
#include "setup/options.hpp"

namespace {

using game::SoakLedger;

engine::LiveCounts level_counts() {
    engine::LiveCounts c;
    c.objects = 120;
    c.components = 300;
    c.sequences = 2;
    c.waits = 2;
    c.delayed_calls = 1;
    c.scene_listeners = 9;
    c.bodies = 6;
    c.fixtures = 60;
    c.persistent_timers = 3;
    return c;
}

const std::vector<std::string> kCarried = {"ux", "banner_ads", "ui_gerenciador"};

TEST(SoakLedger, EveryLaterLoadMustHoldWhatTheFirstHeld) {
    struct Case {
        const char* what;
        void (*change)(engine::LiveCounts&);
        bool ok;
    };
    const Case cases[] = {
        {"the same", [](engine::LiveCounts&) {}, true},
        {"timers of persistent objects vary", [](engine::LiveCounts& c) { c.persistent_timers = 9; }, true},
        {"one object more", [](engine::LiveCounts& c) { ++c.objects; }, false},
        {"one component fewer", [](engine::LiveCounts& c) { --c.components; }, false},
        {"a sequence left running", [](engine::LiveCounts& c) { ++c.sequences; }, false},
        {"a wait left over", [](engine::LiveCounts& c) { ++c.waits; }, false},
        {"a delayed call left over", [](engine::LiveCounts& c) { ++c.delayed_calls; }, false},
        {"a listener left over", [](engine::LiveCounts& c) { ++c.scene_listeners; }, false},
        {"a body left over", [](engine::LiveCounts& c) { ++c.bodies; }, false},
        {"a fixture left over", [](engine::LiveCounts& c) { ++c.fixtures; }, false},
        {"too many persistent timers",
         [](engine::LiveCounts& c) { c.persistent_timers = SoakLedger::kMaxPersistentTimers + 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoakLedger ledger;
        EXPECT_TRUE(ledger.scene_loaded("zone02_level3", kCarried, 100, level_counts()));
        engine::LiveCounts later = level_counts();
        c.change(later);
        EXPECT_EQ(ledger.scene_loaded("zone02_level3", kCarried, 900, later), c.ok);
        ASSERT_EQ(ledger.failures().size(), c.ok ? 0u : 1u);
        if (!c.ok) {
            EXPECT_NE(ledger.failures()[0].find("tick 900, zone02_level3: "), std::string::npos);
        }
        EXPECT_EQ(ledger.loads(), 2);
    }
}

TEST(SoakLedger, ABaselineBelongsToTheSceneAndWhatWasCarriedIntoIt) {
    SoakLedger ledger;
    engine::LiveCounts menu = level_counts();
    EXPECT_TRUE(ledger.scene_loaded("main_menu", {"ux", "banner_ads"}, 1, menu));
    // Reached from a level, the level interface came along: one object more, its own baseline.
    engine::LiveCounts from_level = menu;
    ++from_level.objects;
    ++from_level.components;
    EXPECT_TRUE(ledger.scene_loaded("main_menu", {"ui_gerenciador", "ux", "banner_ads"}, 500, from_level));
    // The order the objects were made in does not matter.
    EXPECT_TRUE(ledger.scene_loaded("main_menu", {"banner_ads", "ux", "ui_gerenciador"}, 900, from_level));
    EXPECT_TRUE(ledger.scene_loaded("main_menu", {"banner_ads", "ux"}, 1200, menu));
    EXPECT_EQ(ledger.baselines(), 2u);
    EXPECT_EQ(ledger.scenes_seen(), 1u);

    // The same carried set with something more left in the scene is a leak,
    // and a persistent object carried twice is one too.
    ++from_level.objects;
    EXPECT_FALSE(ledger.scene_loaded("main_menu", {"ux", "banner_ads", "ui_gerenciador"}, 1500, from_level));
    EXPECT_FALSE(ledger.scene_loaded("shop", {"ux", "banner_ads", "ux"}, 1600, menu));
    ASSERT_EQ(ledger.failures().size(), 2u);
    EXPECT_NE(ledger.failures()[0].find("objects 122"), std::string::npos) << ledger.failures()[0];
    EXPECT_NE(ledger.failures()[0].find("at its first load: objects 121"), std::string::npos);
    EXPECT_NE(ledger.failures()[1].find("two persistent objects named 'ux'"), std::string::npos);

    ledger.load_refused("zone03_level2", 1700, "zone03_level2.json: no such field");
    ASSERT_EQ(ledger.failures().size(), 3u);
    EXPECT_EQ(ledger.failures()[2], "tick 1700, zone03_level2: refused: zone03_level2.json: no such field");
}

TEST(SoakLedger, MemoryIsCheckedAgainstTenMinutesOrAFifthOfAShortRun) {
    EXPECT_EQ(SoakLedger::rss_checkpoint(216000), 36000);  // an hour: at 10 minutes
    EXPECT_EQ(SoakLedger::rss_checkpoint(18000), 3600);    // five minutes: at one
    EXPECT_EQ(SoakLedger::rss_checkpoint(400000), 36000);
    EXPECT_TRUE(SoakLedger::rss_ok(100 << 20, 105 << 20));
    EXPECT_FALSE(SoakLedger::rss_ok(100 << 20, (105 << 20) + (1 << 16)));
    const std::size_t now = SoakLedger::resident_bytes();
    EXPECT_GT(now, 1u << 20) << "this process holds more than a megabyte";
}

TEST(SoakOption, TakesAWholeNumberOfTicks) {
    std::string error;
    auto o = game::parse_options({"--headless", "--soak", "18000", "--seed", "4"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->soak_ticks, 18000);
    EXPECT_EQ(o->seed, 4u);
    EXPECT_EQ(game::parse_options({}, error)->soak_ticks, -1) << "no soak unless asked for";
    for (const char* bad : {"0", "-5", "ten", "1e5", "100000001"}) {
        EXPECT_FALSE(game::parse_options({"--soak", bad}, error)) << bad;
        EXPECT_EQ(error, std::string("--soak wants a whole number from 1 to 100000000, got '") + bad + "'");
    }
    EXPECT_FALSE(game::parse_options({"--soak", "--headless"}, error));
    EXPECT_EQ(error, "--soak needs a value");
    EXPECT_NE(std::string(game::usage()).find("--soak TICKS"), std::string::npos);
}

// Runs the game binary; its exit code and everything it printed.
int run_game(const std::string& args, std::string& out) {
    const std::string cmd = std::string(GAME_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) out += buf;
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SoakOption, ABadValueExitsWithTwo) {
    std::string out;
    EXPECT_EQ(run_game("--headless --soak soon", out), 2);
    EXPECT_NE(out.find("--soak wants a whole number from 1 to 100000000, got 'soon'"), std::string::npos) << out;
}

// The number after `label` in the summary, or -1.
long figure(const std::string& out, const std::string& label) {
    std::smatch m;
    return std::regex_search(out, m, std::regex(label + " (\\d+)")) ? std::stol(m[1]) : -1;
}

TEST(SoakRun, AShortRunToursEveryLevelWithDeathsPausesAndTheShopAndIsClean) {
    std::string out;
    EXPECT_EQ(run_game("--headless --soak 6000 --seed 2", out), 0) << out;
    EXPECT_NE(out.find("soak: clean"), std::string::npos) << out;
    // The first lap is a tour: every level, one death and one pause a zone, the shop on the way.
    EXPECT_GE(figure(out, "level visits"), 36) << out;
    EXPECT_GE(figure(out, "laps"), 1) << out;
    EXPECT_GE(figure(out, "deaths"), 6) << out;
    EXPECT_GE(figure(out, "restarts"), 6) << out;
    EXPECT_GE(figure(out, "pauses"), 6) << out;
    EXPECT_GE(figure(out, "shop visits"), 1) << out;
    EXPECT_GE(figure(out, "buy attempts"), 1) << out;
    EXPECT_EQ(figure(out, "baseline mismatches and refused loads"), 0) << out;
    // Every level and menu scene but the level selects of locked zones.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("\\((\\d+) scenes")));
    EXPECT_GE(std::stoi(m[1]), 36 + 3) << out;
}

}  // namespace
