// The ground enemies one by one: what is their own beyond the shared rules.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_scene.hpp"

namespace enemy_test {
namespace {

// Far enough off that an enemy near the origin neither chases nor touches the hero, which leaves
// the shots as the only thing acting on it.
const Vec3 kFarLeft{-100, 0.525f};

// Needs an object with a Body, as the lookup is not checked.
engine::Body& body(GameObject& o) { return *o.get<engine::Body>(); }
engine::Animator& anim(GameObject& o) { return *o.get<engine::Animator>(); }
bool overlap_only(GameObject& o) { return o.get<engine::BoxCollider>()->overlap_only; }

// Ticks until `pred` holds (at most `limit`); the number of ticks, or -1.
template <class F>
int ticks_until(Scene& s, F pred, int limit = 300) {
    // It ticks before it asks, so the smallest result is 1 even if the condition held beforehand.
    // Since a timeout gives -1, callers can test for a result above 0.
    for (int n = 1; n <= limit; ++n) {
        s.tick();
        if (pred()) return n;
    }
    return -1;
}

TEST(EnemiesAlien, HopsOnTouchingAWall) {
    Scene s;
    s.block("wall", "wall", {-3, 1.5f}, {1, 3});
    s.put_hero({-10, 0.525f});  // inside its window, to the left: it walks into the wall
    GameObject& o = make_enemy(s, "alien", {0, 0.5f}, Mass::Dynamic);
    // Polled after each tick, because an impulse is pending only around the step that takes it.
    // Stopping at once lets the next line read its full value.
    ASSERT_GT(ticks_until(s, [&] { return body(o).pending_impulse().y != 0; }), 0);
    EXPECT_EQ(body(o).pending_impulse(), (Vec2{0, 10}));
}

TEST(EnemiesAlien, DiesStoppingOnTheSpotNoLongerBlockingAndIsGoneHalfASecondLater) {
    Scene s(false);
    s.put_hero({3, 0});  // within 5 to its right: it walks left at its start speed
    GameObject& o = make_enemy(s, "alien", {0, 0});
    engine::Obj h = o.handle();
    s.tick();
    s.hit(o, "sbullet");
    s.hit(o, "sbullet");
    ASSERT_TRUE(dying(o));
    EXPECT_EQ(o.tag, "null");
    EXPECT_TRUE(overlap_only(o));
    EXPECT_FALSE(anim(o).get_bool("run"));
    EXPECT_EQ(s.playing(), "enemy_death");
    EXPECT_FLOAT_EQ(o.get<game::alien>()->speed, 0);
    const float x = o.position().x;
    s.tick(5);
    EXPECT_FLOAT_EQ(o.position().x, x) << "the window needs hp above 0";
    // 5 + 20 = 25 ticks after the death it is still there, and 31 are past the 30 ticks that make
    // 0.5 s.
    s.tick(20);
    EXPECT_TRUE(h.get());
    s.tick(6);
    EXPECT_FALSE(h.get()) << "0.5 s after the death";
}

TEST(EnemiesWolf, ItsFrameDeathStepsStopItAndRemoveIt0_6sLater) {
    Scene s(false);
    s.put_hero(kFarLeft);
    GameObject& o = make_enemy(s, "wolf", {0, 0});
    engine::Obj h = o.handle();
    s.tick();
    for (int i = 0; i < 3; ++i) s.hit(o, "sbullet");
    ASSERT_TRUE(dying(o));
    EXPECT_EQ(o.tag, "null");
    EXPECT_FALSE(anim(o).get_bool("walk"));
    EXPECT_EQ(s.explosions(), 1) << "the hit that found hp at or below 0";
    // 0.6 s are 36 ticks, so 31 fall short of it and 37 are past it.
    s.tick(31);
    EXPECT_TRUE(h.get());
    s.tick(6);
    EXPECT_FALSE(h.get());
}

TEST(EnemiesRabbit, ShowsIdleWhileWaitingAndRunsWhileChasing) {
    Scene s(false);
    s.put_hero({20, 0});
    GameObject& o = make_enemy(s, "rabbit", {0, 0});
    s.tick();
    EXPECT_TRUE(anim(o).get_bool("idle"));
    EXPECT_FALSE(anim(o).get_bool("run"));
    s.put_hero({8, 0});
    s.tick();
    // Both flags are read in each state because one has to be cleared as the other is set.
    EXPECT_FALSE(anim(o).get_bool("idle"));
    EXPECT_TRUE(anim(o).get_bool("run"));
}

TEST(EnemiesRabbit, CrashesOnAWallIsCarriedUpwardsAndDiesInTheNextFrame) {
    Scene s(false);
    s.put_hero({-8, 0});
    GameObject& o = make_enemy(s, "rabbit", {0, 0});
    engine::Obj h = o.handle();
    // The wall covers x from -2 to -1, between the rabbit at 0 and the hero at -8, so the chase
    // itself leads to the crash.
    s.block("wall", "wall", {-1.5f, 0}, {1, 3});
    const int n = ticks_until(s, [&] { return o.get<game::rabbit>()->hp == 0; }, 60);
    ASSERT_GT(n, 0);
    // A negative scale turns gravity round, and this is what carries the rabbit upwards after the
    // crash.
    EXPECT_FLOAT_EQ(body(o).gravity_scale, -1);
    EXPECT_TRUE(dying(o)) << "the frame of the crash already finds hp 0";
    EXPECT_EQ(o.tag, "null");
    EXPECT_TRUE(overlap_only(o));
    EXPECT_FLOAT_EQ(o.local_scale().x, 1.2f);
    EXPECT_EQ(s.explosions(), 1);
    // hp stays at 0 until the object is gone, so a death step that ran again in each frame would
    // add ten explosions here.
    s.tick(10);
    EXPECT_EQ(s.explosions(), 1) << "guarded";
    s.tick(15);
    EXPECT_FALSE(h.get()) << "0.4 s after";
}

TEST(EnemiesRabbit, EachTouchThatHurtsTheHeroCostsItSevenHpSoTheSecondKillsIt) {
    Scene s(false);
    s.put_hero(kFarLeft);
    GameObject& o = make_enemy(s, "rabbit", {0, 0});
    auto& r = *o.get<game::rabbit>();
    s.tick();
    s.put_hero(o.position() + Vec3{-0.5f, 0});
    s.tick(2);
    EXPECT_EQ(s.bar().hp, 100 - kDamage);
    // The touch works both ways: the hero loses kDamage and the rabbit 7, half of the 14 it
    // started with. The second touch brings it to 0.
    EXPECT_FLOAT_EQ(r.hp, 7);
    s.put_hero(o.position() + Vec3{0, 10});  // above its window: it waits
    s.tick(110);                             // the flash is over
    // A flashing hero does not carry the tag "Player" and is not hurt, so the second touch counts
    // only if the flash has ended.
    ASSERT_EQ(s.hero->tag, "Player");
    s.put_hero(o.position() + Vec3{-0.5f, 0});
    s.tick(2);
    EXPECT_EQ(s.bar().hp, 100 - 2 * kDamage);
    EXPECT_TRUE(dying(o));
}

TEST(EnemiesFishBot, StopsOnLeavingTheWaterUntilTheHeroIsMoreThanFiveAway) {
    Scene s(false);
    s.block("water", "water", {0, 0}, {4, 4}, true);
    s.ctl().on_water = true;
    s.put_hero({-3, 0});
    GameObject& o = make_enemy(s, "fish_bot", {0, 0});
    auto& f = *o.get<game::fish_bot>();
    s.tick(2);
    EXPECT_FLOAT_EQ(f.speed, -3.5f);
    // The water reaches from -2 to 2, so -2.6 is outside it.
    o.set_position({-2.6f, 0});  // out of the water
    s.put_hero({-5, 0});
    s.tick(2);
    EXPECT_FLOAT_EQ(f.speed, 0);
    const float x = o.position().x;
    s.tick(3);
    EXPECT_FLOAT_EQ(o.position().x, x);
    // From about -2.6 this is 6.4 away, over the 5 that sets the fish moving again, while the hero
    // at -5 was only 2.4 away.
    s.put_hero({-9, 0});
    s.tick();
    EXPECT_FLOAT_EQ(f.speed, -3.5f);
}

TEST(EnemiesFishBot, OnLandItStillTakesDamageHurtsAndDiesGrowingToScaleThree) {
    Scene s(false);
    s.put_hero({-3, 0});
    GameObject& o = make_enemy(s, "fish_bot", {0, 0});
    engine::Obj h = o.handle();
    s.tick();
    s.hit(o, "sbullet");
    EXPECT_FLOAT_EQ(o.get<game::fish_bot>()->hp, 20 - 5.5f);
    s.put_hero({-0.5f, 0});
    s.tick(2);
    EXPECT_EQ(s.bar().hp, 100 - kDamage);
    s.put_hero({-3, 0});
    // With 14.5 left after the first hit, three more at 5.5 each give 9, 3.5 and -2.
    for (int i = 0; i < 3; ++i) s.hit(o, "sbullet");
    ASSERT_TRUE(dying(o));
    EXPECT_FLOAT_EQ(o.local_scale().x, 3);
    EXPECT_FALSE(anim(o).get_bool("idle"));
    s.tick(40);
    EXPECT_FALSE(h.get());
}

TEST(EnemiesEyeball, SinksWhileAtLeast0_4AboveTheHeroAndNeverRises) {
    Scene s(false);
    s.put_hero({-3, 1});
    GameObject& o = make_enemy(s, "eyeball", {0, 1.4f});
    o.set_position({0, 1 + 0.4f});  // exactly 0.4 above, to the last bit
    s.tick();
    EXPECT_NEAR(o.position().y, 1.4f - 2 * kTick, 1e-5f);
    o.set_position({0, 1.3f});
    s.tick();
    // It stands 0.3 above the hero here, so the edge lies at 0.4 itself, which still sinks it by 2
    // * kTick.
    EXPECT_FLOAT_EQ(o.position().y, 1.3f) << "less than 0.4 above: it holds";
    s.put_hero({-3, 3.5f});
    s.tick();
    EXPECT_FLOAT_EQ(o.position().y, 1.3f) << "a hero above: it does not rise";
}

TEST(EnemiesFrog, JumpsAtMostEvery1_5sAndDriftsRightWithTheHeroExactlyAtItsX) {
    Scene s;
    GameObject& o = make_enemy(s, "frog", {0, 0.5f}, Mass::Dynamic);
    auto& f = *o.get<game::frog>();
    s.put_hero({0, 0.5f + 2.9f});  // at its x, just under 3 above
    std::vector<int> jumps;
    bool took_off_right = false, landed_still = false;
    // With a gate of 91 ticks the jumps fall at about ticks 1, 92 and 183, and a fourth would come
    // near 274, so 200 ticks hold exactly three.
    for (int t = 1; t <= 200; ++t) {
        s.tick();
        if (body(o).pending_impulse().y == 6) jumps.push_back(t);
        // A scale of -1.6 goes with a speed of 4, so the frog moves right with its x scale
        // negative.
        if (anim(o).get_bool("jump") && f.speed == 4 && o.local_scale().x == -1.6f) took_off_right = true;
        // Landing counts only after a take-off has been seen, as the frog could also be idle with
        // speed 0 before its first jump.
        if (took_off_right && anim(o).get_bool("idle") && f.speed == 0) landed_still = true;
        // Put back after each tick to hold the hero at the frog's start x, 2.9 above its start
        // height.
        s.put_hero({0, 3.4f});
    }
    ASSERT_EQ(jumps.size(), 3u);
    EXPECT_EQ(jumps[0], 1);
    EXPECT_NEAR(jumps[1] - jumps[0], 91, 1) << "1.5 s and the frame that finds the gate open";
    EXPECT_NEAR(jumps[2] - jumps[1], 91, 1);
    EXPECT_TRUE(took_off_right);
    EXPECT_TRUE(landed_still);
}

TEST(EnemiesFrog, DoesNotJumpWithTheHeroOutsideItsWindow) {
    Scene s;
    GameObject& o = make_enemy(s, "frog", {0, 0.5f}, Mass::Dynamic);
    s.put_hero(kFarLeft);
    // Without this wait the frog could still be dropping while its height is read below.
    s.tick(30);  // settled on the floor
    for (int t = 0; t < 100; ++t) {
        // Follows the frog's own height, so the gap is 3 in each tick. The edge is outside the
        // window, whereas the 2.9 of the jump test is inside, and 100 ticks are longer than the 91
        // between two jumps.
        s.put_hero({0, o.position().y + 3});  // exactly 3 above
        s.tick();
        EXPECT_EQ(body(o).pending_impulse().y, 0);
    }
}

TEST(EnemiesFrog, DiesOnceFrozenInHeightOverlapOnlyAndSmaller) {
    Scene s;
    s.put_hero(kFarLeft);
    GameObject& o = make_enemy(s, "frog", {0, 0.5f}, Mass::Dynamic);
    engine::Obj h = o.handle();
    s.tick(10);
    for (int i = 0; i < 4; ++i) s.hit(o, "sbullet");
    ASSERT_TRUE(dying(o));
    EXPECT_TRUE(overlap_only(o));
    // An overlap-only box is no longer held up by the floor and the body is dynamic, so without
    // the frozen height the dying frog would drop out of sight before it is removed.
    EXPECT_TRUE(body(o).freeze_y);
    EXPECT_FALSE(body(o).freeze_x);
    EXPECT_FLOAT_EQ(o.local_scale().x, 0.8f);
    EXPECT_EQ(s.explosions(), 1);
    const float y = o.position().y;
    s.tick(20);
    EXPECT_NEAR(o.position().y, y, 1e-3f) << "it does not fall through the floor";
    // 20 + 10 = 30 ticks after the death it has to be gone.
    s.tick(10);
    EXPECT_FALSE(h.get());
}

}  // namespace
}  // namespace enemy_test
