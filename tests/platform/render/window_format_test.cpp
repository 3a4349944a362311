// Opaque art is converted once to the format of what it is drawn into, so
// drawing it is a plain copy. A window's surface on X11 (and SDL's dummy
// driver) is RGB888, which counts 24 bits a pixel in four bytes: taking the
// bit count for the size left everything in ARGB8888, and every frame's
// full-screen sky went through SDL's per-pixel conversion.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/render/frame_renderer.hpp"

namespace {

TEST(WindowFormat, TheFrameRendererDrawsInTheWindowSurfacesOwnFormat) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("format", 0, 0, 640, 360, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    {
        engine::FrameRenderer frames(renderer);
        EXPECT_EQ(std::string(SDL_GetPixelFormatName(frames.screen_format())),
                  std::string(SDL_GetPixelFormatName(surface->format->format)));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
