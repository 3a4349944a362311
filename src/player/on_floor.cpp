#include "player/on_floor.hpp"

#include "player/move2.hpp"

namespace game {

namespace {
bool is_ground(const engine::GameObject& o) {
    return o.tag == "floor" || o.tag == "caixa" || o.tag == "static_enemies";
}
}  // namespace

// The flags follow the last event, not a count of touching colliders: leaving
// one of two ground tiles clears them until a new contact begins.
void on_floor::on_contact_begin(engine::GameObject& other) {
    move2* hero = engine::Ref<move2>(player).get();
    if (!hero) return;
    if (is_ground(other)) {
        hero->jumpfree = true;
        hero->is_on_floor = true;
    } else if (other.tag == "wall") {
        hero->dash_free = false;
        hero->dash_force = 0;  // stops a running dash
    } else if (other.tag == "mola") {
        start(mola());
        if (engine::Animator* a = hero->anim.get()) {
            a->set_bool("jump", false);
            a->set_bool("idle", true);
        }
    }
}

void on_floor::on_contact_end(engine::GameObject& other) {
    move2* hero = engine::Ref<move2>(player).get();
    if (!hero) return;
    if (is_ground(other)) {
        hero->jumpfree = false;
        hero->is_on_floor = false;
    } else if (other.tag == "wall") {
        hero->dash_free = true;
    }
}

// Each spring contact runs its own launch; two at once give two impulses.
engine::Sequence on_floor::mola() {
    if (move2* hero = engine::Ref<move2>(player).get())
        if (engine::Body* rb = hero->playerrb.get()) rb->add_impulse({0, impulse_force});
    co_await wait(0.1f);
    if (move2* hero = engine::Ref<move2>(player).get())
        if (engine::Animator* a = hero->anim.get()) a->reset();
}

}  // namespace game
