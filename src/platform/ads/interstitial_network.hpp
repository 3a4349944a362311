#pragma once
// The interstitial ad network: interstitials preloaded under a location name
// (the empty name is the default location), and a small ad pinned to a point of
// the screen.
#include <string>

#include "platform/vec.hpp"

namespace engine::ads {

class InterstitialNetwork {
public:
    virtual ~InterstitialNetwork() = default;
    virtual void initialize(const std::string& account_id) = 0;
    virtual void preload(const std::string& location = "") = 0;
    virtual bool has_preloaded(const std::string& location = "") const = 0;
    /// @brief Shows the preloaded interstitial (once); nothing if none is preloaded.
    virtual void show_preloaded(const std::string& location = "") = 0;
    /// @brief Shows the small ad with its point `pivot` (fractions of the ad:
    /// (0.5, 1) is the middle of its bottom edge) at `screen` (logical pixels).
    virtual void show_small_ad(Vec2 screen, Vec2 pivot) = 0;
};

}  // namespace engine::ads
