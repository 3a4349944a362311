/*
 * Moves a layer by differences: each call compares the camera's height with the one kept from the
 * call before, so last_y needs a real height before the first scroll.
 */
#include "camera/backdrop_scroll.hpp"

#include <cmath>

namespace game {

void scroll_backdrop(engine::GameObject& layer, const engine::Ref<engine::SpriteRenderer>& quad, float speed,
                     float dt, engine::Obj camera, float ratio, float& last_y) {
    if (engine::SpriteRenderer* q = quad.get()) q->texture_offset.x += speed * dt;

    engine::GameObject* cam = camera.get();
    if (!cam) return;
    const float y = cam->position().y;
    if (ratio != 0) {
        // A ratio of -6 turns a camera rise of 3 into -0.5: the layer sinks.
        const float dy = (y - last_y) / ratio;
        const float r = layer.rotation() * 3.14159265f / 180.f;
        layer.translate({-dy * std::sin(r), dy * std::cos(r), 0});
    }
    last_y = y;
}

engine::GameObject* backdrop_layer::find_camera() {
    alvo = find_tag("MainCamera");
    engine::GameObject* cam = alvo.get();
    // Left at 0, the first scroll would count the camera's whole height as movement.
    if (cam) last_posY = cam->position().y;
    return cam;
}

void backdrop_layer::scroll() { scroll_backdrop(self(), quad, relative_speed, dt(), alvo, relative_speedY, last_posY); }

}  // namespace game
