// Physical keys to the game's keys: the classic keys by default, the player's
// bindings when set, no key doing two things, and one game key held by several
// devices at once.
#include <gtest/gtest.h>

#include "platform/input/key_bindings.hpp"
#include "platform/input/key_sources.hpp"
#include "platform/input/sdl_event_input.hpp"
#include "support/harness.hpp"

namespace {

namespace st = engine::settings;
using engine::Key;
using engine::input::bound_key;

// Checks which game key a physical key gives, what bind_key changes, and how SDL events and
// several sources then reach Input. The bindings live in the current settings, which are shared
// state, so the fixture installs default settings before and after each test to keep a rebind from
// leaking. Key states are read after a tick of the harness, since that is when new ups and downs
// show. The pad label test at the end is a plain name lookup and needs none of this.
class UxBindings : public ::testing::Test {
protected:
    void SetUp() override { st::use(st::Settings(), ""); }
    void TearDown() override { st::use(st::Settings(), ""); }
};

TEST_F(UxBindings, TheDefaultKeysAreTheClassicOnesPlusTheSwordAndThePause) {
    const std::pair<SDL_Keycode, Key> cases[] = {
        {SDLK_UP, Key::Up},     {SDLK_s, Key::S},         {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
        {SDLK_d, Key::D},       {SDLK_a, Key::A},         {SDLK_ESCAPE, Key::Escape},
        {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter}, {SDLK_F3, Key::F3}, {SDLK_DOWN, Key::Down},
    };
    for (auto [code, key] : cases) EXPECT_EQ(bound_key(code), key) << SDL_GetKeyName(code);
    EXPECT_EQ(bound_key(SDLK_z), std::nullopt);
}

TEST_F(UxBindings, ARebindMovesTheGameKeyAndTheKeyItTookFromGivesItsOldOne) {
    engine::input::bind_key(st::Action::Jump, SDLK_SPACE);
    EXPECT_EQ(bound_key(SDLK_SPACE), Key::Up);
    EXPECT_EQ(bound_key(SDLK_UP), std::nullopt) << "the arrow no longer jumps";

    // Before this call Jump has Space and Shot has S; afterwards they are swapped, so neither
    // action is left without a key.
    engine::input::bind_key(st::Action::Shot, SDLK_SPACE);  // taken from the jump
    EXPECT_EQ(bound_key(SDLK_SPACE), Key::S);
    EXPECT_EQ(bound_key(SDLK_s), Key::Up) << "the jump takes the shot's old key";
    // The settings hold a binding as the key's name, in the slot numbered by the action.
    EXPECT_EQ(st::current().keys[std::size_t(st::Action::Jump)], "S");
}

TEST_F(UxBindings, AGameKeyHeldByTwoDevicesStaysDownUntilBothLetGo) {
    test::Harness h;
    engine::input::KeySources keys;
    engine::Input& in = h.world().input();
    using engine::input::Source;
    keys.set(Source::Keyboard, Key::Left, true, in);
    keys.set(Source::PadButtons, Key::Left, true, in);
    h.tick();
    EXPECT_TRUE(in.pressed(Key::Left));
    // KeySources keeps the devices apart: one letting go must not send the key up while another
    // still has it down.
    keys.set(Source::PadButtons, Key::Left, false, in);
    h.tick();
    EXPECT_TRUE(in.held(Key::Left));
    EXPECT_FALSE(in.released(Key::Left)) << "the arrow still holds it";
    keys.set(Source::Keyboard, Key::Left, false, in);
    h.tick();
    EXPECT_TRUE(in.released(Key::Left));
}

TEST_F(UxBindings, SdlKeyEventsGoThroughTheBindings) {
    test::Harness h;
    engine::SdlEventInput input(h.world());
    // The empty sizes will do here, as a key event carries no position to map.
    auto key = [&](SDL_Keycode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = code;
        return input.handle(e, {});
    };
    // Dash feeds Key::D, whichever physical key is bound to it. After the rebind Left Shift gives
    // Key::D, while the physical D gives nothing and handle returns false.
    engine::input::bind_key(st::Action::Dash, SDLK_LSHIFT);
    EXPECT_TRUE(key(SDLK_LSHIFT, true));
    h.tick();
    EXPECT_TRUE(h.world().input().pressed(Key::D));
    EXPECT_FALSE(key(SDLK_d, true)) << "D is no longer a game key";
    key(SDLK_LSHIFT, false);
    h.tick();
    EXPECT_TRUE(h.world().input().released(Key::D));
}

}  // namespace

namespace {

TEST(UxPadNames, PadButtonsAreShownAsPlayersKnowThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"a", "A"}, {"y", "Y"}, {"dpleft", "D-pad left"}, {"leftshoulder", "LB"}, {"start", "Start"},
        {"no_such_button", "no_such_button"},
    };
    // A name without a label of its own comes back unchanged, as the last case shows.
    for (const auto& [sdl, shown] : cases) EXPECT_EQ(engine::input::pad_button_label(sdl), shown) << sdl;
}

}  // namespace
