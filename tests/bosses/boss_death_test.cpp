// What every boss's death does to the progress store, the level interface and
// its own object, and that it happens once however many shots keep coming.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss_kinds.hpp"

namespace boss_test {
namespace {

// -- the unlock rule and the zone mark ---------------------------------------

struct UnlockCase {
    std::string boss;
    int stored;  // -1: the key is missing
    int expected;
};

std::string unlock_name(const testing::TestParamInfo<UnlockCase>& info) {
    const UnlockCase& c = info.param;
    return c.boss + "_" + (c.stored < 0 ? std::string("missing") : "from" + std::to_string(c.stored));
}

class BossUnlock : public testing::TestWithParam<UnlockCase> {};

TEST_P(BossUnlock, WritesTheZonesByItsRuleThenItsMark) {
    const UnlockCase& c = GetParam();
    const BossKind& k = kind_named(c.boss);
    Arena a;
    if (c.stored >= 0) a.store().set_int("zones_unlocked", c.stored);
    build_and_kill(a, k);
    // At the moment of death, long before the panel.
    EXPECT_FALSE(a.panel_shown());
    EXPECT_EQ(a.store().get_int("zones_unlocked"), c.expected);
    EXPECT_EQ(a.store().get_int(k.mark), k.mark_value);
}

// Below, at the top of and above each rule's range (and exactly on its second step).
INSTANTIATE_TEST_SUITE_P(Bosses, BossUnlock,
                         testing::Values(UnlockCase{"tank", -1, 3}, UnlockCase{"tank", 2, 3},
                                         UnlockCase{"tank", 3, 3}, UnlockCase{"tank", 6, 6},
                                         UnlockCase{"eyeballs", 1, 3}, UnlockCase{"eyeballs", 2, 3},
                                         UnlockCase{"eyeballs", 3, 4}, UnlockCase{"eyeballs", 4, 4},
                                         UnlockCase{"boss_tower", 0, 4}, UnlockCase{"boss_tower", 3, 4},
                                         UnlockCase{"boss_tower", 4, 5}, UnlockCase{"boss_tower", 5, 5},
                                         UnlockCase{"slime_boss", 2, 5}, UnlockCase{"slime_boss", 4, 5},
                                         UnlockCase{"slime_boss", 5, 6}, UnlockCase{"slime_boss", 6, 6},
                                         UnlockCase{"nave_boss05", -1, 6}, UnlockCase{"nave_boss05", 5, 6},
                                         UnlockCase{"nave_boss05", 6, 6}, UnlockCase{"nave_boss05", 7, 7},
                                         UnlockCase{"yellow_shooter_boss", 0, 7},
                                         UnlockCase{"yellow_shooter_boss", 6, 7},
                                         UnlockCase{"yellow_shooter_boss", 7, 7},
                                         UnlockCase{"yellow_shooter_boss", 9, 9}),
                         unlock_name);

// -- per boss: the panel, the removal, hits after the death ------------------

class BossDeath : public testing::TestWithParam<BossKind> {};

std::string kind_name(const testing::TestParamInfo<BossKind>& info) { return info.param.name; }

TEST_P(BossDeath, OpensTheMissionCompletePanelAfterItsWait) {
    const BossKind& k = GetParam();
    Arena a;
    build_and_kill(a, k);  // the death was one tick ago
    const int wait = ticks_for(k.complete_wait);
    a.tick(wait - 2);
    EXPECT_FALSE(a.panel_shown()) << "one tick before the wait is over";
    a.tick();
    EXPECT_TRUE(a.panel_shown());
}

TEST_P(BossDeath, RemovesItsObjectAfterItsDelay) {
    const BossKind& k = GetParam();
    Arena a({.floor = true, .interface = false});  // the panel would freeze the game first
    engine::Obj boss = build_and_kill(a, k);
    a.tick(ticks_for(k.removal) - 2);
    EXPECT_TRUE(boss.alive());
    a.tick();
    EXPECT_FALSE(boss.alive());
    EXPECT_EQ(a.explosions(), k.explosion ? 1 : 0);
}

TEST_P(BossDeath, LaterShotsSubtractAndFlashButTheDeathRunsOnce) {
    const BossKind& k = GetParam();
    Arena a;
    engine::Obj boss = build_and_kill(a, k);
    EXPECT_EQ(a.explosions(), k.explosion ? 1 : 0);
    // Written once: a second run of the death steps would write them again.
    a.store().set_int("zones_unlocked", 0);
    a.store().set_int(k.mark, 0);
    a.tick(ticks_for(1.2f));  // past the slime's death blink (13 waits of 0.07 s, in whole ticks)
    ASSERT_FALSE(Arena::is_red(*boss.get()));

    a.hit(*boss.get(), "sbullet");
    EXPECT_FLOAT_EQ(k.hp(*boss.get()), -(kAtk + (k.name == "tank" ? 5.f : 4.f)));
    EXPECT_TRUE(Arena::is_red(*boss.get()));
    a.tick(ticks_for(0.07f));
    EXPECT_FALSE(Arena::is_red(*boss.get())) << "white again after 0.07 s";

    a.hit(*boss.get());
    EXPECT_FLOAT_EQ(k.hp(*boss.get()), -(kAtk + (k.name == "tank" ? 5.f : 4.f)) - kAtk);
    EXPECT_EQ(a.store().get_int("zones_unlocked"), 0);
    EXPECT_EQ(a.store().get_int(k.mark), 0);
    EXPECT_EQ(a.explosions(), k.explosion ? 1 : 0);
}

TEST_P(BossDeath, TwoShotsInOneStepBothCountAndTheDeathRunsOnce) {
    const BossKind& k = GetParam();
    Arena a({.floor = true, .interface = false});
    GameObject& boss = k.make(a);
    a.tick();
    k.hp(boss) = 1;  // either shot alone would kill it
    a.hit_twice(boss);
    EXPECT_FLOAT_EQ(k.hp(boss), 1 - kAtk - (kAtk + (k.name == "tank" ? 5.f : 4.f)));
    EXPECT_EQ(a.explosions(), k.explosion ? 1 : 0);
    EXPECT_EQ(boss.tag, k.name == "nave_boss05" || k.name == "yellow_shooter_boss" ? "enemies" : "null");
    EXPECT_EQ(a.store().get_int(k.mark), k.mark_value);
}

TEST_P(BossDeath, WithoutInterfaceOrTrackerTheDeathStillRuns) {
    const BossKind& k = GetParam();
    Arena a({.floor = false, .interface = false});
    a.world().remove(a.tracker->object().handle());
    a.tick();
    engine::Obj boss = build_and_kill(a, k);
    a.tick(ticks_for(k.removal));
    EXPECT_FALSE(boss.alive());
    EXPECT_EQ(a.store().get_int(k.mark), k.mark_value);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossDeath, testing::ValuesIn(boss_kinds()), kind_name);

// -- the level key of the tank and the eye boss ------------------------------

struct LevelKeyCase {
    std::string boss;
    int scene;
    std::string zone;
    std::string key;
};

class BossLevelKey : public testing::TestWithParam<LevelKeyCase> {};

TEST_P(BossLevelKey, IsWrittenWhenThePanelOpens) {
    const LevelKeyCase& c = GetParam();
    const BossKind& k = kind_named(c.boss);
    Arena a;
    a.tracker->scene = c.scene;
    a.tracker->zone_detect = c.zone;
    build_and_kill(a, k);
    a.tick(ticks_for(k.complete_wait) - 2);
    EXPECT_FALSE(a.store().has_key(c.key));
    a.tick();
    EXPECT_TRUE(a.panel_shown());
    EXPECT_EQ(a.store().get_int(c.key), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossLevelKey,
    testing::Values(LevelKeyCase{"tank", 14, "zone01", "zone01_level7"},           // zone01's sixth level
                    LevelKeyCase{"eyeballs", 20, "zone02", "zone02_level7"},       // zone02's sixth level
                    LevelKeyCase{"tank", 14, "", "_level14"},                      // no zone picked
                    LevelKeyCase{"eyeballs", 1003, "zone09", "zone09_level1003"},  // no such zone
                    LevelKeyCase{"eyeballs", 38, "zone06", "zone06_level1"}),
    [](const testing::TestParamInfo<LevelKeyCase>& case_info) { return case_info.param.boss + "_" + std::to_string(case_info.index); });

TEST(BossLevelKey, OtherBossesWriteNone) {
    for (const char* name : {"boss_tower", "slime_boss", "nave_boss05", "yellow_shooter_boss"}) {
        const BossKind& k = kind_named(name);
        Arena a;
        a.tracker->scene = 14;
        a.tracker->zone_detect = "zone01";
        build_and_kill(a, k);
        a.tick(ticks_for(k.complete_wait));
        EXPECT_TRUE(a.panel_shown()) << name;
        EXPECT_FALSE(a.store().has_key("zone01_level7")) << name;
    }
}

}  // namespace
}  // namespace boss_test
