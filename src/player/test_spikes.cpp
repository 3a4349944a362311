/*
 * Turns both entering and staying in the overlap into hits on the hero's life bar.
 */
#include "player/test_spikes.hpp"

#include "player/hpbar.hpp"

namespace game {

void test_spikes::on_start() {
    if (!store().has_key("damage")) store().set_int("damage", default_damage);
}

void test_spikes::on_overlap_begin(engine::GameObject& other) { hit(other); }

void test_spikes::on_overlap_stay(engine::GameObject& other) { hit(other); }

void test_spikes::hit(engine::GameObject& other) {
    // A hit retags the hero "enemies", so this test fails until "Player" is restored.
    if (other.tag != "Player") return;
    if (hpbar* bar = other.get<hpbar>()) bar->lifebardown();
}

}  // namespace game
