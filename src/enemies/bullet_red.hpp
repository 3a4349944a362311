#pragma once
// A fast tracer: 14 units per second towards the side the hero was on at its
// start, for 5 s; spawned at exactly the hero's x it hangs in place.
#include "platform/behaviour.hpp"

namespace game {

class bullet_red : public engine::Behaviour {
public:
    engine::Obj player;
    int speed = 0;

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
