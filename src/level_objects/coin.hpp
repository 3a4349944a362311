#pragma once
// A coin: the hero (tagged "Player") or a defeated enemy sliding over it
// (tagged "null") collects it into the level interface's counters. While the
// hero is hurt ("enemies") or striking ("sword") it collects nothing.
#include <string>

#include "platform/behaviour.hpp"

namespace game {

class coin : public engine::Behaviour {
public:
    std::string coin_sound;  // the pickup clip
    engine::Obj player;      // the hero, found by name on start (not used)

    void on_start() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
