#pragma once
// The forward-only follower: in the physics step it glides towards the hero
// with critically damped smoothing, but only while the hero is level with it
// or to its right. It never moves back to the left.
#include "platform/behaviour.hpp"
#include "platform/vec.hpp"

namespace game {

class cam_follow : public engine::Behaviour {
public:
    engine::Obj player;         // the hero
    float cam_speed = 0.25f;    // smoothing time in seconds
    bool follow = true;         // following is on
    engine::Vec3 speed_atual;   // the smoothing's velocity, carried between steps

    void on_start() override;
    void on_physics_step() override;
};

}  // namespace game
