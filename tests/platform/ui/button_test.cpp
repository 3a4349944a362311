// Buttons under fingers, the mouse and scripted presses: press, release and
// click events, interactable flag, hidden buttons, several fingers at once.
#include <gtest/gtest.h>

#include "platform/ui/button.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

using Log = std::vector<std::string>;

// Tests feed pointer phases in, then compare take_log() with the exact list of events in order.
// Taking the log also empties it, so each comparison covers just the events since the previous
// one.
struct ButtonTest : ::testing::Test, UiFixture {};

// Two buttons side by side: "run" on the left, "jump" on the right.
constexpr ui::Rect kRun{0, 600, 100, 100};
constexpr ui::Rect kJump{200, 600, 100, 100};
// The buttons span x 0 to 100 and 200 to 300, so kNowhere at x 150 falls in the gap between them,
// at the same height.
constexpr Vec2 kOnRun{50, 650}, kOnJump{250, 650}, kNowhere{150, 650};

struct Step {
    ui::PointerPhase phase;
    Vec2 at;
};

struct Gesture {
    const char* what;
    std::vector<Step> steps;
    Log expected;
};

TEST_F(ButtonTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    using P = ui::PointerPhase;
    // All rows run in turn on the same two buttons with finger 0, so a row must leave nothing held
    // for the next. A held finger that enters a button starts a press there even if it went down
    // elsewhere. Leaving gives a release without a click, and coming back starts a new press, so
    // the click appears once, at the lift.
    const Gesture gestures[] = {
        {"tap", {{P::Down, kOnRun}, {P::Up, kOnRun}}, {"press run", "release run", "click run"}},
        {"wiggle inside", {{P::Down, kOnRun}, {P::Move, {60, 640}}, {P::Up, {70, 690}}},
         {"press run", "release run", "click run"}},
        {"slide off, lift outside", {{P::Down, kOnRun}, {P::Move, kNowhere}, {P::Up, kNowhere}},
         {"press run", "release run"}},
        {"slide off and back, lift on it",
         {{P::Down, kOnRun}, {P::Move, kNowhere}, {P::Move, kOnRun}, {P::Up, kOnRun}},
         {"press run", "release run", "press run", "release run", "click run"}},
        {"slide on from outside", {{P::Down, kNowhere}, {P::Move, kOnRun}, {P::Up, kOnRun}},
         {"press run", "release run", "click run"}},
        {"up without a down", {{P::Up, kOnRun}}, {}},
    };
    button("run", kRun);
    button("jump", kJump);
    for (const Gesture& g : gestures) {
        for (const Step& s : g.steps) ui::pointer(h.world(), 0, s.at, s.phase);
        EXPECT_EQ(take_log(), g.expected) << g.what;
    }
}

TEST_F(ButtonTest, PressedStateLastsFromPressToRelease) {
    ui::Button& run = button("run", kRun);
    EXPECT_EQ(run.look(), ui::Button::Look::Normal);
    down(0, kOnRun);
    EXPECT_TRUE(run.pressed());
    EXPECT_EQ(run.look(), ui::Button::Look::Pressed);
    EXPECT_EQ(run.look_color(), run.pressed_color);
    up(0, kOnRun);
    EXPECT_FALSE(run.pressed());
}

TEST_F(ButtonTest, NotInteractableGivesNoEventsAndTheDisabledLook) {
    ui::Button& run = button("run", kRun);
    run.interactable = false;
    down(0, kOnRun);
    up(0, kOnRun);
    // The result tells whether a button of that name was found, not whether the press took effect:
    // it is true here although nothing is logged.
    EXPECT_TRUE(ui::press_button(h.world(), "run", true)) << "the button exists";
    ui::press_button(h.world(), "run", false);
    run.click();
    EXPECT_EQ(take_log(), Log{});
    EXPECT_FALSE(run.pressed());
    EXPECT_EQ(run.look(), ui::Button::Look::Disabled);
    EXPECT_EQ(run.look_color(), run.disabled_color);
}

