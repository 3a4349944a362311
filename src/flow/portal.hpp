#pragma once
// A level's exit (on an overlap-only collider). The hero reaching it wins the
// level: the mission-complete panel, the next level of the zone opened, every
// second exit an interstitial, and the level's coins banked once per exit. The
// exit's writes are saved together (all or none), then the store is backed up.
#include <string>

#include "platform/behaviour.hpp"

namespace game {

/// @brief A behaviour that keeps its own record of a won level (the level timer's best
/// time): told at each exit inside the exit's group of writes, after the coins are
/// banked, so its writes are saved together with the exit's.
class level_exit_listener {
public:
    virtual ~level_exit_listener() = default;
    virtual void on_level_exit() = 0;
};

class portal : public engine::Behaviour {
public:
    bool coins = false;     // this exit has banked the level's coins
    bool firstads = false;  // this exit has shown an interstitial

    void on_start() override;
    void on_overlap_begin(engine::GameObject& other) override;

private:
    void save_exit();
    void tell_listeners();
};

/// @brief The number written at an exit of scene `index`: the index less the
/// offset of the first zone that `zone` names (6 x Z + 1), else the index itself.
int exit_level_number(int index, const std::string& zone);

}  // namespace game
