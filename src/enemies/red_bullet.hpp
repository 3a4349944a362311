#pragma once
// A round shot that flies level towards the side the hero was on at its start,
// dropping at `speedy` units per second, for 3.5 s. The drop speed is authored
// on the template, and rewritten there by the ball-spitting walker.
#include "platform/behaviour.hpp"

namespace game {

class red_bullet : public engine::Behaviour {
public:
    engine::Obj player;
    int speed = 0;
    float speedy = 0;  // negative: falling

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
