#pragma once
// The interstitial ad network's driver, a persistent singleton: at launch it
// preloads an interstitial and shows the network's small ad at the bottom centre.
#include "platform/behaviour.hpp"

namespace game {

class interstitial_ads : public engine::Behaviour {
public:
    static inline engine::Ref<interstitial_ads> instance;

    void on_create() override;
    void on_start() override;
    /// @brief Shows the preloaded interstitial, if there is one.
    void show_interstitial();
};

}  // namespace game
