#pragma once
// The few rules every ordinary enemy applies in exactly the same way. What
// differs between enemies (which hook, the order of the tests, a death guard or
// none, an own-tag guard or none) stays in each enemy's own hooks.
//
// Every step here does nothing when its reference is missing or removed.
#include <cmath>

#include "enemies/hit_rules.hpp"
#include "platform/game_object.hpp"
#include "platform/physics/box_collider.hpp"

namespace game::enemy_rules {

// The hit rules enemies share with the bosses.
using hit_rules::adopt_own_animator;
using hit_rules::find_player;
using hit_rules::flash;
using hit_rules::hurt;
using hit_rules::is_shot;
using hit_rules::play;
using hit_rules::set_flag;
using hit_rules::shot_loss;
using hit_rules::spawn_at;
using hit_rules::spawn_at_muzzle;
using hit_rules::tint;

/// @brief Half the width of the object's first solid collider, as scaled (0 without one).
inline float solid_half_width(const engine::GameObject& o) {
    for (const auto& c : o.components())
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(c.get()); box && box->enabled && !box->overlap_only)
            return 0.5f * box->size.x * std::abs(o.local_scale().x);
    return 0;
}

/// @brief A hero blinking after a hit (tagged "enemies") is not walked into:
/// a walker touching him, or about to, waits rather than push him along.
inline bool pressing_blinking_hero(const engine::GameObject& self, const engine::GameObject& hero, float speed) {
    if (hero.tag != "enemies" || speed == 0) return false;
    const float dx = hero.position().x - self.position().x;
    if (dx * speed <= 0 || std::abs(hero.position().y - self.position().y) > 1.5f) return false;
    return std::abs(dx) < solid_half_width(self) + solid_half_width(hero) + 0.1f;
}

/// @brief The turn-and-walk step: turn towards a hero farther than `d` on
/// either side (a value exactly `d` away keeps the current way), then walk,
/// unless that would push a blinking hero.
inline void turn_and_walk(engine::GameObject& self, const engine::GameObject& hero, float d, float s, float m,
                          float& speed, float dt) {
    const float own_x = self.position().x, px = hero.position().x;
    const engine::Vec3 sc = self.local_scale();
    if (px + d < own_x) {
        speed = -s;
        self.set_local_scale({m, m, sc.z});
    } else if (px - d > own_x) {
        speed = s;
        self.set_local_scale({-m, m, sc.z});
    }
    if (pressing_blinking_hero(self, hero, speed)) return;
    self.translate({speed * dt, 0, 0});
}

/// @brief The enemy stops blocking: every collider of its own object turns
/// overlap-only, so it still reports the hero's shots and touches.
inline void make_overlap_only(engine::GameObject& self) {
    for (auto& c : self.components())
        if (auto* box = dynamic_cast<engine::BoxCollider*>(c.get())) box->overlap_only = true;
}

inline void set_scale(engine::GameObject& self, float x, float y) {
    self.set_local_scale({x, y, self.local_scale().z});
}

}  // namespace game::enemy_rules
