#pragma once
// A development stand-in for a hazard, for trying the life bar in the sandbox
// level: while the hero (tagged "Player") stands in it, it hits through the
// hero's lifebardown(), so the blink keeps it to one hit per 1.65 s. A fresh
// store has no "damage" yet (the zone-select screen writes it), so on start it
// writes `default_damage` if the key is missing.
#include "platform/behaviour.hpp"

namespace game {

class test_spikes : public engine::Behaviour {
public:
    int default_damage = 25;

    void on_start() override;
    void on_overlap_begin(engine::GameObject& other) override;
    void on_overlap_stay(engine::GameObject& other) override;

private:
    void hit(engine::GameObject& other);
};

}  // namespace game
