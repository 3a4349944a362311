/*
 * Chases a hero who is in water, and dies or drops out when left behind. The overlap hooks only
 * change hp and speed or hurt the hero; update reads hp and performs the death steps, repeating
 * them each frame until removal.
 */
#include "enemies/fish_bot.hpp"

#include "enemies/enemy_rules.hpp"
#include "player/move2.hpp"

namespace game {

namespace rules = enemy_rules;

void fish_bot::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void fish_bot::on_start() {
    speed = -3.5f;
    player = rules::find_player(world());
}

void fish_bot::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const float px = p->position().x;
    const move2* hero = p->get<move2>();
    // A hero without a move2 component counts as being on land, so the fish does not chase him.
    const bool in_water = hero && hero->on_water;
    if (self().position().x < px + 11 && hp > 0 && in_water) {
        rules::turn_and_walk(self(), *p, 5, 3.5f, 2, speed, dt());
    } else if (hp <= 0) {
        self().tag = "null";
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "destroy", true);
        rules::set_scale(self(), 3, 3);
        remove_self(0.6f);
        speed = 0;
    }
    // Stands outside the water test, so a living fish is also removed when a hero on land gets
    // more than 11 units ahead.
    if (self().position().x < px - 11 && hp > 0) remove_self();
}

void fish_bot::on_overlap_begin(engine::GameObject& other) {
    hp -= rules::shot_loss(store(), other.tag);
    if (other.tag == "Player" && self().tag == "enemies") rules::hurt(player, true, &self());
}

// Leaving the water stops it; the next turn that finds the hero more than 5
// units away sets a speed again.
void fish_bot::on_overlap_end(engine::GameObject& other) {
    if (other.tag == "water") speed = 0;
}

}  // namespace game
