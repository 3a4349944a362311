// Activation windows of all eighteen enemies: a hero exactly on a bound is
// outside (nothing moves, jumps or shoots); a hair inside it wakes the enemy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/enemy_scene.hpp"

namespace enemy_test {
namespace {

// Both offsets are relative to the enemy, and their sum is the position that must wake it.
struct Bound {
    Vec2 on_line;  // the hero's offset from the enemy, exactly on the bound
    Vec2 inward;   // a small step that brings it inside
};

// Sides without an entry are not limits: the alien has only a left bound, so a hero anywhere to
// its right keeps it awake.
struct WindowCase {
    const char* kind;
    std::vector<Bound> bounds;
};

constexpr float e = 0.01f;

// Each point crosses one bound and stays inside the others, so a failure names a single limit.
// That is why the blue turret's side bounds are tried at y = -1, between its -5 and 1, and the
// orange cannon's upper and lower ones at x = 2, clear of the 0.7 within which it holds fire.
const WindowCase kWindows[] = {
    {"alien", {{{-11, 0}, {e, 0}}}},
    {"wolf", {{{-12, 0}, {e, 0}}}},
    {"rabbit", {{{-11, 0}, {e, 0}}, {{11, 0}, {-e, 0}}, {{0, -4}, {0, e}}, {{0, 3}, {0, -e}}}},
    {"fish_bot", {{{-11, 0}, {e, 0}}}},
    {"eyeball", {{{-11, 0}, {e, 0}}, {{0, -4}, {0, e}}}},
    {"frog", {{{-11, 0}, {e, 0}}, {{11, 0}, {-e, 0}}, {{0, -4}, {0, e}}, {{0, 3}, {0, -e}}}},
    {"bot_enemy", {{{-11, 0}, {e, 0}}, {{11, 0}, {-e, 0}}, {{0, -4}, {0, e}}, {{0, 3}, {0, -e}}}},
    {"red_shoter", {{{-11, 0}, {e, 0}}, {{12, 0}, {-e, 0}}, {{0, 3}, {0, -e}}}},
    {"enemy_ball_shot", {{{-12, 0}, {e, 0}}}},
    {"blue_shoter", {{{-7, -1}, {e, 0}}, {{4, -1}, {-e, 0}}, {{1, -5}, {0, e}}, {{1, 1}, {0, -e}}}},
    {"helmet_deitado", {{{-11, 0}, {e, 0}}, {{11, 0}, {-e, 0}}, {{0, -4}, {0, e}}, {{0, 3}, {0, -e}}}},
    {"orange_shoter", {{{-11, 0}, {e, 0}}, {{12, 0}, {-e, 0}}, {{2, -4}, {0, e}}, {{2, 4}, {0, -e}}}},
    {"tower", {{{-11, 0}, {e, 0}}}},
    {"bird", {{{-11, 0}, {e, 0}}, {{0, -6}, {0, e}}}},
    {"kamikaze", {{{-12, 0}, {e, 0}}}},
    {"kamikaze2", {{{-12, 0}, {e, 0}}}},
    {"zig", {{{-11, 0}, {e, 0}}, {{12, 0}, {-e, 0}}, {{0, -4}, {0, e}}, {{0, 5}, {0, -e}}}},
    {"machine_beam", {{{4, 0}, {e, 0}}}},
};

// Whole numbers add without rounding, so a hero at 10 - 11 = -1 is exactly on the bound. Being off
// the origin also shows that windows are measured from the enemy.
const Vec3 kAt{10, 5};

// Whether the enemy did anything of its own in its first frame.
bool woke(Scene& s, GameObject& o, const std::string& kind) {
    // The gunship spends its first frame waking and fires only from the second, so its flag is
    // read instead of its shots.
    if (kind == "machine_beam") return o.get<game::machine_beam>()->active;
    // The frog's jump is read from its flag, which turns false when it is used.
    if (kind == "frog") return !o.get<game::frog>()->unlocked_jump;
    const Vec3 p = o.position();
    // An exact comparison is meant: an enemy that sleeps must not shift at all.
    return p.x != kAt.x || p.y != kAt.y || shots_fired(s) > 0;
}

// Hero and water are set before the only tick, because the first frame already decides. Water is
// on by default, as the fish bot would otherwise sleep through its row.
bool run_once(const std::string& kind, Vec2 hero_offset, bool in_water = true) {
    Scene s(false);
    s.put_hero({kAt.x + hero_offset.x, kAt.y + hero_offset.y});
    s.ctl().on_water = in_water;
    GameObject& o = make_enemy(s, kind, kAt);
    s.tick();
    return woke(s, o, kind);
}

TEST(EnemiesWindow, AHeroExactlyOnABoundIsOutsideAndAHairInsideWakesTheEnemy) {
    for (const WindowCase& c : kWindows)
        for (const Bound& b : c.bounds) {
            SCOPED_TRACE(std::string(c.kind) + " hero at (" + std::to_string(b.on_line.x) + ", " +
                         std::to_string(b.on_line.y) + ")");
            EXPECT_FALSE(run_once(c.kind, b.on_line)) << "on the bound";
            EXPECT_TRUE(run_once(c.kind, b.on_line + b.inward)) << "just inside";
        }
}

// The hero is well inside the -11 bound both times, so only the water makes the difference.
TEST(EnemiesWindow, TheFishBotStandsStillWhileTheHeroIsOnLand) {
    EXPECT_FALSE(run_once("fish_bot", {-5, 0}, false));
    EXPECT_TRUE(run_once("fish_bot", {-5, 0}, true));
}

// This window has no lower bound, and 3 above is exactly on its upper one.
TEST(EnemiesWindow, TheRedShooterFiresAtAHeroFarBelowButNotAtOneThreeAbove) {
    EXPECT_TRUE(run_once("red_shoter", {0, -50}));
    EXPECT_FALSE(run_once("red_shoter", {0, 3}));
}

TEST(EnemiesWindow, ChasersThatWakeFromTheLeftStayAwakeWithTheHeroFarToTheirRight) {
    for (const char* kind : {"alien", "wolf", "eyeball", "tower", "enemy_ball_shot", "kamikaze"}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(run_once(kind, {10, 0}));
    }
}

}  // namespace
}  // namespace enemy_test
