// The enemies' projectiles: direction chosen at start, speeds, lifetimes, the
// hit on the hero, the aimed orb, and the drop speed written into a shared
// template.
#include <gtest/gtest.h>

#include <string>

#include "enemies/bullet_red.hpp"
#include "enemies/enemy_scene.hpp"
#include "enemies/purple_bullet.hpp"
#include "enemies/red_bullet.hpp"

namespace enemy_test {
namespace {

// Has to run before s.tmpl is asked for one of these names. Only red_bullet gets a field of its
// own, the drop speed of -0.6; the others are given no fields and fly with what their types set.
void add_projectiles(Scene& s) {
    s.add_template("red_bullet", {{"red_bullet", {{"speedy", -0.6}}}});
    s.add_template("red_rect_bullet", {{"red_rect_bullet", nlohmann::json::object()}});
    s.add_template("bullet_red", {{"bullet_red", nlohmann::json::object()}});
    s.add_template("blue_beam", {{"blue_beam", nlohmann::json::object()}});
    s.add_template("bullet_vertical", {{"bullet_vertical", nlohmann::json::object()}});
    s.add_template("purple_bullet", {{"purple_bullet", nlohmann::json::object()}});
}

struct FlightCase {
    const char* name;
    // The sign is what matters: positive puts the hero to the right of the shot.
    float hero_dx;  // the hero's x minus the spawn x
    // In units per second, measured as an average over 30 ticks and not read from the shot.
    Vec2 velocity;
};

// A hero at the same x counts as not being to the right, so red_bullet and red_rect_bullet then go
// left. bullet_red treats it as a case of its own and hangs still, and the two vertical shots
// ignore x.
const FlightCase kFlights[] = {
    {"red_bullet", 1, {5, -0.6f}},    {"red_bullet", -1, {-5, -0.6f}},   {"red_bullet", 0, {-5, -0.6f}},
    {"red_rect_bullet", 1, {6, 0}},   {"red_rect_bullet", -1, {-6, 0}}, {"red_rect_bullet", 0, {-6, 0}},
    {"bullet_red", 1, {14, 0}},       {"bullet_red", -1, {-14, 0}},     {"bullet_red", 0, {0, 0}},
    {"blue_beam", 1, {0, -7}},        {"blue_beam", 0, {0, -7}},        {"bullet_vertical", -1, {0, -3}},
    {"bullet_vertical", 0, {0, -3}},
};

TEST(EnemiesProjectiles, EachFliesTheWayTheHeroWasAtItsStartEqualXGoingLeftOrHanging) {
    for (const FlightCase& c : kFlights) {
        SCOPED_TRACE(std::string(c.name) + " hero dx " + std::to_string(c.hero_dx));
        Scene s(false);
        add_projectiles(s);
        s.put_hero({3 + c.hero_dx, 0});
        engine::Obj p = s.world().spawn(s.tmpl(c.name), {3, 6});
        // The direction is chosen in this first tick, so the hero has to be in place before it,
        // and the first sample is taken after it.
        s.tick();
        const Vec3 a = p->position();
        s.put_hero({-20, 0});  // the direction was chosen at start; moving the hero changes nothing
        s.tick(30);
        const Vec3 b = p->position();
        // 30 ticks are 0.5 s, so a speed of 5 shows as 2.5 units and the drop of -0.6 as -0.3.
        EXPECT_NEAR((b.x - a.x) / (30 * kTick), c.velocity.x, 1e-3f);
        EXPECT_NEAR((b.y - a.y) / (30 * kTick), c.velocity.y, 1e-3f);
    }
}

struct LifeCase {
    const char* name;
    // The last tick after which the shot still exists, at 60 per second: 3.5 s give 210 and 2 s
    // give 120.
    int ticks;
};

TEST(EnemiesProjectiles, EachIsGoneWhenItsLifetimeHasRunFromItsStart) {
    const LifeCase cases[] = {{"red_bullet", 210}, {"red_rect_bullet", 210}, {"bullet_red", 300},
                              {"blue_beam", 120},  {"bullet_vertical", 120}, {"purple_bullet", 240}};
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s(false);
        add_projectiles(s);
        // Out of reach of the aimed orb too: it is about 60 units away, and the orb covers only 8
        // * 4 = 32 in its lifetime. No hit can end a shot early.
        s.put_hero({-50, 40});
        engine::Obj p = s.world().spawn(s.tmpl(c.name), {0, 6});
        s.tick(c.ticks);  // it starts in the first of these
        EXPECT_TRUE(p.get());
        s.tick();
        EXPECT_FALSE(p.get());
    }
}

TEST(EnemiesProjectiles, AShotHurtsAtEveryOverlapBeginWithTheHeroUnlessTheHeroFlashes) {
    for (const char* name : {"red_bullet", "red_rect_bullet", "bullet_red", "blue_beam", "bullet_vertical"}) {
        SCOPED_TRACE(name);
        Scene s(false);
        add_projectiles(s);
        s.put_hero({0, 0});
        engine::Obj p = s.world().spawn(s.tmpl(name), {0, 0});
        s.tick(2);
        EXPECT_EQ(s.bar().hp, 100 - kDamage);
        ASSERT_TRUE(p.get()) << "it flies on";
        // Back into it while flashing: passes through.
        s.put_hero({-30, 0});
        // One tick apart, so that the overlap really ends. The hit comes with the beginning of an
        // overlap, and a hero that stayed inside would never begin a new one.
        s.tick();
        s.put_hero(p->position());
        s.tick(2);
        EXPECT_EQ(s.bar().hp, 100 - kDamage);
        // Out, the flash ends, and in again: a second hit.
        s.put_hero({-30, 0});
        // Long enough for the flash to end, yet the shots that live 120 ticks are still there for
        // the second hit: 2 + 1 + 2 + 100 + 1 = 106.
        s.tick(100);
        ASSERT_EQ(s.hero->tag, "Player");
        s.put_hero(p->position());
        s.tick();
        EXPECT_EQ(s.bar().hp, 100 - 2 * kDamage);
    }
}

// Overlaps are handled ahead of the start hook in a shot's first step, so the code that hurts the
// hero must not depend on anything the hook sets up.
TEST(EnemiesProjectiles, AShotSpawnedOnTheHeroHitsInItsFirstStep) {
    Scene s(false);
    add_projectiles(s);
    s.put_hero({0, 0});
    s.world().spawn(s.tmpl("red_bullet"), {0, 0});
    s.tick();
    EXPECT_EQ(s.bar().hp, 100 - kDamage) << "before its on-start hook has run";
}

TEST(EnemiesPurpleBullet, FliesAt8ToWhereTheHeroStoodThenOnDownAndLeft) {
    Scene s(false);
    add_projectiles(s);
    // An offset of 4 and 3 is 5 units long, so the direction is exactly 0.8 and 0.6, the factors
    // used below.
    s.put_hero({4, 3});
    engine::Obj p = s.world().spawn(s.tmpl("purple_bullet"), {0, 0, 2});
    s.tick();
    EXPECT_EQ(p->get<game::purple_bullet>()->aPosition1, (Vec2{4, 3}));
    EXPECT_NEAR(p->position().x, 8 * kTick * 0.8f, 1e-5f);
    EXPECT_NEAR(p->position().y, 8 * kTick * 0.6f, 1e-5f);
    // Spawned at z 2 and at 0 after one tick: the flight takes the orb into the plane of the aim
    // point.
    EXPECT_EQ(p->position().z, 0);
    s.put_hero({-40, 40});  // it keeps its aim
    s.tick(36);             // 5 units at 8 per second: there after 37.5 frames
    s.tick(2);
    // 1 + 36 + 2 = 39 ticks have run and it arrived in the 38th, so the aim has moved once, by -1
    // on both axes, from (4, 3) to (3, 2).
    EXPECT_EQ(p->get<game::purple_bullet>()->aPosition1, (Vec2{3, 2}));
    const Vec3 a = p->position();
    // The new stretch is about 1.41 units, over 10 ticks at this speed, so these five stay on one
    // straight line.
    s.tick(5);
    const Vec3 b = p->position();
    EXPECT_LT(b.x, a.x);
    EXPECT_LT(b.y, a.y);
    EXPECT_NEAR(a.x - b.x, a.y - b.y, 1e-4f) << "straight down and to the left";
}

TEST(EnemiesPurpleBullet, FiredOnTheHerosSpotItHeadsDownAndLeftAtOnce) {
    Scene s(false);
    add_projectiles(s);
    s.put_hero({2, 5});
    s.hero->tag = "enemies";  // flashing, so that it is not hit at once
    engine::Obj p = s.world().spawn(s.tmpl("purple_bullet"), {2, 5});
    s.tick();
    // Its distance to the aim is 0 from the start, so the step from (2, 5) to (1, 4) comes in the
    // first tick. This is also how it avoids standing still with no direction to fly in.
    EXPECT_EQ(p->get<game::purple_bullet>()->aPosition1, (Vec2{1, 4})) << "on its aim point at once";
    s.tick(2);
    EXPECT_LT(p->position().x, 2);
    EXPECT_LT(p->position().y, 5);
    EXPECT_NEAR(2 - p->position().x, 5 - p->position().y, 1e-5f);
}

TEST(EnemiesPurpleBullet, EndsOnTheHeroAfterHurtingItAndOnAFloorWithout) {
    {
        Scene s(false);
        add_projectiles(s);
        s.put_hero({2, 0});
        engine::Obj p = s.world().spawn(s.tmpl("purple_bullet"), {0, 0});
        // 20 ticks carry it up to 2.67 units, past the hero 2 away.
        s.tick(20);
        EXPECT_FALSE(p.get());
        EXPECT_EQ(s.bar().hp, 100 - kDamage);
    }
    {
        Scene s(false);
        add_projectiles(s);
        s.block("ground", "floor", {0, -2}, {10, 1});
        // Below the floor, so that the orb aims straight down and meets the floor at -1.5 before
        // it can reach the hero.
        s.put_hero({0, -5});
        engine::Obj p = s.world().spawn(s.tmpl("purple_bullet"), {0, 0});
        s.tick(20);
        EXPECT_FALSE(p.get());
        EXPECT_EQ(s.bar().hp, 100);
    }
    {
        Scene s(false);
        add_projectiles(s);
        s.put_hero({2, 0});
        s.hero->tag = "enemies";  // flashing: it passes through
        engine::Obj p = s.world().spawn(s.tmpl("purple_bullet"), {0, 0});
        s.tick(20);
        EXPECT_TRUE(p.get());
    }
}

// The ball-spitting walker writes its drop speed into its template.
class EnemiesSharedTemplate : public ::testing::Test {
protected:
    // The templates come first, since the shooter is handed a reference to one of them. Its field
    // is named bullet_red but holds the red_bullet template here.
    void SetUp() override {
        add_projectiles(s);
        shooter = &make_enemy(s, "enemy_ball_shot", {0, 0});
        shooter->get<game::enemy_ball_shot>()->bullet_red = s.tmpl("red_bullet");
    }
    float template_speedy() {
        // Reads the fields stored in the template, not a live bullet. It relies on the bullet's
        // component being the first one, and 99 stands for a missing field, which no expected
        // value matches.
        const engine::Template* t = s.world().find_template("red_bullet");
        return t->root.components[0].fields.value("speedy", 99.f);
    }
    // The drop speed of the newest bullet fired.
    float newest_speedy() {
        float v = 99;
        // The last match wins, so this relies on the world listing its objects in the order they
        // were spawned. Handles may be empty and are skipped, and 99 comes back if no bullet is
        // found.
        for (engine::Obj o : s.world().objects())
            if (o.get() && o->name == "red_bullet(Clone)") v = o->get<game::red_bullet>()->speedy;
        return v;
    }
    Scene s{false};
    // Owned by the scene and set in SetUp, so it is valid only as long as s keeps the object.
    GameObject* shooter = nullptr;
};

TEST_F(EnemiesSharedTemplate, EnemiesBallShotFiresSteepShotsAtAHeroThreeToFiveAwayAndFlatOnesBeyond) {
    s.put_hero({-4, 0});
    s.tick();
    EXPECT_FLOAT_EQ(template_speedy(), -1.2f);
    EXPECT_FLOAT_EQ(newest_speedy(), -1.2f);
    EXPECT_FLOAT_EQ(shooter->get<game::enemy_ball_shot>()->speed, 0) << "it stands";
    s.put_hero({-9, 0});
    // 110 ticks give the walker time to fire again, while the bullets of the first attack, which
    // live 210 ticks, are still there to be counted.
    for (int t = 0; t < 110; ++t) {
        shooter->set_position({0, 0});  // held more than 5 away while it would walk
        s.tick();
    }
    EXPECT_FLOAT_EQ(template_speedy(), -0.6f);
    EXPECT_FLOAT_EQ(newest_speedy(), -0.6f);
    int steep = 0;
    for (engine::Obj o : s.world().objects())
        if (o.get() && o->name == "red_bullet(Clone)" && o->get<game::red_bullet>()->speedy == -1.2f) ++steep;
    // A bullet takes its drop speed over when it is spawned. If it read the template while flying,
    // the later write of -0.6 would have changed these two as well.
    EXPECT_EQ(steep, 2) << "bullets already flying keep theirs";
}

TEST_F(EnemiesSharedTemplate, AtExactlyFiveTheThirdTestAppliesAndAtExactlyThreeNothingChanges) {
    s.put_hero({-5, 0});
    s.tick();
    EXPECT_FLOAT_EQ(template_speedy(), -1.2f);
    shooter->set_position({0, 0});
    // First brings the template to -0.6, so that the next step can tell "left alone" from "written
    // as -1.2".
    s.put_hero({-9, 0});
    s.tick();
    ASSERT_FLOAT_EQ(template_speedy(), -0.6f);
    shooter->set_position({0, 0});
    s.put_hero({-3, 0});
    s.tick();
    EXPECT_FLOAT_EQ(template_speedy(), -0.6f);
    // Exactly 3 away matches none of the walker's distance tests, so both the template and the
    // walking speed stay as the step before left them.
    EXPECT_FLOAT_EQ(shooter->get<game::enemy_ball_shot>()->speed, -4) << "kept";
}

TEST_F(EnemiesSharedTemplate, ASteepBulletFallsTwiceAsFastAsAFlatOneWhoeverFiresIt) {
    s.put_hero({-4, 0});
    s.tick();  // the walker has set -1.2
    // Another enemy firing the same template gets the walker's drop speed.
    GameObject& cannon = make_enemy(s, "orange_shoter", {20, 0});
    // Both enemies refer to the same template in the world, so what the walker wrote into it also
    // holds for the cannon's shots.
    cannon.get<game::orange_shoter>()->red_bullet = s.tmpl("red_bullet");
    s.put_hero({17, 0});
    shooter->set_position({200, 0});  // out of the way, no longer aiming
    s.tick();
    engine::Obj mine;
    // The walker's earlier bullets are near x 0 and the cannon stands at 20, so x above 15 picks
    // out the cannon's own.
    for (engine::Obj o : s.world().objects())
        if (o.get() && o->name == "red_bullet(Clone)" && o->position().x > 15) mine = o;
    ASSERT_TRUE(mine.get());
    const float y0 = mine->position().y;
    s.tick(60);
    // One second at -1.2 per second. A flat bullet would have fallen only 0.6.
    EXPECT_NEAR(mine->position().y - y0, -1.2f, 1e-3f);
}

}  // namespace
}  // namespace enemy_test
