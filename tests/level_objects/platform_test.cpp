// Conveyor, shuttle and falling platforms in a tiny level with the hero.
#include <gtest/gtest.h>

#include "level_objects/objects_scene.hpp"
#include "level_objects/platform.hpp"
#include "level_objects/platform_fall.hpp"
#include "level_objects/shuttle_platform.hpp"

namespace objects_test {
namespace {

using engine::Key;

// A conveyor 3 units wide floating with its top at y = 2.25, and the hero
// dropped onto it from just above.
class ObjectsConveyor : public ::testing::Test {
protected:
    // The belt's box is 0.5 high around y = 2, which puts its top at 2.25. No hero is made here,
    // so a test can choose when and from what height it arrives.
    void SetUp() override {
        add_physics(h);
        ground(h);
        belt = &kinematic_box(h, "belt", "floor", {0, 2}, {3, 0.5f});
        belt->add<game::platform>();
    }
    // `above` is the gap under the hero's feet: its origin rests kStandY above whatever it stands
    // on, here the belt's top. Call it at most once per test, since it replaces `hero` but leaves
    // the earlier object in the world.
    void drop_hero(float above = 0.05f) { hero = &armed_hero(h, {0, 2.25f + kStandY + above}); }
    game::platform& conv() { return *belt->get<game::platform>(); }

