// The tank boss: standing until the hero has once been 20 units away, turning
// 20 units past the hero, its speed bands, its opening delay and its volleys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "bosses/tank.hpp"
#include "boss_scene.hpp"

namespace boss_test {
namespace {

using testing::ElementsAre;

struct TankFixture {
    Arena a{{.floor = false, .interface = true}};
    game::tank* tank = nullptr;

    explicit TankFixture(float x, float hp = 150) {
        tank = &a.boss<game::tank>("tank", {x, 2}, {0.8f, 0.6f});
        tank->origin = a.muzzle(tank->object(), "muzzle", {0.4f, 0.1f});  // 2 units ahead at scale 5
        tank->purple_bullet = a.tmpl("orb");
        tank->explosion = a.tmpl("boom");
        tank->sfx_shot = "enemy_ball_shot";
        tank->hp = hp;
        tank->object().set_local_scale({5, 5, 1});
    }
};

TEST(Tank, StandsStillAndHoldsFireWhileTheHeroStaysWithinTwentyUnits) {
    for (float x : {20.f, -20.f, 5.f}) {
        TankFixture f(x);
        f.a.tick(300);
        EXPECT_EQ(f.tank->speed, 0) << x;
        EXPECT_FLOAT_EQ(f.tank->object().position().x, x);
        EXPECT_EQ(f.a.orbs(), 0) << "no heading yet, so no hero in front";
    }
}

TEST(Tank, DrivesByItsSpeedBandAndFacesTheWayItDrives) {
    struct Case {
        float hp;
        int speed;
    };
    for (Case c : {Case{150, 5}, Case{101, 5}, Case{100, 6}, Case{51, 6}, Case{50, 7}, Case{1, 7}}) {
        TankFixture right_of_hero(20.5f, c.hp);
        right_of_hero.a.tick();
        EXPECT_EQ(right_of_hero.tank->speed, -c.speed) << c.hp;
        EXPECT_TRUE(right_of_hero.tank->right);
        EXPECT_EQ(right_of_hero.tank->object().local_scale(), (Vec3{-5, 5, 0}));
        EXPECT_NEAR(right_of_hero.tank->object().position().x, 20.5f - c.speed / 60.f, 1e-4f);

        TankFixture left_of_hero(-20.5f, c.hp);
        left_of_hero.a.tick();
        EXPECT_EQ(left_of_hero.tank->speed, c.speed) << c.hp;
        EXPECT_TRUE(left_of_hero.tank->left);
        EXPECT_EQ(left_of_hero.tank->object().local_scale(), (Vec3{5, 5, 0}));
    }
}

TEST(Tank, TurnsOnlyOnceTwentyUnitsPastTheHero) {
    TankFixture f(21);
    f.a.tick();
    ASSERT_EQ(f.tank->speed, -5);
    while (f.tank->speed < 0 && f.a.world().tick_count() < 1000) f.a.tick();
    // It drove on past the hero to just beyond x -20, then turned.
    EXPECT_LT(f.tank->object().position().x, -20 + 5 / 60.f + 1e-4f);
    EXPECT_GT(f.tank->object().position().x, -20 - 5 / 60.f);
    EXPECT_EQ(f.tank->speed, 5);
    EXPECT_EQ(f.tank->object().local_scale().x, 5);
}

TEST(Tank, SpeedBandTakesEffectAtTheNextTurn) {
    TankFixture f(21);
    f.a.tick(15);
    ASSERT_LT(f.tank->object().position().x, 20);
    f.tank->hp = 40;  // within 20 units: it keeps its speed
    f.a.tick(60);
    EXPECT_EQ(f.tank->speed, -5);
    f.a.tick(ticks_for(8));  // 20 units past the hero on the other side
    EXPECT_EQ(f.tank->speed, 7);
}

// Far to the hero's right and heading left, so the hero stays in front.
TEST(Tank, VolleysByHp) {
    struct Case {
        float hp;
        int ticks;
        std::vector<int> shots;
    };
    const std::vector<Case> cases = {
        // Pairs 0.2 s apart, 2.6 s rest: from 110 down to just above 30, even in the opening delay.
        {110, 200, {1, 13, 170, 182}},
        {31, 200, {1, 13, 170, 182}},
        // Pairs with a 2 s rest at 30 and below.
        {30, 150, {1, 13, 134, 146}},
        // Single shots every 2.8 s above 110, none in the first 2.4 s.
        {111, 320, {146, 315}},
        {150, 320, {146, 315}},
    };
    for (const Case& c : cases) {
        TankFixture f(80, c.hp);
        EXPECT_EQ(f.a.spawn_ticks("orb(Clone)", c.ticks), c.shots) << "hp " << c.hp;
    }
}

TEST(Tank, AHitInTheOpeningDelayThatTakesItTo110FiresAtOnce) {
    TankFixture f(80, 111);
    f.a.tick(30);
    ASSERT_EQ(f.a.orbs(), 0);
    GameObject& shot = f.a.shot("bullet", f.tank->object().position());
    f.a.tick();
    EXPECT_FLOAT_EQ(f.tank->hp, 111 - kAtk);
    EXPECT_EQ(f.a.orbs(), 1) << "in the same frame as the hit";
    f.a.world().remove(shot.handle());
}

TEST(Tank, FiresOnlyWithTheHeroInFrontOfItsCannon) {
    // Heading right (turned while far to the hero's left), then the hero
    // is put behind it: no volley starts.
    TankFixture f(-80, 100);
    f.a.tick();
    ASSERT_TRUE(f.tank->left);
    EXPECT_EQ(f.a.orbs(), 1);
    f.a.tick(200);
    const int before = f.a.orbs();
    f.a.put_hero({f.tank->object().position().x - 10, 0.75f});
    f.a.tick(90);  // not yet 20 units past the hero, so no turn
    EXPECT_EQ(f.a.orbs(), before);
}

TEST(Tank, ChargedShotsCostItFiveMoreAndTheHerosTouchHurts) {
    TankFixture f(80);
    f.tank->sfx_hit = "boss_hit";
    f.a.tick();
    f.a.hit(f.tank->object(), "sbullet");
    EXPECT_FLOAT_EQ(f.tank->hp, 150 - (kAtk + 5));
    EXPECT_EQ(f.a.playing(), "boss_hit");

    TankFixture g(21);
    g.a.tick(260);  // drives left into the hero at x 0, and on through it
    EXPECT_EQ(g.a.bar().hp, 100 - kDamage);
}

TEST(Tank, DeathStopsItAndTagsItNull) {
    TankFixture f(21);
    f.a.tick();
    f.tank->hp = kAtk;
    f.a.hit(f.tank->object());
    EXPECT_EQ(f.tank->speed, 0);
    EXPECT_EQ(f.tank->object().tag, "null");
    EXPECT_EQ(f.a.explosions(), 1);
    const float x = f.tank->object().position().x;
    f.a.put_hero({x + 50, 0.75f});  // far away: a live tank would turn
    f.a.tick(30);
    EXPECT_EQ(f.tank->speed, 0);
    EXPECT_FLOAT_EQ(f.tank->object().position().x, x);
}

}  // namespace
}  // namespace boss_test
