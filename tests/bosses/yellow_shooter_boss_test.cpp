// The yellow shooter boss: it spins at 40 degrees per second, sprays blue
// beams along its turning muzzle, fires purple beams at an interval set by hp
// (random below 50, from the world's random source), and only as `last` does
// its death write progress and open the panel. Also its purple beam.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/purple_beam.hpp"
#include "bosses/yellow_shooter_boss.hpp"
#include "boss_scene.hpp"

namespace boss_test {
namespace {

using testing::ElementsAre;

// The boss hangs 20 units to the right of the hero, with a barrel whose position and rotation
// follow its spin. The two beam templates have different names so that each kind of shot can be
// counted by itself.
struct YellowFixture {
    Arena a{{.floor = false, .interface = true}};
    game::yellow_shooter_boss* boss = nullptr;
    engine::Obj shield;

    explicit YellowFixture(float hp = 150, bool last = true) {
        a.add_template("porb", {}, false);
        boss = &a.boss<game::yellow_shooter_boss>("yellow_shooter_boss", {20, 3}, {3, 3});
        engine::Obj barrel = a.muzzle(boss->object(), "barrel", {-1.5f, 0});
        // At -90 a beam leaves to the left while the boss is unturned. A beam's rotation is
        // therefore the boss's angle less 90.
        barrel->set_local_rotation(-90);
        boss->origin = barrel;
        boss->blue_beam = a.tmpl("orb");
        boss->purple_beam = a.tmpl("porb");
        boss->explosion = a.tmpl("boom");
        shield = a.h.object("shield", {20, 3}).handle();
        // The fixture keeps its own handle to the shield, so a test can still ask whether it is
        // alive after the boss has removed it.
        boss->shield = shield;
        boss->last = last;
        boss->hp = hp;
        boss->sfx_shot = "enemy_laser";
    }
    float angle() const { return boss->object().rotation(); }
};

TEST(YellowShooterBoss, SpinsFortyDegreesASecondCounterClockwise) {
    YellowFixture f;
    f.a.tick(90);
    // 90 ticks are 1.5 s, and 1.5 x 40 = 60 degrees.
    EXPECT_NEAR(f.angle(), 60, 1e-3f);
}

TEST(YellowShooterBoss, SpraysBlueBeamsAlongItsTurningMuzzle) {
    YellowFixture f;
    // 0.1 s, the shot, 0.2 s, and the next one a frame later.
    EXPECT_THAT(f.a.spawn_ticks("orb(Clone)", 70), ElementsAre(7, 26, 45, 64));
    EXPECT_EQ(f.a.playing(), "enemy_laser");
    for (GameObject* beam : f.a.all("orb(Clone)")) {
        // Spawned in tick t at the muzzle as it pointed then: the boss had turned 40 t / 60.
        const float turned = beam->rotation() + 90;
        // Shots fall at ticks 7 + 19k, so taking out whole rounds of turning leaves the angle of
        // tick 7. For tick 26: 17.33 - 12.67 = 4.67 degrees, which is 40 x 7 / 60.
        EXPECT_NEAR(std::fmod(turned, 40.f * 19 / 60), 40.f * 7 / 60, 1e-3f);
    }
    GameObject* first = f.a.all("orb(Clone)")[0];
    const float rad = (40.f * 7 / 60) * 3.14159265f / 180.f;
    // The barrel sits 1.5 units left of the centre, so a turn by `rad` puts it at (-1.5 cos, -1.5
    // sin) from there. This can be read long after the shot because the "orb" stays where it was
    // spawned.
    EXPECT_NEAR(first->position().x, 20 - 1.5f * std::cos(rad), 1e-4f);
    EXPECT_NEAR(first->position().y, 3 - 1.5f * std::sin(rad), 1e-4f);
}

TEST(YellowShooterBoss, PurpleBeamIntervalFollowsHp) {
    struct Case {
        float hp;
        float seconds;
    };
    for (Case c : {Case{150, 3}, Case{101, 3}, Case{100, 2}, Case{51, 2}}) {
        YellowFixture f(c.hp);
        const int gap = ticks_for(c.seconds) + 1;  // the next one a frame after the wait
        // The window ends four ticks after the third beam, so an extra or early shot would show up
        // in the list.
        EXPECT_THAT(f.a.spawn_ticks("porb(Clone)", 2 * gap + 5), ElementsAre(1, 1 + gap, 1 + 2 * gap)) << c.hp;
    }
}

TEST(YellowShooterBoss, BelowFiftyThePurpleIntervalIsDrawnFromOneAndAHalfToTwoAndAHalf) {
    // Hp 50 itself already belongs to the random band, while 51 in the test above still waits a
    // fixed 2 s.
    for (float hp : {50.f, 1.f}) {
        for (std::uint64_t seed : {3u, 11u, 42u}) {
            YellowFixture f(hp);
            f.a.world().random().reseed(seed);
            // The copy predicts the wait as long as the boss takes nothing else from the world's
            // source before its first interval. Another draw put ahead of it would shift the
            // numbers and fail this test.
            engine::Random copy = f.a.world().random();
            const float first = copy.range(1.5f, 2.5f);
            ASSERT_GE(first, 1.5f);
            ASSERT_LE(first, 2.5f);
            const int gap = ticks_for(first) + 1;
            std::vector<int> at = f.a.spawn_ticks("porb(Clone)", gap + 1);
            EXPECT_THAT(at, ElementsAre(1, 1 + gap)) << "hp " << hp << ", seed " << seed;
        }
    }
}

TEST(YellowShooterBoss, NoNewShotOnceDeadButItKeepsTurning) {
    YellowFixture f;
    f.a.tick(8);  // a blue beam out, the next one waiting
    // Set directly, with no hit, so the death code does not run and the boss is still there to be
    // watched turning.
    f.boss->hp = 0;
    const int blue = f.a.orbs(), purple = f.a.count("porb(Clone)");
    const float before = f.angle();
    f.a.tick(200);
    EXPECT_LE(f.a.orbs(), blue + 1) << "at most the one already under way";
    // At hp 150 the second purple beam would be due at tick 182, inside the 208 ticks run here, so
    // an unchanged count does show that firing has stopped.
    EXPECT_EQ(f.a.count("porb(Clone)"), purple);
    EXPECT_NEAR(f.angle() - before, 40.f * 200 / 60, 1e-2f);
}

TEST(YellowShooterBoss, WithoutLastItsDeathWritesNothingAndOpensNoPanel) {
    YellowFixture f(150, false);
    f.a.tick();
    f.boss->hp = kAtk;
    // Taken before the hit, since `f.boss` must not be used once the object is removed at the end
    // of this test.
    engine::Obj boss = f.boss->object().handle();
    f.a.hit(f.boss->object());
    EXPECT_EQ(f.a.explosions(), 1);
    EXPECT_FALSE(f.shield.alive()) << "the shield goes at once";
    EXPECT_EQ(boss->local_scale(), (Vec3{2, 2, 0}));
    EXPECT_EQ(boss->tag, "enemies") << "its tag stays";
    EXPECT_FALSE(f.a.store().has_key("zones_unlocked"));
    EXPECT_FALSE(f.a.store().has_key("complete6"));
    // Brackets the removal 3 s after the death: still there after these 178 ticks, gone one tick
    // later.
    f.a.tick(ticks_for(3) - 2);
    EXPECT_FALSE(f.a.panel_shown());
    EXPECT_TRUE(boss.alive());
    f.a.tick();
    EXPECT_FALSE(boss.alive());
    EXPECT_FALSE(f.a.panel_shown());
}

TEST(YellowShooterBoss, TheLastOneRemovesItsShieldToo) {
    YellowFixture f;
    f.a.tick();
    f.boss->hp = kAtk;
    f.a.hit(f.boss->object());
    EXPECT_FALSE(f.shield.alive());
    EXPECT_EQ(f.a.store().get_int("complete6"), 6);
}

// -- its purple beam -------------------------------------------------------------

struct BeamFixture {
    Arena a{{.floor = false, .interface = true}};
    // The distances and times in the tests below rest on these two values, 4 units per second and
    // 5 s.
    BeamFixture() { a.add_template("pbeam", {{"purple_beam", {{"speed", 4}, {"life", 5}}}}); }
    void fire(Vec3 at, float rotation) { a.world().spawn(*a.world().find_template("pbeam"), at, rotation); }
    std::vector<GameObject*> beams() { return a.all("pbeam(Clone)"); }
};

TEST(YellowPurpleBeam, FliesTheWayTheMuzzlePointedAtItsSpeed) {
    struct Case {
        float rotation;
        Vec2 way;
    };
    // Rotation 0 points down and positive angles turn counter-clockwise, so the way is (sin r,
    // -cos r): 90 gives (1, 0), 180 gives (0, 1).
    for (Case c : {Case{0, {0, -1}}, Case{-90, {-1, 0}}, Case{90, {1, 0}}, Case{180, {0, 1}}}) {
        BeamFixture f;
        // From y 10 even the downward beam ends near y 5.9, well above the hero at the origin, so
        // nothing stops it early.
        f.fire({0, 10}, c.rotation);
        f.a.tick(61);  // it moves in every tick from the first
        ASSERT_EQ(f.beams().size(), 1u);
        const Vec3 p = f.beams()[0]->position();
        EXPECT_NEAR(p.x, 0 + c.way.x * 4 * 61 / 60.f, 1e-3f) << c.rotation;
        EXPECT_NEAR(p.y, 10 + c.way.y * 4 * 61 / 60.f, 1e-3f) << c.rotation;
    }
}

TEST(YellowPurpleBeam, HurtsTheHeroOnceAndIsGone) {
    BeamFixture f;
    f.fire({3, 0.75f}, -90);  // leftwards at the hero at x 0
    f.a.tick(60);
    EXPECT_EQ(f.a.bar().hp, 100 - kDamage);
    EXPECT_TRUE(f.beams().empty());
}

TEST(YellowPurpleBeam, PassesTheBlinkingHeroAndEndsOnAFloorOrAfterItsLife) {
    BeamFixture f;
    // With this tag the hero is passed by both beams, the level one and the one fired down from
    // its own position.
    f.a.hero->tag = "enemies";
    f.a.block("ground", "floor", {0, -3}, {10, 1});
    f.fire({3, 0.75f}, -90);
    f.fire({0, 0.75f}, 0);  // straight down onto the ground
    f.a.tick(60);
    EXPECT_EQ(f.a.bar().hp, 100);
    // The beam left over is the level one: the other has ended on the ground. The assert also
    // guards the index in the next line.
    ASSERT_EQ(f.beams().size(), 1u);
    EXPECT_LT(f.beams()[0]->position().x, -0.5f) << "through the hero and on";
    // Brings the total to 299 ticks, one short of the 5 s life. The two ticks after that go past
    // it.
    f.a.tick(ticks_for(5) - 61);
    EXPECT_EQ(f.beams().size(), 1u);
    f.a.tick(2);
    EXPECT_TRUE(f.beams().empty());
}

}  // namespace
}  // namespace boss_test
