#pragma once
// Keyboard state per tick: pressed this tick, released this tick, held.
//
// Key events (from SDL, a script or a test) are queued and applied at the start
// of the next tick, in order, so a press and release within one frame still
// counts as a press in that tick and a release in the next.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class Key {
    Up, Down, Left, Right, S, D, A, W, F, Space, Enter, Escape, P, F3, F11, F12,
    Count
};

std::string_view key_name(Key k);
std::optional<Key> key_from_name(std::string_view name);

class Input {
public:
    /// @brief Room for a frame's worth of key events, so typing and play never grow the lists.
    Input() {
        constexpr std::size_t kEvents = 64;
        queue_.reserve(kEvents);
        deferred_.reserve(kEvents);
        events_.reserve(kEvents);
    }
    void key_down(Key k) { queue_.push_back({k, true}); }
    void key_up(Key k) { queue_.push_back({k, false}); }

    bool pressed(Key k) const { return pressed_[idx(k)]; }
    bool released(Key k) const { return released_[idx(k)]; }
    bool held(Key k) const { return held_[idx(k)]; }

    /// @brief Applies the queued events for the coming tick (the world calls it).
    void begin_tick();

private:
    static std::size_t idx(Key k) { return static_cast<std::size_t>(k); }
    struct Event {
        Key key;
        bool down;
    };
    std::vector<Event> queue_;
    std::vector<Event> deferred_;
    std::vector<Event> events_;  // this tick's, kept for its room
    std::array<bool, static_cast<std::size_t>(Key::Count)> pressed_{}, released_{}, held_{};
};

}  // namespace engine
