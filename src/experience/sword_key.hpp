#pragma once
// The sword on the keyboard and the pad: the hero's controller reads no key for
// its sword strike (only the on-screen sword button calls it), so the sword key
// (A by default, as bound) calls `move2::sword()` of the living hero while the
// game runs.
#include "platform/behaviour.hpp"

namespace game {

class sword_key : public engine::Behaviour {
public:
    void on_update() override;
};

}  // namespace game
