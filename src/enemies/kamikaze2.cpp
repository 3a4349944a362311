/*
 * Steers sideways and sinks by two separate speeds that on_update works out afresh each frame,
 * until destroy stops it. A solid contact or a shot sets destroy, raises the animator's flag,
 * spawns the explosion and asks for removal after 0.34 s.
 */
#include "enemies/kamikaze2.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void kamikaze2::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void kamikaze2::on_start() {
    player = rules::find_player(world());
    destroy = false;
    speedy = -2.5f;
}

void kamikaze2::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const engine::Vec3 own = self().position(), pp = p->position();
    if (!(own.x < pp.x + 12 && !destroy)) return;
    if (pp.x + 0.3f < own.x) {
        speed = -3.5f;
        rules::set_scale(self(), -3, 3);
    } else if (pp.x - 0.3f > own.x) {
        speed = 3.5f;
        rules::set_scale(self(), 3, 3);
    } else {
        speed = 0;
    }
    // Compared with the height before this frame's move: a missile at y 5 sinks towards a hero at
    // y 3, and at y 3 or lower it gets 0. It never climbs back.
    speedy = pp.y >= own.y ? 0.f : -2.5f;
    self().translate({speed * dt(), speedy * dt(), 0});
}

// Its tag is left alone here.
void kamikaze2::on_contact_begin(engine::GameObject& other) {
    destroy = true;
    if (other.tag == "floor" || other.tag == "wall" || other.tag == "enemies") {
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "destroy", true);
    } else if (other.tag == "Player" && self().tag == "enemies") {
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "destroy", true);
        rules::hurt(player, true, &self());
    }
    rules::spawn_at(world(), explosion, self().position());
    // Drops the flight scale of 3, and any mirroring with it. This lasts because destroy keeps
    // on_update from writing the scale again.
    rules::set_scale(self(), 1, 1);
    remove_self(0.34f);
    speed = 0;
}

// Every overlap begin shows an explosion, a shot or not; anything but a shot
// leaves it flying on from the next frame.
void kamikaze2::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "bullet" || other.tag == "sbullet") {
        // With the tag gone, a touch during the remaining 0.34 s fails the "enemies" test in
        // on_contact_begin and no longer hurts the hero.
        self().tag = "null";
        destroy = true;
        rules::set_flag(anim, "idle", false);
        rules::set_scale(self(), 1, 1);
        rules::set_flag(anim, "destroy", true);
        remove_self(0.34f);
    }
    rules::spawn_at(world(), explosion, self().position());
    speed = 0;
}

}  // namespace game