    test::Harness h;
    GameObject* belt = nullptr;
    GameObject* hero = nullptr;
};

// Two flags are told apart here. Meeting the wall clears free2 and zeroes speed, while the landing
// sets free. With speed already 0, the later landing sets free but gives the belt no motion.
TEST_F(ObjectsConveyor, AConveyorThatMeetsAWallBeforeTheHeroLandsNeverMoves) {
    struct Case {
        const char* name;
        bool overlap_only;  // a wall trigger stops it through the overlap hook
    };
    for (Case c : {Case{"solid wall", false}, Case{"wall trigger", true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own harness, so the wall of one case cannot touch the belt of the
        // next. The fixture's own belt in `h` is not ticked.
        test::Harness h2;
        add_physics(h2);
        ground(h2);
        GameObject& b = kinematic_box(h2, "belt", "floor", {0, 2}, {3, 0.5f});
        auto& p = b.add<game::platform>();
        // The belt reaches from -1.5 to 1.5 and the wall from 1.4 to 2.4, so they share 0.1 from
        // the first step on.
        block(h2, "wall", "wall", {1.9f, 2}, {1, 2}, c.overlap_only);  // overlaps the belt's right end
        h2.tick(3);
        ASSERT_FALSE(p.free2);
        EXPECT_EQ(p.speed, 0);

        // At x = -1 the hero comes down on the belt's left half, clear of the wall that begins at
        // 1.4, so it touches the belt alone.
        GameObject& hero2 = armed_hero(h2, {-1, 2.25f + kStandY + 0.05f});
        h2.tick(20);
        ASSERT_TRUE(p.free) << "the hero has landed";
        // Positions are taken after the landing, so the fall itself does not count. The belt must
        // match exactly, while the hero may shift a little as the physics settles it.
        const float bx = b.position().x, hx = hero2.position().x;
        h2.tick(60);
        EXPECT_EQ(b.position().x, bx);
        EXPECT_NEAR(hero2.position().x, hx, 1e-4f) << "nor does it push the hero";
    }
}

TEST_F(ObjectsConveyor, StaysStillUntilTheHeroLandsThenCarriesItAtTwoUnitsPerSecond) {
    drop_hero(3);  // about half a second of fall
    // Twenty ticks are a third of a second, less than the fall takes, so the hero is still in the
    // air when the belt is checked.
    h.tick(20);
    EXPECT_FALSE(conv().free);
    EXPECT_EQ(belt->position().x, 0.f);

    // Ticks one at a time and stops at the landing, so the measurement below starts with the belt
    // just set free. The limit of 30 keeps a hero that misses from looping forever, and the ASSERT
    // then reports it.
    for (int i = 0; i < 30 && !conv().free; ++i) h.tick();
    ASSERT_TRUE(conv().free);
    EXPECT_EQ(conv().speed_player, 2.f);
    const float bx = belt->position().x, hx = hero->position().x;
    // Sixty ticks are one second, so the distance covered equals the speed: 2 units.
    h.tick(60);
    EXPECT_NEAR(belt->position().x - bx, 2.f, 1e-3f);
    EXPECT_NEAR(hero->position().x - hx, 2.f, 0.01f) << "carried along with the belt";
}

TEST_F(ObjectsConveyor, KeepsPushingTheHeroAt1_6AfterItStepsOffWhileTheBeltRuns) {
    drop_hero();
    h.tick(20);
    ASSERT_TRUE(conv().free);
    // Run off the belt's right end and down onto the floor.
    h.press(Key::Right);
    // Half a second of running clears the belt's edge. The 40 ticks after the release let the hero
    // land and lose its own speed, which leaves the push alone in the distance measured below.
    h.tick(30);
    h.release(Key::Right);
    h.tick(40);
    ASSERT_LT(hero->position().y, 1.f) << "the hero is down on the floor";
    EXPECT_FLOAT_EQ(conv().speed_player, 1.6f);

    const float bx = belt->position().x, hx = hero->position().x;
    // The belt still covers 2 units in this second and the hero 1.6, so the hero falls 0.4 units
    // behind.
    h.tick(60);
    EXPECT_NEAR(belt->position().x - bx, 2.f, 1e-3f);
    EXPECT_NEAR(hero->position().x - hx, 1.6f, 0.01f) << "pushed although it no longer stands on it";
}

TEST_F(ObjectsConveyor, AWallMetOnTheWayStopsItForGood) {
    // The wall is 1 wide around x = 6, so its left side is at 5.5. The belt's half width is 1.5,
    // which stops its centre near 4.
    block(h, "wall", "wall", {6, 2}, {1, 3});
    drop_hero();
    // At 2 units per second the belt needs about 2 s to reach the wall. Four seconds leave ample
    // time for the landing and for the stop.
    h.tick(60 * 4);
    EXPECT_FALSE(conv().free2);
    EXPECT_EQ(conv().speed, 0);
    const float bx = belt->position().x;
    EXPECT_NEAR(bx, 4.f, 0.1f) << "its right end reached the wall's left side at 5.5";
    const float hx = hero->position().x;
    // A second more shows that the stop lasts: neither the belt nor the hero may drift from where
    // they were.
    h.tick(60);
    EXPECT_EQ(belt->position().x, bx);
    EXPECT_NEAR(hero->position().x, hx, 1e-3f) << "the push ends with the belt";
}

// ---------------------------------------------------------------------------
// shuttles

struct ShuttleCase {
    const char* name;
    bool vertical;
};

// Runs the same tests on a sideways and a vertical shuttle. The parameter selects the component
// added in SetUp, and travel() and speed() read whichever one is there, so the expectations need
// not know the axis.
class ObjectsShuttle : public ::testing::TestWithParam<ShuttleCase> {
protected:
    void SetUp() override {
        add_physics(h);
        ground(h);
        plat = &kinematic_box(h, "shuttle", "floor", {0, 3}, {3, 0.5f});
        if (GetParam().vertical) {
            plat->add<game::platform_up_down>().speed = 7;  // replaced by 2 on start
        } else {
            plat->add<game::platform_side>().speed = 7;
        }
    }
    // Where it stands along its motion axis, from where it began.
    float travel() const { return GetParam().vertical ? plat->position().y - 3 : plat->position().x; }
    // The lookup must name the same component type that SetUp added for this parameter, as the
    // result is dereferenced directly.
    int speed() const {
        if (GetParam().vertical) return plat->get<game::platform_up_down>()->speed;
        return plat->get<game::platform_side>()->speed;
    }

    test::Harness h;
    GameObject* plat = nullptr;
};

// One frame's step at 2 units per second: a reversal lands between two frames.
constexpr float kStep = 2.f / 60.f;

// A leg lasts 181 ticks, one more than the 180 of three seconds. At 1/30 unit per tick that is at
// most 181 / 30 = 6.033 units, which is why the far point is allowed one kStep of error.
TEST_P(ObjectsShuttle, TravelsSixUnitsEachWayAndComesBackExactly) {
    float far = 0;
    int far_tick = 0;
    for (int t = 1; t <= 181; ++t) {
        h.tick();
        // The strict comparison makes far_tick the last tick that reached a new maximum. A value
        // of 181 therefore means the shuttle was still moving outwards on the loop's final tick.
        if (travel() > far) {
            far = travel();
            far_tick = t;
        }
    }
    EXPECT_NEAR(far, 6.f, kStep + 1e-3f) << "first 3 s towards positive " << (GetParam().vertical ? "y" : "x");
    EXPECT_EQ(far_tick, 181);
    // The return leg takes as many ticks as the first, so the overshoot past 6 cancels and the
    // start is met within rounding.
    h.tick(181);
    EXPECT_NEAR(travel(), 0.f, 1e-3f) << "back where it began after two legs";
    // Ninety ticks of 1/30 unit make 3 units, half of the third leg.
    h.tick(90);
    EXPECT_NEAR(travel(), 3.f, kStep + 1e-3f) << "and out again";
}

// The limit is inclusive: at exactly 15 the shuttle waits, at 14.9 it moves. The case at -100
// shows that the offset is signed, so a hero far to the left does not hold it.
TEST_P(ObjectsShuttle, WaitsWhileTheHeroIsFifteenOrMoreToItsRight) {
    struct Case {
        float hero_x;
        bool moves;
    };
    for (Case c : {Case{15.f, false}, Case{40.f, false}, Case{14.9f, true}, Case{-100.f, true}}) {
        SCOPED_TRACE(c.hero_x);
        test::Harness h2;
        // A bare object with the component is enough, because the shuttle moves without any
        // physics in the world. The hero is likewise a plain object named "player".
        GameObject& p = h2.object("shuttle", {0, 3});
        if (GetParam().vertical) {
            p.add<game::platform_up_down>();
        } else {
            p.add<game::platform_side>();
        }
        h2.object("player", {c.hero_x, 0});
        h2.tick(30);
        // Comparing the whole position serves both axes. In 30 ticks a moving shuttle covers about
        // 1 unit, so the result is not a matter of rounding.
        EXPECT_EQ(p.position() != (Vec3{0, 3}), c.moves);
    }
}

// The hero's distance holds the motion but not the timer of the reversal. The direction can
// therefore change while the shuttle stands still.
TEST_P(ObjectsShuttle, AReversalScheduledBeforeAFreezeStillHappensDuringIt) {
    GameObject& hero = h.object("player", {0, 0});
    h.tick(60);
    ASSERT_EQ(speed(), 2);
    hero.set_position({100, 0});  // frozen from here on
    const float held = travel();
    // The freeze covers ticks 61 to 210, and the first reversal falls due around tick 181, inside
    // it. The second would come around 362, after the test ends, so the direction stays -2.
    h.tick(150);
    EXPECT_EQ(travel(), held);
    EXPECT_EQ(speed(), -2) << "the pending reversal completed while frozen";
    hero.set_position({0, 0});
    // Thirty ticks at -2 units per second bring it 1 unit back from where it was held.
    h.tick(30);
    EXPECT_NEAR(travel(), held - 1.f, 1e-3f) << "it comes back first";
}

// The last argument turns each case's name into the test's suffix. GoogleTest accepts letters,
// digits and underscores there, so a new case needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(Objects, ObjectsShuttle,
                         ::testing::Values(ShuttleCase{"side", false}, ShuttleCase{"up_down", true}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

TEST(ObjectsShuttleCarry, CarriesTheHeroStandingOnItAndLetsItGoOnceItLeaves) {
    test::Harness h;
    add_physics(h);
    ground(h);
    GameObject& plat = kinematic_box(h, "shuttle", "floor", {0, 2}, {3, 0.5f});
    auto& s = plat.add<game::platform_side>();
    // Resting on it from the start: the first step's touch comes before on_start.
    GameObject& hero = armed_hero(h, {0, 2.25f + kStandY});
    h.tick();
    ASSERT_TRUE(s.player_move);
    // The 14 further ticks let the contact settle before the second that is measured.
    h.tick(14);
    const float px = plat.position().x, hx = hero.position().x;
    h.tick(60);
    EXPECT_NEAR(plat.position().x - px, 2.f, 1e-3f);
    EXPECT_NEAR(hero.position().x - hx, 2.f, 0.01f);

    // After 75 ticks the shuttle is near x = 2.5 and spans about 1 to 4, so x = -5 is well clear
    // of it.
    hero.set_position({-5, kStandY});  // onto the floor, off the platform
    // A few steps are given for the physics to notice that the contact has ended and for
    // player_move to be cleared.
    h.tick(5);
    EXPECT_FALSE(s.player_move);
    // A hero that was still carried would move 1 unit in these 30 ticks.
    h.tick(30);
    EXPECT_NEAR(hero.position().x, -5.f, 1e-3f);
}

// The limit is exclusive: 17 keeps the platform and 17.01 removes it. The case at -40 shows that
// distance to the left does not count.
TEST(ObjectsPlatformFall, IsRemovedOnlyOnceTheHeroIsMoreThanSeventeenUnitsPast) {
    struct Case {
        float hero_x;
        bool removed;
    };
    for (Case c : {Case{17.f, false}, Case{17.01f, true}, Case{-40.f, false}}) {
        SCOPED_TRACE(c.hero_x);
        test::Harness h;
        GameObject& p = h.object("falling", {0, 3});
        p.add<game::platform_fall>();
        h.object("player", {c.hero_x, 0});
        h.tick(2);
        // The platform is looked up by name because `p` must not be used once its object may have
        // been removed.
        EXPECT_EQ(h.find("falling") == nullptr, c.removed);
    }
}

// With no object named "player" in the world, the platform must cope with the missing hero and
// leave itself in place.
TEST(ObjectsPlatformFall, WithoutAHeroItStays) {
    test::Harness h;
    h.object("falling", {0, 3}).add<game::platform_fall>();
    h.tick(10);
    EXPECT_NE(h.find("falling"), nullptr);
}

}  // namespace
}  // namespace objects_test
