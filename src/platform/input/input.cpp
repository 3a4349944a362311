#include "platform/input/input.hpp"

#include <algorithm>

namespace engine {

namespace {
constexpr std::string_view kNames[] = {"Up", "Down", "Left", "Right", "S",   "D",
                                       "A",  "W",    "F",    "Space", "Enter", "Escape",
                                       "P",  "F3",   "F11",  "F12"};
static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Count));
}  // namespace

std::string_view key_name(Key k) { return kNames[static_cast<std::size_t>(k)]; }

std::optional<Key> key_from_name(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

void Input::begin_tick() {
    pressed_.fill(false);
    released_.fill(false);
    std::vector<Event>& events = events_;
    events.clear();
    events.swap(deferred_);  // deferred_ takes the old room: nothing is allocated once warm
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();
    // A key that goes down and up in the same tick is pressed now and released
    // on the next tick, so no press is ever lost.
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        std::size_t k = idx(e.key);
        if (e.down) {
            if (!held_[k]) pressed_[k] = true;
            held_[k] = true;
        } else if (pressed_[k]) {
            deferred_.assign(events.begin() + long(i), events.end());
            return;
        } else if (held_[k]) {
            held_[k] = false;
            released_[k] = true;
        }
    }
}

}  // namespace engine
