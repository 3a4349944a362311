#pragma once
// Seeded random hands on the hero's keys for the soak run: runs right or left
// or stands, jumps, dashes, taps and holds the shot (a long hold charges it)
// and swings the sword, the way a restless player mashes the controls.
#include <array>

#include "platform/input/input.hpp"
#include "platform/random.hpp"

namespace game {

class SoakKeys {
public:
    /// @brief Presses and releases for the coming tick.
    void play(engine::Input& input, engine::Random& rng);
    /// @brief Lets go of every key it holds (before a scene load or a pause).
    void release_all(engine::Input& input);
    bool holding() const;

private:
    void set(engine::Input& input, engine::Key k, bool down);

    std::array<bool, static_cast<std::size_t>(engine::Key::Count)> held_{};
    int run_ticks_ = 0;   // ticks left of the current run direction
    int shot_ticks_ = 0;  // ticks left of the current shot hold
    int tap_ticks_ = 0;   // a tapped key is let go after this many ticks
};

}  // namespace game
