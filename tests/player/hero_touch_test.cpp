// Which touches count as the hero's: its body, its feet, and only while it does
// not blink; and when the hero has left a surface it touched with both.
#include "player/hero_touch.hpp"

#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace {

using engine::GameObject;

struct HeroParts : testing::Test {
    test::Harness h;
    GameObject& hero = h.object("player", {0, 0});
    GameObject& feet = h.world().create("on_floor");
    GameObject& rock = h.object("rock", {0, 0});
    HeroParts() {
        hero.tag = "Player";
        feet.tag = "on_floor";
        feet.set_parent(&hero);
    }
};

TEST_F(HeroParts, FeetCountAsTheHeroUnlessItBlinks) {
    EXPECT_EQ(game::touching_hero(hero), &hero);
    EXPECT_EQ(game::touching_hero(feet), &hero);
    EXPECT_EQ(game::touching_hero(rock), nullptr);
    hero.tag = "enemies";  // blinking after a hit
    EXPECT_EQ(game::touching_hero(hero), nullptr);
    EXPECT_EQ(game::touching_hero(feet), nullptr);
}

TEST_F(HeroParts, LeftOnlyOnceEveryPartThatTouchedHasLeft) {
    game::hero_contacts c;
    EXPECT_TRUE(c.begin(hero));
    EXPECT_TRUE(c.begin(feet));
    EXPECT_FALSE(c.begin(rock));
    EXPECT_FALSE(c.end(hero)) << "the feet still stand on it";
    EXPECT_TRUE(c.any());
    hero.tag = "enemies";  // the tag changed while touching
    EXPECT_TRUE(c.end(feet));
    EXPECT_FALSE(c.any());
    EXPECT_FALSE(c.end(feet)) << "an end without a begin is ignored";

    EXPECT_TRUE(c.begin(feet));
    EXPECT_TRUE(c.begin(feet)) << "a part counts once";
    EXPECT_TRUE(c.end(feet));
}

}  // namespace
