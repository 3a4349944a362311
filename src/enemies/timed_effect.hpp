#pragma once
// A one-shot effect (an explosion, a spark): plays its sound when it starts and
// removes its own object once `life` seconds have passed. Enemies spawn such
// effects and leave them to themselves.
#include <string>

#include "platform/behaviour.hpp"

namespace game {

class timed_effect : public engine::Behaviour {
public:
    float life = 0.5f;  // seconds until the effect removes itself
    std::string sound;  // played once at the start ("" for none)

    void on_start() override;
};

}  // namespace game
