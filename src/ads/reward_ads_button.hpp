#pragma once
// Holds the menus' rewarded-video button across the zone-select and shop
// scenes (indices 1 and 2), a persistent singleton that leaves anywhere else.
#include "platform/behaviour.hpp"

namespace game {

class reward_ads_button : public engine::Behaviour {
public:
    static inline engine::Ref<reward_ads_button> inst;

    void on_create() override;
    void on_update() override;
};

}  // namespace game
