#include "camera/parallax_bkg.hpp"

#include <cmath>

#include "player/move2.hpp"

namespace game {

void parallax_bkg::on_start() {
    alvo = find_tag("MainCamera");
    if (engine::GameObject* cam = alvo.get()) last_posY = cam->position().y;
}

void parallax_bkg::on_update() {
    float v = 0;
    engine::GameObject* hero = player.get();
    if (move2* m = engine::Ref<move2>(player).get()) {
        const bool ahead = hero->position().x > 0;
        if (ahead && m->side && m->is_moving && !m->wall)
            v = moviment_speed;
        else if (ahead && !m->side && m->is_moving && !m->wall)
            v = -moviment_speed;
        // A dash adds its push even against a wall.
        if (m->dash_active && ahead) v += m->side ? 0.05f : -0.05f;
    }
    relative_speed = v;
    if (engine::SpriteRenderer* q = quad.get()) q->texture_offset.x += v * dt();

    engine::GameObject* cam = alvo.get();
    if (!cam) return;
    const float y = cam->position().y;
    // A divisor of 0 would throw the layer to infinity: then it keeps its height.
    if (relative_speedY != 0) {
        const float dy = (y - last_posY) / relative_speedY;
        const float r = self().rotation() * 3.14159265f / 180.f;
        self().translate({-dy * std::sin(r), dy * std::cos(r), 0});
    }
    last_posY = y;
}

}  // namespace game
