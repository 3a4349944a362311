#pragma once
// An interstitial of the game's own banner network: loads a house ad, shows it
// full screen once, and tells its subscribers when the player closes it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_supply.hpp"
#include "platform/ads/banner_network.hpp"

namespace engine::ads {

class LocalInterstitialAd final : public InterstitialAd, public std::enable_shared_from_this<LocalInterstitialAd> {
public:
    LocalInterstitialAd(std::shared_ptr<AdSupply> supply, std::string unit_id);

    void load(const AdRequest& request) override;
    bool is_loaded() const override { return loaded_; }
    void show() override;
    void on_closed(std::function<void()> handler) override;

private:
    void closed();

    std::shared_ptr<AdSupply> supply_;
    std::string unit_id_;
    AdScreen::TimerId pending_ = 0;
    bool loaded_ = false;
    HouseAd ad_;
    std::vector<std::function<void()>> closed_handlers_;
};

}  // namespace engine::ads
