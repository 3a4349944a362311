#include "enemies/alien.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

// The hero is also looked up on creation: the first physics step, whose hooks
// may already need it, comes before the on-start hooks.
void alien::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void alien::on_start() {
    player = rules::find_player(world());
    speed = -3.5f;
    alien_enemy = engine::Ref<engine::Body>(self_handle());
}

void alien::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const float own_x = self().position().x, px = p->position().x;
    if (own_x < px + 11 && hp > 0) rules::turn_and_walk(self(), *p, 5, 3.5f, 1, speed, dt());
    if (self().position().x < px - 14 && hp > 0) remove_self();
}

void alien::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "wall")
        if (engine::Body* b = alien_enemy.get()) b->add_impulse({0, 10});
    if (other.tag == "Player" && self().tag == "enemies") rules::hurt(player, true, &self());
}

// No death guard: every later overlap begin (a shot, the hero's touch) runs the
// death steps again, death sound included; the removal time stays.
void alien::on_overlap_begin(engine::GameObject& other) {
    hp -= rules::shot_loss(store(), other.tag);
    if (hp <= 0) {
        self().tag = "null";
        rules::make_overlap_only(self());
        rules::set_flag(anim, "run", false);
        rules::set_flag(anim, "destroy", true);
        remove_self(0.5f);
        rules::play(destroy_sound);
        speed = 0;
    }
}

void alien::on_overlap_stay(engine::GameObject& other) {
    if (other.tag == "sbullet") remove_self();
}

}  // namespace game
