#pragma once
#include <cstddef>
#include <vector>

#include "platform/game_object.hpp"

namespace game {

/// @brief The hero when `other` is the hero (tagged "Player") or its feet.
/// Standing on something, the hero touches it with its feet only (they reach
/// 0.01 below its body so that they carry its weight), so a touch by the feet
/// counts as the hero's own; while the hero blinks (another tag) neither counts.
inline engine::GameObject* touching_hero(engine::GameObject& other) {
    if (other.tag == "Player") return &other;
    if (other.tag != "on_floor") return nullptr;
    engine::GameObject* hero = other.parent();
    return hero && hero->tag == "Player" ? hero : nullptr;
}

}  // namespace game

namespace game {

/// @brief The hero's colliders (body, feet) touching one object. Standing, the
/// body may part from a surface while the feet stay on it: the hero has left
/// only once every part that touched has. An end counts whatever the part's tag
/// became meanwhile (it changes while the hero blinks), so none is left behind.
class hero_contacts {
public:
    static bool is_part(const engine::GameObject& o) { return o.tag == "Player" || o.tag == "on_floor"; }

    /// @brief True if `other` is a hero part (now touching).
    bool begin(const engine::GameObject& other) {
        if (!is_part(other)) return false;
        for (engine::Obj p : parts_)
            if (p == other.handle()) return true;
        parts_.push_back(other.handle());
        return true;
    }
    /// @brief True if this was the last hero part touching.
    bool end(const engine::GameObject& other) {
        for (std::size_t i = 0; i < parts_.size(); ++i)
            if (parts_[i] == other.handle()) {
                parts_.erase(parts_.begin() + std::ptrdiff_t(i));
                return parts_.empty();
            }
        return false;
    }
    bool any() const { return !parts_.empty(); }
    void clear() { parts_.clear(); }

private:
    std::vector<engine::Obj> parts_;
};

}  // namespace game
