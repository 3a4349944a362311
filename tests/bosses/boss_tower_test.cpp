// The tower boss: its volleys of five, the line 11 units to its left, the touch
// that hurts, and a volley that runs to its end after the death.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "bosses/boss_tower.hpp"
#include "boss_scene.hpp"

namespace boss_test {
namespace {

using testing::ElementsAre;

struct TowerFixture {
    Arena a;
    game::boss_tower* tower = nullptr;

    explicit TowerFixture(Vec3 at = {10, 2}) {
        tower = &a.boss<game::boss_tower>("boss_tower", at, {3, 4}, true);
        tower->origin = a.muzzle(tower->object(), "muzzle", {-1.5f, 1});
        tower->purple_bullet = a.tmpl("orb");
        tower->explosion = a.tmpl("boom");
        tower->sfx_shot = "enemy_ball_shot";
    }
};

TEST(BossTower, FiresVolleysOfFiveOneFrameAfterEachOther) {
    TowerFixture f;  // 10 < 0 + 11: the hero is in range
    // 0.2 s between shots, 1 s after the fifth; the next volley starts in the
    // first frame after it (1.8 s and a frame).
    EXPECT_THAT(f.a.spawn_ticks("orb(Clone)", 158), ElementsAre(1, 13, 25, 37, 49, 110, 122, 134, 146, 158));
    EXPECT_EQ(f.a.playing(), "enemy_ball_shot") << "with every shot";
    // At the muzzle, with no rotation.
    for (GameObject* orb : f.a.all("orb(Clone)")) {
        EXPECT_FLOAT_EQ(orb->position().x, 8.5f);
        EXPECT_FLOAT_EQ(orb->position().y, 3);
        EXPECT_EQ(orb->rotation(), 0);
    }
}

TEST(BossTower, FiresOnlyWhileTheHeroIsRightOfTheLineElevenUnitsLeftOfIt) {
    struct Case {
        float hero_x;
        bool fires;
    };
    // The tower stands at x 11: the line is at x 0, and a hero exactly on it is out.
    for (Case c : {Case{-0.01f, false}, Case{0, false}, Case{0.01f, true}, Case{25, true}}) {
        TowerFixture f({11, 2});
        f.a.put_hero({c.hero_x, 0.75f});
        f.a.tick(30);
        EXPECT_EQ(f.a.orbs() > 0, c.fires) << "hero at x " << c.hero_x;
    }
}

TEST(BossTower, AVolleyKeepsItsFiveShotsWhenTheHeroLeavesAndTheTowerDies) {
    TowerFixture f;
    f.a.tick(14);  // two shots out
    ASSERT_EQ(f.a.orbs(), 2);
    f.a.put_hero({-5, 0.75f});  // out of range
    f.tower->hp = kAtk;
    f.a.hit(f.tower->object());  // and dead
    ASSERT_EQ(f.tower->object().tag, "null");
    f.a.tick(60);
    EXPECT_EQ(f.a.orbs(), 5);
    // No new volley while it dies: the hero back in range makes no difference.
    f.a.put_hero({0, 0.75f});
    f.a.tick(100);
    EXPECT_EQ(f.a.orbs(), 5);
}

TEST(BossTower, NoNewVolleyOnceDead) {
    TowerFixture f;
    f.tower->hp = 0;  // killed before its first frame: the death test runs only on a hit
    f.a.tick(120);
    EXPECT_EQ(f.a.orbs(), 0);
}

TEST(BossTower, HurtsTheHeroOnTouchNotOnOverlap) {
    TowerFixture f({3, 2});
    f.a.put_hero({8, 0.75f});
    f.a.tick(2);
    // Walked into the solid tower: a contact.
    f.a.put_hero({4.6f, 0.75f});
    f.a.tick(2);
    EXPECT_EQ(f.a.bar().hp, 100 - kDamage);
    EXPECT_EQ(f.a.hero->tag, "enemies") << "blinking after the hit";
}

TEST(BossTower, TouchedThroughAnOverlapItDoesNotHurt) {
    TowerFixture f({3, 2});
    f.tower->object().get<engine::BoxCollider>()->overlap_only = true;
    f.a.put_hero({8, 0.75f});
    f.a.tick(2);
    f.a.put_hero({3, 0.75f});
    f.a.tick(2);
    EXPECT_EQ(f.a.bar().hp, 100);
}

TEST(BossTower, LosesAtkToAPlainShotAndFourMoreToACharged) {
    TowerFixture f({30, 2});
    f.a.tick();
    f.a.hit(f.tower->object(), "bullet");
    EXPECT_FLOAT_EQ(f.tower->hp, 200 - kAtk);
    f.a.store().set_float("atk", 2.5f);  // an upgrade counts at the next hit
    f.a.hit(f.tower->object(), "sbullet");
    EXPECT_FLOAT_EQ(f.tower->hp, 200 - kAtk - 6.5f);
    EXPECT_TRUE(Arena::is_red(f.tower->object()));
}

}  // namespace
}  // namespace boss_test
