#pragma once
// The glow of a completed charge: keeps the effect object on the hero until the
// shot release removes it.
#include "platform/behaviour.hpp"

namespace game {

class charge : public engine::Behaviour {
public:
    engine::Obj charge_shot;  // the effect itself
    engine::Obj player;       // the hero, found by name on start

    void on_start() override;
    void on_update() override;
};

}  // namespace game
