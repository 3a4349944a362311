/*
 * Strikes on the key press, ignoring it while time stands still or no living hero exists.
 */
#include "experience/sword_key.hpp"

#include "player/move2.hpp"

namespace game {

void sword_key::on_update() {
    if (!input().pressed(engine::Key::A) || world().time_scale() <= 0) return;
    if (move2* hero = engine::Ref<move2>(find("player")).get(); hero && hero->life >= 1) hero->sword();
}

}  // namespace game
