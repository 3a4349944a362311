/*
 * Decides whether an ad request fills, which house ad it gets and when its answer arrives.
 */
#include "platform/ads/ad_supply.hpp"

namespace engine::ads {

AdSupply::AdSupply(AdScreen& screen, const AdSettings& settings)
    : screen_(screen), settings_(settings), random_(settings.seed) {}

bool AdSupply::fills() {
    // Rates at or beyond either end answer without a draw, so only rates in between advance the
    // seeded sequence.
    if (settings_.fill_rate >= 1) return true;
    if (settings_.fill_rate <= 0) return false;
    return std::uniform_real_distribution<double>(0, 1)(random_) < settings_.fill_rate;
}

const HouseAd& AdSupply::next_ad() {
    const auto& ads = house_ads();
    const HouseAd& ad = ads[next_ % ads.size()];
    ++next_;
    return ad;
}

AdScreen::TimerId AdSupply::after_load(std::function<void()> fn) {
    if (settings_.load_delay <= 0) {
        fn();
        return 0;
    }
    return screen_.after(settings_.load_delay, std::move(fn));
}

}  // namespace engine::ads
