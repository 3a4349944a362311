#pragma once
// A heart pickup: heals the hero by one heart when the hero (tagged "Player")
// touches it. A blinking hero ("enemies") or one striking ("sword") passes by.
#include <string>

#include "platform/behaviour.hpp"

namespace game {

class hearth : public engine::Behaviour {
public:
    engine::Obj player;      // the hero, found by name on start
    std::string sfx_hearth;  // pickup clip

    void on_start() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
