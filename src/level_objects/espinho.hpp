#pragma once
// Spikes: they hurt the hero in every physics step it touches them, which the
// hero's flash turns into one hit each time the flash ends.
#include "platform/behaviour.hpp"

namespace game {

class espinho : public engine::Behaviour {
public:
    engine::Obj player;  // the hero, found by name on start

    void on_start() override;
    void on_contact_stay(engine::GameObject& other) override;
};

}  // namespace game
