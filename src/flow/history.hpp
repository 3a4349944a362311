#pragma once
// A story panel in a level: the level music stays paused while it runs.
#include "platform/behaviour.hpp"

namespace game {

class history : public engine::Behaviour {
public:
    engine::Obj historyy;  // the story panel

    void on_update() override;
    /// @brief Hides the panel and plays the level music again.
    void close_history();
};

}  // namespace game
