#pragma once
// The pause key (Escape, the pad's Start, a phone's back button, as bound):
// pauses a running level through the level interface's pause and ends that
// pause again. Elsewhere (a message, a menu's panel) it taps the close control
// of what is on screen, if there is one.
#include "platform/behaviour.hpp"

namespace game {

class pause_key : public engine::Behaviour {
public:
    void on_update() override;
};

}  // namespace game
