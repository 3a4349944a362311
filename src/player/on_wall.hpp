#pragma once
// The hero's side sensor: walls, crates and springs at the side block the dash;
// only walls count as a wall to cling to.
#include "platform/behaviour.hpp"

namespace game {

class on_wall : public engine::Behaviour {
public:
    engine::Obj player;  // the hero; its move2 receives the results

    void on_contact_begin(engine::GameObject& other) override;
    void on_contact_end(engine::GameObject& other) override;
};

}  // namespace game
