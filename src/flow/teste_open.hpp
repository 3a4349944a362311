#pragma once
// A test behaviour: writes "level2" = 1, which nothing reads.
#include "platform/behaviour.hpp"

namespace game {

class teste_open : public engine::Behaviour {
public:
    void on_start() override { store().set_int("level2", 1); }
};

}  // namespace game
