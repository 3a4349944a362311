#pragma once
// A banner of the game's own banner network: a strip at a fixed place that shows
// once its load has come back with an ad, and stays until destroyed, whoever
// still holds it.
#include <memory>
#include <string>

#include "platform/ads/ad_supply.hpp"
#include "platform/ads/banner_network.hpp"

namespace engine::ads {

class LocalBannerView final : public BannerView, public std::enable_shared_from_this<LocalBannerView> {
public:
    LocalBannerView(std::shared_ptr<AdSupply> supply, std::string unit_id, ui::Rect rect);

    void load(const AdRequest& request) override;
    void destroy() override;

    /// @brief Its strip is on the screen.
    bool showing() const;

private:
    void loaded();

    std::shared_ptr<AdSupply> supply_;
    std::string unit_id_;
    ui::Rect rect_;
    AdScreen::TimerId pending_ = 0;
    AdScreen::StripId strip_ = 0;
    bool destroyed_ = false;
};

}  // namespace engine::ads
