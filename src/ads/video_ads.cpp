#include "ads/video_ads.hpp"

namespace game {

// Placeholder until the network is wired in: no video is ever ready.
void video_ads::rewardAds() {}

}  // namespace game
