#pragma once
// The video ad network's driver, a persistent singleton: rewarded videos that
// pay 50 coins when watched to the end, from a level (the "x2" button) or from
// the zone-select screen, and plain videos. A video that is not ready is not
// shown; a skipped or failed one pays nothing and changes nothing.
#include "platform/ads/ad_types.hpp"
#include "platform/behaviour.hpp"

namespace game {

class video_ads : public engine::Behaviour {
public:
    static inline engine::Ref<video_ads> instance;
    static constexpr int kReward = 50;

    void on_create() override;

    /// @brief Offers a rewarded video if one is ready (the level's "x2").
    void rewardAds();
    /// @brief A finished video: +50 coins, "x2" closed, the level's reward message.
    void ads_analise(engine::ads::ShowResult result);
    /// @brief Offers a rewarded video from the zone-select screen.
    void rewardAds_menu();
    /// @brief A finished video: +50 coins.
    void ads_analise_menu(engine::ads::ShowResult result);
    /// @brief Shows a plain video if one is ready.
    void showads();
    /// @brief Every third call after the first shows a plain video ("countAds" 1, 2, 3, video).
    void gameoverAds();

private:
    void offer(void (video_ads::*report)(engine::ads::ShowResult));
};

}  // namespace game
