#include "camera/parallax_bkg.hpp"

#include "camera/backdrop_scroll.hpp"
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
    scroll_backdrop(self(), quad, v, dt(), alvo, relative_speedY, last_posY);
}

}  // namespace game
