#pragma once
// The menu music object ("music"): lives across the menu scenes (0 to 8) and
// goes as soon as a level (index 9 and up) is the tracked scene.
#include "platform/behaviour.hpp"

namespace game {

class music : public engine::Behaviour {
public:
    int actual_level = 0;  // copy of the tracked scene index

    void on_update() override;
};

}  // namespace game
