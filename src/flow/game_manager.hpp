#pragma once
// A small persistent flag holder; the life bar clears `game_start` when the hero dies.
#include "platform/behaviour.hpp"

namespace game {

class game_manager : public engine::Behaviour {
public:
    static inline engine::Ref<game_manager> inst;

    int hp = 100;           // unused
    engine::Obj pos;        // unused
    bool game_start = false;

    void on_create() override;
};

}  // namespace game
