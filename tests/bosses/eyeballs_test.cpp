// The eye boss: its two goals drawn from the world's random source, the dip
// at every swing, the phases of speed and minion interval, and its minion.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "bosses/eye_son.hpp"
#include "bosses/eyeballs.hpp"
#include "boss_scene.hpp"

namespace boss_test {
namespace {

using testing::ElementsAre;

// The arena owns the boss, and `eye` is a plain pointer into it, good while `a` lives and the boss
// is not removed. `hp` is set before the first tick, so the first phase the eye picks already
// follows the value a test asks for.
struct EyeFixture {
    Arena a{{.floor = false, .interface = true}};
    game::eyeballs* eye = nullptr;

    explicit EyeFixture(Vec3 at = {0, 1.5f}, float hp = 190) {
        a.put_hero({0, -30});  // far below: never touched
        eye = &a.boss<game::eyeballs>("eyeballs", at, {3, 3});
        eye->origin = a.muzzle(eye->object(), "origin", {0, -1});
        // The minion template is replaced by "orb", so the release tests count "orb(Clone)" spawns
        // and leave the real minion to `MinionFixture`.
        eye->eye_son = a.tmpl("orb");
        eye->hp = hp;
    }
    Vec3 pos() const { return eye->object().position(); }
};

TEST(Eyeballs, DrawsItsTwoGoalsOnceFromTheWorldsRandomSource) {
    // Rounding down is what makes the two sides differ: 7.3 gives 7, but -7.3 gives -8 and -4.3
    // gives -5. The outermost goals, 7 and -8, come from just 0.45 of a 3.45 wide range, about 13
    // draws in 100, so 200 seeds are used to see all four values on each side.
    std::set<float> rights, lefts;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        EyeFixture f;
        f.a.world().random().reseed(seed);
        // A copy by value: drawing from it leaves the world's source where it was, so the eye
        // draws the same numbers. The copy must draw in the eye's order, right goal first, then
        // left.
        engine::Random copy = f.a.world().random();
        const float x1 = float(engine::Random::floor_to_int(copy.range(4, 7.45f)));
        const float x2 = float(engine::Random::floor_to_int(copy.range(-7.45f, -4)));
        f.a.tick();
        EXPECT_EQ(f.eye->aPosition1, (Vec2{x1, 1.5f}));
        EXPECT_EQ(f.eye->aPositionleft, (Vec2{x2, 1.5f}));
        rights.insert(f.eye->aPosition1.x);
        lefts.insert(f.eye->aPositionleft.x);
    }
    EXPECT_EQ(rights, (std::set<float>{4, 5, 6, 7}));
    EXPECT_EQ(lefts, (std::set<float>{-8, -7, -6, -5}));
}

TEST(Eyeballs, SinksAtTheStartAndHoldsStillUntilTheFirstSwing) {
    EyeFixture f({1, 3});
    f.a.tick(ticks_for(0.6f) + 2);
    // 3 units per second for 0.6 s, give or take the frame in which the wait ends.
    EXPECT_NEAR(f.pos().y, 3 - 1.8f, 0.06f);
    const float sunk = f.pos().y;
    // 38 ticks have run and 200 more make 238, just short of the 240 at which the first swing is
    // due.
    f.a.tick(ticks_for(4) - ticks_for(0.6f) - 4);
    EXPECT_FLOAT_EQ(f.pos().x, 1);
    EXPECT_FLOAT_EQ(f.pos().y, sunk);
}

TEST(Eyeballs, SwingsLeftThenRightBetweenItsGoalsEveryFourSeconds) {
    EyeFixture f({0, 1.5f});
    f.a.tick();
    // The first tick has already drawn the random goals, so fixed ones can now replace them. Set
    // before that tick, they would be overwritten.
    f.eye->aPosition1 = {4, 1.5f};
    f.eye->aPositionleft = {-5, 1.5f};
    f.a.tick(ticks_for(4) + 2);
    EXPECT_TRUE(f.eye->randomleft);
    EXPECT_LT(f.pos().x, 0) << "heading for the left goal";
    f.a.tick(ticks_for(4) - 20);  // 4 units per second cover the 5 units well within the leg
    EXPECT_EQ(f.pos().xy(), f.eye->aPositionleft) << "the pull back to height 1.5 undoes the dip";
    // From -5 to 4 is 9 units, or 135 ticks at speed 4. The eye has arrived by the time these 240
    // ticks end, and the next swing left has not begun.
    f.a.tick(ticks_for(4));
    EXPECT_TRUE(f.eye->randomright);
    EXPECT_EQ(f.pos().xy(), f.eye->aPosition1);
}

TEST(Eyeballs, SpeedAndMinionIntervalFollowHp) {
    struct Case {
        float hp;
        float speed;
        int create_time;
    };
    // The values come in pairs around each border: 150 and 60 already belong to the faster phase,
    // 151 and 61 still to the slower one.
    for (Case c : {Case{190, 4, 5}, Case{151, 4, 5}, Case{150, 6, 4}, Case{61, 6, 4}, Case{60, 8, 3}, Case{1, 8, 3}}) {
        EyeFixture f({0, 1.5f}, c.hp);
        f.a.tick();
        EXPECT_EQ(f.eye->speed, c.speed) << "hp " << c.hp;
        EXPECT_EQ(f.eye->create_time, c.create_time) << "hp " << c.hp;
    }
}

TEST(Eyeballs, AtZeroHpThePhaseStaysAsItWas) {
    EyeFixture f({0, 1.5f}, 100);
    f.a.tick();
    // Written directly, without a hit, so the death code that zeroes the speed does not run. What
    // remains is the phase chosen at hp 100.
    f.eye->hp = 0;
    f.a.tick();
    EXPECT_EQ(f.eye->speed, 6);
    EXPECT_EQ(f.eye->create_time, 4);
}

TEST(Eyeballs, ReleasesAMinionAtOnceThenEveryIntervalAndAFrame) {
    struct Case {
        float hp;
        std::vector<int> at;
    };
    const std::vector<Case> cases = {
        {190, {1, 302, 603}},
        {150, {1, 242, 483}},
        {60, {1, 182, 363, 544}},
    };
    for (const Case& c : cases) {
        EyeFixture f({0, 1.5f}, c.hp);
        EXPECT_EQ(f.a.spawn_ticks("orb(Clone)", 610), c.at) << "hp " << c.hp;
    }
}

TEST(Eyeballs, APhaseChangeKeepsTheMinionWaitAlreadyRunning) {
    EyeFixture f;
    f.a.tick(10);
    f.eye->hp = 100;  // 4 s from now on, but the running 5 s wait stands
    // Ticks are counted from this call, ten ticks into the scene, hence the - 10. The old wait
    // ends at 302 and the new one adds 240 + 1. With the 5 s interval kept, the second release
    // would fall at 603, outside the window.
    EXPECT_THAT(f.a.spawn_ticks("orb(Clone)", 560), ElementsAre(302 - 10, 302 + 241 - 10));
}

TEST(Eyeballs, DeathStopsItsSwingButNotItsDip) {
    EyeFixture f({0, 1.5f});
    // Ten frames into the leg it has covered well under one unit of the five or more to its goal,
    // so standing still later on cannot be mistaken for having arrived.
    f.a.tick(ticks_for(4) + 10);  // swinging left
    f.eye->hp = kAtk;
    f.a.hit(f.eye->object());
    EXPECT_EQ(f.eye->speed, 0);
    EXPECT_EQ(f.eye->speedy, 0);
    EXPECT_EQ(f.eye->object().tag, "null");
    const Vec3 dead = f.pos();
    f.a.tick(30);
    EXPECT_EQ(f.pos(), dead);
}

// -- its minion ------------------------------------------------------------------

struct MinionFixture {
    Arena a{{.floor = false, .interface = true}};
    game::eye_son* son = nullptr;

