#pragma once
// The app's life around the game: the window losing its focus or the app going
// to the background, and an ad covering the game.
//
// Hidden: a running level pauses through the level interface's pause (its
// banner rule applies) and the sound holds; shown again, the sound returns and
// the level stays on its pause panel until the player goes on. While an ad
// overlay is up nothing in the game advances (the frame loop runs no tick) and
// the sound holds. A reward earned meanwhile is granted once, after the game is
// visible again (shown and no overlay up).
//
// With a window, the run follows the ad screen: a full-screen ad up is an
// overlay. A reward for a watched video goes through `lifecycle()` and
// `grant_when_visible`, so it lands once the game shows again; without a window
// (headless) there is no lifecycle and a reward is simply granted.
#include <functional>
#include <vector>

namespace engine {
class World;
}

namespace game {

class Lifecycle {
public:
    explicit Lifecycle(engine::World& world);
    ~Lifecycle();
    Lifecycle(const Lifecycle&) = delete;
    Lifecycle& operator=(const Lifecycle&) = delete;

    /// @brief The window lost its focus or the app went to the background (true), or came back.
    void set_background(bool hidden);
    bool hidden() const { return hidden_; }
    /// @brief An ad overlay covers the game (true) or has gone.
    void set_overlay(bool up);
    bool overlay_up() const { return overlay_; }
    /// @brief Ticks may run: no overlay is up.
    bool may_tick() const { return !overlay_; }
    /// @brief Runs `reward` once the game is visible: now if it is, else when it is again.
    void grant_when_visible(std::function<void()> reward);

private:
    void hold_sound(bool on);
    void settle();

    engine::World& world_;
    bool hidden_ = false;
    bool overlay_ = false;
    bool holding_ = false;
    bool sound_was_paused_ = false;
    std::vector<std::function<void()>> rewards_;
};

/// @brief The run's lifecycle, or null (headless, tests that make none).
Lifecycle* lifecycle();

}  // namespace game
