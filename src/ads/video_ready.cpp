/*
 * Passes the readiness question straight to the video network, caching nothing.
 */
#include "ads/video_ready.hpp"

#include "platform/ads/ad_networks.hpp"

namespace game {

bool video_placement_ready(std::string_view placement) { return engine::ads::video_network().is_ready(placement); }

}  // namespace game
