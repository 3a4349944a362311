#include "camera/nuvem_auto.hpp"

#include "camera/backdrop_scroll.hpp"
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
    scroll_backdrop(self(), quad, v, dt(), alvo, relative_speedY, last_posY);
}

}  // namespace game
