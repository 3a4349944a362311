/*
 * Runs one interstitial through load, show and closed, and can be loaded again afterwards. The
 * callbacks given to the supply and the screen hold a shared_ptr to the ad, so it outlives the
 * game's own handle while either is waiting.
 */
#include "platform/ads/local_interstitial_ad.hpp"

namespace engine::ads {

LocalInterstitialAd::LocalInterstitialAd(std::shared_ptr<AdSupply> supply, std::string unit_id)
    : supply_(std::move(supply)), unit_id_(std::move(unit_id)) {}

void LocalInterstitialAd::load(const AdRequest&) {
    if (pending_) supply_->screen().cancel(pending_);
    pending_ = 0;
    // A new load gives up an ad that was ready, even if the new request does not fill.
    loaded_ = false;
    auto self = shared_from_this();
    const AdScreen::TimerId t = supply_->after_load([self] {
        self->pending_ = 0;
        self->loaded_ = !self->unit_id_.empty() && self->supply_->fills();
        if (self->loaded_) self->ad_ = self->supply_->next_ad();
    });
    // With no delay the callback has already run and t is 0.
    if (t) pending_ = t;
}

void LocalInterstitialAd::show() {
    if (!loaded_) return;
    FullScreen f;
    f.kind = FullKind::Interstitial;
    f.ad = ad_;
    f.button_after = supply_->settings().close_after;
    auto self = shared_from_this();
    f.on_end = [self](ShowResult) { self->closed(); };
    // Shown once; if another ad has the screen it stays loaded for the next try.
    if (supply_->screen().open(std::move(f))) loaded_ = false;
}

void LocalInterstitialAd::on_closed(std::function<void()> handler) {
    if (handler) closed_handlers_.push_back(std::move(handler));
}

void LocalInterstitialAd::closed() {
    // A copy: a handler may subscribe more.
    const auto handlers = closed_handlers_;
    // Handlers stay subscribed for later shows; one added during this loop is first called at the
    // next close.
    for (const auto& h : handlers) h();
}

}  // namespace engine::ads
