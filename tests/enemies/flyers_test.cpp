// The flyers one by one: the bird's crossing, the divers' homing and explosions,
// the zigzag, and the gunship's hunt, jump back and exit.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/enemy_scene.hpp"

namespace enemy_test {
namespace {

// The lookup is dereferenced unchecked, so call this only on an enemy that carries an Animator.
engine::Animator& anim(GameObject& o) { return *o.get<engine::Animator>(); }

TEST(EnemiesBird, FliesLeftAt8AndIsGone6sAfterItStarted) {
    Scene s(false);
    s.put_hero({0, 0});
    GameObject& o = make_enemy(s, "bird", {10, 3});
    // Kept because the reference o must not be used once the enemy is removed, while the handle
    // can still be asked and then gives null.
    engine::Obj h = o.handle();
    s.tick();
    EXPECT_NEAR(o.position().x, 10 - 8 * kTick, 1e-5f);
    s.put_hero({0, 30});  // no touch on its way; still in its window (no upper bound)
    // The tick above already flew and started the countdown, so 1 + 359 = 360 ticks, or 6 s at 60
    // ticks a second, have run when the bird is last seen. Tick 361 finds the time up and removes
    // it.
    s.tick(359);
    EXPECT_TRUE(h.get());
    s.tick();
    EXPECT_FALSE(h.get()) << "6 s after the first frame of flight";
}

TEST(EnemiesBird, ABirdThatNeverGetsTheHeroInItsWindowStaysForever) {
    Scene s(false);
    s.put_hero({-20, 0});
    GameObject& o = make_enemy(s, "bird", {10, 3});
    engine::Obj h = o.handle();
    // 600 ticks are 10 s, well past the 6 s of a flight, so a countdown that ran from the spawn
    // and not from the first frame of flight would show here.
    s.tick(600);
    EXPECT_TRUE(h.get());
    EXPECT_FLOAT_EQ(o.position().x, 10);
}

TEST(EnemiesBird, DiesToOneShotBackAtScaleOneStoppingAndIsGone0_2sLater) {
    Scene s(false);
    s.put_hero({0, 0});
    GameObject& o = make_enemy(s, "bird", {10, 3});
    // Moved away from 1 beforehand, so that the check after the hit proves that dying writes the
    // scale.
    o.set_local_scale({1.5f, 1.5f, 1});
    engine::Obj h = o.handle();
    s.tick();
    s.hit(o, "bullet");
    ASSERT_TRUE(dying(o));
    EXPECT_EQ(o.local_scale(), (Vec3{1, 1, 1}));
    EXPECT_FALSE(anim(o).get_bool("idle"));
    const float x = o.position().x;
    s.tick(5);
    EXPECT_FLOAT_EQ(o.position().x, x);
    s.tick(6);
    EXPECT_FALSE(h.get());
}

TEST(EnemiesKamikaze, HomesOnTheHerosXWhileSinkingAndFacesRightAtPositiveScale) {
    Scene s(false);
    s.put_hero({-5, -20});
    GameObject& o = make_enemy(s, "kamikaze", {0, 0});
    s.tick();
    // The axes are driven independently: in one tick it moves the full 3.5 * kTick sideways and
    // the full 2.5 * kTick down, not a single speed shared out along the diagonal to the hero.
    EXPECT_NEAR(o.position().x, -3.5f * kTick, 1e-5f);
    EXPECT_NEAR(o.position().y, -2.5f * kTick, 1e-5f);
    EXPECT_EQ(o.local_scale().x, -0.6f);
    EXPECT_TRUE(anim(o).get_bool("side"));
    s.put_hero({5, -20});
    s.tick();
    EXPECT_EQ(o.local_scale().x, 0.6f);
    // Within 0.3 of the hero's x: straight down, idle.
    o.set_position({0, 0});
    // The hero stands on the edge of the band, not inside it, which pins that a distance of 0.3
    // already counts as being above the hero.
    s.put_hero({0.3f, -20});
    s.tick();
    EXPECT_FLOAT_EQ(o.position().x, 0);
    EXPECT_NEAR(o.position().y, -2.5f * kTick, 1e-5f);
    EXPECT_TRUE(anim(o).get_bool("idle"));
    EXPECT_FALSE(anim(o).get_bool("side"));
}

TEST(EnemiesKamikaze, ExplodesOnTheFloorAndOnAnotherEnemyWithoutHurtingAnyone) {
    // Each tag gets a scene of its own, because the enemy is gone at the end of a round and the
    // explosion count has to start afresh.
    for (const char* tag : {"floor", "wall", "enemies"}) {
        SCOPED_TRACE(tag);
        Scene s(false);
        s.put_hero({0, -30});
        GameObject& o = make_enemy(s, "kamikaze", {0, 0.7f});
        engine::Obj h = o.handle();
        s.block("thing", tag, {0, -0.5f}, {4, 1});
        // At 2.5 per second, 30 ticks sink it 1.25 units, enough to cover the 0.7 it starts above
        // height 0. Stopping at the first dying tick lets the checks below see the state right
        // after the contact.
        for (int t = 0; t < 30 && !dying(o); ++t) s.tick();
        ASSERT_TRUE(dying(o));
        EXPECT_EQ(o.tag, "null");
        // A lower bound, since one kamikaze can add an explosion for each further contact.
        EXPECT_GE(s.explosions(), 1);
        EXPECT_EQ(s.bar().hp, 100);
        const float y = o.position().y;
        s.tick(3);
        EXPECT_FLOAT_EQ(o.position().y, y) << "it has stopped";
        s.tick(20);
        EXPECT_FALSE(h.get());
    }
}

TEST(EnemiesKamikaze, AShotStopsItAndLeavesItsTagSoItStillHurtsForItsLast0_34s) {
    Scene s(false);
    s.put_hero({0, -30});
    GameObject& o = make_enemy(s, "kamikaze", {0, 0});
    s.tick();
    s.hit(o, "bullet");
    EXPECT_TRUE(dying(o));
    EXPECT_EQ(o.tag, "enemies");
    EXPECT_EQ(s.explosions(), 1);
    // The hero is put onto the dying enemy on purpose: the shot left the tag at "enemies", so the
    // touch still costs kDamage, and it is this contact that turns the tag to "null".
    s.put_hero(o.position());
    s.tick();
    EXPECT_EQ(s.bar().hp, 100 - kDamage);
    EXPECT_EQ(o.tag, "null");
    EXPECT_EQ(s.explosions(), 2) << "each further contact adds one";
}

TEST(EnemiesKamikaze2, SinksOnlyWhileAboveTheHeroAndMirrorsByItsSide) {
    Scene s(false);
    s.put_hero({-5, -3});
    GameObject& o = make_enemy(s, "kamikaze2", {0, 0});
    s.tick();
    EXPECT_NEAR(o.position().y, -2.5f * kTick, 1e-5f);
    EXPECT_EQ(o.local_scale(), (Vec3{-3, 3, 1}));
    o.set_position({0, -3});  // exactly at the hero's height
    s.put_hero({5, -3});
    s.tick();
    // At equal height the sinking stops but the pursuit in x goes on, as the next check shows.
    // Strictly above is what it takes to sink.
    EXPECT_FLOAT_EQ(o.position().y, -3);
    EXPECT_NEAR(o.position().x, 3.5f * kTick, 1e-5f);
    EXPECT_EQ(o.local_scale(), (Vec3{3, 3, 1}));
}

// The tags run opposite to the first kamikaze: there a solid contact clears the tag and a shot
// leaves it, here a solid contact leaves it and a shot clears it. Code that tells enemies by their
// tag therefore sees the two kinds differently while they die.
TEST(EnemiesKamikaze2, ExplodesOnASolidContactKeepingItsTag) {
    Scene s(false);
    s.put_hero({0, -30});
    GameObject& o = make_enemy(s, "kamikaze2", {0, 0.7f});
    engine::Obj h = o.handle();
    s.block("ground", "floor", {0, -0.5f}, {4, 1});
    for (int t = 0; t < 30 && !dying(o); ++t) s.tick();
    ASSERT_TRUE(dying(o));
    EXPECT_EQ(o.tag, "enemies");
    EXPECT_EQ(o.local_scale(), (Vec3{1, 1, 1}));
    s.tick(21);
    EXPECT_FALSE(h.get());
}

TEST(EnemiesKamikaze2, AnyOverlapShowsAnExplosionButOnlyAShotEndsIt) {
    Scene s(false);
    s.put_hero({-5, -30});
    GameObject& o = make_enemy(s, "kamikaze2", {0, 0});
    // Passed with true, unlike the solid blocks in the tests above, so the enemy moves on through
    // it and the overlap alone is what shows the explosion.
    s.block("water", "water", {0, 0}, {1, 1}, true);
    s.tick(2);
    EXPECT_EQ(s.explosions(), 1);
    EXPECT_FALSE(dying(o));
    const float x = o.position().x;
    s.tick();
    EXPECT_LT(o.position().x, x) << "it flies on";
    s.hit(o, "sbullet");
    EXPECT_TRUE(dying(o));
    EXPECT_EQ(o.tag, "null");
    EXPECT_EQ(s.explosions(), 2);
}

TEST(EnemiesZig, ZigzagsInLegsOfAbout0_3sAndDriftsDownWhileAboveTheHero) {
    Scene s(false);
    s.put_hero({-6, 0});
    GameObject& o = make_enemy(s, "zig", {0, 0.5f});
    std::vector<int> flips;
    float last_y = o.position().y;
    int dir = 0;
    for (int t = 1; t <= 120; ++t) {
        s.tick();
        const float y = o.position().y;
        // The sign of the step is enough to tell the legs apart even where it also sinks at 2: a
        // leg up still gains 5 - 2 = 3 per second and a leg down loses 5 + 2 = 7.
        const int d = y > last_y ? 1 : -1;
        // dir is 0 until one step has been seen, so the first tick cannot count as a flip.
        if (dir != 0 && d != dir) flips.push_back(t);
        dir = d;
        last_y = y;
        o.set_position({0, o.position().y});  // held in x: only the vertical leg is watched
    }
    // 120 ticks hold six legs of 19, so five flips leave a margin of one. The assertion also keeps
    // the loop below from passing with nothing to compare.
    ASSERT_GE(flips.size(), 5u);
    // 0.3 s are 18 ticks, and one more tick finds the time run out, which makes 19.
    for (std::size_t i = 1; i < flips.size(); ++i) EXPECT_NEAR(flips[i] - flips[i - 1], 19, 1);
    // While 1 or more above the hero it also sinks at 2: a leg up is shorter.
    o.set_position({0, 2});
    auto& z = *o.get<game::zig>();
    // Read before the tick, because it tells which way the coming step goes: up gives 2 + 3 *
    // kTick = 2.05, down gives 2 - 7 * kTick, about 1.883.
    const bool up = z.zigzag;
    s.tick();
    EXPECT_NEAR(o.position().y, 2 + ((up ? 5.f : -5.f) - 2) * kTick, 1e-5f);
}

TEST(EnemiesZig, KeepsItsSpeedAtExactlyFourUnitsStopsDeadOutsideAndNeverTurns) {
    Scene s(false);
    s.put_hero({4, 0});
    GameObject& o = make_enemy(s, "zig", {0, 0});
    auto& z = *o.get<game::zig>();
    s.tick();
    EXPECT_EQ(z.speed, -4) << "its start speed, the hero being exactly 4 away";
    // The tick before moved it by 4 * kTick, about 0.067, so it is set back to keep the distances
    // to the hero exact.
    o.set_position({0, 0});
    s.put_hero({4.5f, 0});
    s.tick();
    EXPECT_EQ(z.speed, 4);
    EXPECT_FLOAT_EQ(o.local_scale().x, 1) << "it never turns";
    o.set_position({0, 0});
    s.put_hero({-4, 0});
    s.tick();
    // The hero has to be more than 4 away before a new direction is chosen. At exactly 4 the old
    // speed stays, whatever its sign, hence -4 at first and 4 here.
    EXPECT_EQ(z.speed, 4) << "exactly 4 to its left: still rightwards";
    s.put_hero({40, 0});
    s.tick();
    EXPECT_EQ(z.speed, 0);
    EXPECT_EQ(z.speedy, 0);
    const Vec3 p = o.position();
    s.tick(3);
    EXPECT_EQ(o.position(), p);
    s.put_hero({p.x - 6, p.y});
    s.tick();
    EXPECT_EQ(z.speed, -4) << "resumes";
}

TEST(EnemiesMachineBeam, WaitsUntilPassedThenHuntsInTheBandThreeToFourAbove) {
    Scene s(false);
    s.put_hero({0, 0});
    GameObject& o = make_enemy(s, "machine_beam", {-3, 0});
    auto& m = *o.get<game::machine_beam>();
    s.tick(10);
    EXPECT_FALSE(m.active);
    EXPECT_EQ(o.position(), (Vec3{-3, 0}));
    for (int t = 0; t < 300; ++t) {
        // The hero gains 4.5 per second, 22.5 units over the loop, so it first leaves the waiting
        // gunship behind and then keeps it hunting.
        s.put_hero({s.hero->position().x + 4.5f * kTick, 0});  // the hero runs right
        s.tick();
    }
    EXPECT_TRUE(m.active);
    // The slack of 0.2 allows for steps that carry it a little over an edge of the band before it
    // turns back.
    EXPECT_GT(o.position().y, 3 - 0.2f);
    EXPECT_LT(o.position().y, 4 + 0.2f);
    EXPECT_GT(shots_fired(s), 30);
}

TEST(EnemiesMachineBeam, ChoosesItsPursuitSpeedByItsDistanceBehindTheHero) {
    struct Case {
        float dx;  // own x minus the hero's
        float speed;
    };
    // The cases come in pairs around each threshold: more than 10 behind gives 12, more than 5
    // gives 5, level or up to 5 behind gives 3, and ahead gives 6. A distance of exactly 10 or 5
    // belongs to the slower side.
    for (Case c : {Case{-10.5f, 12}, Case{-10, 5}, Case{-5.5f, 5}, Case{-5, 3}, Case{0, 3}, Case{0.5f, 6}}) {
        SCOPED_TRACE(c.dx);
        Scene s(false);
        s.put_hero({0, 0});
        GameObject& o = make_enemy(s, "machine_beam", {c.dx, 3.5f});
        // Set by hand to skip the wait for the hero to pass. The height of 3.5 is the middle of
        // its band.
        o.get<game::machine_beam>()->active = true;
        s.tick();
        EXPECT_FLOAT_EQ(o.get<game::machine_beam>()->speed, c.speed);
    }
}

TEST(EnemiesMachineBeam, JumpsBack22UnitsOnceMoreThan12AheadOfTheHero) {
    Scene s(false);
    s.put_hero({0, 0});
    GameObject& o = make_enemy(s, "machine_beam", {12, 3.5f});
    o.get<game::machine_beam>()->active = true;
    s.tick();
    EXPECT_FLOAT_EQ(o.position().x, 12) << "exactly 12 ahead: stays (speed 0 in its first frame)";
    o.set_position({12.5f, 3.5f});
    s.tick();
    // The step uses the speed chosen in the frame before, 6 for being ahead, and the jump follows
    // it: 12.5 + 0.1 - 22 = -9.4, so it lands 9.4 behind the hero.
    EXPECT_NEAR(o.position().x, 12.5f + 6 * kTick - 22, 1e-4f);
}

TEST(EnemiesMachineBeam, AWallEndsItsHuntItClimbsAwayAndIsGone2sLater) {
    Scene s(false);
    s.put_hero({0, 0});
    GameObject& o = make_enemy(s, "machine_beam", {-2, 3.5f});
    engine::Obj h = o.handle();
    auto& m = *o.get<game::machine_beam>();
    m.active = true;
    s.tick();  // its first volley starts: three beams, 8 ticks apart
    ASSERT_EQ(shots_fired(s), 1);
    // Placed right on the gunship, so that the very next tick brings the contact.
    s.block("wall", "wall", {-2, 3.5f}, {0.5f, 0.5f});
    s.tick();
    EXPECT_FALSE(m.unlocked_shot2);
    const float y = o.position().y;
    s.tick(30);
    EXPECT_EQ(shots_fired(s), 3) << "the running volley still drops all three, then no more";
    // The bound works out as y + 5 - 3 - 0.01, so it must have gained about 2 units in these 30
    // ticks.
    EXPECT_GT(o.position().y, y + 30 * 10 * kTick - 30 * 6 * kTick - 0.01f) << "it climbs";
    // 30 + 88 = 118 ticks after the contact it is still there, and the two that follow complete
    // the 120 ticks of 2 s.
    s.tick(88);
    EXPECT_TRUE(h.get());
    s.tick(2);
    EXPECT_FALSE(h.get());
}

TEST(EnemiesMachineBeam, TakesNoDamage) {
    Scene s(false);
    s.put_hero({-50, 0});
    GameObject& o = make_enemy(s, "machine_beam", {0, 0});
    engine::Obj h = o.handle();
    s.tick();
    for (int i = 0; i < 10; ++i) s.hit(o, "sbullet");
    EXPECT_TRUE(h.get());
    // The tag is checked as well because a dying enemy's object outlives the hit for a while, so
    // the handle alone would not tell.
    EXPECT_EQ(o.tag, "enemies");
}

}  // namespace
}  // namespace enemy_test
