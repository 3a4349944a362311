#pragma once
// A held on-screen button as a value that ramps between 0 and 1 (`sensibility`
// per second up while held, down otherwise), for controls that want an analogue
// ramp. It follows the Button on its own object.
#include "platform/behaviour.hpp"

namespace game {

class btn : public engine::Behaviour {
public:
    bool pressing = false;
    float input = 0;         // 0..1
    float sensibility = 3;   // ramp per second

    void on_pointer_down() { pressing = true; }
    void on_pointer_up() { pressing = false; }

    void on_create() override;
    void on_update() override;
};

}  // namespace game
