/*
 * Trails the hero and fires volleys through two gates: unlocked_shot is closed while a volley
 * runs, and unlocked_shot2 closes for good at a wall. The contact and overlap hooks only clear
 * that second gate; on_update reads it and does the climbing and the removal.
 */
#include "enemies/machine_beam.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void machine_beam::on_create() { player = rules::find_player(world()); }

void machine_beam::on_start() {
    player = rules::find_player(world());
    unlocked_shot = true;
    unlocked_shot2 = true;
}

void machine_beam::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    if (!active) {
        if (p->position().x > self().position().x + 4) active = true;
        return;
    }
    engine::GameObject& me = self();
    me.translate({speed * dt(), 0, 0});
    const engine::Vec3 pp = p->position();
    // With the hero at x 10, a gunship at 22.1 lands at 0.1, and the choice below then gives it
    // speed 5.
    if (me.position().x > pp.x + 12) me.translate({-22, 0, 0});  // back behind the hero at once
    const float x = me.position().x;
    if (x < pp.x - 10) speed = 12;
    else if (x < pp.x - 5) speed = 5;
    else if (x > pp.x) speed = 6;
    else speed = 3;
    const float y = me.position().y;
    if (y > pp.y + 4) me.translate({0, -speed * dt(), 0});
    else if (y < pp.y + 3) me.translate({0, speed * dt(), 0});
    // The volley waits before it reopens unlocked_shot, so clearing the flag after the start does
    // not undo that.
    if (unlocked_shot2 && unlocked_shot) {
        start(shot_interval());
        unlocked_shot = false;
    }
    if (!unlocked_shot2) {
        // The height correction above still runs, so the two add up: over the band at speed 3, the
        // net climb is 7 units per second.
        me.translate({0, 10 * dt(), 0});
        remove_self(2);  // asked every frame; the first request wins
    }
}

// Three beams 0.13 s apart; a volley started before a wall contact still ends.
engine::Sequence machine_beam::shot_interval() {
    for (int i = 0; i < 3; ++i) {
        rules::play(sfx_shot);
        rules::spawn_at_muzzle(world(), blue_beam, origin);
        co_await wait(0.13f);
    }
    unlocked_shot = true;
}

void machine_beam::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "wall") unlocked_shot2 = false;
}

void machine_beam::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "wall") unlocked_shot2 = false;
}

}  // namespace game
