#pragma once
// One frame of the windowed game, as a function a main loop calls over and over:
// desktop `while (loop.frame()) {}`, or a browser's animation-frame callback.
//
// A frame: window events (keys to the keyboard, mouse and fingers to the
// interface), the screen's width from the window's shape, then as many fixed ticks as real time asks for (at most 5), then
// one render and present. Frames are held to GAME_FRAME_CAP per second (60
// unless set; 0 turns the cap off, for measurements).
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/input/sdl_event_input.hpp"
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
    /// @brief Asked after every tick: once it returns true no further tick runs,
    /// the frame is drawn and the loop ends (a played-out level, say).
    void set_stop_when(std::function<bool()> fn) { stop_when_ = std::move(fn); }
    /// @brief Adds a filter that sees every window event before the game, in the
    /// order added; one returning true keeps the event from the rest and the game.
    /// Several parts hook in (the ads, the player's devices), so filters add up.
    void set_event_filter(std::function<bool(const SDL_Event&)> fn) {
        if (fn) event_filters_.push_back(std::move(fn));
    }
    /// @brief Adds a gate asked once a frame, before its ticks (all are asked, so
    /// each may keep a clock): while any returns false no tick runs; frames still draw.
    void set_tick_gate(std::function<bool()> fn) {
        if (fn) tick_gates_.push_back(std::move(fn));
    }
    /// @brief Game time per real time, 0.5..1: the same ticks, run more slowly.
    void set_speed(double s) { speed_ = s < 0.5 ? 0.5 : s > 1 ? 1 : s; }
    /// @brief Frames per second to hold to (0: no cap); GAME_FRAME_CAP, when set, wins.
    void set_frame_cap(double fps);
    /// @brief The keyboard and pointer input (a pad feeds the same game keys).
    SdlEventInput& input() { return input_; }
    /// @brief Real seconds from the frame before to the last one, and the last one's own work.
    double frame_interval() const { return frame_interval_; }
    double frame_work() const { return frame_work_; }
    /// @brief Of the last frame's work: the seconds its ticks took, and how many ran.
    double tick_work() const { return tick_work_; }
    int ticks_last() const { return ticks_last_; }

    /// @brief Runs one frame; false once the game should stop (window closed or
    /// the tick limit reached, that last frame drawn).
    bool frame();
    bool finished() const { return finished_; }

private:
    void handle_event(const SDL_Event& e);
    void fit_screen();

    World& world_;
    GameWindow& window_;
    SdlEventInput input_;
    TickPacer pacer_;
    std::function<void()> before_tick_;
    std::function<bool()> stop_when_;
    long tick_limit_ = -1;
    long ticks_run_ = 0;
    bool finished_ = false;
    std::uint64_t last_counter_ = 0;
    double frame_seconds_ = 0;  // 0: no cap
    bool cap_from_env_ = false;
    std::vector<std::function<bool(const SDL_Event&)>> event_filters_;
    std::vector<std::function<bool()>> tick_gates_;
    double speed_ = 1;
    double frame_interval_ = 0, frame_work_ = 0, tick_work_ = 0;
    int ticks_last_ = 0;
};

}  // namespace engine
