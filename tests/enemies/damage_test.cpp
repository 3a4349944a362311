// Damage intake, the charged shot kept in contact, the left-behind removal and
// the death steps repeated (or not) by a further hit, across the enemies that
// share each rule.
#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_scene.hpp"

namespace enemy_test {
namespace {

// The hero far to the left: outside every window, and leaving nobody behind.
const Vec3 kFarLeft{-100, 0.525f};

struct KillCase {
    const char* kind;
    int plain;    // plain shots that kill it at "atk" 1.5
    int charged;  // charged shots that do
};

// hp / 1.5 and hp / 5.5 rounded up; the bird, the red shooter and the divers
// have their own losses.
const KillCase kKills[] = {
    {"alien", 7, 2},      {"wolf", 11, 3},        {"rabbit", 10, 3},       {"fish_bot", 14, 4},
    {"eyeball", 6, 2},    {"frog", 14, 4},        {"bot_enemy", 15, 4},    {"red_shoter", 2, 1},
    {"enemy_ball_shot", 8, 3}, {"blue_shoter", 7, 2}, {"helmet_deitado", 11, 3}, {"orange_shoter", 7, 2},
    {"tower", 67, 19},    {"bird", 1, 1},         {"kamikaze", 1, 1},      {"kamikaze2", 1, 1},
    {"zig", 3, 1},
};

int shots_to_kill(const std::string& kind, const std::string& tag) {
    Scene s(false);
    s.put_hero(kFarLeft);
    GameObject& o = make_enemy(s, kind, {0, 0});
    s.tick();
    for (int n = 1; n <= 80; ++n) {
        s.hit(o, tag);
        if (dying(o)) return n;
    }
    return -1;
}

TEST(EnemiesDamage, ShotsNeededToKillEachEnemyAtAttackOnePointFive) {
    for (const KillCase& c : kKills) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(shots_to_kill(c.kind, "bullet"), c.plain) << "plain shots";
        EXPECT_EQ(shots_to_kill(c.kind, "sbullet"), c.charged) << "charged shots";
    }
}

TEST(EnemiesDamage, AttackIsReadAtEveryHitAndAMissingValueLeavesOnlyTheChargedShotsFour) {
    Scene s(false);
    s.put_hero(kFarLeft);
    GameObject& o = make_enemy(s, "alien", {0, 0});
    auto& a = *o.get<game::alien>();
    s.tick();
    s.hit(o, "bullet");
    EXPECT_FLOAT_EQ(a.hp, 10 - 1.5f);
    s.world().store().set_float("atk", 3);  // an upgrade bought meanwhile counts at once
    s.hit(o, "bullet");
    EXPECT_FLOAT_EQ(a.hp, 10 - 1.5f - 3);
    s.world().store().set_int("atk", 7);  // stored as another type: reads as missing
    s.hit(o, "bullet");
    EXPECT_FLOAT_EQ(a.hp, 5.5f);
    s.hit(o, "sbullet");
    EXPECT_FLOAT_EQ(a.hp, 1.5f);
}

TEST(EnemiesDamage, TwoShotsInOneStepSubtractTwiceAndHpExactlyZeroIsDeath) {
    Scene s(false);
    s.put_hero(kFarLeft);
    s.world().store().set_float("atk", 1);
    GameObject& o = make_enemy(s, "eyeball", {0, 0});
    auto& b = *o.get<game::eyeball>();
    s.tick();
    for (int i = 0; i < 2; ++i) s.hit(o, "bullet");
    EXPECT_FLOAT_EQ(b.hp, 6);
    s.shot("bullet", o.position());
    s.shot("sbullet", o.position());
    s.tick();
    EXPECT_FLOAT_EQ(b.hp, 0) << "1 + 5 in one step";
    EXPECT_TRUE(dying(o));
    EXPECT_EQ(o.tag, "null");
}

struct StayCase {
    const char* kind;
    bool stay_kill;
};

TEST(EnemiesDamage, AChargedShotStayingInContactRemovesTheStayKillersAtOnceWithoutExplosionOrSound) {
    const StayCase cases[] = {{"alien", true},  {"bot_enemy", true}, {"frog", true},
                              {"helmet_deitado", true}, {"rabbit", true}, {"wolf", false},
                              {"tower", false}, {"fish_bot", false}};
    for (const StayCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Scene s(false);
        s.put_hero(kFarLeft);
        GameObject& o = make_enemy(s, c.kind, {0, 0});
        engine::Obj h = o.handle();
        s.tick();
        s.shot("sbullet", o.position());
        s.tick();
        ASSERT_TRUE(h.get()) << "one step of overlap only subtracts";
        EXPECT_FALSE(dying(o));
        s.tick();  // the overlap stays
        EXPECT_EQ(!h.get(), c.stay_kill);
        EXPECT_EQ(s.explosions(), 0);
        EXPECT_EQ(s.playing(), "");
    }
}

struct BehindCase {
    const char* kind;
    float r;
};

TEST(EnemiesDamage, LeftBehindEnemiesVanishOnceTheHeroIsMoreThanRAheadWhetherChasingOrNot) {
    // The chasers walk towards the hero before they test, at most 4 x 1/60 units:
    // half a unit beyond R is past that, R itself is not.
    const BehindCase cases[] = {{"alien", 14}, {"wolf", 11}, {"fish_bot", 11}, {"enemy_ball_shot", 13}};
    for (const BehindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        Scene s(false);
        GameObject& o = make_enemy(s, c.kind, {0, 0});
        engine::Obj h = o.handle();
        s.put_hero({c.r, 5});
        s.tick(3);
        ASSERT_TRUE(h.get()) << "not removed while the hero is R ahead or less";
        s.put_hero({o.position().x + c.r + 0.5f, 5});
        s.tick();
        EXPECT_FALSE(h.get());
        EXPECT_EQ(s.explosions(), 0);
    }
}

TEST(EnemiesDamage, TheLeftBehindBoundIsStrict) {
    // A fish bot with the hero on land does not move, so the bound is exact.
    Scene s(false);
    GameObject& o = make_enemy(s, "fish_bot", {0, 0});
    engine::Obj h = o.handle();
    s.put_hero({11, 0});
    s.tick(3);
    EXPECT_TRUE(h.get());
    s.put_hero({11.01f, 0});
    s.tick();
    EXPECT_FALSE(h.get());
}

TEST(EnemiesDamage, ADyingEnemyIsNotRemovedForBeingLeftBehind) {
    Scene s(false);
    s.put_hero(kFarLeft);
    GameObject& o = make_enemy(s, "wolf", {0, 0});
    engine::Obj h = o.handle();
    s.tick();
    for (int i = 0; i < 3; ++i) s.hit(o, "sbullet");
    ASSERT_TRUE(dying(o));
    s.put_hero({50, 0});
    s.tick();
    EXPECT_TRUE(h.get()) << "its 0.6 s are still running";
    s.tick(40);
    EXPECT_FALSE(h.get());
}

}  // namespace
}  // namespace enemy_test