    explicit MinionFixture(Vec3 at) {
        GameObject& o = a.h.object("eye_son(Clone)", at);
        o.tag = "enemies";
        o.add<engine::SpriteRenderer>();
        o.add<engine::Animator>();
        o.add<engine::Body>().type = engine::BodyType::Kinematic;
        auto& c = o.add<engine::BoxCollider>();
        c.size = {0.7f, 0.7f};
        c.overlap_only = true;
        son = &o.add<game::eye_son>();
    }
    // Goes through the component, so it must not be called once the minion has been removed. A
    // test that outlives the removal takes a handle first.
    GameObject& obj() { return son->object(); }
};

TEST(EyeSon, ChasesWhileLeftOfALineFifteenUnitsRightOfTheHero) {
    struct Case {
        float x;
        bool chases;
    };
    // The hero stands at x 0, y 0.75.
    for (Case c : {Case{15, false}, Case{16, false}, Case{14.99f, true}, Case{-40, true}}) {
        MinionFixture f({c.x, 4});
        f.a.tick(30);
        const Vec3 p = f.obj().position();
        if (c.chases) {
            EXPECT_NEAR(std::hypot(p.x - c.x, p.y - 4), 1.f, 1e-3f) << "2 units per second, from x " << c.x;
            // The check above measures how far it flew, this one that the flight brought it nearer
            // to the hero.
            EXPECT_LT(std::hypot(p.x, p.y - 0.75f), std::hypot(c.x, 4 - 0.75f));
        } else {
            EXPECT_EQ(p, (Vec3{c.x, 4, 0})) << "holds still at x " << c.x;
        }
    }
}

TEST(EyeSon, TwoPlainShotsOrOneChargedEndIt) {
    MinionFixture plain({10, 6});
    plain.a.tick();
    plain.a.hit(plain.obj());
    EXPECT_EQ(plain.obj().tag, "enemies");
    // It starts with 4: a plain shot takes 2 and leaves 2, the second leaves 0. The charged shot
    // below takes 6 and ends at -2.
    EXPECT_FLOAT_EQ(plain.son->hp, 2) << "a fixed 2, not atk";
    plain.a.hit(plain.obj());
    EXPECT_EQ(plain.obj().tag, "null");
    EXPECT_EQ(plain.obj().local_scale(), (Vec3{1, 1, 0}));
    EXPECT_TRUE(plain.obj().get<engine::Animator>()->get_bool("destroy"));
    EXPECT_FALSE(Arena::is_red(plain.obj())) << "no flash";

    MinionFixture charged({10, 6});
    charged.a.tick();
    engine::Obj handle = charged.obj().handle();
    charged.a.hit(charged.obj(), "sbullet");
    EXPECT_FLOAT_EQ(charged.son->hp, -2);
    charged.a.tick(ticks_for(0.4f) - 2);  // the death was one tick ago
    EXPECT_TRUE(handle.alive());
    charged.a.tick();
    EXPECT_FALSE(handle.alive());
}

TEST(EyeSon, HurtsTheHeroItReaches) {
    MinionFixture f({3, 0.75f});
    // 90 ticks at 2 units per second cover the whole 3 units between them, so the boxes meet
    // before the end. The loss is a single `kDamage`.
    f.a.tick(90);
    EXPECT_EQ(f.a.bar().hp, 100 - kDamage);
}

}  // namespace
}  // namespace boss_test
