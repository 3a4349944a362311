#pragma once
// A shuttle platform: it goes to and fro along one of its own axes (towards
// positive first), reversing 3 s after each reversal was scheduled, and carries
// the hero while it stands on it. It waits while the hero is 15 or more units
// to its right. Registered twice, once per axis: "platform_side" goes sideways,
// "platform_up_down" up and down.
#include "platform/behaviour.hpp"
#include "player/hero_touch.hpp"

namespace game {

class shuttle_platform : public engine::Behaviour {
public:
    enum class Axis { Side, UpDown };

    engine::Obj player;        // the hero, found by name on start
    bool player_move = false;  // the hero stands on it
    hero_contacts hero_parts;  // which of its colliders touch
    int speed = 2;             // its sign gives the direction
    int invert = 1;            // 1: a reversal may be scheduled; 0: one is pending

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_contact_end(engine::GameObject& other) override;

protected:
    explicit shuttle_platform(Axis axis) : axis_(axis) {}

private:
    /// Schedules the next reversal.
    engine::Sequence left();
    /// This frame's step of `step` units along its axis, in world space.
    engine::Vec3 step_along_axis(float step) const;

    Axis axis_;
};

/// @brief The sideways shuttle (right first).
class platform_side : public shuttle_platform {
public:
    platform_side() : shuttle_platform(Axis::Side) {}
};

/// @brief The up-and-down shuttle (up first).
class platform_up_down : public shuttle_platform {
public:
    platform_up_down() : shuttle_platform(Axis::UpDown) {}
};

}  // namespace game
