#include "player/mola.hpp"

#include "player/hero_touch.hpp"

namespace game {

// Unset, it is the spring's own: a template cannot name its own root, whose
// name changes with every placement.
void mola::on_create() {
    if (!anim) anim = engine::Ref<engine::Animator>(self_handle());
}

void mola::on_contact_begin(engine::GameObject& other) {
    if (!touching_hero(other)) return;
    if (engine::Animator* a = anim.get()) {
        a->set_bool("idle", false);
        a->set_bool("boing", true);
    }
}

void mola::on_contact_end(engine::GameObject& other) {
    if (!touching_hero(other)) return;
    if (engine::Animator* a = anim.get()) {
        a->set_bool("idle", true);
        a->set_bool("boing", false);
    }
}

}  // namespace game
