#include "level_objects/caixa.hpp"

#include "platform/physics/box_collider.hpp"

namespace game {

void caixa::on_overlap_begin(engine::GameObject& other) { hit(other); }

// A shot that stays inside restarts the break in every step; the first removal
// request wins, so the crate still goes 1 s after the first hit.
void caixa::on_overlap_stay(engine::GameObject& other) { hit(other); }

void caixa::hit(engine::GameObject& other) {
    if (other.tag != "bullet" && other.tag != "sbullet") return;
    if (engine::Animator* a = anim.get()) {
        a->set_bool("idle", false);
        a->set_bool("destroy", true);
    }
    start(time_destroy());
}

engine::Sequence caixa::time_destroy() {
    if (auto* box = self().get<engine::BoxCollider>()) {
        box->offset = {0, 0};
        box->size = {0.36f, 0.01f};
    }
    self().tag = "floor";
    co_await wait(1);
    remove_self();
}

}  // namespace game
