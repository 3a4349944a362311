/*
 * Keeps the ads on screen and the clock they run on. Strips and the full-screen ad come in through
 * add_strip and open, advance moves the clock and takes them off when their time is up, and
 * pointer closes them by hand. Timers and strips draw their ids from one counter that starts at 1,
 * so 0 can mean "no strip". Callbacks may call back into the screen, so state is settled before
 * each one runs.
 */
#include "platform/ads/ad_screen.hpp"

#include <algorithm>

#include "platform/ads/ad_painter.hpp"
#include "platform/ui/ui_assets.hpp"

namespace engine::ads {

void AdLabels::make() {
    for (auto& id : ids) id = ui::new_label_id();
}

void AdLabels::forget() {
    // An id of 0 means no label was made; zeroing the ids afterwards makes a second call do
    // nothing.
    for (auto& id : ids)
        if (id) ui::forget_label(id);
    ids.fill(0);
}

ui::Rect close_box(const ui::Rect& s) {
    // A strip at x 100 and 400 wide gets its box at x 476 (100 + 400 - 22 - 2), 2 pixels in from
    // the top right corner.
    constexpr float kSize = 22;
    return {s.x + s.w - kSize - 2, s.y + 2, kSize, kSize};
}

AdScreen::TimerId AdScreen::after(double seconds, std::function<void()> fn) {
    const TimerId id = next_id_++;
    // A negative delay counts as 0. Asked at time 10 with 0.5 s, the call is due at 10.5 and runs
    // in the first advance that reaches it.
    timers_.push_back({id, now_ + std::max(0.0, seconds), std::move(fn)});
    return id;
}

void AdScreen::cancel(TimerId id) {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; }),
                  timers_.end());
}

