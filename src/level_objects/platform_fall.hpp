#pragma once
// The falling platform. Its fall is its physics body's business; this only
// removes it once the hero is more than 17 units past it.
#include "platform/behaviour.hpp"

namespace game {

class platform_fall : public engine::Behaviour {
public:
    engine::Obj player;  // the hero, found by name on start

    void on_start() override;
    void on_update() override;
};

}  // namespace game
