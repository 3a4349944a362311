#pragma once
// A parallax layer: moves by the camera's movement divided by `relative_speed`,
// so a divisor of 1 keeps it fixed on screen and a larger one seems farther.
#include "platform/behaviour.hpp"

namespace game {

class parallax : public engine::Behaviour {
public:
    engine::Obj alvo;           // the camera (tagged "MainCamera"), found on start
    float relative_speed = 1;   // divisor of the camera's movement, at least 1
    float last_posX = 0;        // the camera's position in the previous frame
    float last_posY = 0;

    void on_start() override;
    void on_update() override;
};

}  // namespace game
