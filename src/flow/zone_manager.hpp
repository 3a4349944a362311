#pragma once
// A leftover of the menu scenes: stays while the tracked index is at most 3.
#include "platform/behaviour.hpp"

namespace game {

class zone_manager : public engine::Behaviour {
public:
    engine::Obj lvl_manager;  // "level_manager", found on start; not used further

    void on_start() override;
    void on_update() override;
    void transfere() {}
    void zone01() {}
    void zone02() {}
    void zone03() {}
};

}  // namespace game
