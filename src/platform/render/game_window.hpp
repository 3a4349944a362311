#pragma once
// The game's window and its SDL renderer: hardware accelerated where the
// machine has it, SDL's software renderer otherwise.
//
// The renderer is created with no flags, so SDL_RENDER_DRIVER picks a backend
// and SDL_RENDER_VSYNC=0 turns vertical sync off for measurements.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/frame_renderer.hpp"

namespace engine {

class World;

class GameWindow {
public:
    /// @brief A window, or null with `why` set (no display, no video driver,
    /// no renderer). Starts SDL's video subsystem, which it stops again on close.
    static std::unique_ptr<GameWindow> open(const std::string& title, std::string& why);
    /// @brief The same on whatever video driver SDL has, the dummy one included:
    /// the windowed game driven by window events where nothing is shown (tests).
    static std::unique_ptr<GameWindow> open_unseen(const std::string& title, std::string& why);
    ~GameWindow();
    /// @brief The size windows open at from now on (--screen); 0 or less: the logical screen's.
    static void set_start_size(int width, int height);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    /// @brief Draws the world and shows it.
    void present(World& world);
    /// @brief Of the last present(): seconds spent drawing, and in SDL_RenderPresent.
    double draw_seconds() const { return draw_seconds_; }
    double show_seconds() const { return show_seconds_; }
    void toggle_fullscreen();

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    FrameRenderer& frames() { return *frames_; }
    /// @brief True when the renderer says presenting waits for the display.
    bool vsync() const { return vsync_; }
    const std::string& renderer_name() const { return renderer_name_; }

private:
    GameWindow() = default;
    static std::unique_ptr<GameWindow> make(const std::string& title, std::string& why, bool shown);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frames_;
    bool vsync_ = false;
    double draw_seconds_ = 0, show_seconds_ = 0;
    std::string renderer_name_;
};

/// @brief Whether a display server is there to show a window (on desktop Linux,
/// DISPLAY or WAYLAND_DISPLAY must be set; elsewhere assumed).
bool display_available();

}  // namespace engine
