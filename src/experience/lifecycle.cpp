#include "experience/lifecycle.hpp"

#include "experience/level_pause.hpp"
#include "platform/audio/audio_system.hpp"

namespace game {

namespace {
Lifecycle* the_lifecycle = nullptr;
}  // namespace

Lifecycle* lifecycle() { return the_lifecycle; }

Lifecycle::Lifecycle(engine::World& world) : world_(world) { the_lifecycle = this; }

Lifecycle::~Lifecycle() {
    if (the_lifecycle == this) the_lifecycle = nullptr;
    hold_sound(false);
}

void Lifecycle::set_background(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) pause_level(world_);
    settle();
}

void Lifecycle::set_overlay(bool up) {
    if (up == overlay_) return;
    overlay_ = up;
    settle();
}

void Lifecycle::grant_when_visible(std::function<void()> reward) {
    if (!reward) return;
    rewards_.push_back(std::move(reward));
    settle();
}

// The global audio pause is also the mute switch: hold it on top of whatever the
// switch says and give the switch's state back afterwards.
void Lifecycle::hold_sound(bool on) {
    if (on == holding_) return;
    holding_ = on;
    if (on) {
        sound_was_paused_ = engine::audio::paused();
        engine::audio::set_paused(true);
    } else {
        engine::audio::set_paused(sound_was_paused_);
    }
}

void Lifecycle::settle() {
    const bool visible = !hidden_ && !overlay_;
    hold_sound(!visible);
    if (!visible) return;
    // Each reward once, also if granting one hides the game again.
    while (!rewards_.empty() && !hidden_ && !overlay_) {
        auto reward = std::move(rewards_.front());
        rewards_.erase(rewards_.begin());
        reward();
    }
}

}  // namespace game
