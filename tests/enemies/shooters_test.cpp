// Shooting enemies: when their volleys start, how many shots each holds, how
// far apart they come, from which muzzle, and what a death does to a volley.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_scene.hpp"

namespace enemy_test {
namespace {

struct Fired {
    int tick;
    int count;
    friend bool operator==(const Fired&, const Fired&) = default;
};

std::ostream& operator<<(std::ostream& os, const Fired& f) { return os << "{" << f.tick << ", " << f.count << "}"; }

// Runs `ticks` ticks and lists the ticks in which shots appeared.
std::vector<Fired> record(Scene& s, int ticks) {
    std::vector<Fired> out;
    int seen = shots_fired(s);
    for (int t = 1; t <= ticks; ++t) {
        s.tick();
        const int now = shots_fired(s);
        if (now != seen) out.push_back({t, now - seen});
        seen = now;
    }
    return out;
}

struct VolleyCase {
    const char* kind;
    Vec2 hero;       // offset from the enemy, inside its window
    int shots;       // per volley
    int per_shot;    // shots spawned together (two muzzles)
    int spacing;     // ticks between the shots of a volley
    int period;      // ticks from one volley's first shot to the next one's
};

// A wait resumes in the first tick at or after its time, and a reopened gate is
// seen by the next frame: 0.2 s is 12 ticks, 0.14 s comes out as 9, 0.13 s as 8;
// a volley's period is its waits plus the one frame that finds the gate open.
const VolleyCase kVolleys[] = {
    {"bot_enemy", {3, 0}, 1, 1, 0, 121},         // 2 s
    {"red_shoter", {3, 0}, 1, 1, 0, 25},         // 0.4 s
    {"enemy_ball_shot", {4, 0}, 1, 2, 0, 109},   // 1.8 s, two muzzles at once
    {"blue_shoter", {1, -2}, 12, 1, 12, 193},    // 11 x 0.2 s + 1 s
    {"helmet_deitado", {3, 0}, 6, 1, 9, 124},    // 5 x 0.14 s + 1.3 s
    {"orange_shoter", {-3, 0}, 3, 1, 12, 109},   // left: 0.2 + 0.2 + 1.4 s
    {"orange_shoter", {3, 0}, 3, 1, 12, 85},     // right: 0.2 + 0.2 + 1 s
    {"tower", {-5, 0}, 3, 1, 12, 85},            // 0.2 + 0.2 + 1 s
};

TEST(EnemiesVolleys, EachShooterFiresAtOnceThenItsVolleysAtItsOwnPace) {
    for (const VolleyCase& c : kVolleys) {
        SCOPED_TRACE(std::string(c.kind) + (c.hero.x < 0 ? " hero left" : " hero right"));
        Scene s(false);
        const Vec3 at{0, 5};
        s.put_hero(at + Vec3(c.hero));
        make_enemy(s, c.kind, at);
        std::vector<Fired> want;
        for (int v = 0; v < 2; ++v)
            for (int i = 0; i < c.shots; ++i) want.push_back({1 + v * c.period + i * c.spacing, c.per_shot});
        EXPECT_EQ(record(s, 2 * c.period), want);
    }
}

TEST(EnemiesVolleys, TheGunshipDropsThreeBeams0_13sApartWhileItHunts) {
    Scene s(false);
    s.put_hero({5, 0});
    make_enemy(s, "machine_beam", {0, 4});
    // Frame 1 only wakes it; the first volley starts in frame 2.
    const std::vector<Fired> want = {{2, 1}, {10, 1}, {18, 1}, {27, 1}, {35, 1}, {43, 1}};
    EXPECT_EQ(record(s, 50), want);
}

TEST(EnemiesVolleys, ShotsSpawnAtTheMuzzleWithTheShotSound) {
    Scene s(false);
    s.put_hero({3, 0});
    GameObject& o = make_enemy(s, "helmet_deitado", {0, 0});
    s.tick();
    ASSERT_EQ(shots_fired(s), 1);
    const engine::Obj shot = s.world().find("pew(Clone)");
    ASSERT_TRUE(shot.get());
    // Facing the hero on its right mirrors it, and its muzzle with it.
    EXPECT_FLOAT_EQ(o.local_scale().x, -1.15f);
    EXPECT_NEAR(shot->position().x, 0.5f * 1.15f, 1e-5f);
    EXPECT_EQ(shot->rotation(), 0);
    EXPECT_EQ(s.playing(), "enemy_laser");
}

TEST(EnemiesVolleys, TheHelmetFacesLeftWithTheHeroExactlyAtItsX) {
    Scene s(false);
    s.put_hero({0, 2});
    GameObject& o = make_enemy(s, "helmet_deitado", {0, 0});
    o.set_local_scale({-1, 1, 1});
    s.tick();
    EXPECT_FLOAT_EQ(o.local_scale().x, 1.15f);
    EXPECT_FLOAT_EQ(o.local_scale().y, 1.15f);
}

TEST(EnemiesVolleys, TheOrangeCannonFiresFromTheMuzzleOnTheHerosSide) {
    for (float side : {-3.f, 3.f}) {
        SCOPED_TRACE(side);
        Scene s(false);
        s.put_hero({side, 0});
        make_enemy(s, "orange_shoter", {0, 0});
        s.tick();
        const engine::Obj shot = s.world().find("pew(Clone)");
        ASSERT_TRUE(shot.get());
        EXPECT_FLOAT_EQ(shot->position().x, side < 0 ? -0.5f : 0.5f);
    }
}

TEST(EnemiesVolleys, TheOrangeCannonHoldsFireWithin0_7AndStopsForGoodWithTheHeroExactlyAtItsX) {
    Scene s(false);
    s.put_hero({0.7f, 0});
    make_enemy(s, "orange_shoter", {0, 0});
    s.tick(5);
    s.put_hero({-0.7f, 0});
    s.tick(5);
    EXPECT_EQ(shots_fired(s), 0);
    s.put_hero({0, 1});
    s.tick();
    s.put_hero({-3, 0});
    s.tick(300);
    EXPECT_EQ(shots_fired(s), 0) << "no volley was running to reopen the gate";
}

TEST(EnemiesVolleys, TheOrangeCannonAtTheHerosXDuringAVolleyFiresAgainAfterIt) {
    Scene s(false);
    s.put_hero({-3, 0});
    make_enemy(s, "orange_shoter", {0, 0});
    s.tick();
    s.put_hero({0, 1});
    s.tick();
    s.put_hero({-3, 0});
    s.tick(140);  // the next volley starts at tick 110: shots at 110, 122, 134
    EXPECT_EQ(shots_fired(s), 6);
}

TEST(EnemiesVolleys, TheRedShooterHasNoStartSpeedAndStandsWhileItShoots) {
    Scene s(false);
    s.put_hero({4, 0});
    GameObject& o = make_enemy(s, "red_shoter", {0, 0});
    s.tick(30);
    EXPECT_FLOAT_EQ(o.position().x, 0);
    EXPECT_EQ(shots_fired(s), 2);
}

TEST(EnemiesVolleys, AVolleyRunningWhenTheTurretDiesGoesOnUntilTheRemoval) {
    Scene s(false);
    s.put_hero({1, 3});
    GameObject& o = make_enemy(s, "blue_shoter", {0, 5});
    engine::Obj h = o.handle();
    s.tick();
    s.put_hero({-100, 0});
    s.hit(o, "sbullet");
    s.hit(o, "sbullet");  // dead at tick 4
    ASSERT_TRUE(dying(o));
    const int at_death = shots_fired(s);
    s.tick(30);
    EXPECT_GT(shots_fired(s), at_death) << "the volley fires on";
    s.tick(10);
    EXPECT_FALSE(h.get());
    const int last = shots_fired(s);
    s.tick(60);
    EXPECT_EQ(shots_fired(s), last);
}

TEST(EnemiesVolleys, ADeadShooterStartsNoNewVolley) {
    Scene s(false);
    s.put_hero({4, 0});
    GameObject& o = make_enemy(s, "bot_enemy", {0, 0});
    s.tick();
    for (int i = 0; i < 4; ++i) s.hit(o, "sbullet");
    ASSERT_TRUE(dying(o));
    s.tick(25);
    EXPECT_EQ(shots_fired(s), 1);
}

TEST(EnemiesTower, EveryHitFlashesItRedFor0_07sAndTwoInOneStepSubtractTwice) {
    Scene s(false);
    s.put_hero({-30, 0});
    GameObject& o = make_enemy(s, "tower", {0, 0});
    auto& t = *o.get<game::tower>();
    auto& r = *o.get<engine::SpriteRenderer>();
    s.tick();
    s.shot("bullet", o.position());
    s.shot("sbullet", o.position());
    s.tick();
    EXPECT_FLOAT_EQ(t.hp, 100 - kAtk - (kAtk + 4));
    EXPECT_EQ(r.color, engine::Color::red());
    s.tick(3);
    EXPECT_EQ(r.color, engine::Color::red());
    s.tick(2);
    EXPECT_EQ(r.color, engine::Color::white());
}

TEST(EnemiesTower, FiresAlsoOnceTheHeroHasPassedIt) {
    Scene s(false);
    s.put_hero({40, 0});
    make_enemy(s, "tower", {0, 0});
    s.tick();
    EXPECT_EQ(shots_fired(s), 1);
}

}  // namespace
}  // namespace enemy_test
