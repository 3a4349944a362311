#pragma once
// A beam that falls straight down at 7 units per second for 2 s.
#include "platform/behaviour.hpp"

namespace game {

class blue_beam : public engine::Behaviour {
public:
    int speedy = -7;
    engine::Obj player;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
