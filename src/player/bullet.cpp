#include "player/bullet.hpp"

#include "audio/sfx.hpp"
#include "player/move2.hpp"

namespace game {

void bullet::on_start() { side = "right"; }

void bullet::right() { side = "right"; }

void bullet::left() { side = "left"; }

// No rate limit: every press fires.
void bullet::shot() {
    const engine::TemplateRef* t = side == "right" ? &bulletr : side == "left" ? &bulletl : nullptr;
    if (!t) return;
    fire(*t);
    play_sfx(sfx_shot);
}

// The controller's release step runs first and leaves "loaded" standing, so the
// release that ends a completed charge fires here.
void bullet::shot_exit() {
    move2* hero = engine::Ref<move2>(player).get();
    if (!hero || hero->player_attack2 != "loaded") return;
    if (side == "right")
        fire(sbulletr);
    else if (side == "left")
        fire(sbulletl);
    play_sfx(sfx_special);
}

void bullet::fire(const engine::TemplateRef& t) {
    engine::GameObject* muzzle = bullets_origin.get();
    if (!muzzle) return;
    world().spawn(t, muzzle->position(), muzzle->rotation());
}

// Once this object is 2 units ahead of the hero the charge is spent.
void bullet::on_update() {
    engine::GameObject* hero_obj = player.get();
    if (!hero_obj) return;
    if (self().position().x > hero_obj->position().x + 2)
        if (move2* hero = hero_obj->get<move2>()) hero->player_attack2 = "none";
}

}  // namespace game
