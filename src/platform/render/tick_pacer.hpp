#pragma once
// How many fixed ticks a frame should run to keep up with real time.
//
// Real time piles up between frames; each frame takes as many whole ticks as it
// holds, but never more than `max_per_frame`: after a long stall (a level load,
// a dragged window) the game slows down for a moment instead of spiralling into
// ever longer catch-up frames.
namespace engine {

class TickPacer {
public:
    explicit TickPacer(double tick_seconds, int max_per_frame = 5)
        : tick_(tick_seconds), max_(max_per_frame), pending_(tick_seconds) {}

    /// @brief Adds the real time since the last frame; returns the ticks to run now.
    int take(double elapsed_seconds);
    /// @brief Real time waiting for the next tick, in seconds.
    double pending() const { return pending_; }

private:
    double tick_;
    int max_;
    double pending_;  // starts at one tick: the very first frame runs a tick
};

}  // namespace engine
