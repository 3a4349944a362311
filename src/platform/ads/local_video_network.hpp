#pragma once
// The game's own video network: the placements "video" and "rewardedVideo",
// each loading a house-ad video in the background, played full screen with a
// countdown and a skip button. A placement that has been shown loads its next
// video at once; one that did not fill asks again after the retry delay.
#include <map>
#include <memory>
#include <string>

#include "platform/ads/ad_supply.hpp"
#include "platform/ads/video_network.hpp"

namespace engine::ads {

class LocalVideoNetwork final : public VideoNetwork {
public:
    explicit LocalVideoNetwork(std::shared_ptr<AdSupply> supply);
    ~LocalVideoNetwork() override;

    void initialize(const std::string& game_id, bool test_mode) override;
    bool is_ready(std::string_view placement) const override;
    void show(std::string_view placement, std::function<void(ShowResult)> on_result = {}) override;

private:
    struct Placement {
        bool ready = false;
        AdScreen::TimerId pending = 0;
        HouseAd ad;
    };
    void load(const std::string& name);
    void loaded(const std::string& name);
    void cancel_all();

    std::shared_ptr<AdSupply> supply_;
    std::string game_id_;
    bool test_mode_ = false;
    std::map<std::string, Placement, std::less<>> placements_;
    // The screen's calls outlive a network replaced mid-way (tests): they check this first.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace engine::ads
