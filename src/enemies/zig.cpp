/*
 * Flies the zig towards the hero while zag() flips its vertical direction on a delay. Overlaps
 * handle both touch damage and shots, and destroy lets the death steps run once.
 */
#include "enemies/zig.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void zig::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void zig::on_start() {
    player = rules::find_player(world());
    zigzag = true;
    speed = -4;
    destroy = false;
}

void zig::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    // For a zig at (0, 0) the hero must be between -11 and 12 in x and between -4 and 5 in y,
    // edges excluded.
    if (!(own.x < pp.x + 11 && pp.x < own.x + 12 && pp.y > own.y - 4 && pp.y < own.y + 5 && hp > 0)) {
        speed = 0;
        speedy = 0;
        return;
    }
    // Within 4 units sideways the last speed is kept, so it flies past the hero before reversing.
    if (own.x > pp.x + 4) speed = -4;
    else if (own.x < pp.x - 4) speed = 4;
    speedy = zigzag ? 5 : -5;
    start(zag());
    self().translate({float(speed) * dt(), float(speedy) * dt(), 0});
    // From 1 unit above the hero upwards, the extra 2 units/s turn 5 up into 3 and 5 down into 7.
    if (self().position().y >= pp.y + 1) self().translate({0, -2 * dt(), 0});
}

// One per active frame: every sequence started while `zigzag` had one value
// sets the other 0.3 s later, so it flips about every 0.3 s.
engine::Sequence zig::zag() {
    const bool was = zigzag;
    co_await wait(0.3f);
    zigzag = !was;
}

void zig::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "Player" && self().tag == "enemies")
        rules::hurt(player, false, &self());
    else
        hp -= rules::shot_loss(store(), other.tag);
    if (hp <= 0 && !destroy) {
        destroy = true;
        self().tag = "null";
        rules::set_flag(anim, "idle", false);
        rules::set_scale(self(), 0.8f, 0.8f);
        rules::set_flag(anim, "destroy", true);
        rules::spawn_at(world(), explosion, self().position());
        remove_self(0.7f);
    }
}

}  // namespace game
