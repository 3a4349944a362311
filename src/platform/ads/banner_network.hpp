#pragma once
// The banner ad network: a banner strip docked to an edge of the screen and a
// full-screen interstitial that reports when the player closes it.
//
// Objects made by the network stay the network's business once made: a banner
// keeps showing until destroy() is called on it, whether or not the game still
// holds it. Every report reaches the game on the game thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/ad_types.hpp"

namespace engine::ads {

class BannerView {
public:
    virtual ~BannerView() = default;
    /// @brief Fetches a creative; the strip shows once one has loaded (nothing if none fills).
    virtual void load(const AdRequest& request) = 0;
    /// @brief Takes the banner off the screen for good (also a load still under way).
    virtual void destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void load(const AdRequest& request) = 0;
    virtual bool is_loaded() const = 0;
    /// @brief Covers the screen with the loaded ad; nothing if none has loaded.
    /// An interstitial shows once: load another for the next time.
    virtual void show() = 0;
    /// @brief Subscribes to the closed event (the player closed the shown ad).
    virtual void on_closed(std::function<void()> handler) = 0;
};

class BannerNetwork {
public:
    virtual ~BannerNetwork() = default;
    /// @brief Starts the network; `done` is called once it is ready.
    virtual void initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                                      AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) = 0;
};

}  // namespace engine::ads
