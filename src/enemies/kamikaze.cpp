/*
 * Homes in on the hero until the first contact or shot sets destroy, which on_update checks before
 * it steers or sinks. Both hit hooks then raise the "destroy" flag or spawn the explosion, and
 * leave the object in place for another 0.34 s before it is removed.
 */
#include "enemies/kamikaze.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void kamikaze::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void kamikaze::on_start() {
    player = rules::find_player(world());
    destroy = false;
}

void kamikaze::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const float px = p->position().x, own_x = self().position().x;
    // Bounded on one side only: with the hero at x 10 the bomb wakes once its x is below 22, and
    // keeps homing however far left it gets.
    if (!(own_x < px + 12 && !destroy)) return;
    if (px + 0.3f < own_x) {
        speed = -3.5f;
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "side", true);
        rules::set_scale(self(), -0.6f, 0.6f);
    } else if (px - 0.3f > own_x) {
        speed = 3.5f;
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "side", true);
        rules::set_scale(self(), 0.6f, 0.6f);
    } else {
        // A dead band of 0.3 to each side stops it from flipping back and forth above the hero: at
        // hero x 10, a bomb at 10.2 sinks straight down and one at 10.4 steers left.
        speed = 0;
        rules::set_flag(anim, "idle", true);
        rules::set_flag(anim, "side", false);
    }
    self().translate({speed * dt(), -2.5f * dt(), 0});
}

void kamikaze::on_contact_begin(engine::GameObject& other) {
    destroy = true;
    if (other.tag == "floor" || other.tag == "wall" || other.tag == "enemies") {
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "side", false);
        rules::set_flag(anim, "destroy", true);
    } else if (other.tag == "Player" && self().tag == "enemies") {
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "side", false);
        rules::set_flag(anim, "destroy", true);
        rules::hurt(player, true, &self());
    }
    rules::spawn_at(world(), explosion, self().position());
    // Must come after the tag test above: the first touch hurts, and later touches during the last
    // 0.34 s no longer find "enemies".
    self().tag = "null";
    remove_self(0.34f);
    speed = 0;
}

// A shot leaves its tag alone: within its last 0.34 s it still hurts by touch.
void kamikaze::on_overlap_begin(engine::GameObject& other) {
    if (other.tag != "bullet" && other.tag != "sbullet") return;
    destroy = true;
    rules::set_flag(anim, "idle", false);
    rules::set_flag(anim, "side", false);
    rules::set_flag(anim, "destroy", true);
    remove_self(0.34f);
    rules::spawn_at(world(), explosion, self().position());
}

}  // namespace game
