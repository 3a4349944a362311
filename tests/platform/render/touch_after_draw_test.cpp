// SDL's renderer rewrites every finger event into the viewport set at the time
// it arrives. A drawn frame must leave none set, or the next touches come in
// relative to the letterboxed picture and the interface maps them a second time
// (on a wide phone a tap on the jump button then lands beside it).
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/frame_renderer.hpp"
#include "support/harness.hpp"

namespace {

struct TouchAfterDraw : ::testing::Test {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        // Wider than 16:9, so the picture has bars left and right.
        window = SDL_CreateWindow("touch", 0, 0, 2000, 720, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A finger goes down at a point normalised across the window; what SDL hands on.
    SDL_FPoint finger_down(float x, float y) {
        SDL_Event e{};
        e.type = SDL_FINGERDOWN;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&e);
        // Drain the queue: SDL ends a polling round at a marker of its own.
        SDL_FPoint at{-1, -1};
        SDL_Event got{};
        while (SDL_PollEvent(&got))
            if (got.type == SDL_FINGERDOWN) at = {got.tfinger.x, got.tfinger.y};
        return at;
    }
};

TEST_F(TouchAfterDraw, FingersStayRelativeToTheWholeWindow) {
    test::Harness h;
    engine::FrameRenderer frames(renderer);
    const SDL_FPoint points[] = {{0.1f, 0.5f}, {0.5f, 0.5f}, {0.9f, 0.9f}};
    for (int frame = 0; frame < 2; ++frame) {
        frames.draw(h.world());
        SDL_RenderPresent(renderer);
        for (const SDL_FPoint& p : points) {
            const SDL_FPoint got = finger_down(p.x, p.y);
            EXPECT_FLOAT_EQ(got.x, p.x) << "frame " << frame;
            EXPECT_FLOAT_EQ(got.y, p.y) << "frame " << frame;
        }
    }
}

}  // namespace
