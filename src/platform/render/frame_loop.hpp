#pragma once
// One frame of the windowed game, as a function a main loop calls over and over:
// desktop `while (loop.frame()) {}`, or a browser's animation-frame callback.
//
// A frame: window events (keys to the keyboard, mouse and fingers to the
// interface), then as many fixed ticks as real time asks for (at most 5), then
// one render and present. Frames are held to GAME_FRAME_CAP per second (60
// unless set; 0 turns the cap off, for measurements).
#include <SDL.h>

#include <cstdint>
#include <functional>

#include "platform/render/sdl_event_input.hpp"
#include "platform/render/tick_pacer.hpp"

namespace engine {

class GameWindow;
class World;

class FrameLoop {
public:
    FrameLoop(World& world, GameWindow& window);

    /// @brief Called right before every tick (scripted input feeds in here).
    void set_before_tick(std::function<void()> fn) { before_tick_ = std::move(fn); }
    /// @brief Stop after this many ticks in all (-1: run until the window closes).
    void set_tick_limit(long ticks) { tick_limit_ = ticks; }

    /// @brief Runs one frame; false once the game should stop (window closed or
    /// the tick limit reached, that last frame drawn).
    bool frame();
    bool finished() const { return finished_; }

private:
    void handle_event(const SDL_Event& e);

    World& world_;
    GameWindow& window_;
    SdlEventInput input_;
    TickPacer pacer_;
    std::function<void()> before_tick_;
    long tick_limit_ = -1;
    long ticks_run_ = 0;
    bool finished_ = false;
    std::uint64_t last_counter_ = 0;
    double frame_seconds_ = 0;  // 0: no cap
};

}  // namespace engine
