#pragma once
// What the game's own networks draw on: the shared ad screen, their settings,
// which requests fill (the fill rate, from a seeded source, so a run repeats),
// and the house ads in rotation.
#include <functional>
#include <random>

#include "platform/ads/ad_screen.hpp"
#include "platform/ads/ad_settings.hpp"

namespace engine::ads {

class AdSupply {
public:
    AdSupply(AdScreen& screen, const AdSettings& settings);

    AdScreen& screen() const { return screen_; }
    const AdSettings& settings() const { return settings_; }

    /// @brief Whether the next request comes back with an ad.
    bool fills();
    /// @brief The next house ad of the rotation.
    const HouseAd& next_ad();
    /// @brief `fn` after the load delay: at once when there is none (so a test
    /// with no delay sees a request answered as it returns), else at a later
    /// advance() of the screen. Returns the screen's timer (0 when run at once).
    AdScreen::TimerId after_load(std::function<void()> fn);

private:
    AdScreen& screen_;
    AdSettings settings_;
    std::mt19937 random_;
    std::size_t next_ = 0;
};

}  // namespace engine::ads
