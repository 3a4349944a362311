#pragma once
// The slime boss's goo ball: lobbed in an arc that comes down where the hero
// stood when it was spat (its sideways speed capped), under its own gravity.
// It ends on the hero (after hurting it), on a floor or a wall, or after
// `life` seconds.
#include "platform/behaviour.hpp"
#include "platform/vec.hpp"

namespace game {

class ball_shot : public engine::Behaviour {
public:
    float flight_time = 1.2f;  // seconds from the mouth to the aim point
    float gravity = 12;        // units per second squared, downwards
    float max_speed = 7;       // largest sideways speed, units per second
    float life = 4;            // seconds until it removes itself
    engine::Obj player;
    engine::Vec2 velocity;     // set by the aim on start

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
