#pragma once
// A stand-in for the game's scenes while they are being built: paces left and
// right, turning on a timed sequence.
#include "platform/behaviour.hpp"

namespace game {

class demo_walker : public engine::Behaviour {
public:
    float speed = 2;
    float turn_every = 1.5f;
    int turns = 0;

    void on_start() override { start(pace()); }
    void on_update() override { self().translate({speed * dt(), 0, 0}); }

private:
    engine::Sequence pace() {
        for (;;) {
            co_await wait(turn_every);
            speed = -speed;
            ++turns;
        }
    }
};

}  // namespace game
