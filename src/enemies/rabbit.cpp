/*
 * Runs at the hero while it is in range and idles otherwise. The hit hooks mostly just lower hp;
 * the death itself is carried out by on_update at its next pass, so all causes share one set of
 * steps.
 */
#include "enemies/rabbit.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void rabbit::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void rabbit::on_start() {
    player = rules::find_player(world());
    speed = -7;
    alien_enemy = engine::Ref<engine::Body>(self_handle());
    destroy = false;
}

void rabbit::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    // The hero may be up to 11 units away on either side, and from 4 below to 3 above.
    const bool inside = own.x < pp.x + 11 && own.x > pp.x - 11 && pp.y > own.y - 4 && pp.y < own.y + 3 && hp > 0;
    if (inside) {
        rules::turn_and_walk(self(), *p, 7, 7, 3, speed, dt());
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "run", true);
    } else if (hp > 0 || destroy) {
        rules::set_flag(anim, "idle", true);
        rules::set_flag(anim, "run", false);
    } else {
        // Makes the death steps run once: from the next frame the branch above catches the dead
        // rabbit, so no second explosion is spawned.
        destroy = true;
        self().tag = "null";
        rules::make_overlap_only(self());
        rules::set_scale(self(), 1.2f, 1.2f);
        rules::spawn_at(world(), explosion, self().position());
        rules::set_flag(anim, "run", false);
        rules::set_flag(anim, "destroy", true);
        remove_self(0.4f);
        speed = 0;
    }
}

void rabbit::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "wall" || other.tag == "enemies") {
        // It crashes: carried upwards, and dead at the next frame.
        if (engine::Body* b = alien_enemy.get()) b->gravity_scale = -1;
        hp = 0;
    }
    if (other.tag == "Player" && self().tag == "enemies") {
        rules::hurt(player, true, &self());
        // From 14 hp, two touches that hurt the hero bring it to 0.
        hp -= 7;
    }
}

void rabbit::on_overlap_begin(engine::GameObject& other) {
    hp -= rules::shot_loss(store(), other.tag);
}

// A charged shot still overlapping removes it at once, without waiting for the death steps in
// on_update.
void rabbit::on_overlap_stay(engine::GameObject& other) {
    if (other.tag == "sbullet") remove_self();
}

}  // namespace game
