#pragma once
// A bolt that falls straight down at 3 units per second for 2 s.
#include "platform/behaviour.hpp"

namespace game {

class bullet_vertical : public engine::Behaviour {
public:
    int speedy = -3;
    engine::Obj player;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
