// The level timer: the scaled game time from a level's start to its
// mission-complete panel (a pause does not count), shown on that panel, and the
// best time per level kept under a key of our own, "best_time.<level>".
#include <gtest/gtest.h>

#include "experience/level_timer.hpp"
#include "ux_level.hpp"

namespace {

using namespace ux_test;
using game::level_timer;

class UxTimer : public UxLevel {
protected:
    level_timer& timer() { return *h.world().find_any("ux")->get<level_timer>(); }
    std::string panel_line() {
        GameObject* t = h.world().find_any("level_time_txt").get();
        return t ? t->get<engine::ui::Text>()->text : "";
    }
    // Plays `seconds`, pauses for `paused` seconds in the middle, then reaches the exit.
    double play(float seconds, float paused = 0) {
        h.run_seconds(seconds / 2);
        if (paused > 0) {
            click("pause");
            h.run_seconds(paused);
            click("continue");
        }
        h.run_seconds(seconds / 2);
        ui().mission_complete();
        h.tick();
        return timer().last_time;
    }
};

TEST_F(UxTimer, TheTimeFromStartToTheExitLeavingOutThePauseIsShownAndKeptAsTheBest) {
    ASSERT_EQ(timer().level, "zone01_level1");
    const double t = play(2.0f, 1.0f);
    // The two ticks of the start, two seconds of play and the tick of the exit; not the pause.
    EXPECT_NEAR(t, 2.0 + 3.0 / 60, 1e-3);
    EXPECT_TRUE(timer().record);
    ASSERT_TRUE(h.world().store().has_key("best_time.zone01_level1"));
    EXPECT_NEAR(h.world().store().get_float("best_time.zone01_level1"), t, 1e-3);
    EXPECT_EQ(panel_line(), "Time " + level_timer::format(t) + "   New best!");
}

TEST_F(UxTimer, ASlowerRunKeepsTheBestAndAFasterOneReplacesIt) {
    const double first = play(2.0f);
    fresh_level(plan::kFirstLevel);
    const double slower = play(3.0f);
    EXPECT_FALSE(timer().record);
    EXPECT_NEAR(h.world().store().get_float("best_time.zone01_level1"), first, 1e-3);
    EXPECT_EQ(panel_line(), "Time " + level_timer::format(slower) + "   Best " + level_timer::format(first));
    fresh_level(plan::kFirstLevel);
    const double faster = play(1.0f);
    EXPECT_TRUE(timer().record);
    EXPECT_NEAR(h.world().store().get_float("best_time.zone01_level1"), faster, 1e-3);

    // Each level keeps its own, and none of the game's own keys is written.
    fresh_level(plan::kFirstLevel + 1);
    play(1.5f);
    EXPECT_TRUE(h.world().store().has_key("best_time.zone01_level2"));
    for (const char* key : {"zone01_level1", "zone01_level2", "money", "complete1", "zones_unlocked"})
        EXPECT_FALSE(h.world().store().has_key(key)) << key;
}

TEST_F(UxTimer, MenusAreNotTimedAndAPanelAuthoredShownIsNotAFinish) {
    enter(plan::kMainMenu);
    EXPECT_EQ(timer().level, "");
    // A level's panels are shown until the interface hides them: that is no finish.
    h.world().load_scene(plan::kFirstLevel + 2);
    h.tick();
    EXPECT_EQ(timer().last_time, -1);
    h.tick(5);
    EXPECT_EQ(timer().last_time, -1);
}

TEST(UxTimerFormat, MinutesSecondsAndHundredths) {
    const std::pair<double, const char*> cases[] = {
        {0, "0:00.00"}, {2.034, "0:02.03"}, {59.996, "1:00.00"}, {65.25, "1:05.25"}, {-1, "0:00.00"}, {3600.5, "60:00.50"}};
    for (auto [s, text] : cases) EXPECT_EQ(level_timer::format(s), text) << s;
}

}  // namespace
