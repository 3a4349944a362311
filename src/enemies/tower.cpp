/*
 * Drives the tower from engine callbacks. on_update() starts volleys, with shot_free keeping them
 * to one at a time, and overlaps with shots lower hp until the death steps run.
 */
#include "enemies/tower.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void tower::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void tower::on_start() {
    player = rules::find_player(world());
    shot_free = true;
    destroy = false;
}

void tower::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    if (self().position().x < p->position().x + 11 && hp > 0 && shot_free) start(shot_interval());
}

void tower::fire() {
    rules::play(sfx_shot);
    rules::spawn_at_muzzle(world(), purple_bullet, origin);
}

// Shots leave at 0, 0.2 and 0.4 s, and shot_free returns at 1.4 s, so a new volley starts about
// every 1.4 s.
engine::Sequence tower::shot_interval() {
    shot_free = false;
    fire();
    co_await wait(0.2f);
    fire();
    co_await wait(0.2f);
    fire();
    co_await wait(1);
    shot_free = true;
}

void tower::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "Player") rules::hurt(player, false, &self());
}

void tower::on_overlap_begin(engine::GameObject& other) {
    // One flash per hit; when two overlap, the first one's white ends the second's red early.
    if (rules::is_shot(other)) {
        hp -= rules::shot_loss(store(), other.tag);
        start(rules::flash(self()));
    }
    // The object lives on for 0.6 s after this, so destroy keeps later overlaps from spawning
    // another explosion.
    if (hp <= 0 && !destroy) {
        self().tag = "null";
        remove_self(0.6f);
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "destroy", true);
        rules::spawn_at(world(), explosion, self().position());
        destroy = true;
    }
}

}  // namespace game
