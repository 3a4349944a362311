#pragma once
// How the ads meet the main loop. Ads run on real time: the loop lets each
// frame's real time pass on the ad screen, and while a full-screen ad is up the
// game gets no ticks and no keys (pointer events reach the ad through the
// interface's overlay), so nothing in the game moves on meanwhile.
namespace engine {
class FrameLoop;
}

namespace engine::ads {

/// @brief Lets `real_seconds` pass on the ad screen; true while a full-screen ad
/// holds the game (no tick should run).
bool pass_ad_time(double real_seconds);

/// @brief Hooks the ads into a window's frame loop: their clock runs on the
/// frame's real time, a full-screen ad stops the ticks and the keyboard, and
/// whatever was held lets go when one opens.
void hook_ads(FrameLoop& loop);

}  // namespace engine::ads
