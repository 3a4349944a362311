// The older controller `move`, with its quirks.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/physics/body.hpp"
#include "platform/render/animator.hpp"
#include "player/move.hpp"
#include "support/harness.hpp"

namespace {

using engine::Key;
using engine::Vec2;

// Checks this controller without a physics world: a test sets a state through the move_ methods or
// holds a key, ticks, and reads position, flags and impulse. Ground contact is reported by calling
// the contact hooks by hand or by writing jumpfree. Since nothing uses up the body's impulses,
// they add up over a test, and the expected values are running totals. The first tick passes
// before a test touches the controller.
struct Bare {
    test::Harness h;
    engine::GameObject& o;
    Bare() : o(h.object("player")) {
        o.add<game::move>();
        o.add<engine::Body>();
        o.add<engine::Animator>().flags.values["idle"] = true;
        h.tick();
    }
    game::move& m() { return *o.get<game::move>(); }
    Vec2 impulse() { return o.get<engine::Body>()->pending_impulse(); }
    engine::Animator& anim() { return *o.get<engine::Animator>(); }
};

TEST(SecondController, SidewaysMotionPerSecondByStateAndHeldKey) {
    struct Case {
        const char* what;
        std::function<void(game::move&)> op;
        std::optional<Key> held;
        float dx;  // over one second
    };
    const Case cases[] = {
        {"Left held in the state left: moves twice", [](game::move& m) { m.move_left(); }, Key::Left, -7},
        {"Left held alone", [](game::move&) {}, Key::Left, -3.5f},
        {"Right held", [](game::move&) {}, Key::Right, 3.5f},
        {"state right, no key", [](game::move& m) { m.move_right(); }, std::nullopt, 3.5f},
        {"state left, no key", [](game::move& m) { m.move_left(); }, std::nullopt, -3.5f},
        {"idle", [](game::move& m) { m.move_idle(); }, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bare b;
        // The state is set before the key goes down, so the first row has both at work: 3.5 from
        // the state and 3.5 from the held key make 7 units to the left in one second.
        c.op(b.m());
        if (c.held) b.h.press(*c.held);
        const float x0 = b.o.position().x;
        b.h.tick(60);
        EXPECT_NEAR(b.o.position().x - x0, c.dx, 1e-3f);
        // Standing still has dx = 0 and counts as facing right, the side the hero starts with.
        EXPECT_EQ(b.m().side, c.dx >= 0) << "faces the way it goes";
        EXPECT_EQ(b.o.local_scale().x, c.dx >= 0 ? 1.f : -1.f);
    }
}

TEST(SecondController, TheStateRightOutlivesTheRightKey) {
    Bare b;
    b.m().jumpfree = true;  // on the floor: in the air the run pose is cleared
    b.h.press(Key::Right);
    b.h.tick(30);
    b.h.release(Key::Right);
    b.h.tick();
    float x0 = b.o.position().x;
    b.h.tick(60);
    EXPECT_NEAR(b.o.position().x - x0, 3.5f, 1e-3f) << "keeps running after the release";
    EXPECT_TRUE(b.anim().get_bool("run"));

    // Letting go of the key did not end the run, so the state has to be set to idle explicitly.
    // One tick passes before x0 is read again.
    b.m().move_idle();
    b.h.tick();
    x0 = b.o.position().x;
    b.h.tick(30);
    EXPECT_NEAR(b.o.position().x, x0, 1e-6f);
    EXPECT_TRUE(b.anim().get_bool("idle"));
    EXPECT_FALSE(b.anim().get_bool("run"));
}

TEST(SecondController, AJumpStateWaitsForTheFloorThenJumpsOnceAndTurnsIdle) {
    Bare b;
    engine::GameObject& floor = b.h.object("floor");
    floor.tag = "floor";
    b.m().move_jump();
    // The request is kept while there is no floor: ten ticks later the state is still "jump", and
    // it is used up by the first tick after the contact.
    b.h.tick(10);
    EXPECT_EQ(b.impulse(), (Vec2{0, 0})) << "no ground, no jump";
    EXPECT_EQ(b.m().player_state, "jump");

    b.m().on_contact_begin(floor);
    b.h.tick();
    EXPECT_EQ(b.impulse(), (Vec2{0, 6.5f}));
    EXPECT_EQ(b.m().player_state, "idle");
    EXPECT_TRUE(b.anim().get_bool("jump"));
    b.h.tick(10);
    EXPECT_EQ(b.impulse(), (Vec2{0, 6.5f})) << "once";

    b.m().on_contact_end(floor);
    b.h.press(Key::Up);
    b.h.tick();
    EXPECT_EQ(b.impulse(), (Vec2{0, 6.5f})) << "the Up key needs the floor too";
    b.h.release(Key::Up);
    // The Up key is released before the contact begins, so the jump that follows comes from a new
    // press and not from the one refused in the air.
    b.m().on_contact_begin(floor);
    b.h.tick();
    b.h.press(Key::Up);
    b.h.tick();
    // The total holds both jumps, 6.5 + 6.5 = 13.
    EXPECT_EQ(b.impulse(), (Vec2{0, 13})) << "a second jump from the floor";
}

TEST(SecondController, TheShotKeyShowsTheShotPoseOnlyOnTheRun) {
    Bare b;
    b.m().jumpfree = true;
    b.h.press(Key::S);
    b.h.tick(5);
    EXPECT_FALSE(b.anim().get_bool("shot")) << "standing, the idle state clears it every frame";
    // S stays down while Right is added, so the change of pose comes from running alone.
    b.h.press(Key::Right);
    b.h.tick(5);
    EXPECT_TRUE(b.anim().get_bool("shot"));
    b.h.release(Key::S);
    b.h.tick();
    EXPECT_FALSE(b.anim().get_bool("shot"));
    EXPECT_FALSE(b.anim().get_bool("run_shot"));
    EXPECT_TRUE(b.anim().get_bool("run"));
}

TEST(SecondController, DoesNothingOnceNotLive) {
    Bare b;
    b.m().live = false;
    // Both ways of moving are tried, a state and a held key, and they point in opposite
    // directions. Position and facing are checked as well, so neither can slip through.
    b.m().move_right();
    b.h.press(Key::Left);
    b.h.tick(30);
    EXPECT_EQ(b.o.position().x, 0);
    EXPECT_TRUE(b.m().side);
}

}  // namespace
