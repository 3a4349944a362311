#pragma once
// Removes its own object once it is left of and below the "destroyl" marker,
// and at once when it runs into an enemy, a floor (broken crates too) or a
// standing enemy.
// Comparisons are strict: level with the marker, it stays.
#include "platform/behaviour.hpp"

namespace game {

class destroy_left : public engine::Behaviour {
public:
    engine::Obj wall;  // the marker tagged "destroyl", found on start

    void on_start() override;
    void on_update() override;
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
