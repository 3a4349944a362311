#pragma once
// The game's own interstitial network: house-ad interstitials preloaded by
// location, and a small house ad pinned to a point of the screen (with a close
// box; it leaves by itself after the small-ad time if one is set).
#include <map>
#include <memory>
#include <string>

#include "platform/ads/ad_supply.hpp"
#include "platform/ads/interstitial_network.hpp"

namespace engine::ads {

class LocalInterstitialNetwork final : public InterstitialNetwork {
public:
    static constexpr float kSmallWidth = 300;
    static constexpr float kSmallHeight = 50;

    explicit LocalInterstitialNetwork(std::shared_ptr<AdSupply> supply);
    ~LocalInterstitialNetwork() override;

    void initialize(const std::string& account_id) override;
    void preload(const std::string& location = "") override;
    bool has_preloaded(const std::string& location = "") const override;
    void show_preloaded(const std::string& location = "") override;
    void show_small_ad(Vec2 screen, Vec2 pivot) override;

private:
    struct Preloaded {
        bool ready = false;
        AdScreen::TimerId pending = 0;
        HouseAd ad;
    };

    std::shared_ptr<AdSupply> supply_;
    std::string account_id_;
    std::map<std::string, Preloaded> preloaded_;
    AdScreen::TimerId small_pending_ = 0;
    AdScreen::StripId small_ = 0;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine::ads
