#pragma once
// For decorations: removes its own object once it is more than 5 units left of
// the "destroyl" marker.
// Comparisons are strict: level with the marker, it stays.
#include "platform/behaviour.hpp"

namespace game {

class destroy_enfeites : public engine::Behaviour {
public:
    engine::Obj wall;  // the marker tagged "destroyl", found on start

    void on_start() override;
    void on_update() override;
};

}  // namespace game
