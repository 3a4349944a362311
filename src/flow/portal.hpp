#pragma once
// A level's exit (on an overlap-only collider). The hero reaching it wins the
// level: the mission-complete panel, the next level of the zone opened, every
// second exit an interstitial, and the level's coins banked once per exit.
#include <string>

#include "platform/behaviour.hpp"

namespace game {

class portal : public engine::Behaviour {
public:
    bool coins = false;     // this exit has banked the level's coins
    bool firstads = false;  // this exit has shown an interstitial

    void on_start() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

/// @brief The number written at an exit of scene `index`: the index less the
/// offset of the first zone that `zone` names (6 x Z + 1), else the index itself.
int exit_level_number(int index, const std::string& zone);

}  // namespace game
