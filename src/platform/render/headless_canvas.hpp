#pragma once
// Software rendering into memory: no display, no window, not even SDL's video
// subsystem. Screenshots and tests draw here.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/frame_renderer.hpp"

namespace engine {

class World;

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

class HeadlessCanvas {
public:
    /// @brief A canvas of that size; `format` (32 bits a pixel) as a window's
    /// surface may have it (RGB888 on X11).
    explicit HeadlessCanvas(int width = screen::width(), int height = View::kHeight,
                            Uint32 format = SDL_PIXELFORMAT_ARGB8888);
    ~HeadlessCanvas();
    HeadlessCanvas(const HeadlessCanvas&) = delete;
    HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

    /// @brief False if the surface or its renderer could not be made (see error()).
    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    /// @brief Draws one frame of the world; the pixels are ready afterwards.
    void draw(World& world);
    Pixel pixel(int x, int y) const;
    /// @brief Writes the last frame as PNG; "" or what went wrong.
    std::string save_png(const std::string& path) const;

    SDL_Surface* surface() const { return surface_; }
    SDL_Renderer* renderer() const { return renderer_; }
    FrameRenderer* frame_renderer() const { return frames_.get(); }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frames_;
    std::string error_;
};

/// @brief Renders the world as it stands into a PNG of the headless screen
/// size (set_headless_size; the logical screen's size unless set); "" or what went wrong.
std::string save_screenshot(World& world, const std::string& path);
/// @brief The output size headless screenshots are drawn at (--screen); 0: the logical screen's.
void set_headless_size(int width, int height);

}  // namespace engine
