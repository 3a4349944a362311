#pragma once
// A shuttle platform going up and down (up first), reversing 3 s after each
// reversal was scheduled and carrying the hero while it stands on it. It waits
// while the hero is 15 or more units to its right.
#include "platform/behaviour.hpp"
#include "player/hero_touch.hpp"

namespace game {

class platform_up_down : public engine::Behaviour {
public:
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

private:
    /// Schedules the next reversal.
    engine::Sequence left();
};

}  // namespace game
