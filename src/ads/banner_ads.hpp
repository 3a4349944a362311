#pragma once
// The banner ad network's driver, a persistent singleton: the launch banner and
// an interstitial loaded in advance, a banner on every pause and on the
// mission-complete panel, and the interstitial on every third death and every
// second level exit (the callers count; this only shows what has loaded).
//
// Every banner removes itself 11 s of game time after it was asked for; that
// wait stands still while the game is frozen, so a pause banner stays until the
// pause ends. A later schedule never cancels an earlier one.
#include <memory>

#include "platform/ads/banner_network.hpp"
#include "platform/behaviour.hpp"

namespace game {

class banner_ads : public engine::Behaviour {
public:
    static inline engine::Ref<banner_ads> inst;

    std::shared_ptr<engine::ads::BannerView> bannerView;        // the current banner, or none
    std::shared_ptr<engine::ads::InterstitialAd> interstitial;  // the current interstitial

    void on_create() override;
    /// @brief Starts the network; the launch ads unless "remove_ads" is "true".
    void on_start() override;

    /// @brief Replaces the current banner with a new one at the bottom, gone 11 s later.
    void RequestBanner();
    /// @brief Loads a fresh interstitial that reloads itself once it is closed.
    void RequestInterstitial();
    void HandleOnAdClosed();
    void destroyBanner();

    /// @brief Requests a banner at the bottom of the screen.
    void show_banner();
    /// @brief Removes the current banner 2 s later.
    void destroy_banner();
    /// @brief Shows the interstitial if one has loaded.
    void show_ads();
    /// @brief Every third call shows the interstitial ("countAds" 0, 1, 2, ad).
    void gameOver_ads();
};

}  // namespace game
