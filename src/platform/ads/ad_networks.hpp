#pragma once
// The three ad networks the game talks to, and their settings. The app installs
// the game's own house-ad networks at start-up (use_local_networks with the
// settings from the files); until then, and after reset(), stand-ins with no
// identifiers answer that nothing is ready and nothing fills. Tests install
// networks with the settings they need, or fakes of their own.
#include <memory>

#include "platform/ads/ad_settings.hpp"
#include "platform/ads/banner_network.hpp"
#include "platform/ads/interstitial_network.hpp"
#include "platform/ads/video_network.hpp"

namespace engine::ads {

const AdSettings& settings();
BannerNetwork& banner_network();
VideoNetwork& video_network();
InterstitialNetwork& interstitial_network();

/// @brief The game's own networks on the shared ad screen, with these settings.
/// The video network is set up here, as the platform does it (game identifier,
/// test mode); the other two are initialised by the game.
void use_local_networks(const AdSettings& s);

/// @brief Other networks (fakes); a null one leaves that network as it is.
void install(std::unique_ptr<BannerNetwork> banner, std::unique_ptr<VideoNetwork> video,
             std::unique_ptr<InterstitialNetwork> interstitial);

/// @brief The ad screen cleared and the stand-in networks back.
void reset();

}  // namespace engine::ads
