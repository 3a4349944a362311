#pragma once
// Whether the video ad network has a placement ready to show. The zone-select
// screen polls it every frame for its rewarded-video button.
#include <string_view>

namespace game {

/// @brief True while the placement ("rewardedVideo", "video") can be shown.
bool video_placement_ready(std::string_view placement);

}  // namespace game
