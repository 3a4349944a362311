/*
 * Initializes the interstitial network with the account id from the ad settings, then asks it to
 * preload and places the small ad. A later show request uses what that preload brought in.
 */
#include "ads/interstitial_ads.hpp"

#include "flow/singleton.hpp"
#include "platform/ads/ad_networks.hpp"
#include "platform/ui/ui_system.hpp"

namespace game {

namespace ads = engine::ads;

void interstitial_ads::on_create() { claim_singleton(*this, instance); }

void interstitial_ads::on_start() {
    ads::InterstitialNetwork& net = ads::interstitial_network();
    net.initialize(ads::settings().interstitial_account_id);
    net.preload();
    const engine::Vec2 screen = engine::ui::screen_size();
    net.show_small_ad({screen.x / 2, screen.y}, {0.5f, 1.f});  // centred across, on the bottom edge
}

void interstitial_ads::show_interstitial() {
    ads::InterstitialNetwork& net = ads::interstitial_network();
    // With nothing preloaded the request is dropped, not queued.
    if (net.has_preloaded()) net.show_preloaded();
}

}  // namespace game
