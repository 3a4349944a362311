/*
 * Flies the bird left while a living hero check passes, and turns touches and shots into damage
 * and death. The update hook moves it only while hp is above 0; the overlap hook lowers hp and
 * runs the death steps, so hp links the two.
 */
#include "enemies/bird.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void bird::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void bird::on_start() { player = rules::find_player(world()); }

void bird::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    // No left bound: with the hero at x 20 it flies from any x below 31, even behind him.
    if (own.x < pp.x + 11 && pp.y > own.y - 6 && hp > 0) {
        self().translate({float(speed) * dt(), 0, 0});
        remove_self(6);  // asked every frame; the first request wins
    }
}

// Fixed loss of 2 to either shot: it does not read "atk".
void bird::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "Player") rules::hurt(player, false, &self());
    if (other.tag == "bullet" || other.tag == "sbullet") hp -= 2;
    if (hp <= 0) {
        self().tag = "null";
        rules::set_scale(self(), 1, 1);
        rules::set_flag(anim, "idle", false);
        rules::spawn_at(world(), explosion, self().position());
        rules::set_flag(anim, "destroy", true);
        remove_self(0.2f);
        speed = 0;
    }
}

}  // namespace game
