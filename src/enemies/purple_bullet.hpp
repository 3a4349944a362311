#pragma once
// An aimed orb: flies at 8 units per second to where the hero stood when it was
// fired, then on down and to the left, one unit on each axis per leg, for 4 s.
// It ends on the hero (after hurting it) and on a floor.
#include "platform/behaviour.hpp"
#include "platform/vec.hpp"

namespace game {

class purple_bullet : public engine::Behaviour {
public:
    engine::Obj player;
    engine::Vec2 aPosition1;  // the aim point

    void on_create() override;
    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
