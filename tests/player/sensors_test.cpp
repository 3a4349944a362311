// The hero's foot and side sensors, and the spring, in tiny levels.
#include <gtest/gtest.h>

#include <string>

#include "player/hero_scene.hpp"
#include "player/mola.hpp"

namespace player_test {
namespace {

using engine::Key;

// Walks, drops or places the hero onto tagged blocks and reads what its foot and side sensors
// write into the controller: the ground flags, the wall flag and the dash permission. Walking
// distances follow from the speed of 4.5 units per second, or 0.075 per tick, so a tick count
// decides which blocks are touched. The tick after the release lets the controller see the key go
// up before a test reads the result.
void walk(test::Harness& h, Key k, int ticks) {
    h.press(k);
    h.tick(ticks);
    h.release(k);
    h.tick();
}

TEST(HeroFeet, TheGroundFlagsFollowTheLastContactNotACount) {
    test::Harness h;
    add_physics(h);
    // The tiles are 2 wide and meet without gaps: a covers x from -2 to 0, b from 0 to 2 and c
    // from 2 to 4.
    block(h, "tile_a", "floor", {-1, -0.5f}, {2, 1});
    block(h, "tile_b", "floor", {1, -0.5f}, {2, 1});
    block(h, "tile_c", "floor", {3, -0.5f}, {2, 1});
    GameObject& p = hero(h, {0, kStandY});  // feet on the seam of a and b
    h.tick(30);
    ASSERT_TRUE(ctl(p).jumpfree);

    // Eight ticks are 0.6 units, which puts the feet at 0.45 to 0.75. The end of the contact with
    // a clears the flags, although b is still underfoot.
    walk(h, Key::Right, 8);  // the feet (0.3 wide) leave a, still on b
    ASSERT_GT(p.position().x, 0.3f);
    ASSERT_LT(p.position().x, 1.5f);
    EXPECT_FALSE(ctl(p).jumpfree);
    EXPECT_FALSE(ctl(p).is_on_floor);
    h.press(Key::Up);
    h.tick();
    h.release(Key::Up);
    EXPECT_EQ(body(p).pending_impulse(), (Vec2{0, 0})) << "no jump while standing on b";

    // 18 ticks add 1.35, giving x = 1.95 with the feet from 1.8 to 2.1. They now overlap b and c,
    // and the new contact sets the flags again.
    walk(h, Key::Right, 18);  // the feet reach c (a contact begins), still on b
    EXPECT_NEAR(p.position().x, 1.95f, 0.01f);
    EXPECT_TRUE(ctl(p).jumpfree);
    EXPECT_TRUE(ctl(p).is_on_floor);

    // Another 0.45 brings x to 2.4 and the rear of the feet to 2.25, past the end of b.
    walk(h, Key::Right, 6);  // the feet leave b: its end comes last
    EXPECT_NEAR(p.position().x, 2.4f, 0.01f);
    EXPECT_FALSE(ctl(p).jumpfree) << "standing on c alone";
}

TEST(HeroFeet, ASpringLaunchesAtOnceAndResetsTheHerosAnimation0_1sLater) {
    test::Harness h;
    add_physics(h);
    GameObject& spring = block(h, "spring", "mola", {0, -0.25f}, {1, 0.5f});
    spring.add<engine::Animator>().flags.values["idle"] = true;
    spring.add<game::mola>();
    GameObject& p = hero(h, {0, 1.5f});

    int t = 0;
    // Waits for the landing by watching for the impulse, so the count below starts at the contact
    // itself. The limit of 120 ticks ends the wait if the hero misses the spring.
    while (body(p).pending_impulse().y == 0 && t < 120) {
        h.tick();
        ++t;
    }
    ASSERT_LT(t, 120) << "never landed on the spring";
    EXPECT_EQ(body(p).pending_impulse(), (Vec2{0, 18})) << "given in the contact hook itself";
    EXPECT_FALSE(ctl(p).jumpfree) << "a spring is not ground";
    EXPECT_TRUE(anim(spring).get_bool("boing"));
    EXPECT_FALSE(anim(spring).get_bool("idle"));

    anim(p).set_bool("marker", true);  // a flag only the reset clears
    // 0.1 s is 6 ticks: after 5 the marker is still set, and the sixth clears it.
    h.tick(5);
    EXPECT_TRUE(anim(p).get_bool("marker"));
    h.tick();
    EXPECT_FALSE(anim(p).get_bool("marker")) << "reset 0.1 s after the contact";

    h.tick(20);
    EXPECT_GT(p.position().y, 3) << "thrown up";
    EXPECT_TRUE(anim(spring).get_bool("idle"));
    EXPECT_FALSE(anim(spring).get_bool("boing"));
}

TEST(HeroFeet, StandingOnAWallBlocksTheDashButIsNoWallToCling) {
    test::Harness h;
    add_physics(h);
    block(h, "ledge", "wall", {0, -0.5f}, {4, 1});
    GameObject& p = hero(h);
    h.tick(30);
    // A block tagged "wall" underfoot takes away the dash but sets neither wall, which belongs to
    // the side sensor, nor jumpfree.
    EXPECT_FALSE(ctl(p).dash_free);
    EXPECT_EQ(ctl(p).dash_force, 0);
    EXPECT_FALSE(ctl(p).wall);
    EXPECT_FALSE(ctl(p).jumpfree);
    const float x0 = p.position().x;
    h.press(Key::D);
    h.tick();
    h.release(Key::D);
    EXPECT_FALSE(ctl(p).dash_active);
    h.tick(15);
    EXPECT_NEAR(p.position().x, x0, 1e-3f);
}

TEST(HeroSide, WallsCratesAndSpringsAtTheSideBlockTheDashOnlyWallsAreWalls) {
    struct Case {
        const char* tag;
        bool wall;
    };
    for (Case c : {Case{"wall", true}, Case{"caixa", false}, Case{"mola", false}}) {
        SCOPED_TRACE(c.tag);
        test::Harness h;
        add_physics(h);
        ground(h);
        block(h, "thing", c.tag, {1.5f, 1}, {1, 2});  // left face at x = 1
        GameObject& p = hero(h);
        h.tick(30);
        // Twenty ticks could cover 1.5 units, more than the way to the face at x = 1, so the side
        // sensor is pressed against the block.
        walk(h, Key::Right, 20);
        EXPECT_FALSE(ctl(p).dash_free);
        EXPECT_EQ(ctl(p).dash_force, 0);
        EXPECT_EQ(ctl(p).wall, c.wall);
        EXPECT_TRUE(ctl(p).jumpfree) << "the feet stay on the floor";

        h.press(Key::D);
        h.tick();
        h.release(Key::D);
        EXPECT_FALSE(ctl(p).dash_active);
        EXPECT_FALSE(anim(p).get_bool("dash"));

        // The same distance back ends the touch, and with it the block on the dash.
        walk(h, Key::Left, 20);
        EXPECT_TRUE(ctl(p).dash_free) << "free again once the touch ends";
        EXPECT_FALSE(ctl(p).wall);
    }
}

TEST(HeroSensors, WithoutTheirHeroTheyDoNothing) {
    test::Harness h;
    GameObject& s = h.object("sensor");
    auto& feet = s.add<game::on_floor>();
    auto& side = s.add<game::on_wall>();
    for (const char* tag : {"floor", "wall", "mola", "caixa"}) {
        GameObject& other = h.object(tag);
        other.tag = tag;
        // The hooks are called directly with the tags the sensors react to, so the branches for
        // ground, wall, spring and crate run with no hero set. The ticks afterwards would run a
        // delayed reset if one had been started.
        feet.on_contact_begin(other);
        feet.on_contact_end(other);
        side.on_contact_begin(other);
        side.on_contact_end(other);
    }
    h.tick(10);
    SUCCEED();
}

}  // namespace
}  // namespace player_test
