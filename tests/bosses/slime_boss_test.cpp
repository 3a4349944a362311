// The slime boss: the two opening volley cycles, the three phases chosen when
// each volley starts, the animation flags of a volley, the death blink, and
// its goo ball.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "bosses/ball_shot.hpp"
#include "bosses/slime_boss.hpp"
#include "boss_scene.hpp"

namespace boss_test {
namespace {

using testing::ElementsAre;

struct SlimeFixture {
    Arena a;
    game::slime_boss* slime = nullptr;

    explicit SlimeFixture(float hp = 160) {
        slime = &a.boss<game::slime_boss>("slime_boss", {30, 1.5f}, {4, 3});
        slime->origin = a.muzzle(slime->object(), "mouth", {-1, 0});
        slime->ball_shot = a.tmpl("orb");
        slime->hp = hp;
    }
    engine::Animator& anim() { return *slime->object().get<engine::Animator>(); }
};

TEST(SlimeBoss, OpensWithTwoCyclesSideBySideThenOneAtATime) {
    SlimeFixture f;
    // Both opening cycles spit at 0.1 s and 0.9 s, each shot twice; both end
    // after their 4 s rest, and the next frame starts one volley only.
    EXPECT_THAT(f.a.spawn_ticks("orb(Clone)", 400), ElementsAre(7, 7, 55, 55, 314, 362));
}

TEST(SlimeBoss, ThePhaseOfTheSecondOpeningCycleFollowsHp) {
    struct Case {
        float hp;
        int balls;  // the opening phase-1 cycle's 2 plus the second cycle's
    };
    for (Case c : {Case{111, 4}, Case{110, 5}, Case{51, 5}, Case{50, 6}, Case{1, 6}, Case{0, 2}}) {
        SlimeFixture f(c.hp);
        f.a.tick(200);
        EXPECT_EQ(f.a.orbs(), c.balls) << "hp " << c.hp;
    }
}

TEST(SlimeBoss, EachPhaseHasItsVolleyAndRest) {
    struct Case {
        float hp;
        std::vector<int> later;  // the spits of the volleys after the opening ones
    };
    // Phase 2: 3 balls, then "shot" off and a 3 s rest; phase 3: 4 balls and 2 s.
    const std::vector<Case> cases = {
        {160, {314, 362, 621, 669}},
        {100, {314, 362, 410, 609, 657, 705}},
        {40, {314, 362, 410, 458, 597, 645, 693, 741}},
    };
    for (const Case& c : cases) {
        SlimeFixture f;
        f.a.tick(20);
        f.slime->hp = c.hp;  // mid-volley: the running cycles finish as phase 1
        std::vector<int> at = f.a.spawn_ticks("orb(Clone)", 760);
        std::vector<int> later;
        for (int t : at)
            if (t + 20 > 300) later.push_back(t + 20);
        EXPECT_EQ(later, c.later) << "hp " << c.hp;
    }
}

TEST(SlimeBoss, AVolleyShowsTheShotPoseThenRests) {
    SlimeFixture f;
    f.a.tick(10);
    EXPECT_TRUE(f.anim().get_bool("shot"));
    EXPECT_FALSE(f.anim().get_bool("idle"));
    f.a.tick(60);  // after the last spit and its 0.2 s
    EXPECT_FALSE(f.anim().get_bool("shot"));
    EXPECT_TRUE(f.anim().get_bool("idle"));
}

TEST(SlimeBoss, NoVolleyStartsAtZeroHp) {
    SlimeFixture f;
    f.a.tick(20);
    f.slime->hp = 0;
    f.a.tick(400);
    EXPECT_EQ(f.a.orbs(), 4) << "the opening cycles only";
    EXPECT_FALSE(f.slime->shot_free);
}

TEST(SlimeBoss, BlinksRedAndWhiteFourteenTimesAsItDies) {
    SlimeFixture f;
    f.slime->sfx_death = "boss_death";
    f.a.tick();
    f.slime->hp = kAtk;
    GameObject& shot = f.a.shot("bullet", f.slime->object().position());
    f.a.tick();  // the death
    shot.set_position({0, -500});
    std::vector<bool> reds{Arena::is_red(f.slime->object())};
    for (int i = 0; i < 80; ++i) {
        f.a.tick();
        reds.push_back(Arena::is_red(f.slime->object()));
    }
    int switches = 0, last_switch = 0;
    for (std::size_t i = 1; i < reds.size(); ++i)
        if (reds[i] != reds[i - 1]) {
            ++switches;
            last_switch = int(i);
        }
    EXPECT_TRUE(reds.front());
    EXPECT_FALSE(reds.back()) << "it ends white";
    EXPECT_EQ(switches, 13);
    EXPECT_EQ(last_switch, 13 * ticks_for(0.07f));
    EXPECT_EQ(f.slime->object().tag, "null");
    EXPECT_EQ(f.a.playing(), "boss_death");
    EXPECT_EQ(f.a.explosions(), 0);
}

TEST(SlimeBoss, HurtsTheHeroItTouches) {
    SlimeFixture f;
    f.a.tick();
    f.a.put_hero({30, 0.75f});
    f.a.tick(2);
    EXPECT_EQ(f.a.bar().hp, 100 - kDamage);
}

// -- its goo ball ----------------------------------------------------------------

struct BallFixture {
    Arena a;
    explicit BallFixture(Vec3 hero) {
        a.add_template("ball", {{"ball_shot", {{"flight_time", 1.2}, {"gravity", 12}, {"max_speed", 7}}}});
        a.put_hero(hero);
    }
    void spit(Vec3 from) { a.world().spawn(*a.world().find_template("ball"), from); }
    int balls() { return a.count("ball(Clone)"); }
};

TEST(SlimeBallShot, ComesDownWhereTheHeroStoodAndHurtsIt) {
    BallFixture f({-4, 0.75f});
    f.spit({0, 2});
    f.a.tick(ticks_for(1.2f) - 10);
    ASSERT_EQ(f.balls(), 1);
    GameObject* ball = f.a.all("ball(Clone)")[0];
    EXPECT_GT(ball->position().y, 0.75f) << "an arc, not a straight line";
    f.a.tick(20);
    EXPECT_EQ(f.a.bar().hp, 100 - kDamage);
    EXPECT_EQ(f.balls(), 0);
}

TEST(SlimeBallShot, FallsShortOfAFarHeroAndEndsOnTheFloor) {
    BallFixture f({-20, 0.75f});  // 20 units in 1.2 s is past the 7 units/s cap
    f.spit({0, 2});
    f.a.tick(ticks_for(1.2f) + 30);
    EXPECT_EQ(f.balls(), 0);
    EXPECT_EQ(f.a.bar().hp, 100);
}

TEST(SlimeBallShot, PassesTheBlinkingHero) {
    BallFixture f({-4, 0.75f});
    f.a.hero->tag = "enemies";
    f.spit({0, 2});
    f.a.tick(ticks_for(1.2f) + 2);
    EXPECT_EQ(f.a.bar().hp, 100);
}

}  // namespace
}  // namespace boss_test
