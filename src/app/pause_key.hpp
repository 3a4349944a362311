#pragma once
// The pause key (Escape, the pad's Start, a phone's back button, as bound):
// pauses a running level through the level interface's pause and ends that
// pause again. Does nothing outside levels and on the game-over and
// mission-complete panels.
#include "platform/behaviour.hpp"

namespace game {

class pause_key : public engine::Behaviour {
public:
    void on_update() override;
};

}  // namespace game
