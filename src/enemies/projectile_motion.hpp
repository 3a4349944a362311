#pragma once
// Small shared steps of the enemies' projectiles: moving along the projectile's
// own axes and hurting the hero it touches.
#include <cmath>

#include "enemies/enemy_rules.hpp"
#include "platform/game_object.hpp"

namespace game::projectile_motion {

/// @brief Moves by (dx, dy) along the object's own axes: a projectile spawned
/// with no rotation moves along the world axes. Mirroring does not turn it.
inline void move_along(engine::GameObject& self, float dx, float dy) {
    const float deg = self.rotation();
    if (deg == 0.f) {
        self.translate({dx, dy, 0});
        return;
    }
    const float rad = deg * 3.14159265358979f / 180.f;
    const float c = std::cos(rad), s = std::sin(rad);
    self.translate({dx * c - dy * s, dx * s + dy * c, 0});
}

/// @brief Points a level flier's art (drawn pointing right) the way it flies.
inline void face_flight(engine::GameObject& self, int speed) {
    engine::Vec3 s = self.local_scale();
    const float mag = std::fabs(s.x);
    self.set_local_scale({speed < 0 ? -mag : mag, s.y, s.z});
}

/// @brief The hit step of every enemy projectile: only the hero, by its tag.
/// A shot does not stay to press him, so its knockback keeps the facing rule.
inline void hit(engine::GameObject& other, engine::Obj player) {
    if (other.tag == "Player") enemy_rules::hurt(player, false);
}

}  // namespace game::projectile_motion
