/*
 * Makes the frog leap on a timer and drift sideways while airborne. Update gives the upward
 * impulse and applies speed; leaving the floor picks the drift and the jump animation, and landing
 * sets speed back to 0. The floor contacts thus decide whether update moves it sideways. Overlaps
 * lower hp, and destroy keeps the death steps from running twice.
 */
#include "enemies/frog.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void frog::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void frog::on_start() {
    player = rules::find_player(world());
    speed = 0;
    sapo = engine::Ref<engine::Body>(self_handle());
    unlocked_jump = true;
    destroy = false;
}

void frog::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    // Outside this box, or once hp is spent, both the leap and the sideways drift stop; with the
    // frog at x 0, y 0 the hero must be between x -11 and 11 and between y -4 and 3.
    if (!(own.x < pp.x + 11 && own.x > pp.x - 11 && pp.y > own.y - 4 && pp.y < own.y + 3 && hp > 0)) return;
    if (unlocked_jump) {
        if (engine::Body* b = sapo.get()) b->add_impulse({0, 6});
        unlocked_jump = false;
        start(jump_interval());
    }
    self().translate({speed * dt(), 0, 0});
}

engine::Sequence frog::jump_interval() {
    // Counted from the impulse, not from the landing, so a long jump uses up part or all of the
    // wait.
    co_await wait(1.5f);
    unlocked_jump = true;
}

// Take-off: the drift direction is chosen once for the whole jump. A dying
// frog's collider turning overlap-only also ends its floor contact; that is no
// take-off, and must not undo its dying size.
void frog::on_contact_end(engine::GameObject& other) {
    if (other.tag != "floor" || destroy) return;
    // The flags change before the hero is looked up, so the jump animation shows even without a
    // hero; speed is then left as it was.
    rules::set_flag(anim, "idle", false);
    rules::set_flag(anim, "jump", true);
    engine::GameObject* p = player.get();
    if (!p) return;
    // A hero at exactly the same x falls to the else branch, and the frog drifts right.
    if (p->position().x < self().position().x) {
        speed = -4;
        rules::set_scale(self(), 1.6f, 1.6f);
    } else {
        speed = 4;
        rules::set_scale(self(), -1.6f, 1.6f);
    }
}

void frog::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "wall")
        if (engine::Body* b = sapo.get()) b->add_impulse({0, 4});
    if (other.tag == "Player" && self().tag == "enemies") rules::hurt(player, true, &self());
    if (other.tag == "floor") {
        rules::set_flag(anim, "idle", true);
        rules::set_flag(anim, "jump", false);
        speed = 0;
    }
}

void frog::on_overlap_begin(engine::GameObject& other) {
    hp -= rules::shot_loss(store(), other.tag);
    if (hp <= 0 && !destroy) {
        // Set before the collider changes below, because the contact-end hook reads it to tell
        // death from a take-off.
        destroy = true;
        self().tag = "null";
        rules::make_overlap_only(self());
        rules::set_scale(self(), 0.8f, 0.8f);
        // Overlap-only, it would fall through the floor: only its height is frozen.
        if (engine::Body* b = engine::Ref<engine::Body>(self_handle()).get()) {
            b->freeze_x = false;
            b->freeze_y = true;
            b->freeze_rotation = false;
        }
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "jump", false);
        rules::set_flag(anim, "destroy", true);
        rules::spawn_at(world(), explosion, self().position());
        remove_self(0.5f);
        speed = 0;
    }
}

void frog::on_overlap_stay(engine::GameObject& other) {
    if (other.tag == "sbullet") remove_self();
}

}  // namespace game
