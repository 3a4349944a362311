/*
 * Adds up the time the shot input stays held and repeats the hero's shot at each interval. A scene
 * load clears the timer and the button reference, which on_update() then looks up again by name.
 */
#include "experience/auto_fire.hpp"

#include "platform/settings/settings.hpp"
#include "player/bullet.hpp"
#include "player/move2.hpp"

namespace game {

void auto_fire::on_create() {
    world().on_scene_loaded(self_handle(), [this](int) {
        held_for_ = 0;
        shot_btn_ = {};
    });
}

void auto_fire::on_update() {
    if (!engine::settings::current().auto_fire || world().time_scale() <= 0) return;
    if (!shot_btn_) shot_btn_ = engine::Ref<engine::ui::Button>(world().find_any("btn_shot"));
    const engine::ui::Button* b = shot_btn_.get();
    const bool held = input().held(engine::Key::S) || (b && b->pressed());
    move2* hero = engine::Ref<move2>(find("player")).get();
    if (!held || !hero || hero->life < 1 || input().pressed(engine::Key::S)) {
        held_for_ = 0;  // a fresh press shoots by itself
        return;
    }
    held_for_ += dt();
    // The small tolerance absorbs rounding in the summed dt, so 0.24999 already counts as 0.25.
    if (held_for_ + 1e-4f < kInterval) return;
    held_for_ = 0;
    hero->move_shot();
    if (bullet* gun = engine::Ref<bullet>(hero->player).get()) gun->shot();
}

}  // namespace game
