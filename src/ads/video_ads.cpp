/*
 * Shows rewarded and plain videos through the video network. Both reward entry points go through
 * offer, which passes the result to the handler chosen by the caller; that handler pays into the
 * store.
 */
#include "ads/video_ads.hpp"

#include "flow/singleton.hpp"
#include "flow/ui_management.hpp"
#include "platform/ads/ad_networks.hpp"

namespace game {

namespace ads = engine::ads;

void video_ads::on_create() { claim_singleton(*this, instance); }

// The member pointer decides what a finished video does: the level's handler also updates the
// screen, the menu's just pays.
void video_ads::offer(void (video_ads::*report)(ads::ShowResult)) {
    ads::VideoNetwork& net = ads::video_network();
    if (!net.is_ready("rewardedVideo")) return;
    // The result comes back on the game thread once the video closes; a removed
    // driver hears nothing.
    engine::Ref<video_ads> me(this);
    net.show("rewardedVideo", [me, report](ads::ShowResult r) {
        if (video_ads* v = me.get()) (v->*report)(r);
    });
}

void video_ads::rewardAds() { offer(&video_ads::ads_analise); }

void video_ads::ads_analise(ads::ShowResult result) {
    if (result != ads::ShowResult::Finished) return;
    // Paid before the UI is looked up, so the coins are kept even if the level screen has gone:
    // 120 becomes 170.
    store().set_int("money", store().get_int("money") + kReward);
    if (ui_management* ui = ui_management::inst.get()) {
        if (engine::ui::Button* x2 = ui->x2.get()) x2->interactable = false;
        ui->active_message();
    }
}

void video_ads::rewardAds_menu() { offer(&video_ads::ads_analise_menu); }

void video_ads::ads_analise_menu(ads::ShowResult result) {
    if (result == ads::ShowResult::Finished) store().set_int("money", store().get_int("money") + kReward);
}

void video_ads::showads() {
    ads::VideoNetwork& net = ads::video_network();
    if (net.is_ready("video")) net.show("video");
}

void video_ads::gameoverAds() {
    if (!store().has_key("countAds")) {
        store().set_int("countAds", 1);
        return;
    }
    // The first call stores 1, the next two raise it to 2 and 3, and the fourth shows a video and
    // restarts at 1. The count restarts even if no video was ready.
    const int count = store().get_int("countAds");
    if (count != 3) {
        store().set_int("countAds", count + 1);
        return;
    }
    showads();
    store().set_int("countAds", 1);
}

}  // namespace game
