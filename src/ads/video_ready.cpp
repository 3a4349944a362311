#include "ads/video_ready.hpp"

namespace game {

// No video ad network is wired in yet, so nothing is ever ready.
bool video_placement_ready(std::string_view) { return false; }

}  // namespace game
