/*
 * Keeps one interstitial slot per location name and one small ad strip, both filled from the
 * supply after its load delay. A slot goes from pending to ready in preload's callback and is
 * emptied by a successful show. The callbacks hold a plain this, so they test a weak_ptr to alive_
 * before touching any member, and the destructor cancels the timers still pending.
 */
#include "platform/ads/local_interstitial_network.hpp"

namespace engine::ads {

LocalInterstitialNetwork::LocalInterstitialNetwork(std::shared_ptr<AdSupply> supply) : supply_(std::move(supply)) {}

LocalInterstitialNetwork::~LocalInterstitialNetwork() {
    AdScreen& screen = supply_->screen();
    for (auto& [location, p] : preloaded_)
        if (p.pending) screen.cancel(p.pending);
    if (small_pending_) screen.cancel(small_pending_);
}

// Requests made without an account come back empty.
void LocalInterstitialNetwork::initialize(const std::string& account_id) { account_id_ = account_id; }

void LocalInterstitialNetwork::preload(const std::string& location) {
    Preloaded& p = preloaded_[location];
    if (p.pending) supply_->screen().cancel(p.pending);
    p.pending = 0;
    // Preloading a location again discards the ad it had ready.
    p.ready = false;
    std::weak_ptr<char> alive = alive_;
    const AdScreen::TimerId t = supply_->after_load([this, alive, location] {
        if (alive.expired()) return;
        Preloaded& done = preloaded_[location];
        done.pending = 0;
        // The account is read when the answer comes, not when preload is called; with no delay
        // that is the same moment, so initialize has to come first.
        done.ready = !account_id_.empty() && supply_->fills();
        if (done.ready) done.ad = supply_->next_ad();
    });
    if (t) p.pending = t;
}

bool LocalInterstitialNetwork::has_preloaded(const std::string& location) const {
    auto it = preloaded_.find(location);
    return it != preloaded_.end() && it->second.ready;
}

void LocalInterstitialNetwork::show_preloaded(const std::string& location) {
    auto it = preloaded_.find(location);
    if (it == preloaded_.end() || !it->second.ready) return;
    FullScreen f;
    f.kind = FullKind::Interstitial;
    f.ad = it->second.ad;
    f.button_after = supply_->settings().close_after;
    // If the screen refuses the ad, it stays ready for another try.
    if (supply_->screen().open(std::move(f))) it->second.ready = false;
}

void LocalInterstitialNetwork::show_small_ad(Vec2 at, Vec2 pivot) {
    AdScreen& screen = supply_->screen();
    if (small_pending_) screen.cancel(small_pending_);
    small_pending_ = 0;
    // With at (480, 540) and pivot (0.5, 1), the top left corner is (330, 490).
    const ui::Rect rect{at.x - pivot.x * kSmallWidth, at.y - pivot.y * kSmallHeight, kSmallWidth, kSmallHeight};
    std::weak_ptr<char> alive = alive_;
    const AdScreen::TimerId t = supply_->after_load([this, alive, rect] {
        if (alive.expired()) return;
        small_pending_ = 0;
        // A request that does not fill leaves the small ad already showing in place.
        if (account_id_.empty() || !supply_->fills()) return;
        AdScreen& s = supply_->screen();
        if (small_) s.remove_strip(small_);  // one small ad at a time
        Strip strip;
        strip.rect = rect;
        strip.ad = supply_->next_ad();
        strip.closable = true;
        strip.seconds = supply_->settings().small_ad_seconds;
        small_ = s.add_strip(strip);
    });
    if (t) small_pending_ = t;
}

}  // namespace engine::ads
