/*
 * Carries the camera's movement since the last frame over to the layer, divided on both axes by
 * one divisor.
 */
#include "camera/parallax.hpp"

#include <cmath>

namespace game {

void parallax::on_start() {
    // A divisor between 0 and 1 would make the layer outrun the camera.
    if (relative_speed < 1) relative_speed = 1;
    alvo = find_tag("MainCamera");
    if (engine::GameObject* cam = alvo.get()) {
        last_posX = cam->position().x;
        last_posY = cam->position().y;
    }
}

void parallax::on_update() {
    engine::GameObject* cam = alvo.get();
    if (!cam) return;
    const engine::Vec3 c = cam->position();
    const float dx = (c.x - last_posX) / relative_speed, dy = (c.y - last_posY) / relative_speed;
    // Along its own axes: the step turns with the layer.
    const float r = self().rotation() * 3.14159265f / 180.f;
    // In a layer turned by 90 degrees, a dx of 1 with no dy becomes the step (0, 1).
    self().translate({dx * std::cos(r) - dy * std::sin(r), dx * std::sin(r) + dy * std::cos(r), 0});
    last_posX = c.x;
    last_posY = c.y;
}

}  // namespace game
