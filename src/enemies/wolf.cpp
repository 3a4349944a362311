/*
 * Overlaps lower the wolf's hp, and on_update() reads it to choose between walking and dying.
 * Touch damage needs the tag "enemies", so the switch to "null" at death also ends it.
 */
#include "enemies/wolf.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void wolf::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void wolf::on_start() {
    player = rules::find_player(world());
    speed = -3;
}

void wolf::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const float px = p->position().x;
    if (self().position().x < px + 12 && hp > 0) {
        rules::turn_and_walk(self(), *p, 5, 3, 2, speed, dt());
    } else if (hp <= 0) {
        // No guard: repeated every frame until the removal takes it.
        self().tag = "null";
        speed = 0;
        rules::set_flag(anim, "walk", false);
        rules::set_flag(anim, "destroy", true);
        remove_self(0.6f);
    }
    // A living wolf left far behind is dropped: with the hero at x = 20 it goes once its x is
    // below 9.
    if (self().position().x < px - 11 && hp > 0) remove_self();
}

void wolf::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "Player" && self().tag == "enemies") rules::hurt(player, false, &self());
}

void wolf::on_overlap_begin(engine::GameObject& other) {
    hp -= rules::shot_loss(store(), other.tag);
    if (hp <= 0) rules::spawn_at(world(), explosion, self().position());
}

}  // namespace game
