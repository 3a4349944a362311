#pragma once
// The conveyor platform: still until the hero lands on it, then it travels along
// its own x axis and pushes the hero the same way (2 u/s while touching, 1.6 once
// the hero has stepped off) until it meets a wall, where it stops for good.
#include "platform/behaviour.hpp"
#include "player/hero_touch.hpp"

namespace game {

class platform : public engine::Behaviour {
public:
    engine::Obj player;        // the hero, found by name on start
    bool free = false;         // the hero has landed on it at least once
    bool free2 = true;         // it has not met a wall
    float speed_player = 2;    // how fast it pushes the hero
    int speed = 2;             // its own speed; 0 after a wall
    hero_contacts hero_parts;  // which of the hero's colliders touch it

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_contact_begin(engine::GameObject& other) override;
    void on_contact_end(engine::GameObject& other) override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
