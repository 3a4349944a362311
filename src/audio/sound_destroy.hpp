#pragma once
// A short-lived sound object: removes itself after 1.5 s of game time.
#include "platform/behaviour.hpp"

namespace game {

class sound_destroy : public engine::Behaviour {
public:
    float time = 1.5f;  // seconds left

    void on_update() override;
};

}  // namespace game
