// The ship boss: its speed bands, the chase that reverses 3 units past the
// hero, the 5 s mode clock with its sinking and rising, and the beam pairs
// that go on while it dies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "bosses/nave_boss05.hpp"
#include "boss_scene.hpp"

namespace boss_test {
namespace {

using testing::ElementsAre;

struct ShipFixture {
    Arena a;
    game::nave_boss05* ship = nullptr;

    explicit ShipFixture(float x, float hp = 200, bool interface = true) : a({.floor = false, .interface = interface}) {
        ship = &a.boss<game::nave_boss05>("nave_boss05", {x, 6}, {3, 1.5f});
        ship->origin = a.muzzle(ship->object(), "bomb_bay", {0, -1});
        ship->blue_beam = a.tmpl("orb");
        ship->explosion = a.tmpl("boom");
        ship->sfx_shot = "enemy_beam";
        ship->hp = hp;
    }
    Vec3 pos() const { return ship->object().position(); }
};

TEST(NaveBoss05, FliesAtTheSpeedOfItsHpBand) {
    struct Case {
        float hp;
        float speed;
    };
    for (Case c : {Case{200, 3}, Case{141, 3}, Case{140, 4}, Case{61, 4}, Case{60, 5}, Case{9, 5}, Case{8, 6}, Case{1, 6}}) {
        ShipFixture right(3.5f, c.hp);
        right.a.tick();
        EXPECT_EQ(right.ship->speed, -c.speed) << "hp " << c.hp;
        EXPECT_NEAR(right.pos().x, 3.5f - c.speed / 60, 1e-4f);
        ShipFixture left(-3.5f, c.hp);
        left.a.tick();
        EXPECT_EQ(left.ship->speed, c.speed) << "hp " << c.hp;
    }
}

TEST(NaveBoss05, HoldsItsPlaceUntilTheHeroIsMoreThanThreeUnitsAway) {
    for (float x : {3.f, -3.f, 0.f}) {
        ShipFixture f(x);
        f.a.tick(120);
        EXPECT_EQ(f.ship->speed, 0);
        EXPECT_FLOAT_EQ(f.pos().x, x);
    }
}

TEST(NaveBoss05, ReversesOnceThreeUnitsPastTheHero) {
    ShipFixture f(3.5f);
    f.a.tick();
    while (f.ship->speed < 0 && f.a.world().tick_count() < 600) f.a.tick();
    EXPECT_EQ(f.ship->speed, 3);
    EXPECT_LT(f.pos().x, -3 + 3 / 60.f + 1e-4f);
    EXPECT_GT(f.pos().x, -3 - 3 / 60.f);
}

TEST(NaveBoss05, DropsPairsForFiveSecondsThenSinksAndRisesOnItsModeClock) {
    ShipFixture f(0);  // right above the hero: it holds its place
    std::vector<int> at = f.a.spawn_ticks("orb(Clone)", 670);
    // Pairs 0.65 s apart, every 0.95 s and a frame; the pair under way at 5 s
    // still fires its second beam; none in "physic_attack"; pairs again from 10 s.
    EXPECT_THAT(at, ElementsAre(7, 46, 65, 104, 123, 162, 181, 220, 239, 278, 297, 336, 608, 647, 666));
    EXPECT_EQ(f.ship->move, "plaining");
    EXPECT_EQ(f.a.playing(), "enemy_beam") << "with every beam";
}

TEST(NaveBoss05, SinksFourUnitsInRammingModeAndComesBack) {
    ShipFixture f(0);
    f.a.tick(ticks_for(5));
    EXPECT_EQ(f.ship->move, "plaining");
    EXPECT_FLOAT_EQ(f.pos().y, 6);
    f.a.tick();
    EXPECT_EQ(f.ship->move, "physic_attack");
    f.a.tick(ticks_for(1.35f) + 1);
    EXPECT_NEAR(f.pos().y, 6 - 4.05f, 1e-3f);
    f.a.tick(ticks_for(5) - ticks_for(1.35f) - 2);
    EXPECT_NEAR(f.pos().y, 6 - 4.05f, 1e-3f);
    f.a.tick();
    EXPECT_EQ(f.ship->move, "plaining");
    f.a.tick(ticks_for(1.35f) + 1);
    EXPECT_NEAR(f.pos().y, 6, 1e-3f);
}

TEST(NaveBoss05, KeepsDroppingPairsWhileItDies) {
    ShipFixture f(0, 200, false);  // the panel would freeze the game before the removal
    f.a.tick(10);
    f.ship->hp = kAtk;
    engine::Obj ship = f.ship->object().handle();
    f.a.hit(f.ship->object());
    EXPECT_EQ(ship->local_scale(), (Vec3{1.8f, 1.8f, 0}));
    EXPECT_EQ(ship->tag, "enemies");
    const int at_death = f.a.orbs();
    f.a.tick(ticks_for(2.8f) - 2);
    EXPECT_TRUE(ship.alive());
    EXPECT_GE(f.a.orbs(), at_death + 4);
    f.a.tick();
    EXPECT_FALSE(ship.alive());
}

TEST(NaveBoss05, StopsChasingOnceDead) {
    ShipFixture f(10);
    f.a.tick(5);
    f.ship->hp = kAtk;
    f.a.hit(f.ship->object());
    EXPECT_EQ(f.ship->speed, 0);
    const float x = f.pos().x;
    f.a.tick(60);
    EXPECT_FLOAT_EQ(f.pos().x, x);
}

TEST(NaveBoss05, HurtsTheHeroItRamsInto) {
    ShipFixture f(0);
    f.a.put_hero({0, 3});  // under the ship: its 4 units' sink reaches the hero
    f.a.tick(ticks_for(5) + ticks_for(1.35f) + 2);
    EXPECT_EQ(f.a.bar().hp, 100 - kDamage);
}

}  // namespace
}  // namespace boss_test
