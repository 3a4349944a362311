/*
 * Turns each physics step of the hero's contact into a call to the life bar, handing over its own
 * object.
 */
#include "level_objects/espinho.hpp"

#include "player/hero_touch.hpp"
#include "player/hpbar.hpp"

namespace game {

void espinho::on_start() { player = find("player"); }

void espinho::on_contact_stay(engine::GameObject& other) {
    engine::GameObject* hero = touching_hero(other);
    if (!hero) return;
    hpbar* bar = hero->get<hpbar>();
    // The touching object may lack the bar, so the hero found by name is tried next.
    if (!bar) bar = engine::Ref<hpbar>(player).get();
    if (bar) bar->lifebardown(&self());
}

}  // namespace game
