#pragma once
// One game key fed by several devices (the keyboard, the pad's buttons, its
// stick): the key goes down when the first device presses it and up when the
// last lets go, so releasing the d-pad while an arrow is still held does not
// stop the hero.
#include <array>
#include <cstdint>

#include "platform/input/input.hpp"

namespace engine::input {

enum class Source : std::uint8_t { Keyboard, PadButtons, PadStick, Count };

class KeySources {
public:
    /// @brief Device `from` holds (or lets go of) key `k`; the change reaches `in` if it is one.
    void set(Source from, Key k, bool down, Input& in);
    /// @brief Lets go of every key `from` holds.
    void release(Source from, Input& in);
    void release_all(Input& in);
    bool held(Source from, Key k) const;

private:
    std::array<std::uint8_t, static_cast<std::size_t>(Key::Count)> masks_{};
};

}  // namespace engine::input
