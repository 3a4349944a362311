// The hero's weapon: normal shots on every press in the last direction pressed,
// the charged shot on the release of a completed charge, the shots' flight and
// the charge effect that stays on the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "player/weapon_scene.hpp"

namespace weapon_test {
namespace {

using engine::Key;

// Feeds key presses to a small scene with an armed hero, or calls the gun's methods directly, then
// reads the world back: spawned copies by name, the hero's charge state and the last sound clip.
// SetUp runs one tick because start hooks run inside a tick, not while the scene is built. A key
// change takes effect in the tick that follows it, so checks come after a tick. Fired shots stay
// in the world, so counts add up over a test. Time is counted in ticks, 60 to a second.
class WeaponTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = armed_hero(h);
        h.tick();  // on_start of everything
    }
    void tap(Key k) {
        h.press(k);
        h.tick();
        h.release(k);
        h.tick();
    }
    int shots(const char* name) { return int(named(h, name).size()); }

    test::Harness h;
    ArmedHero a;
};

// The direction outlasts the release of its key until another direction replaces it; with none
// pressed the shot goes right.
TEST_F(WeaponTest, ANormalShotFliesTheWayOfTheLastDirectionPressed) {
    struct Case {
        const char* what;
        std::vector<Key> directions;
        const char* shot;
    };
    const Case cases[] = {
        {"no direction pressed yet", {}, "shot_right(Clone)"},
        {"right", {Key::Right}, "shot_right(Clone)"},
        {"left", {Key::Left}, "shot_left(Clone)"},
        {"left, then right", {Key::Left, Key::Right}, "shot_right(Clone)"},
        {"right, then left", {Key::Right, Key::Left}, "shot_left(Clone)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps one case's direction out of the next. It also takes over
        // handle resolution, so handles from the fixture's world read as empty from here on: use
        // b, not a.
        test::Harness fresh;
        ArmedHero b = armed_hero(fresh);
        fresh.tick();
        for (Key k : c.directions) {
            fresh.press(k);
            fresh.tick();
            fresh.release(k);
            fresh.tick();
        }
        const Vec3 muzzle = b.muzzle->position();
        fresh.press(Key::S);
        fresh.tick();
        std::vector<GameObject*> fired = named(fresh, c.shot);
        ASSERT_EQ(fired.size(), 1u);
        EXPECT_EQ(fired[0]->tag, "bullet");
        // The total covers the whole scene, four objects besides the shot, so an object added to
        // armed_hero changes it.
        EXPECT_EQ(fresh.world().objects().size(), 5u) << "exactly one shot, no charged one";
        EXPECT_EQ(fired[0]->position(), muzzle) << "spawned at the muzzle";
        EXPECT_EQ(b.sounds->clip_name(), "shot");
        EXPECT_TRUE(b.sounds->is_playing());
        // The shot spawned in the last tick has not moved yet, so the muzzle check has to come
        // before this tick. One tick of flight is 16 / 60, about 0.267 units.
        fresh.tick();
        const float sign = c.shot == std::string("shot_right(Clone)") ? 1.f : -1.f;
        EXPECT_NEAR(fired[0]->position().x - muzzle.x, sign * 16.f / 60.f, 1e-4f) << "its first frame of flight";
    }
}

// A tap lasts two ticks, so the four shots leave within eight ticks, about 0.13 s.
TEST_F(WeaponTest, EveryPressFiresWithoutARateLimit) {
    for (int i = 0; i < 4; ++i) tap(Key::S);
    EXPECT_EQ(shots("shot_right(Clone)"), 4);
}

// The side is matched as exact text, so "Right" with a capital counts as no side.
TEST_F(WeaponTest, ASideOtherThanRightOrLeftFiresNothingAndIsSilent) {
    for (const char* side : {"", "up", "none", "Right"}) {
        SCOPED_TRACE(side);
        a.gun().side = side;
        a.gun().shot();
        h.tick();
        EXPECT_EQ(shots("shot_right(Clone)") + shots("shot_left(Clone)"), 0);
        EXPECT_FALSE(a.sounds->is_playing());
    }
}

TEST_F(WeaponTest, ACompletedChargeFiresOneNormalAndOneChargedShot) {
    h.press(Key::S);
    // The charge needs 90 ticks; 92 here and at most 88 in the early-release test keep both off
    // the exact boundary.
    h.tick(92);  // past the 1.5 s of the charge
    ASSERT_EQ(a.m().player_attack2, "loaded");
    ASSERT_EQ(named(h, "charge(Clone)").size(), 1u);
    h.release(Key::S);
    h.tick();
    EXPECT_EQ(shots("shot_right(Clone)"), 1) << "the press";
    std::vector<GameObject*> charged = named(h, "charged_shot_right(Clone)");
    ASSERT_EQ(charged.size(), 1u) << "the release";
    EXPECT_EQ(charged[0]->tag, "sbullet");
    EXPECT_EQ(a.sounds->clip_name(), "charged_shot");
    h.tick();
    EXPECT_TRUE(named(h, "charge(Clone)").empty()) << "the release removed the charge effect";
}

// S is held for 30 + 2 + 60 = 92 ticks, the 2 being the tap, so pressing Left neither stops nor
// restarts the charge.
TEST_F(WeaponTest, AChargedShotTurnsWithTheLastDirectionPressedDuringTheCharge) {
    h.press(Key::S);
    h.tick(30);
    tap(Key::Left);
    h.tick(60);
    h.release(Key::S);
    h.tick();
    EXPECT_EQ(named(h, "charged_shot_left(Clone)").size(), 1u);
    EXPECT_TRUE(named(h, "charged_shot_right(Clone)").empty());
}

TEST_F(WeaponTest, AReleaseBeforeTheChargeCompletesFiresNothing) {
    for (int held : {1, 30, 88}) {
        SCOPED_TRACE(held);
        h.press(Key::S);
        h.tick(held);
        h.release(Key::S);
        h.tick(100);  // long after the release: a cancelled charge never completes
    }
    // One normal shot per press, with the earlier ones still in the world: the first is 418 ticks
    // old by now, about 7 s. Giving shots a shorter lifetime would change this count.
    EXPECT_EQ(shots("shot_right(Clone)"), 3);
    EXPECT_EQ(shots("charged_shot_right(Clone)"), 0);
    EXPECT_TRUE(named(h, "charge(Clone)").empty());
    EXPECT_EQ(a.sounds->clip_name(), "shot");
}

// Unlike shot(), which stays silent without a usable side, shot_exit() plays its clip even when it
// spawns nothing.
TEST_F(WeaponTest, AChargedShotWithNoDirectionOnlySounds) {
    a.m().player_attack2 = "loaded";
    a.gun().side = "";
    a.gun().shot_exit();
    h.tick();
    EXPECT_EQ(shots("charged_shot_right(Clone)") + shots("charged_shot_left(Clone)"), 0);
    EXPECT_EQ(a.sounds->clip_name(), "charged_shot");
    EXPECT_TRUE(a.sounds->is_playing());
}

// In the last case the shot is turned by 90 degrees, so its own x axis points up and the 16 units
// go into y.
TEST_F(WeaponTest, ShotsFly16UnitsASecondAlongTheirOwnAxes) {
    struct Case {
        const char* shot;
        float rotation;
        Vec3 per_second;
    };
    const Case cases[] = {
        {"shot_right", 0, {16, 0, 0}},
        {"shot_left", 0, {-16, 0, 0}},
        {"charged_shot_right", 0, {16, 0, 0}},
        {"charged_shot_left", 0, {-16, 0, 0}},
        {"shot_right", 90, {0, 16, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shot) + " at " + std::to_string(c.rotation));
        engine::Obj s = h.world().spawn(engine::TemplateRef(h.world().find_template(c.shot)), {1, 2, 0}, c.rotation);
        // Sixty ticks are one second, so the distance equals per_second; the tolerance absorbs the
        // rounding of sixty small steps.
        h.tick(60);
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->position().x, 1 + c.per_second.x, 1e-3f);
        EXPECT_NEAR(s->position().y, 2 + c.per_second.y, 1e-3f);
        h.world().remove(s);
    }
}

