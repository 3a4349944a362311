#include "enemies/eyeball.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void eyeball::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void eyeball::on_start() {
    speed = -3.5f;
    player = rules::find_player(world());
}

void eyeball::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    if (own.x < pp.x + 11 && pp.y > own.y - 4 && hp > 0) {
        rules::turn_and_walk(self(), *p, 5, 4.5f, 3, speed, dt());
        if (pp.y + 0.4f <= self().position().y) self().translate({0, -2 * dt(), 0});
    }
}

// No death guard: the hero touching a dying eyeball runs the death steps (and
// the death sound) again, and is not hurt, the tag being "null" by then.
void eyeball::on_overlap_begin(engine::GameObject& other) {
    hp -= rules::shot_loss(store(), other.tag);
    if (hp <= 0) {
        self().tag = "null";
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "destroy", true);
        remove_self(0.5f);
        rules::play(destroy_sound);
        speed = 0;
    }
    if (other.tag == "Player" && self().tag == "enemies") rules::hurt(player, true, &self());
}

}  // namespace game
