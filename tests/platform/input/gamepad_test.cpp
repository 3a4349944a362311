// A game controller: its buttons and stick feed the game's keys as bound, the
// menus take the d-pad and A instead, and a pad that goes away lets go of what
// it held and says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/gamepad.hpp"
#include "platform/settings/settings.hpp"
#include "support/harness.hpp"

namespace {

namespace st = engine::settings;
using engine::Key;
using engine::input::Gamepad;

// Drives Gamepad with hand-made SDL controller events and watches two results: the game keys in
// the world's Input, and the log and counter that the hooks write. The fixture connects pad 7, so
// the events it builds carry that id. menu_mode reads the menu flag whenever it is called, which
// lets a test open a menu while buttons are down. Key states are read after a tick.
class UxGamepad : public ::testing::Test {
protected:
    void SetUp() override {
        // The bindings are shared settings and one test below rebinds Jump, so each test starts
        // again from the defaults.
        st::use(st::Settings(), "");
        Gamepad::Hooks hooks;
        hooks.menu_mode = [this] { return menu; };
        hooks.menu_move = [this](int dx, int dy) { log.push_back("move " + std::to_string(dx) + "," + std::to_string(dy)); };
        hooks.menu_press = [this] { log.push_back("press"); };
        hooks.unplugged = [this] { log.push_back("unplugged"); };
        hooks.used = [this] { ++used; };
        pad = std::make_unique<Gamepad>(h.world().input(), keys, hooks);
        pad->connect(7);
    }
    void button(SDL_GameControllerButton b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = 7;
        e.cbutton.button = Uint8(b);
        // Checked in the helper, so each button event in these tests must be reported as handled,
        // in menus too.
        EXPECT_TRUE(pad->handle(e));
    }
    void stick(Sint16 x, SDL_GameControllerAxis axis = SDL_CONTROLLER_AXIS_LEFTX) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = 7;
        e.caxis.axis = Uint8(axis);
        e.caxis.value = x;
        pad->handle(e);
    }
    engine::Input& in() { return h.world().input(); }

    // The harness and keys are declared before pad, which is built from them, so they are
    // destroyed after it.
    test::Harness h;
    engine::input::KeySources keys;
    std::unique_ptr<Gamepad> pad;
    bool menu = false;
    std::vector<std::string> log;
    int used = 0;
};

TEST_F(UxGamepad, TheButtonsFeedTheGameKeysAsBound) {
    const std::pair<SDL_GameControllerButton, Key> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, Key::Up},         {SDL_CONTROLLER_BUTTON_X, Key::S},
        {SDL_CONTROLLER_BUTTON_B, Key::D},          {SDL_CONTROLLER_BUTTON_Y, Key::A},
        {SDL_CONTROLLER_BUTTON_START, Key::Escape}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    };
    for (auto [b, key] : cases) {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(b));
        button(b, true);
        h.tick();
        EXPECT_TRUE(in().pressed(key));
        h.tick();
        EXPECT_TRUE(in().held(key)) << "held as long as the button is (a charge needs it)";
        button(b, false);
        h.tick();
        EXPECT_TRUE(in().released(key));
    }
    // Each case sends a press and a release, 14 events for 7 cases, yet the hook must have run
    // only 7 times.
    EXPECT_EQ(used, int(std::size(cases)));

    st::current().pad[std::size_t(st::Action::Jump)] = "rightshoulder";
    st::changed();
    button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    // A stays down to the end of the test: if it still fed Key::Up, letting go of the shoulder
    // button would not release that key.
    button(SDL_CONTROLLER_BUTTON_A, true);
    h.tick();
    EXPECT_TRUE(in().pressed(Key::Up));
    button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, false);
    h.tick();
    EXPECT_TRUE(in().released(Key::Up)) << "A is no longer the jump";
}

TEST_F(UxGamepad, TheLeftStickRunsPastAThresholdAndStopsBelowALowerOne) {
    stick(20000);
    h.tick();
    EXPECT_TRUE(in().pressed(Key::Right));
    // The same 13000 would not start a run from rest. The gap between the thresholds keeps a stick
    // resting near one of them from switching the key on and off.
    stick(13000);  // between the two thresholds: still running
    h.tick();
    EXPECT_TRUE(in().held(Key::Right));
    // The stick crosses to the other side in one event, so a single tick must show both Right
    // released and Left pressed.
    stick(-20000);
    h.tick();
    EXPECT_TRUE(in().released(Key::Right));
    EXPECT_TRUE(in().pressed(Key::Left));
    stick(2000);
    h.tick();
    EXPECT_TRUE(in().released(Key::Left));
    // In play the vertical axis feeds none of these keys, so a tilted stick cannot jump.
    stick(30000, SDL_CONTROLLER_AXIS_LEFTY);
    h.tick();
    EXPECT_FALSE(in().held(Key::Right) || in().held(Key::Left) || in().held(Key::Up));
}

TEST_F(UxGamepad, InMenusTheDpadAndAMoveAndPressTheFocusAndFeedNoKeys) {
    // Pressed before the menu opens, so it adds no move to the log checked below.
    button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);  // held into the menu
    h.tick();
    menu = true;
    button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    h.tick();
    EXPECT_TRUE(in().released(Key::Right)) << "what was held lets go when a menu comes";
    button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    button(SDL_CONTROLLER_BUTTON_A, true);
    stick(-20000, SDL_CONTROLLER_AXIS_LEFTY);
    h.tick();
    EXPECT_FALSE(in().pressed(Key::Up) || in().pressed(Key::Left));
    // Down is positive, as on SDL's stick axis: D-pad down gives 0,1 and the stick pushed up to
    // -20000 gives 0,-1, so both move the focus alike.
    EXPECT_EQ(log, (std::vector<std::string>{"move 0,1", "move -1,0", "press", "move 0,-1"}));
    log.clear();
    button(SDL_CONTROLLER_BUTTON_START, true);
    h.tick();
    EXPECT_TRUE(in().pressed(Key::Escape)) << "Start still ends the pause";
}

TEST_F(UxGamepad, APadGoneLetsGoOfEverythingItHeldAndSaysSo) {
    button(SDL_CONTROLLER_BUTTON_X, true);
    stick(-30000);
    h.tick();
    ASSERT_TRUE(in().held(Key::S) && in().held(Key::Left));
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = 7;
    // No button-up or stick event is sent before this, so the pad code itself has to let go of S
    // and Left.
    EXPECT_TRUE(pad->handle(e));
    h.tick();
    EXPECT_TRUE(in().released(Key::S));
    EXPECT_TRUE(in().released(Key::Left));
    EXPECT_EQ(log, std::vector<std::string>{"unplugged"});
    EXPECT_EQ(pad->connected(), 0u);
    pad->disconnect(7);
    EXPECT_EQ(log.size(), 1u) << "a pad that was not there goes away silently";
}

}  // namespace
