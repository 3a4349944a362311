// The pure parts of the window loop: letterboxed pointer positions, the key map
// and how many ticks a frame runs.
#include <gtest/gtest.h>

#include "platform/input/sdl_keys.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/render/tick_pacer.hpp"
#include "platform/world.hpp"

namespace {

using engine::Vec2;

struct PointCase {
    const char* what;
    int out_w, out_h;
    Vec2 output;   // output pixels
    Vec2 logical;  // expected logical screen point
};
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.what; }

class Letterboxing : public testing::TestWithParam<PointCase> {};

TEST_P(Letterboxing, OutputPixelsMapOntoTheLogicalScreen) {
    const PointCase& c = GetParam();
    const Vec2 got = engine::output_to_logical(engine::letterbox(c.out_w, c.out_h), c.output);
    EXPECT_NEAR(got.x, c.logical.x, 0.01) << c.what;
    EXPECT_NEAR(got.y, c.logical.y, 0.01) << c.what;
    // A finger reports the same point normalised across the window.
    const Vec2 finger = engine::finger_to_logical({c.output.x / float(c.out_w), c.output.y / float(c.out_h)},
                                                  c.out_w, c.out_h);
    EXPECT_NEAR(finger.x, c.logical.x, 0.01) << c.what;
    EXPECT_NEAR(finger.y, c.logical.y, 0.01) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Letterboxing,
    testing::Values(PointCase{"same size", 1280, 720, {100, 50}, {100, 50}},
                    PointCase{"twice as big", 2560, 1440, {1280, 720}, {640, 360}},
                    PointCase{"full hd", 1920, 1080, {1919, 1079}, {1279.33f, 719.33f}},
                    PointCase{"square: bars above and below", 1000, 1000, {500, 500}, {640, 360}},
                    PointCase{"square, top of the picture", 1000, 1000, {0, 218.75f}, {0, 0}},
                    PointCase{"square, in the top bar", 1000, 1000, {0, 0}, {0, -280}},
                    PointCase{"wide: bars left and right", 2000, 720, {360, 0}, {0, 0}},
                    PointCase{"wide, in the right bar", 2000, 720, {1990, 360}, {1630, 360}},
                    // The bars are whole logical pixels (as SDL's viewport is), so here the
                    // picture sits 0.78 logical pixels above the true centre.
                    PointCase{"small phone in portrait", 720, 1280, {360, 640}, {640, 360.78f}}));

TEST(Letterbox, BarsAreWholeLogicalPixelsAndTheScaleFits) {
    struct Case {
        int w, h;
        float scale;
        int x, y;
    } cases[] = {{1280, 720, 1, 0, 0}, {1000, 1000, 0.78125f, 0, 280}, {2000, 720, 1, 360, 0},
                 {1366, 768, 768 / 720.f, 0, 0}, {0, 0, 1, 0, 0}};
    for (const Case& c : cases) {
        const engine::Letterbox box = engine::letterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(box.logical_x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(box.logical_y, c.y) << c.w << "x" << c.h;
    }
}

TEST(Letterbox, HighDensityWindowsScaleMouseCoordinatesToPixels) {
    // A 1280x720-point window drawn at 2560x1440 pixels: points map one to one.
    const Vec2 p = engine::window_to_logical({640, 360}, 1280, 720, 2560, 1440);
    EXPECT_NEAR(p.x, 640, 0.01);
    EXPECT_NEAR(p.y, 360, 0.01);
}

TEST(SdlKeys, GameKeysMapAndOthersAreIgnored) {
    using engine::Key;
    struct Case {
        SDL_Keycode code;
        std::optional<Key> key;
    } cases[] = {{SDLK_UP, Key::Up},       {SDLK_DOWN, Key::Down},     {SDLK_LEFT, Key::Left},
                 {SDLK_RIGHT, Key::Right}, {SDLK_s, Key::S},           {SDLK_d, Key::D},
                 {SDLK_a, Key::A},         {SDLK_w, Key::W},           {SDLK_f, Key::F},
                 {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
                 {SDLK_ESCAPE, Key::Escape}, {SDLK_p, Key::P},         {SDLK_F3, Key::F3},
                 {SDLK_F11, Key::F11},     {SDLK_F12, Key::F12},       {SDLK_q, std::nullopt},
                 {SDLK_LSHIFT, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(engine::key_from_sdl(c.code), c.key) << SDL_GetKeyName(c.code);
}

TEST(TickPacer, RunsTheTicksRealTimeAsksForButNeverMoreThanTheCap) {
    const double tick = engine::World::kTick;
    engine::TickPacer pacer(tick, 5);
    EXPECT_EQ(pacer.take(0), 1) << "the first frame runs a tick at once";
    struct Step {
        double elapsed_ticks;
        int ticks;
    } steps[] = {
        {1, 1}, {0.5, 0}, {0.5, 1},  // half ticks add up
        {2.25, 2}, {0.75, 1},        // the quarter left over carries on
        {3, 3},  {30, 5},            // a long stall: at most five, the backlog dropped
        {1, 1},  {0, 0},
    };
    for (const Step& s : steps) EXPECT_EQ(pacer.take(s.elapsed_ticks * tick), s.ticks) << s.elapsed_ticks;
    EXPECT_EQ(pacer.take(-1), 0) << "a clock that goes backwards adds nothing";
}

}  // namespace
