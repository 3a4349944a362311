#include "bosses/nave_boss05.hpp"

#include <cmath>

#include "bosses/boss_rules.hpp"

namespace game {

namespace rules = boss_rules;

void nave_boss05::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void nave_boss05::on_start() {
    move = "plaining";
    player = rules::find_player(world());
    unlocked_shot = true;
    unlocked_shot2 = true;
    start(change_attack());
    destroyed = false;
}

// Flying speed by hp: 3 above 140, 4 above 60, 5 above 8, 6 at 8 and below.
int nave_boss05::band() const { return hp > 140 ? 3 : hp > 60 ? 4 : hp > 8 ? 5 : 6; }

void nave_boss05::on_update() {
    if (const engine::GameObject* p = player.get()) {
        const float px = p->position().x, nx = self().position().x;
        // Within 3 units of the hero it flies on the way it was going.
        if (nx > px + 3 && hp > 0)
            speed = float(-band());
        else if (nx < px - 3 && hp > 0)
            speed = float(band());
    }

    // Along its own axes: first the sinking or rising, then sideways.
    const float r = self().rotation() * 3.14159265f / 180.f;
    const float c = std::cos(r), s = std::sin(r);
    const float dy = float(speedy) * dt();
    self().translate({-dy * s, dy * c, 0});
    const float dx = speed * dt();
    self().translate({dx * c, dx * s, 0});

    // Not gated by hp: a dying ship in "plaining" mode keeps dropping pairs.
    if (unlocked_shot && unlocked_shot2) {
        start(plaining_shoting());
        unlocked_shot = false;
    }
}

// The mode clock: 5 s of "plaining", 5 s of "physic_attack", and again for as
// long as the ship exists. One sequence that loops rather than one that starts
// its successor: the same steps at the same moments, exactly one clock waiting.
engine::Sequence nave_boss05::change_attack() {
    for (;;) {
        co_await wait(5);
        unlocked_shot = false;
        move = "physic_attack";
        start(down());
        co_await wait(5);
        move = "plaining";
        unlocked_shot = true;
        start(up());
    }
}

engine::Sequence nave_boss05::down() {
    speedy = -3;
    co_await wait(1.35f);
    speedy = 0;
}

engine::Sequence nave_boss05::up() {
    speedy = 3;
    co_await wait(1.35f);
    speedy = 0;
}

void nave_boss05::shot() {
    rules::spawn_at_muzzle(world(), blue_beam, origin);
    rules::play(sfx_shot);
}

// A pair under way when the mode turns still fires both, but does not re-arm.
engine::Sequence nave_boss05::plaining_shoting() {
    unlocked_shot = false;
    co_await wait(0.1f);
    shot();
    co_await wait(0.65f);
    shot();
    co_await wait(0.2f);
    if (move == "plaining") unlocked_shot = true;
}

engine::Sequence nave_boss05::complete() {
    co_await wait(1.8f);
    rules::mission_complete();
}

void nave_boss05::on_overlap_begin(engine::GameObject& other) {
    rules::take_shot(self(), other, hp, destroyed, sfx_hit);
    // The ship flies through the hero rather than pressing him: its hit keeps
    // the facing rule, which sends him on ahead of it.
    if (other.tag == "Player") rules::hurt(player);
    if (hp > 0 || destroyed) return;
    speed = 0;
    destroyed = true;
    rules::set_flag(anim, "idle", false);
    rules::set_flag(anim, "destroy", true);
    self().set_local_scale({1.8f, 1.8f, 0});
    rules::spawn_at(world(), explosion, self().position());
    remove_self(2.8f);
    rules::unlock_zones(store(), 5, false);
    store().set_int("complete5", 5);
    start(complete());
}

}  // namespace game
