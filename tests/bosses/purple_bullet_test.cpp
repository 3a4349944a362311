// The aimed orb as the tower and the tank fire it: straight at where the hero
// stood, then on down and to the left; gone on the hero and on a floor; no
// harm to a blinking hero.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss_tower.hpp"
#include "boss_scene.hpp"
#include "enemies/purple_bullet.hpp"

namespace boss_test {
namespace {

GameObject* only_orb(Arena& a) {
    auto orbs = a.all("real_orb(Clone)");
    return orbs.size() == 1 ? orbs[0] : nullptr;
}

TEST(BossPurpleBullet, FiredOnTheHerosSpotItHeadsDownLeftThroughTheBlinkingHero) {
    Arena a({.floor = false, .interface = true});
    a.put_hero({2, 5});
    a.hero->tag = "enemies";  // blinking after a hit
    a.world().spawn(*a.world().find_template("real_orb"), {2, 5});
    a.tick(31);
    GameObject* orb = only_orb(a);
    ASSERT_NE(orb, nullptr) << "it passed through the blinking hero";
    const Vec3 p = orb->position();
    EXPECT_LT(p.x, 2 - 1.5f);
    EXPECT_NEAR(p.x - 2, p.y - 5, 1e-4f) << "as far down as left";
    // 8 units per second, less the part of a step that each leg's last step
    // gives up to stop on its aim point.
    EXPECT_LE(std::hypot(p.x - 2, p.y - 5), 8.f * 30 / 60);
    EXPECT_GE(std::hypot(p.x - 2, p.y - 5), 8.f * 27 / 60);
    EXPECT_EQ(a.bar().hp, 100);
}

TEST(BossPurpleBullet, FliesAtWhereTheHeroStoodAndHurtsItOnce) {
    Arena a({.floor = false, .interface = true});
    a.put_hero({4, 0.75f});
    a.world().spawn(*a.world().find_template("real_orb"), {0, 0.75f});
    a.tick(2);  // started: it aims now
    a.put_hero({4, 0.75f});
    a.tick(40);
    EXPECT_EQ(a.bar().hp, 100 - kDamage);
    EXPECT_EQ(a.count("real_orb(Clone)"), 0);
}

TEST(BossPurpleBullet, VanishesOnAFloorWithoutHurting) {
    Arena a({.floor = false, .interface = true});
    a.block("ledge", "floor", {2, 0}, {6, 0.5f});
    a.put_hero({4, -4});  // below the ledge: the orb's path crosses it
    a.world().spawn(*a.world().find_template("real_orb"), {0, 4});
    a.tick(60);
    EXPECT_EQ(a.count("real_orb(Clone)"), 0);
    EXPECT_EQ(a.bar().hp, 100);
}

TEST(BossPurpleBullet, OtherTagsPassAndItEndsAfterFourSeconds) {
    Arena a({.floor = false, .interface = true});
    a.block("wall", "wall", {-3, -3}, {1, 1});
    a.block("crate", "caixa", {-2, -2}, {1, 1});
    a.put_hero({0, 0});
    a.hero->tag = "enemies";
    a.world().spawn(*a.world().find_template("real_orb"), {0, 0});
    a.tick(ticks_for(4) - 1);
    EXPECT_EQ(a.count("real_orb(Clone)"), 1);
    a.tick(2);
    EXPECT_EQ(a.count("real_orb(Clone)"), 0);
}

TEST(BossPurpleBullet, TheTowersVolleyHurtsTheHeroOnceWhileItBlinks) {
    Arena a;
    auto& tower = a.boss<game::boss_tower>("boss_tower", {8, 2}, {3, 4}, true);
    tower.origin = a.muzzle(tower.object(), "muzzle", {-1.5f, 0});
    tower.purple_bullet = a.tmpl("real_orb");
    a.put_hero({0, 0.75f});
    a.tick(90);  // five orbs at the hero, the first one hits, the others pass the blinking hero
    EXPECT_EQ(a.bar().hp, 100 - kDamage);
}

}  // namespace
}  // namespace boss_test
