// The app around a level: losing the focus (or going to the background) and a
// pad going away pause a running level through the level interface's own pause,
// the sound holds while the game is hidden or covered by an ad, nothing ticks
// under an ad, and a reward comes once, when the game is visible again.
#include <gtest/gtest.h>

#include "experience/level_pause.hpp"
#include "experience/lifecycle.hpp"
#include "experience/pad_hooks.hpp"
#include "platform/input/gamepad.hpp"
#include "platform/ui/focus_nav.hpp"
#include "ux_level.hpp"

namespace {

using namespace ux_test;

class UxLifecycle : public UxLevel {};

TEST_F(UxLifecycle, FocusLossPausesThroughTheInterfaceAndTheLevelWaitsOnItsPanelAfterwards) {
    game::Lifecycle life(h.world());
    // A running level is the precondition: where none runs, set_background leaves the game as it
    // is, as a later test shows.
    ASSERT_TRUE(game::level_running(h.world()));
    engine::audio::AudioSource* music = ui().music.get();
    ASSERT_TRUE(music->is_playing());

    // Two separate holds come from this call: the level's own pause, which stops its music, and
    // the hold on all sound. Coming back lifts only the second; the first lasts until the player
    // presses continue.
    life.set_background(true);
    EXPECT_TRUE(paused()) << "the interface's pause: panel shown, game frozen";
    EXPECT_TRUE(music->is_paused()) << "the pause holds the level music";
    EXPECT_TRUE(engine::audio::paused()) << "and all sound holds while hidden";
    // Ticks go by both while hidden and after the return, so a pause that wore off by itself would
    // show.
    h.tick(30);
    life.set_background(false);
    EXPECT_FALSE(engine::audio::paused());
    h.tick(30);
    EXPECT_TRUE(paused()) << "back again, the level waits for the player";

    click("continue");
    h.tick();
    EXPECT_FALSE(ui().pause_control);
    EXPECT_EQ(scale(), 1);
    EXPECT_TRUE(music->is_playing());
}

TEST_F(UxLifecycle, TheMuteSwitchStaysAsItWasAcrossAFocusLoss) {
    game::Lifecycle life(h.world());
    // The mute switch and the hold while hidden share this one flag, so Lifecycle must put back
    // the value it found; simply clearing it on return would unmute the game.
    engine::audio::set_paused(true);  // muted
    life.set_background(true);
    life.set_background(false);
    EXPECT_TRUE(engine::audio::paused());
}

TEST_F(UxLifecycle, NothingIsPausedWhereNoLevelRuns) {
    // A plain function pointer is enough, since the setups capture nothing and get the fixture as
    // an argument.
    struct Case {
        const char* what;
        void (*setup)(UxLifecycle&);
    };
    const Case cases[] = {
        {"already paused", [](UxLifecycle& t) { t.click("pause"); }},
        {"a message froze the game", [](UxLifecycle& t) { t.h.world().set_time_scale(0); }},
        {"mission complete", [](UxLifecycle& t) {
             // The ticks bring the level to its finished state before the focus is lost.
             t.ui().mission_complete();
             t.h.tick(60);
         }},
        {"game over", [](UxLifecycle& t) {
             // An empty life bar ends the level only after some ticks, hence the 95.
             t.h.world().find("player")->get<game::hpbar>()->hp = 0;
             t.h.tick(95);
         }},
        {"the main menu", [](UxLifecycle& t) { t.enter(plan::kMainMenu); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new level, so the pause or frozen time of the one before cannot
        // carry over.
        fresh_level(plan::kFirstLevel + 1);
        c.setup(*this);
        // Taken after the setup, as some cases have already stopped the time: there the scale must
        // stay at 0, elsewhere at what it was.
        const float before = scale();
        // The main menu has no level interface, so inst is tested before ui() is used.
        const bool was_paused = ui_management::inst && ui().pause_control;
        game::Lifecycle life(h.world());
        life.set_background(true);
        EXPECT_EQ(scale(), before);
        if (ui_management::inst) {
            EXPECT_EQ(ui().pause_control, was_paused) << "no toggle back out of a pause";
        }
        // Back in the foreground before the next round, so the hold on the sound ends with its
        // case.
        life.set_background(false);
    }
}

TEST_F(UxLifecycle, NothingTicksUnderAnAdAndARewardComesOnceWhenTheGameIsVisibleAgain) {
    game::Lifecycle life(h.world());
    EXPECT_EQ(game::lifecycle(), &life);
    int coins = 0;
    // The ad and the hidden app are tracked apart. The ad alone stops the ticks, so may_tick() is
    // true again once it closes, even with the app still hidden; the reward waits until neither is
    // left.
    life.set_overlay(true);
    EXPECT_FALSE(life.may_tick());
    EXPECT_TRUE(engine::audio::paused());
    life.grant_when_visible([&] { coins += 50; });
    life.set_background(true);   // the app goes away while the ad shows
    life.set_overlay(false);
    EXPECT_EQ(coins, 0) << "not while the game is hidden";
    EXPECT_TRUE(life.may_tick());
    life.set_background(false);
    EXPECT_EQ(coins, 50);
    // Both ways of becoming visible are gone through again, so a reward left in the queue would be
    // paid twice and give 100.
    life.set_overlay(true);
    life.set_overlay(false);
    life.set_background(true);
    life.set_background(false);
    EXPECT_EQ(coins, 50) << "once";
    // With no ad and the app in front, the callback runs inside the call: 50 becomes 100 with no
    // further event.
    life.grant_when_visible([&] { coins += 50; });
    EXPECT_EQ(coins, 100) << "a reward for a visible game comes at once";
    EXPECT_FALSE(engine::audio::paused());
}

TEST_F(UxLifecycle, APadUnpluggedMidLevelPausesTheGameAndNotAgainWhilePaused) {
    engine::ui::FocusNav focus(h.world());
    engine::input::KeySources keys;
    // The hooks tie the pad to this world, so a disconnect reaches the level's pause.
    engine::input::Gamepad pad(h.world().input(), keys, game::pad_hooks(h.world(), focus));
    pad.connect(1);
    pad.connect(2);
    pad.disconnect(1);
    EXPECT_TRUE(paused());
    // The interface's pause is a toggle, so the second disconnect must see that the level is
    // already paused, or it would set the game going again.
    pad.disconnect(2);
    h.tick();
    EXPECT_TRUE(paused()) << "a second pad gone does not end the pause";

    enter(plan::kMainMenu);
    h.world().set_time_scale(1);  // as the main menu's own behaviour does
    pad.connect(3);
    pad.disconnect(3);
    h.tick();
    EXPECT_EQ(scale(), 1) << "in a menu a pad going away does nothing";
}

TEST_F(UxLifecycle, ThePauseKeyPausesAndGoesOnThroughTheInterface) {
    // A tick follows the press and another the release, so the second Escape counts as a new press
    // and not as a key still held.
    h.press(engine::Key::Escape);
    h.tick();
    h.release(engine::Key::Escape);
    h.tick();
    EXPECT_TRUE(paused());
    h.press(engine::Key::Escape);
    h.tick();
    h.release(engine::Key::Escape);
    h.tick();
    EXPECT_FALSE(ui().pause_control);
    EXPECT_EQ(scale(), 1);

    ui().mission_complete();
    // Lets the mission-complete panel settle before the key is tried on it.
    h.tick(60);
    h.press(engine::Key::Escape);
    h.tick();
    EXPECT_FALSE(ui().pause_control) << "no pause on the mission-complete panel";
}

}  // namespace
