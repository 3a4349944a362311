/*
 * Walks the robot towards a hero in range, fires on a timer and takes damage from shots. Update
 * does nothing outside the range box, so walking and new shots stop together. The shot sequence
 * and update pass unlocked_shot back and forth, while destroy marks that the death steps have run.
 */
#include "enemies/bot_enemy.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void bot_enemy::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void bot_enemy::on_start() {
    player = rules::find_player(world());
    speed = -1.8f;
    botenemy = engine::Ref<engine::Body>(self_handle());
    unlocked_shot = true;
    destroy = false;
}

void bot_enemy::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    if (!(own.x < pp.x + 11 && own.x > pp.x - 11 && pp.y > own.y - 4 && pp.y < own.y + 3 && hp > 0)) return;
    // Turns only when more than 1 unit away: with the hero at x 0, a robot at x 5 gets speed -1.8,
    // and at x 0.5 it keeps the speed it had.
    rules::turn_and_walk(self(), *p, 1, 1.8f, 1.5f, speed, dt());
    if (unlocked_shot) {
        start(shot_interval());
        unlocked_shot = false;
    }
}

void bot_enemy::shot() {
    start(shot_interval());
    unlocked_shot = false;
}

engine::Sequence bot_enemy::shot_interval() {
    rules::play(sfx_shot);
    rules::spawn_at_muzzle(world(), bullet, origin);
    co_await wait(2);
    unlocked_shot = true;
}

void bot_enemy::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "wall")
        if (engine::Body* b = botenemy.get()) b->add_impulse({0, 8});
    // Death changes the tag to "null", so touching the dying robot no longer hurts.
    if (other.tag == "Player" && self().tag == "enemies") rules::hurt(player, true, &self());
}

void bot_enemy::on_overlap_begin(engine::GameObject& other) {
    hp -= rules::shot_loss(store(), other.tag);
    // Without the destroy test, each further overlap during the last half second would spawn
    // another explosion.
    if (hp <= 0 && !destroy) {
        destroy = true;
        self().tag = "null";
        rules::set_flag(anim, "walk", false);
        rules::set_flag(anim, "destroy", true);
        rules::spawn_at(world(), explosion, self().position());
        remove_self(0.5f);
        speed = 0;
    }
}

void bot_enemy::on_overlap_stay(engine::GameObject& other) {
    if (other.tag == "sbullet") remove_self();
}

}  // namespace game