TEST_F(ButtonTest, LockedWhileHeldStillReleasesButDoesNotClick) {
    ui::Button& run = button("run", kRun);
    down(0, kOnRun);
    // The press has already been reported, so its release must still follow to keep the pair
    // complete. The click is dropped because the button is locked by the time the finger lifts.
    run.interactable = false;
    up(0, kOnRun);
    EXPECT_EQ(take_log(), (Log{"press run", "release run"}));
}

TEST_F(ButtonTest, TwoFingersHoldTwoButtonsTogether) {
    ui::Button& run = button("run", kRun);
    ui::Button& jump = button("jump", kJump);
    down(0, kOnRun);
    down(1, kOnJump);
    EXPECT_TRUE(run.pressed());
    EXPECT_TRUE(jump.pressed());
    up(1, kOnJump);
    EXPECT_TRUE(run.pressed()) << "lifting one finger leaves the other button held";
    EXPECT_FALSE(jump.pressed());
    up(0, kOnRun);
    EXPECT_EQ(take_log(), (Log{"press run", "press jump", "release jump", "click jump", "release run", "click run"}));
}

TEST_F(ButtonTest, AFingerSlidingFromOneButtonToAnotherHandsThePressOver) {
    ui::Button& run = button("run", kRun);
    ui::Button& jump = button("jump", kJump);
    down(3, kOnRun);
    // One move jumps from x 50 to x 250 with no step in the gap. The old button's release is
    // logged before the new one's press, and the later lift clicks just the new one.
    move(3, kOnJump);
    EXPECT_FALSE(run.pressed());
    EXPECT_TRUE(jump.pressed());
    up(3, kOnJump);
    EXPECT_EQ(take_log(), (Log{"press run", "release run", "press jump", "release jump", "click jump"}));
}

TEST_F(ButtonTest, AButtonHeldBySeveralFingersStaysPressedUntilTheLastLeaves) {
    ui::Button& run = button("run", kRun);
    down(0, kOnRun);
    // This point is inside kRun as well, so the button gets a second holder. That adds no second
    // press, and lifting finger 0 gives neither release nor click while finger 1 stays.
    down(1, {20, 620});
    up(0, kOnRun);
    EXPECT_TRUE(run.pressed());
    EXPECT_EQ(take_log(), Log{"press run"});
    move(1, kNowhere);
    EXPECT_FALSE(run.pressed());
    EXPECT_EQ(take_log(), Log{"release run"}) << "the last finger slid off: released, no click";
}

TEST_F(ButtonTest, FingersOutsideTheTenAreIgnored) {
    ui::Button& run = button("run", kRun);
    // Valid finger numbers run from 0 to 9, so 10 and -1 are the nearest values outside on either
    // side.
    ui::pointer(h.world(), 10, kOnRun, ui::PointerPhase::Down);
    ui::pointer(h.world(), -1, kOnRun, ui::PointerPhase::Down);
    EXPECT_FALSE(run.pressed());
}

TEST_F(ButtonTest, HiddenButtonsAndButtonsOnHiddenPanelsAreNotHit) {
    GameObject& panel = element("panel", {0, 500, 400, 220});
    // The panel's top is at 500 and the child's offset is 100, which puts the button at y 600,
    // exactly where kOnRun points.
    ui::Button& on_panel = button("on_panel", {0, 100, 100, 100}, &panel);  // the run spot
    ui::Button& hidden = button("hidden", kJump);
    hidden.object().set_active(false);
    // The button on the panel is not switched off itself; its inactive parent is enough to keep it
    // from being hit.
    panel.set_active(false);
    down(0, kOnRun);
    down(1, kOnJump);
    up(0, kOnRun);
    up(1, kOnJump);
    EXPECT_EQ(take_log(), Log{});
    // A hidden button counts as not found, unlike one that is merely not interactable, for which
    // press_button returns true.
    EXPECT_FALSE(ui::press_button(h.world(), "hidden", true));
    panel.set_active(true);
    down(0, kOnRun);
    EXPECT_TRUE(on_panel.pressed()) << "children sit relative to their panel";
}

