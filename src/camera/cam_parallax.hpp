#pragma once
// A parallax layer driven by the hero: moves sideways by the hero's movement
// divided by `relative_speed`.
#include "platform/behaviour.hpp"

namespace game {

class cam_parallax : public engine::Behaviour {
public:
    engine::Obj alvo;           // the hero (tagged "Player"), found on start
    float relative_speed = 1;   // divisor of the hero's movement, at least 1
    float last_posX = 0;        // the hero's x in the previous frame

    void on_start() override;
    void on_update() override;
};

}  // namespace game
