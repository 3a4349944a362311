/*
 * Works out a signed texture speed afresh each frame from the hero's state and hands it to the
 * shared scroll().
 */
#include "camera/parallax_bkg.hpp"

#include "player/move2.hpp"

namespace game {

void parallax_bkg::on_start() { find_camera(); }

void parallax_bkg::on_update() {
    // Starting from 0 stops the texture whenever the hero stands still, is not past x = 0 or has
    // no move2.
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
    scroll();
}

}  // namespace game
