#pragma once
// What the flow's screens and the hero's game over ask of the ads, without
// knowing the ad behaviours: the ads give the answers when they register
// (ads/register_ads.cpp), so `ads` depends on `flow` and not the reverse. A
// request with no answer, or whose ad object is gone, does nothing.
#include <functional>
#include <string_view>

namespace game::ad_requests {

/// @brief How the ads answer each request; any may stay empty.
struct Answers {
    std::function<void()> show_banner;        ///< the banner, on a level's complete panel
    std::function<void()> destroy_banner;     ///< the banner gone again
    std::function<void()> show_interstitial;  ///< a full-screen ad: at an exit, at a game over
    std::function<void()> reward_video;       ///< a rewarded video, from the complete panel
    std::function<void()> reward_video_menu;  ///< a rewarded video, from the zone-select screen
};

/// @brief The answers in use, given once at registration.
Answers& answers();

void show_banner();
void destroy_banner();
void show_interstitial();
void reward_video();
void reward_video_menu();

/// @brief True while the video network has the placement ("rewardedVideo", "video") ready.
bool video_ready(std::string_view placement);

}  // namespace game::ad_requests
