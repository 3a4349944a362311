/*
 * Turns the hero's sideways movement since the last frame into a step along the layer's own x
 * axis.
 */
#include "camera/cam_parallax.hpp"

#include <cmath>

namespace game {

void cam_parallax::on_start() {
    // This also catches 0 and negative divisors, which would break or reverse the movement.
    if (relative_speed < 1) relative_speed = 1;
    alvo = find_tag("Player");
    if (engine::GameObject* hero = alvo.get()) last_posX = hero->position().x;
}

void cam_parallax::on_update() {
    engine::GameObject* hero = alvo.get();
    if (!hero) return;
    const float x = hero->position().x;
    const float dx = (x - last_posX) / relative_speed;
    const float r = self().rotation() * 3.14159265f / 180.f;
    self().translate({dx * std::cos(r), dx * std::sin(r), 0});
    last_posX = x;
}

}  // namespace game
