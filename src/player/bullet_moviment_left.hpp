#pragma once
// Flight of the hero's shots to the left: 16 units per second along the shot's own axes.
#include "platform/behaviour.hpp"

namespace game {

class bullet_moviment_left : public engine::Behaviour {
public:
    int speed = -16;

    void on_update() override;
};

}  // namespace game