TEST_F(WeaponTest, ShotsStandStillWhileTheGameIsFrozen) {
    tap(Key::S);
    GameObject* s = named(h, "shot_right(Clone)").at(0);
    const float x = s->position().x;
    h.world().set_time_scale(0);
    h.tick(30);
    EXPECT_FLOAT_EQ(s->position().x, x);
}

// The gap is signed and the limit is strict: 2 keeps "loaded", 2.01 clears it, and -3, behind the
// hero, keeps it.
TEST_F(WeaponTest, TheChargeStateIsSpentOnceTheWeaponIsTwoUnitsAheadOfTheHero) {
    struct Case {
        float ahead;
        const char* state;
    };
    for (Case c : {Case{0, "loaded"}, Case{2, "loaded"}, Case{2.01f, "none"}, Case{-3, "loaded"}}) {
        SCOPED_TRACE(c.ahead);
        test::Harness fresh;
        ArmedHero b = armed_hero(fresh);
        // A separate object carries a second gun that refers to the hero, so the gap between them
        // can be set freely.
        GameObject& other = fresh.object("gun_carrier", b.hero->position() + Vec3{c.ahead, 0, 0});
        other.add<game::bullet>().player = b.hero->handle();
        fresh.tick();
        b.m().player_attack2 = "loaded";
        fresh.tick();
        EXPECT_EQ(b.m().player_attack2, c.state);
    }
}

TEST_F(WeaponTest, TheChargeEffectStaysOnTheHero) {
    h.press(Key::S);
    h.tick(92);
    GameObject* glow = named(h, "charge(Clone)").at(0);
    // Moving the hero after the effect exists shows that the effect follows it, not just that it
    // spawned there.
    a.hero->set_position({4, 3, 0});
    h.tick(2);
    EXPECT_EQ(glow->position(), (Vec3{4, 3, 0}));
}

TEST_F(WeaponTest, AMissingMuzzleOrHeroDoesNothing) {
    h.world().remove(a.muzzle->handle());
    // The removal happens at the end of this tick, so a.muzzle must not be used afterwards.
    h.tick();
    a.gun().shot();
    // Without a completed charge shot_exit() would have nothing to fire, and the missing muzzle
    // would go untested.
    a.m().player_attack2 = "loaded";
    a.gun().shot_exit();
    h.tick();
    EXPECT_EQ(shots("shot_right(Clone)") + shots("charged_shot_right(Clone)"), 0);

    a.gun().player = {};
    a.gun().shot_exit();  // no hero: no charge state to read
    h.tick();
}

}  // namespace
}  // namespace weapon_test
