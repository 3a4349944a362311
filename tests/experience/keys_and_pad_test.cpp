// The shipped game in a window (SDL's dummy video driver), played with the
// keyboard alone and with a gamepad alone, through the same window events a
// player's devices send: SDL key events, and an SDL virtual game controller.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "experience/ux_runtime.hpp"
#include "experience/ux_shared.hpp"
#include "flow/scene_plan.hpp"
#include "platform/game_object.hpp"
#include "platform/input/frame_loop.hpp"
#include "platform/render/game_window.hpp"
#include "experience/windowed_game.hpp"
#include "platform/ui/focus_nav.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/move2.hpp"
#include "setup/world_setup.hpp"

namespace {

namespace plan = game::scene_plan;

TEST_F(WindowedGame, EnterClosesTheStoryAndTheFirstTipOfTheFirstLevel) {
    // The level opens with its story panel up, and Enter acts on whichever button has the focus,
    // so each step waits for the right focus before it taps.
    start("zone01_level1");
    ASSERT_TRUE(until([&] { return focused() == "history_ok"; })) << "the story panel's OK has the focus";
    tap_key(SDLK_RETURN);
    ASSERT_TRUE(until([&] { return !shown("history_panel"); }, 60)) << "Enter closed the story";
    // Run right with the arrow to the first tip.
    key(SDLK_RIGHT, true);
    // The arrow stays held while this waits, up to 1200 frames, or 20 seconds at 60 a second.
    ASSERT_TRUE(until([&] { return shown("message_0_panel"); }, 60 * 20)) << "the first tip never came";
    // Let go before the panel is answered, so that Enter is the one key in play.
    key(SDLK_RIGHT, false);
    ASSERT_TRUE(until([&] { return focused() == "message_0_ok"; }, 60));
    tap_key(SDLK_RETURN);
    EXPECT_TRUE(until([&] { return !shown("message_0_panel"); }, 60)) << "Enter closed the tip";
    // A hidden panel is not enough: the time scale must be above 0 again, or the level would stand
    // frozen.
    EXPECT_GT(world().time_scale(), 0) << "the game runs on";
}

TEST_F(WindowedGame, EscapeClosesAMenuPanelThroughItsCloseButton) {
    start("main_menu");
    ASSERT_TRUE(until([&] { return !focused().empty(); }, 60));
    // Noted before the panel opens, as this is where the focus must return once it closes.
    const std::string before = focused();
    // Pressed by name, with no focus steps on the way to the button.
    ASSERT_TRUE(engine::ui::press_button(world(), "options", true));
    engine::ui::press_button(world(), "options", false);
    ASSERT_TRUE(until([&] { return shown("opt_panel"); }, 60));
    ASSERT_TRUE(until([&] { return focused() == "opt_settings"; }, 60)) << "the panel's first button";
    tap_key(SDLK_ESCAPE);
    EXPECT_TRUE(until([&] { return !shown("opt_panel"); }, 60)) << "Escape pressed opt_close";
    EXPECT_TRUE(until([&] { return focused() == before; }, 60)) << "the focus comes back where it was: " << before;
}

// An SDL virtual game controller, as SDL sees a real one.
class VirtualPad {
public:
    // Attaches the device and then opens it. If either step fails, joy_ stays null and ok() is
    // false, so a test must check ok() before it uses button() or stick_x().
    VirtualPad() {
        // The dummy driver's window never has the keyboard focus, without
        // which SDL holds pad input back.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_VirtualJoystickDesc d{};
        d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        d.naxes = SDL_CONTROLLER_AXIS_MAX;
        d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        // One bit for each control the pad has: with six axes, (1 << 6) - 1 is 63, six set bits.
        // All buttons and axes are declared present, so the controller enum values can serve
        // directly as the joystick's own numbers below.
        d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        d.name = "test pad";
        index_ = SDL_JoystickAttachVirtualEx(&d);
        if (index_ >= 0) joy_ = SDL_JoystickOpen(index_);
    }
    // The handle is closed before its device is detached, and each step is guarded so that a
    // half-finished construction is undone correctly.
    ~VirtualPad() {
        if (joy_) SDL_JoystickClose(joy_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }
    bool ok() const { return joy_ != nullptr; }
    // Sets only the virtual device's state; SDL turns it into an event at its next joystick
    // update, so frames must run before the game can notice.
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joy_, b, down ? 1 : 0); }
    // The full range is -32768 to 32767, with 0 as the centre; the value holds until the next
    // call.
    void stick_x(Sint16 v) { SDL_JoystickSetVirtualAxis(joy_, SDL_CONTROLLER_AXIS_LEFTX, v); }

private:
    int index_ = -1;
    SDL_Joystick* joy_ = nullptr;
};

