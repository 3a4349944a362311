#pragma once
// Two jump assists, each off unless the settings turn it on:
// - late jump (coyote time): a jump pressed up to 0.1 s after the hero walked
//   off an edge still jumps;
// - early jump (jump buffer): a jump pressed up to 0.1 s before the hero lands
//   jumps on landing.
// Both go through the hero's own `move_jump()`. The jump key and the on-screen
// jump button count; a hero that left the ground by jumping or is rising (a
// spring) gets no late jump, so no assist ever gives a second jump in the air.
#include "platform/behaviour.hpp"
#include "platform/ui/button.hpp"

namespace game {

class move2;

class jump_assist : public engine::Behaviour {
public:
    static constexpr float kWindow = 0.1f;  ///< seconds of scaled game time

    void on_create() override;
    void on_update() override;

private:
    void bind_touch_jump();

    double left_ground_at_ = -1;  // the first frame the feet were off the ground
    double pressed_at_ = -1;      // a press waiting to land (buffer)
    bool jumped_ = false;         // the hero left the ground by jumping
    bool was_free_ = false;       // jumpfree in the last frame
    bool touch_press_ = false;    // the jump button went down since the last frame
    engine::Ref<engine::ui::Button> jump_btn_;
};

}  // namespace game
