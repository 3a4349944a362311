#pragma once
// The banner ad network's driver: banners on pause and mission complete, the
// interstitial on every third death.
//
// Not wired to a network yet: no scene carries it, so `inst` stays empty and
// every caller's request is skipped. The operations are here so the callers
// can already make them.
#include "platform/behaviour.hpp"

namespace game {

class banner_ads : public engine::Behaviour {
public:
    static inline engine::Ref<banner_ads> inst;

    /// @brief Requests a banner at the bottom of the screen.
    void show_banner();
    /// @brief Removes the current banner 2 s later.
    void destroy_banner();
    /// @brief Shows the interstitial if one has loaded.
    void show_ads();
};

}  // namespace game