void AdScreen::advance(double seconds) {
    now_ += std::max(0.0, seconds);
    // Earliest first, ties in the order asked. A call may ask for more (or cancel
    // some); what it asks for waits for the next advance, so a request that keeps
    // asking again at once cannot hold this one up for ever.
    const TimerId asked_before = next_id_;
    // The search starts afresh after each call, since a call may change the list. Dues of 3, 2 and
    // 2 at time 5 run as the first 2, the second 2, then the 3.
    for (;;) {
        auto due = timers_.end();
        for (auto it = timers_.begin(); it != timers_.end(); ++it)
            if (it->id < asked_before && it->due <= now_ && (due == timers_.end() || it->due < due->due)) due = it;
        if (due == timers_.end()) break;
        // Moved out and erased before it runs: the call may add or cancel timers, which would
        // leave the iterator invalid.
        std::function<void()> fn = std::move(due->fn);
        timers_.erase(due);
        if (fn) fn();
    }
    // The index stays put after an erase because the next strip slides into its place. A strip
    // shown at 12 for 5 s has until 17 and leaves once the clock reaches that.
    for (std::size_t i = 0; i < strips_.size();) {
        if (strips_[i].until > 0 && strips_[i].until <= now_) {
            strips_[i].labels.forget();
            strips_.erase(strips_.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    // Comes after the timers, so a video opened by one of them starts at 0 s and is not charged
    // for the time that has just passed.
    if (full_ && full_->ad.kind == FullKind::Video && shown_for() >= full_->ad.length) end_full(ShowResult::Finished);
}

AdScreen::StripId AdScreen::add_strip(Strip s) {
    ShownStrip shown{next_id_++, std::move(s), 0, {}};
    if (shown.strip.seconds > 0) shown.until = now_ + shown.strip.seconds;
    shown.labels.make();
    const StripId id = shown.id;
    // Kept lowest layer first, each layer in the order shown: the drawing order.
    auto above = std::find_if(strips_.begin(), strips_.end(),
                              [&](const ShownStrip& other) { return other.strip.layer > shown.strip.layer; });
    // With layers 0, 0, 1 on screen, a new layer 0 strip goes in third, just below the 1.
    strips_.insert(above, std::move(shown));
    return id;
}

void AdScreen::remove_strip(StripId id) {
    for (auto it = strips_.begin(); it != strips_.end(); ++it)
        if (it->id == id) {
            it->labels.forget();
            strips_.erase(it);
            return;
        }
}

bool AdScreen::has_strip(StripId id) const {
    return std::any_of(strips_.begin(), strips_.end(), [id](const ShownStrip& s) { return s.id == id; });
}

std::vector<Strip> AdScreen::strips() const {
    std::vector<Strip> out;
    for (const ShownStrip& s : strips_) out.push_back(s.strip);
    return out;
}

bool AdScreen::open(FullScreen f) {
    // The refused ad is dropped without a call to its on_end, so the caller has to act on the
    // false.
    if (full_) return false;
    full_ = ShownFull{std::move(f), now_, {}};
    full_->labels.make();
    // A press made before this ad opened must not count as the first half of a click on its
    // button.
    button_armed_.fill(false);
    return true;
}

bool AdScreen::button_shown() const { return full_ && shown_for() >= full_->ad.button_after; }

ui::Rect AdScreen::button_rect() const {
    if (full_ && full_->ad.kind == FullKind::Video) return {ui::screen_size().x - 24 - 240, 24, 240, 64};
    return {ui::screen_size().x - 24 - 72, 24, 72, 72};
}

bool AdScreen::press_button() {
    if (!button_shown()) return false;
    end_full(full_->ad.kind == FullKind::Video ? ShowResult::Skipped : ShowResult::Finished);
    return true;
}

// Off the screen first: what the report does may well open the next ad.
void AdScreen::end_full(ShowResult r) {
    // Needs an ad in full_; both callers have checked that there is one.
    ShownFull ended = std::move(*full_);
    full_.reset();
    ended.labels.forget();
    button_armed_.fill(false);
    if (ended.ad.on_end) ended.ad.on_end(r);
}

// Pending calls and the open ad's on_end are dropped without being run. The id counter goes on
// counting, so an id kept from before cannot match a new strip or timer.
void AdScreen::reset() {
    for (ShownStrip& s : strips_) s.labels.forget();
    strips_.clear();
    if (full_) full_->labels.forget();
    full_.reset();
    timers_.clear();
    now_ = 0;
    strip_finger_.fill(0);
    close_armed_.fill(false);
    button_armed_.fill(false);
}

const AdScreen::ShownStrip* AdScreen::strip_at(Vec2 p) const {
    // Searched from the back, the reverse of the drawing order, so the topmost of overlapping
    // strips gets the touch.
    for (auto it = strips_.rbegin(); it != strips_.rend(); ++it)
        if (it->strip.rect.contains(p)) return &*it;
    return nullptr;
}

void AdScreen::draw(SDL_Renderer* renderer) {
    for (const ShownStrip& s : strips_) paint_strip(renderer, s.strip, s.labels);
    if (!full_) return;
    if (full_->ad.kind == FullKind::Video)
        paint_video(renderer, full_->ad, shown_for(), button_shown(), button_rect(), full_->labels);
    else
        paint_interstitial(renderer, full_->ad, shown_for(), button_shown(), button_rect(), full_->labels);
}

bool AdScreen::pointer(int finger, Vec2 at, ui::PointerPhase phase) {
    if (finger < 0 || finger >= kFingers) return false;
    const auto f = std::size_t(finger);
    if (full_) {
        // Nothing below a full-screen ad is touched; its button clicks as a button does.
        strip_finger_[f] = 0;
        if (phase == ui::PointerPhase::Down) {
            // A press made before the button shows does not arm it, even if the button is there by
            // the time the finger lifts.
            button_armed_[f] = button_shown() && button_rect().contains(at);
        } else if (phase == ui::PointerPhase::Up) {
            // The flag is read and cleared before press_button, whose on_end may open another ad.
            const bool click = button_armed_[f] && button_rect().contains(at);
            button_armed_[f] = false;
            if (click) press_button();
        }
        return true;
    }
    if (phase == ui::PointerPhase::Down) {
        const ShownStrip* s = strip_at(at);
        strip_finger_[f] = s ? s->id : 0;
        close_armed_[f] = s && s->strip.closable && close_box(s->strip.rect).contains(at);
        return s != nullptr;
    }
    // A finger that went down on a strip stays the strip's until it is lifted.
    if (!strip_finger_[f]) return false;
    if (phase == ui::PointerPhase::Up) {
        const StripId id = strip_finger_[f];
        const ShownStrip* s = strip_at(at);
        // Closes only if the finger lifts on the close box of the strip it went down on. If that
        // strip has left meanwhile or another covers it, the ids differ and nothing closes.
        if (close_armed_[f] && s && s->id == id && close_box(s->strip.rect).contains(at)) remove_strip(id);
        strip_finger_[f] = 0;
        close_armed_[f] = false;
    }
    return true;
}

AdScreen& screen() {
    static AdScreen* s = [] {
        // Never destroyed: the interface may still draw it while statics go away.
        auto* made = new AdScreen();
        ui::set_overlay(made);
        return made;
    }();
    return *s;
}

}  // namespace engine::ads
