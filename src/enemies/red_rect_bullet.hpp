#pragma once
// A red slug that flies level at 6 units per second towards the side the hero
// was on at its start, for 3.5 s.
#include "platform/behaviour.hpp"

namespace game {

class red_rect_bullet : public engine::Behaviour {
public:
    engine::Obj player;
    int speed = 0;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
