#pragma once
// The video ad network: placements ("video", "rewardedVideo") that are ready or
// not, shown full screen, with an optional report of how the video ended. The
// platform sets the network up (game identifier, test mode) before the game asks.
#include <functional>
#include <string>
#include <string_view>

#include "platform/ads/ad_types.hpp"

namespace engine::ads {

class VideoNetwork {
public:
    virtual ~VideoNetwork() = default;
    virtual void initialize(const std::string& game_id, bool test_mode) = 0;
    virtual bool is_ready(std::string_view placement) const = 0;
    /// @brief Plays the placement; `on_result` (if given) hears how it ended,
    /// Failed at once when the placement was not ready.
    virtual void show(std::string_view placement, std::function<void(ShowResult)> on_result = {}) = 0;
};

}  // namespace engine::ads
