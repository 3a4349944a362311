#pragma once
// The hero's foot sensor, on the child object "on_floor" (tagged "on_floor",
// which moving platforms look for). It writes the ground and dash fields of the
// hero's move2 and launches the hero from springs.
#include "platform/behaviour.hpp"

namespace game {

class on_floor : public engine::Behaviour {
public:
    engine::Obj player;          // the hero; its move2 receives the results
    float impulse_force = 18;    // a spring's upward impulse

    void on_contact_begin(engine::GameObject& other) override;
    void on_contact_end(engine::GameObject& other) override;

private:
    /// The spring's launch: impulse now, the hero's animation reset 0.1 s later.
    engine::Sequence mola();
};

}  // namespace game
