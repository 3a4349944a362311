#include "ads/banner_ads.hpp"

#include "flow/singleton.hpp"
#include "platform/ads/ad_networks.hpp"

namespace game {

namespace ads = engine::ads;

void banner_ads::on_create() { claim_singleton(*this, inst); }

void banner_ads::on_start() {
    ads::banner_network().initialize({});  // nothing waits for it
    if (store().get_string("remove_ads") == "true") return;
    RequestBanner();
    RequestInterstitial();
}

void banner_ads::RequestBanner() {
    // A banner asked for while the last one is still up (pause, continue and
    // pause again within 2 s) takes its place: left alone, the first would lose
    // its only reference and stay on screen for the rest of the run.
    if (bannerView) bannerView->destroy();
    bannerView = ads::banner_network().create_banner(ads::settings().banner_unit_id, ads::AdSize::banner(),
                                                     ads::AdPosition::Bottom);
    bannerView->load(ads::AdRequest{});
    invoke(&banner_ads::destroyBanner, 11.f);
}

void banner_ads::RequestInterstitial() {
    auto next = ads::banner_network().create_interstitial(ads::settings().interstitial_unit_id);
    // The network reports on the game thread; a removed driver hears nothing.
    engine::Ref<banner_ads> me(this);
    next->on_closed([me] {
        if (banner_ads* b = me.get()) b->HandleOnAdClosed();
    });
    interstitial = std::move(next);
    interstitial->load(ads::AdRequest{});
}

void banner_ads::HandleOnAdClosed() { RequestInterstitial(); }

void banner_ads::destroyBanner() {
    if (bannerView) bannerView->destroy();
}

void banner_ads::show_banner() { RequestBanner(); }

void banner_ads::destroy_banner() { invoke(&banner_ads::destroyBanner, 2.f); }

void banner_ads::show_ads() {
    if (interstitial && interstitial->is_loaded()) interstitial->show();
}

void banner_ads::gameOver_ads() {
    if (!store().has_key("countAds")) {
        store().set_int("countAds", 0);
        return;
    }
    const int count = store().get_int("countAds");
    if (count != 2) {
        store().set_int("countAds", count + 1);
        return;
    }
    show_ads();
    store().set_int("countAds", 0);
}

}  // namespace game
