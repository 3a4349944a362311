/*
 * Makes banners and interstitials that share one AdSupply, and works out where a banner sits.
 * Creating an ad does not wait for initialize, which only reports back after the load delay.
 */
#include "platform/ads/local_banner_network.hpp"

#include <cmath>

#include "platform/ads/local_banner_view.hpp"
#include "platform/ads/local_interstitial_ad.hpp"

namespace engine::ads {

LocalBannerNetwork::LocalBannerNetwork(std::shared_ptr<AdSupply> supply) : supply_(std::move(supply)) {}

void LocalBannerNetwork::initialize(std::function<void()> done) {
    supply_->after_load([done = std::move(done)] {
        if (done) done();
    });
}

ui::Rect LocalBannerNetwork::banner_rect(AdSize size, AdPosition position) {
    // Rounded down to whole pixels: 50 points give 62.5, so 62. On a screen 1001 wide, a 400
    // banner starts at 300.5, rounded to 301.
    const float w = std::floor(float(size.width) * kDensity), h = std::floor(float(size.height) * kDensity);
    const float x = std::round((ui::screen_size().x - w) / 2);
    return {x, position == AdPosition::Top ? 0.f : ui::screen_size().y - h, w, h};
}

std::shared_ptr<BannerView> LocalBannerNetwork::create_banner(const std::string& unit_id, AdSize size,
                                                              AdPosition position) {
    // Must be owned by a shared_ptr, because load calls shared_from_this.
    return std::make_shared<LocalBannerView>(supply_, unit_id, banner_rect(size, position));
}

std::shared_ptr<InterstitialAd> LocalBannerNetwork::create_interstitial(const std::string& unit_id) {
    return std::make_shared<LocalInterstitialAd>(supply_, unit_id);
}

}  // namespace engine::ads
