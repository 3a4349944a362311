/*
 * Takes shots off its hp and, once that is used up, becomes a short-lived blast that hurts the
 * hero and sets off its neighbours through overlaps.
 */
#include "level_objects/tnt.hpp"

#include "player/hpbar.hpp"

namespace game {

void tnt::on_start() { player = find("player"); }

void tnt::on_overlap_begin(engine::GameObject& other) {
    if (other.tag == "bullet" || other.tag == "sbullet") hp -= 2;
    if (hp <= 0) explode();
}

void tnt::on_overlap_stay(engine::GameObject& other) {
    // Its own tag doubles as the exploded state: before explode() sets it, touching the hero does
    // no harm.
    if (other.tag == "Player" && self().tag == "sbullet") {
        hpbar* bar = other.get<hpbar>();
        if (!bar) bar = engine::Ref<hpbar>(player).get();
        if (bar) bar->lifebardown();
    }
    // A neighbour's blast carries this tag too, so explosions chain whatever hp is left.
    if (other.tag == "sbullet") explode();
}

void tnt::explode() {
    self().tag = "sbullet";
    self().set_local_scale({5, 5, 0});
    if (engine::Animator* a = anim.get()) a->set_bool("idle", false);
    world().spawn(explosion, self().position(), 0);
    if (engine::Animator* a = anim.get()) a->set_bool("destroy", true);
    remove_self(0.6f);
}

}  // namespace game
