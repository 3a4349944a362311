/*
 * Passes side contacts on to the hero's move2: a begin closes the dash or sets the wall field, and
 * an end undoes it.
 */
#include "player/on_wall.hpp"

#include "player/move2.hpp"

namespace game {

namespace {
bool blocks_dash(const engine::GameObject& o) {
    return o.tag == "wall" || o.tag == "caixa" || o.tag == "mola";
}
}  // namespace

void on_wall::on_contact_begin(engine::GameObject& other) {
    move2* hero = engine::Ref<move2>(player).get();
    if (!hero) return;
    if (blocks_dash(other)) {
        hero->dash_free = false;
        // Zero speed stops a dash already running; dash_free alone only refuses the next one.
        hero->dash_force = 0;
    }
    if (other.tag == "wall") hero->wall = true;
}

void on_wall::on_contact_end(engine::GameObject& other) {
    move2* hero = engine::Ref<move2>(player).get();
    if (!hero) return;
    if (blocks_dash(other)) hero->dash_free = true;
    if (other.tag == "wall") hero->wall = false;
}

}  // namespace game
