#pragma once
// Pins its object to x = 5 in every physics step (its height and depth stay).
#include "platform/behaviour.hpp"

namespace game {

class camparallax : public engine::Behaviour {
public:
    void on_physics_step() override;
};

}  // namespace game
