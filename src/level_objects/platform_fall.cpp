/*
 * Compares x positions every frame: with the hero at 20, a platform at 3 stays and one at 2.9
 * goes.
 */
#include "level_objects/platform_fall.hpp"

namespace game {

void platform_fall::on_start() { player = find("player"); }

void platform_fall::on_update() {
    engine::GameObject* hero = player.get();
    if (hero && hero->position().x > self().position().x + 17) remove_self();
}

}  // namespace game
