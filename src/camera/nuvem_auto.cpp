#include "camera/nuvem_auto.hpp"

#include <cmath>

#include "camera/cam_follow2.hpp"
#include "player/move2.hpp"

namespace game {

void nuvem_auto::on_start() {
    alvo = find_tag("MainCamera");
    xmax = 0;
    if (engine::GameObject* cam = alvo.get()) {
        last_posY = cam->position().y;
        if (cam_follow2* f = cam->get<cam_follow2>()) xmax = f->xMax;
    }
}

void nuvem_auto::on_update() {
    float v = relative_speed;
    engine::GameObject* hero = player.get();
    move2* m = engine::Ref<move2>(player).get();
    if (xmax == 0) {
        v = 0.005f;
    } else if (m) {
        const float x = hero->position().x;
        if (x > 0 && m->side && m->is_moving)
            v = 0.03f;
        else if (x > 0 && !m->side && m->is_moving)
            v = -0.002f;
        else if (x < 0 || (!m->is_moving && v != 0))
            v = 0.005f;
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
