#include "platform/ads/local_banner_view.hpp"

namespace engine::ads {

LocalBannerView::LocalBannerView(std::shared_ptr<AdSupply> supply, std::string unit_id, ui::Rect rect)
    : supply_(std::move(supply)), unit_id_(std::move(unit_id)), rect_(rect) {}

void LocalBannerView::load(const AdRequest&) {
    if (destroyed_) return;
    if (pending_) supply_->screen().cancel(pending_);
    pending_ = 0;
    // The load holds the banner: one the game let go of still shows when it comes back.
    auto self = shared_from_this();
    const AdScreen::TimerId t = supply_->after_load([self] { self->loaded(); });
    if (t) pending_ = t;
}

void LocalBannerView::loaded() {
    pending_ = 0;
    if (destroyed_ || unit_id_.empty() || !supply_->fills()) return;  // no fill: nothing shows
    AdScreen& screen = supply_->screen();
    if (strip_) screen.remove_strip(strip_);  // a reload brings the next creative
    Strip s;
    s.rect = rect_;
    s.ad = supply_->next_ad();
    s.layer = 1;  // docked banners lie over the small ad
    strip_ = screen.add_strip(s);
}

void LocalBannerView::destroy() {
    destroyed_ = true;
    AdScreen& screen = supply_->screen();
    if (pending_) screen.cancel(pending_);
    pending_ = 0;
    if (strip_) screen.remove_strip(strip_);
    strip_ = 0;
}

bool LocalBannerView::showing() const { return strip_ && supply_->screen().has_strip(strip_); }

}  // namespace engine::ads
