/*
 * Picks the clouds' texture speed from the hero's place and movement, then lets the shared
 * scroll() apply it.
 */
#include "camera/nuvem_auto.hpp"

#include "camera/cam_follow2.hpp"
#include "player/move2.hpp"

namespace game {

void nuvem_auto::on_start() {
    xmax = 0;
    if (engine::GameObject* cam = find_camera())
        if (cam_follow2* f = cam->get<cam_follow2>()) xmax = f->xMax;
}

void nuvem_auto::on_update() {
    // Last frame's speed carries over when no case below applies, as with a hero moving at exactly
    // x = 0 or one without a move2.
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
    scroll();
}

}  // namespace game