// The pad is empty until a test plugs it in, so the test picks the moment. As a member of the
// derived class it is destroyed, and so detached, before the WindowedGame base.
struct PadGame : WindowedGame {
    std::unique_ptr<VirtualPad> pad;
    // Frames run after both halves, so the game sees the button go down and come up, and a second
    // call counts as a new press.
    void press(SDL_GameControllerButton b) {
        pad->button(b, true);
        frames(2);
        pad->button(b, false);
        frames(2);
    }
    /// @brief Steps the focus with the d-pad until it rests on `name`.
    bool focus_on(const char* name) {
        // Twelve tries at most, counting those that only wait a frame for a focus or for the
        // wanted button to exist. Both objects are looked up anew each time, since every press may
        // move the focus.
        for (int step = 0; step < 12; ++step) {
            if (focused() == name) return true;
            engine::GameObject* want = world().find(name).get();
            engine::GameObject* now = game::ux_shared().focus ? game::ux_shared().focus->focused() : nullptr;
            if (!want || !now) {
                frames(1);
                continue;
            }
            // Compares the centres and steps along the longer distance. From (100, 100) to (300,
            // 150) dx is 200 and dy is 50, so it presses right. Screen y grows downwards, so a
            // positive dy means down; equal distances go vertical.
            const engine::ui::Rect a = engine::ui::rect_of(*now), b = engine::ui::rect_of(*want);
            const float dx = (b.x + b.w / 2) - (a.x + a.w / 2), dy = (b.y + b.h / 2) - (a.y + a.h / 2);
            press(std::abs(dx) > std::abs(dy) ? (dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                                              : (dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_DOWN : SDL_CONTROLLER_BUTTON_DPAD_UP));
        }
        // The last press has not been checked inside the loop yet.
        return focused() == name;
    }
};

TEST_F(PadGame, APadAloneGoesFromTheMainMenuIntoTheFirstLevelAndPlaysIt) {
    start("main_menu");
    pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->ok()) << SDL_GetError();
    frames(3);  // the device-added event opens it
    auto scene = [&] { return world().active_scene_name(); };

    ASSERT_TRUE(focus_on("play"));
    // The check below asks about device 0, which is the virtual pad only if no other joystick is
    // attached.
    ASSERT_EQ(SDL_NumJoysticks(), 1);
    ASSERT_TRUE(SDL_IsGameController(0)) << "SDL maps the virtual pad as a game controller";
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([&] { return scene() == "zone_select"; }, 60));
    ASSERT_TRUE(until([&] { return !focused().empty(); }, 30));
    ASSERT_TRUE(focus_on("btn_zone01")) << "focused: " << focused();
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([&] { return scene() == "zone01"; }, 60));
    ASSERT_TRUE(until([&] { return !focused().empty(); }, 30));
    // The first level button is the first one made.
    engine::GameObject* first = world().find("level_btn(Clone)").get();
    ASSERT_TRUE(first);
    // Every level button has the same name, so the name only tells that the focus is among them;
    // the next two loops compare the object itself, going left and then up. Each loop gives up
    // after eight presses, and the assertion after them catches a focus that never arrived.
    for (int step = 0; step < 8 && focused() != "level_btn(Clone)"; ++step) press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    for (int step = 0; step < 8 && game::ux_shared().focus->focused() != first; ++step) press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    for (int step = 0; step < 8 && game::ux_shared().focus->focused() != first; ++step) press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_EQ(game::ux_shared().focus->focused(), first);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([&] { return scene() == "zone01_level1"; }, 60));

    // The story panel, then the first tip, closed with A.
    ASSERT_TRUE(until([&] { return focused() == "history_ok"; }, 60));
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([&] { return !shown("history_panel"); }, 60));
    engine::GameObject* hero = world().find("player").get();
    const float x0 = hero->position().x;
    // About 92 percent of full travel to the right (30000 of 32767).
    pad->stick_x(30000);  // run
    ASSERT_TRUE(until([&] { return shown("message_0_panel"); }, 60 * 20)) << "the first tip never came";
    // The stick has to be centred by hand, or the hero would run on after the tip closes.
    pad->stick_x(0);
    ASSERT_TRUE(until([&] { return focused() == "message_0_ok"; }, 60));
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(until([&] { return !shown("message_0_panel"); }, 60));
    EXPECT_GT(hero->position().x, x0 + 5) << "the stick ran the hero";

    // Jump (A) and shoot (X) in play.
    game::move2* m = hero->get<game::move2>();
    // Gives the hero time to settle after the run, so y0 is a height at rest.
    frames(10);
    const float y0 = hero->position().y;
    pad->button(SDL_CONTROLLER_BUTTON_A, true);
    float top = y0;
    // Keeps the highest point over 20 frames, as the hero may already be falling again by the last
    // one.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        top = std::max(top, hero->position().y);
    }
    pad->button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_GT(top, y0 + 0.5f) << "A jumped";
    // A second at 60 frames for the jump to end before the shot is tried.
    frames(60);
    pad->button(SDL_CONTROLLER_BUTTON_X, true);
    frames(2);
    EXPECT_EQ(m->player_attack, "shot") << "X shot";
    pad->button(SDL_CONTROLLER_BUTTON_X, false);
    frames(2);

    // Start pauses; B (the pause panel's close control) goes on.
    press(SDL_CONTROLLER_BUTTON_START);
    // Waits for the panel and the stopped time together, as either could come without the other;
    // going on is checked the same way in reverse.
    ASSERT_TRUE(until([&] { return shown("panel_pause") && world().time_scale() == 0; }, 60)) << "Start paused";
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(until([&] { return !shown("panel_pause") && world().time_scale() > 0; }, 60)) << "B went on";
}

}  // namespace
