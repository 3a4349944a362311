#pragma once
// The few rules every ordinary enemy applies in exactly the same way. What
// differs between enemies (which hook, the order of the tests, a death guard or
// none, an own-tag guard or none) stays in each enemy's own hooks.
//
// Every step here does nothing when its reference is missing or removed.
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

/// @brief The turn-and-walk step: turn towards a hero farther than `d` on
/// either side (a value exactly `d` away keeps the current way), then walk.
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
