#pragma once
// A message trigger in a level: the first time the hero walks in, the game
// freezes on the message until its closing control is pressed.
#include "platform/behaviour.hpp"

namespace game {

class open_messages : public engine::Behaviour {
public:
    engine::Obj message;  // the message panel
    bool active = false;  // the message has been shown in this level run
    engine::Obj player;   // found by "player" on start; not used

    void on_start() override;
    void on_overlap_begin(engine::GameObject& other) override;
    /// @brief Hides the message and lets the game run again.
    void exit_message();
};

}  // namespace game
