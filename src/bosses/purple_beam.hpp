#pragma once
// The yellow shooter boss's slow shot: a purple beam that leaves along the way
// its muzzle pointed (its own -y axis, as the blue beams fly) at `speed` units
// per second and ends on the hero (after hurting it), on a floor or a wall, or
// after `life` seconds. The blinking hero it passes through.
#include "platform/behaviour.hpp"

namespace game {

class purple_beam : public engine::Behaviour {
public:
    float speed = 4;  // units per second
    float life = 5;   // seconds until it removes itself
    engine::Obj player;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
