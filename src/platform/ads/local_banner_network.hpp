#pragma once
// The game's own banner network: house-ad banners docked to the top or bottom
// of the screen and full-screen house-ad interstitials.
#include <memory>

#include "platform/ads/ad_supply.hpp"
#include "platform/ads/banner_network.hpp"

namespace engine::ads {

class LocalBannerNetwork final : public BannerNetwork {
public:
    /// Logical pixels per banner point: a 320x50 banner shows at 400x62.
    static constexpr float kDensity = 1.25f;

    explicit LocalBannerNetwork(std::shared_ptr<AdSupply> supply);

    void initialize(std::function<void()> done) override;
    std::shared_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size, AdPosition position) override;
    std::shared_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) override;

    /// @brief Where a banner of this size shows at this position, centred across.
    static ui::Rect banner_rect(AdSize size, AdPosition position);

private:
    std::shared_ptr<AdSupply> supply_;
};

}  // namespace engine::ads
