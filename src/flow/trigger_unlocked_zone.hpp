#pragma once
// The trigger in a zone01 level that opens zone02 when the hero passes it
// (its object carries an overlap-only collider).
#include "platform/behaviour.hpp"

namespace game {

class trigger_unlocked_zone : public engine::Behaviour {
public:
    void on_overlap_begin(engine::GameObject& other) override;
};

}  // namespace game
