/*
 * Keeps the video placements stocked and plays them full screen. initialize starts a load for
 * each; loaded then either marks the placement ready or sets a retry timer that leads back to
 * load. A video that was shown starts the next load when it ends, so the game never has to ask for
 * one.
 */
#include "platform/ads/local_video_network.hpp"

#include <algorithm>

namespace engine::ads {

LocalVideoNetwork::LocalVideoNetwork(std::shared_ptr<AdSupply> supply) : supply_(std::move(supply)) {
    // These entries are the whole set: is_ready and show only look names up, so an unknown name is
    // never ready and show answers Failed.
    placements_["video"];
    placements_["rewardedVideo"];
}

LocalVideoNetwork::~LocalVideoNetwork() { cancel_all(); }

void LocalVideoNetwork::cancel_all() {
    for (auto& [name, p] : placements_) {
        if (p.pending) supply_->screen().cancel(p.pending);
        p.pending = 0;
    }
}

void LocalVideoNetwork::initialize(const std::string& game_id, bool test_mode) {
    game_id_ = game_id;
    test_mode_ = test_mode;
    cancel_all();
    for (auto& [name, p] : placements_) load(name);
}

void LocalVideoNetwork::load(const std::string& name) {
    Placement& p = placements_[name];
    if (p.pending) supply_->screen().cancel(p.pending);
    p.pending = 0;
    p.ready = false;
    std::weak_ptr<char> alive = alive_;
    const AdScreen::TimerId t = supply_->after_load([this, alive, name] {
        if (!alive.expired()) loaded(name);
    });
    // With no delay, loaded has already run and may have put its retry timer in p.pending; storing
    // the returned 0 would lose it.
    if (t) p.pending = t;
}

void LocalVideoNetwork::loaded(const std::string& name) {
    Placement& p = placements_[name];
    p.pending = 0;
    // Without a game identifier the network serves nothing, as a real one would.
    if (!game_id_.empty() && supply_->fills()) {
        p.ready = true;
        p.ad = supply_->next_ad();
        return;
    }
    std::weak_ptr<char> alive = alive_;
    // Waits at least one second, so a retry_delay of 0 cannot make an unfilled placement ask
    // without pause.
    p.pending = supply_->screen().after(std::max(1.0, supply_->settings().retry_delay), [this, alive, name] {
        if (!alive.expired()) load(name);
    });
}

bool LocalVideoNetwork::is_ready(std::string_view placement) const {
    auto it = placements_.find(placement);
    return it != placements_.end() && it->second.ready;
}

void LocalVideoNetwork::show(std::string_view placement, std::function<void(ShowResult)> on_result) {
    auto it = placements_.find(placement);
    if (it == placements_.end() || !it->second.ready) {
        if (on_result) on_result(ShowResult::Failed);
        return;
    }
    const std::string name = it->first;
    FullScreen f;
    f.kind = FullKind::Video;
    f.ad = it->second.ad;
    f.rewarded = name == "rewardedVideo";
    f.test = test_mode_;
    f.length = supply_->settings().video_seconds;
    f.button_after = supply_->settings().skip_after;
    std::weak_ptr<char> alive = alive_;
    f.on_end = [this, alive, name, on_result](ShowResult r) {
        if (on_result) on_result(r);
        // Tested after on_result, since that handler may itself destroy the network.
        if (!alive.expired()) load(name);
    };
    // Another ad has the screen: this one cannot play.
    if (!supply_->screen().open(std::move(f))) {
        if (on_result) on_result(ShowResult::Failed);
        return;
    }
    it->second.ready = false;
}

}  // namespace engine::ads
