#include "experience/jump_assist.hpp"

#include "platform/physics/body.hpp"
#include "platform/settings/settings.hpp"
#include "player/move2.hpp"

namespace game {

namespace {
constexpr double kSlack = 1e-4;  // a clock summed in ticks lands a hair off
}  // namespace

void jump_assist::on_create() {
    world().on_scene_loaded(self_handle(), [this](int) {
        left_ground_at_ = pressed_at_ = -1;
        jumped_ = was_free_ = touch_press_ = false;
        jump_btn_ = {};
    });
}

// The button's own binding has already tried the jump when this runs.
void jump_assist::bind_touch_jump() {
    if (jump_btn_) return;
    jump_btn_ = engine::Ref<engine::ui::Button>(world().find_any("btn_jump"));
    if (engine::ui::Button* b = jump_btn_.get()) b->on_press(self_handle(), [this] { touch_press_ = true; });
}

void jump_assist::on_update() {
    const engine::settings::Settings& s = engine::settings::current();
    const bool touch = touch_press_;
    touch_press_ = false;
    if (!s.coyote_time && !s.jump_buffer) return;
    bind_touch_jump();
    move2* hero = engine::Ref<move2>(find("player")).get();
    if (!hero || hero->life < 1 || world().time_scale() <= 0) return;

    const double now = world().time();
    const bool press = input().pressed(engine::Key::Up) || touch;
    const bool free = hero->jumpfree;
    if (free && !was_free_) jumped_ = false;           // landed
    if (free && press) jumped_ = true;                 // the controller jumps (or has jumped) itself
    if (!free && was_free_) left_ground_at_ = now;     // the first frame in the air
    was_free_ = free;

    auto jump = [&] {
        hero->jumpfree = true;  // as if the feet still touched: the controller's own jump
        hero->move_jump();
        hero->jumpfree = free;
        jumped_ = true;
        pressed_at_ = -1;
    };
    if (press && !free) {
        const engine::Body* rb = hero->playerrb.get();
        const bool rising = rb && rb->velocity().y > 0.5f;
        if (s.coyote_time && !jumped_ && !rising && left_ground_at_ >= 0 &&
            now - left_ground_at_ <= kWindow + kSlack) {
            jump();
            return;
        }
        if (s.jump_buffer) pressed_at_ = now;
        return;
    }
    if (free && !jumped_ && s.jump_buffer && pressed_at_ >= 0 && now - pressed_at_ <= kWindow + kSlack) jump();
}

}  // namespace game