TEST_F(ButtonTest, TheTopmostButtonTakesThePress) {
    ui::Button& below = button("below", kRun);
    ui::Button& above = button("above", kRun);  // made later: drawn over `below`
    down(0, kOnRun);
    EXPECT_TRUE(above.pressed());
    EXPECT_FALSE(below.pressed());
    up(0, kOnRun);
    // The finger was lifted first, so the next down is a fresh press that picks its target with
    // the new flag.
    above.interactable = false;
    down(0, kOnRun);
    EXPECT_TRUE(below.pressed()) << "a button that is not interactable lets the press through";
    up(0, kOnRun);
    // With both buttons able to take a press again, the empty log below can be due to the cover
    // alone.
    above.interactable = true;
    GameObject& cover = element("cover", {0, 0, 1280, 720});
    // The cover is a plain image, not a button. It is made last, so it lies on top, and its 1280
    // by 720 area includes kOnRun.
    cover.add<ui::Image>().block_pointer = true;
    take_log();
    down(0, kOnRun);
    EXPECT_EQ(take_log(), Log{}) << "a blocking panel on top stops the touch";
}

TEST_F(ButtonTest, HidingAHeldButtonReleasesItWithoutAClick) {
    ui::Button& run = button("run", kRun);
    down(0, kOnRun);
    run.object().set_active(false);
    EXPECT_FALSE(run.pressed());
    up(0, kOnRun);
    run.object().set_active(true);
    // A button that is already held reports no new press, so a hold left over from finger 0 would
    // swallow the last "press run" in the log.
    down(1, kOnRun);
    EXPECT_EQ(take_log(), (Log{"press run", "release run", "press run"})) << "hidden: no stuck press";
}

TEST_F(ButtonTest, PressButtonByNameIsAPointerOfItsOwn) {
    ui::Button& run = button("run", kRun);
    h.object("not_a_button");
    EXPECT_FALSE(ui::press_button(h.world(), "missing", true));
    EXPECT_FALSE(ui::press_button(h.world(), "not_a_button", true));
    EXPECT_TRUE(ui::press_button(h.world(), "run", true));
    // The script already holds the button, so this whole tap adds no events. The release and the
    // click come when the script, as the last holder, lets go.
    down(0, kOnRun);
    up(0, kOnRun);
    EXPECT_TRUE(run.pressed()) << "the script still holds it";
    EXPECT_TRUE(ui::press_button(h.world(), "run", false));
    EXPECT_EQ(take_log(), (Log{"press run", "release run", "click run"}));
}

TEST_F(ButtonTest, HandlersOfARemovedOwnerAreSkipped) {
    ui::Button& run = button("run", kRun);
    GameObject& owner = h.object("owner");
    int calls = 0;
    run.on_click(owner.handle(), [&] { ++calls; });
    run.click();
    EXPECT_EQ(calls, 1);
    // The button outlives the owner. The handler captures a local by reference, and once the owner
    // is gone a click must no longer reach it.
    h.world().remove(owner.handle());
    h.tick();
    run.click();
    EXPECT_EQ(calls, 1);
}

TEST_F(ButtonTest, AHandlerMayRewireItsOwnButton) {
    ui::Button& run = button("run", kRun);
    int added_calls = 0;
    run.on_click([&] {
        // This removes the handler that is running right now. The loop after it still reads the
        // closure's captures, so click() has to keep that closure alive until it returns.
        run.clear_handlers();
        for (int i = 0; i < 20; ++i) run.on_click([&] { ++added_calls; });
    });
    run.click();
    EXPECT_EQ(added_calls, 0) << "handlers added during a click wait for the next one";
    // The first handler was cleared, so this click runs the twenty added ones once each and adds
    // no more: 0 becomes 20.
    run.click();
    EXPECT_EQ(added_calls, 20);
}

}  // namespace
}  // namespace ui_test
