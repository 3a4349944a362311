// The difficulty player: the built-in player with human limits, and the curve
// of attempts and deaths it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "devtools/difficulty_curve.hpp"
#include "devtools/reaction_delay.hpp"

namespace {

game::PlayIntent going(int dir, bool jump = false) {
    game::PlayIntent i;
    i.dir = dir;
    i.jump = jump;
    return i;
}

// Ticks, counted from the surprise, before the player follows a new decision.
int reaction_after_surprise(std::uint64_t seed) {
    game::ReactionDelay human(12, 3, seed);
    human.pass(going(1), false);  // running right
    int t = 0;
    for (bool surprised = true; human.pass(going(-1), surprised).dir != -1; surprised = false) ++t;
    return t;
}

TEST(DifficultyPlayer, ASurpriseHoldsWhatHeDidForAReactionTimeOfAboutAFifthOfASecond) {
    std::vector<int> seen;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const int t = reaction_after_surprise(seed);
        EXPECT_GE(t, 9) << "seed " << seed;
        EXPECT_LE(t, 15) << "seed " << seed;
        EXPECT_EQ(t, reaction_after_surprise(seed)) << "the same seed, the same reaction";
        seen.push_back(t);
    }
    EXPECT_NE(*std::min_element(seen.begin(), seen.end()), *std::max_element(seen.begin(), seen.end()))
        << "the reaction time varies from one seed to the next";
}

// Once he has reacted, he watches for half a second: a danger in that time
// (the next shot of a turret) is met at once, one after it is a new surprise.
TEST(DifficultyPlayer, AfterAReactionTheNextDangerWithinHalfASecondIsNoSurprise) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        game::ReactionDelay human(12, 3, seed);
        human.pass(going(1), false);
        int t = 0;
        for (bool surprised = true; human.pass(going(-1), surprised).dir != -1; surprised = false) ++t;
        EXPECT_EQ(human.pass(going(1), true).dir, 1) << "a danger right after the reaction: followed at once";
        for (int i = 0; i < 30; ++i) human.pass(going(1), false);
        EXPECT_EQ(human.pass(going(-1), true).dir, 1) << "half a second later: a surprise again";
    }
}

TEST(DifficultyPlayer, WithoutSurprisesHeFollowsAtOnceAndEachJumpComesUpToThreeTicksLate) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        game::ReactionDelay human(12, 3, seed);
        EXPECT_EQ(human.pass(going(1), false).dir, 1);
        EXPECT_EQ(human.pass(going(0), false).dir, 0);
        int late = 0, presses = 0;
        bool pressed = human.pass(going(1, true), false).jump;
        for (; !pressed && late < 10; ++late) pressed = human.pass(going(1), false).jump;
        EXPECT_TRUE(pressed);
        EXPECT_LE(late, 3);
        for (int i = 0; i < 10; ++i) presses += human.pass(going(1), false).jump;
        EXPECT_EQ(presses, 0) << "one decided jump, one press";
    }
}

TEST(DifficultyCurve, APlainFirstLevelIsWonAtTheFirstAttemptAndAnUnknownSceneIsRefused) {
    const game::difficulty::LevelRun r = game::difficulty::play_level(9, 2);  // zone01_level1
    EXPECT_TRUE(r.won);
    EXPECT_EQ(r.attempts, 1);
    EXPECT_EQ(r.deaths, 0);
    EXPECT_EQ(r.upgrades, 0) << "no coins before the first level";
    std::ostringstream out;
    EXPECT_EQ(game::difficulty::print_curve(out, "zone09_level1"), 2);
    EXPECT_NE(out.str().find("'zone09_level1' is not a level scene"), std::string::npos) << out.str();
}

// A level the player cannot finish in time is counted as run out, not as a death.
TEST(DifficultyCurve, AttemptsThatRunOutOfTimeAreNotDeaths) {
    const game::difficulty::LevelRun r = game::difficulty::play_level(9, 2, 60);  // one second per attempt
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.attempts, 2);
    EXPECT_EQ(r.deaths, 0);
    EXPECT_EQ(r.timeouts, 2);
}

}  // namespace
