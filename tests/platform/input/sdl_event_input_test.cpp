// SDL events into the game: keys reach the keyboard, the mouse and fingers
// reach the interface's pointer at letterboxed logical positions.
#include "platform/input/sdl_event_input.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/harness.hpp"

namespace {

using engine::Key;
using engine::SdlEventInput;
using engine::Vec2;
using Phase = engine::ui::PointerPhase;

// Feeds hand-made SDL events to SdlEventInput and checks both ways out: keys, read from the
// world's Input after a tick, and pointer calls, which the callback stores as Touch records in the
// order they come. Sizes go in with each event and decide how its position maps to the 1280 by 720
// logical screen: same maps one to one, square adds bars. Touches are recorded without a tick, so
// the pointer tests never call one.
struct Touch {
    int finger;
    Vec2 at;
    Phase phase;
};

class SdlEventInputTest : public testing::Test {
protected:
    SDL_Event key(Uint32 type, SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        return e;
    }
    // Motion and button events use different members of SDL's event union, so the position has to
    // be written to the one that matches the type.
    SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1, not in pixels like the mouse.
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    test::Harness h;
    std::vector<Touch> touches;
    // The callback writes to touches, which is declared earlier and so exists before input and
    // outlives it.
    SdlEventInput input{h.world(), [this](int f, Vec2 at, Phase p) { touches.push_back({f, at, p}); }};
    SdlEventInput::Sizes same{1280, 720, 1280, 720};
    // The scale is 1000 / 1280 = 0.78125, so the picture is 720 * 0.78125 = 562.5 pixels high and
    // (1000 - 562.5) / 2 = 218.75 are left on each side.
    SdlEventInput::Sizes square{1000, 1000, 1000, 1000};  // bars of 218.75 pixels above and below
};

TEST_F(SdlEventInputTest, KeysReachTheKeyboardOnTheNextTick) {
    EXPECT_TRUE(input.handle(key(SDL_KEYDOWN, SDLK_RIGHT), same));
    EXPECT_TRUE(input.handle(key(SDL_KEYDOWN, SDLK_s), same));
    EXPECT_FALSE(input.handle(key(SDL_KEYDOWN, SDLK_q), same)) << "not a game key";
    h.tick();
    EXPECT_TRUE(h.world().input().pressed(Key::Right));
    EXPECT_TRUE(h.world().input().held(Key::S));

    // A held key's auto-repeat is no new press.
    input.handle(key(SDL_KEYDOWN, SDLK_RIGHT, true), same);
    h.tick();
    EXPECT_FALSE(h.world().input().pressed(Key::Right));
    EXPECT_TRUE(h.world().input().held(Key::Right));

    input.handle(key(SDL_KEYUP, SDLK_RIGHT), same);
    h.tick();
    EXPECT_TRUE(h.world().input().released(Key::Right));

    // Losing the window's focus lets go of whatever is still held.
    input.release_all();
    h.tick();
    EXPECT_TRUE(h.world().input().released(Key::S));
    EXPECT_FALSE(h.world().input().held(Key::S));
}

TEST_F(SdlEventInputTest, LeftMouseButtonIsFingerZeroAndDragsOnlyWhileHeld) {
    input.handle(mouse(SDL_MOUSEMOTION, 10, 10), square);  // hovering: nothing
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT), square);
    ASSERT_TRUE(touches.empty());

    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 500, 500), square);
    input.handle(mouse(SDL_MOUSEMOTION, 0, 218), square);
    input.handle(mouse(SDL_MOUSEBUTTONUP, 1000, 781), square);
    ASSERT_EQ(touches.size(), 3u);
    EXPECT_EQ(touches[0].phase, Phase::Down);
    // 500 / 0.78125 = 640 across, and (500 - 218.75) / 0.78125 = 360 down.
    EXPECT_NEAR(touches[0].at.x, 640, 0.01);
    EXPECT_NEAR(touches[0].at.y, 360, 0.01);
    EXPECT_EQ(touches[1].phase, Phase::Move);
    // (218 - 218.75) / 0.78125 = -0.96: a position in the bar is passed on as it is, not clamped
    // to the screen's edge.
    EXPECT_NEAR(touches[1].at.y, -0.96, 0.01) << "in the bar: just above the screen";
    EXPECT_EQ(touches[2].phase, Phase::Up);
    EXPECT_NEAR(touches[2].at.x, 1280, 0.01);
    EXPECT_NEAR(touches[2].at.y, 719.68, 0.01);
    for (const Touch& t : touches) EXPECT_EQ(t.finger, 0);

    // SDL's mouse copies of touches are skipped (the finger events carry them).
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), square);
    EXPECT_EQ(touches.size(), 3u);
}

TEST_F(SdlEventInputTest, FingersTakeTheLowestFreeSlotUpToTen) {
    input.handle(finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f), square);
    // 0.21875 of 1000 pixels is 218.75, exactly the picture's top edge, so this touch lands at
    // logical 0, 0.
    input.handle(finger(SDL_FINGERDOWN, 502, 0.0f, 0.21875f), square);
    input.handle(finger(SDL_FINGERMOTION, 501, 1.0f, 0.5f), square);
    input.handle(finger(SDL_FINGERUP, 501, 1.0f, 0.5f), square);
    input.handle(finger(SDL_FINGERDOWN, 503, 0.5f, 0.5f), square);  // reuses slot 0
    input.handle(finger(SDL_FINGERMOTION, 999, 0.5f, 0.5f), square);  // never went down
    // Six events give five touches, as finger 999 has no slot and its motion is dropped. SDL's ids
    // are mapped to slots: 501 gets 0 and 502 gets 1, then 501 lifts and 503 takes 0.
    ASSERT_EQ(touches.size(), 5u);
    const int slots[] = {0, 1, 0, 0, 0};
    const Phase phases[] = {Phase::Down, Phase::Down, Phase::Move, Phase::Up, Phase::Down};
    for (std::size_t i = 0; i < touches.size(); ++i) {
        EXPECT_EQ(touches[i].finger, slots[i]) << i;
        EXPECT_EQ(touches[i].phase, phases[i]) << i;
    }
    EXPECT_NEAR(touches[0].at.x, 640, 0.01);
    EXPECT_NEAR(touches[0].at.y, 360, 0.01);
    EXPECT_NEAR(touches[1].at.x, 0, 0.01);
    EXPECT_NEAR(touches[1].at.y, 0, 0.01);
    EXPECT_NEAR(touches[2].at.x, 1280, 0.01);

    touches.clear();
    // Ten new fingers meet eight free slots: 600 to 607 take 2 to 9, and 608 and 609 cause no call
    // at all.
    for (SDL_FingerID id = 600; id < 610; ++id) input.handle(finger(SDL_FINGERDOWN, id, 0.5f, 0.5f), square);
    ASSERT_EQ(touches.size(), 8u) << "slots 0 and 1 were still held: eight more fit";
    EXPECT_EQ(touches.back().finger, 9);
}

}  // namespace
