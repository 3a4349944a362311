#pragma once
// The screen the ad networks show on: strips docked over the game (banners, the
// small ad) and at most one full-screen ad (an interstitial or a video) that
// holds the game while it is up.
//
// It runs on a real-time clock of its own: the app advances it every frame by
// the real time that passed (a headless run by one tick's worth per step), so a
// load, a countdown or a close button moves on while the game's clock stands
// still. Everything it reports (a load coming back, a video ending, an ad
// closed) happens inside advance() or pointer(), on the game thread, between
// two ticks.
//
// It is the interface's overlay (ui::set_overlay): drawn above every element and
// offered every pointer event first. A full-screen ad takes them all; a strip
// takes those that land on it.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ads/ad_types.hpp"
#include "platform/ads/house_ads.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/ui/ui_types.hpp"

namespace engine::ads {

/// @brief A strip over the game: a banner or the small ad.
struct Strip {
    ui::Rect rect;
    HouseAd ad;
    bool closable = false;  ///< a close box in its corner
    double seconds = 0;     ///< leaves by itself after this; 0: stays
    bool test = false;      ///< marked as a test ad
    int layer = 0;          ///< higher layers lie on top (banners over the small ad)
};

enum class FullKind { Interstitial, Video };

/// @brief A full-screen ad.
struct FullScreen {
    FullKind kind = FullKind::Interstitial;
    HouseAd ad;
    bool rewarded = false;    ///< a video that pays when watched to the end
    bool test = false;
    double length = 0;        ///< a video's length; an interstitial stays until closed
    double button_after = 0;  ///< the close (or skip) button shows after this
    /// Finished: the video ran to its end, or the interstitial was closed; Skipped.
    std::function<void(ShowResult)> on_end;
};

/// @brief Label texture ids of one shown ad (the text cache is kept per label).
struct AdLabels {
    std::array<std::uint64_t, 8> ids{};
    void make();
    void forget();
};

class AdScreen final : public ui::Overlay {
public:
    using TimerId = std::uint64_t;
    using StripId = std::uint64_t;
    static constexpr int kFingers = 10;

    AdScreen() = default;
    ~AdScreen() override = default;
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    // -- real time -----------------------------------------------------------
    double now() const { return now_; }
    /// @brief Calls `fn` at the first advance() after `seconds` more have passed.
    TimerId after(double seconds, std::function<void()> fn);
    void cancel(TimerId id);
    /// @brief Real time moves on: due calls run, strips leave, a video that has
    /// run its length ends.
    void advance(double seconds);

    // -- strips --------------------------------------------------------------
    StripId add_strip(Strip s);
    void remove_strip(StripId id);
    bool has_strip(StripId id) const;
    /// @brief The strips on screen, the lowest first.
    std::vector<Strip> strips() const;

    // -- the full-screen ad --------------------------------------------------
    /// @brief Covers the screen; false (and nothing happens) if one is up already.
    bool open(FullScreen f);
    /// @brief A full-screen ad is up: the game gets no ticks and no input.
    bool holds_game() const { return full_.has_value(); }
    const FullScreen* shown() const { return full_ ? &full_->ad : nullptr; }
    /// @brief Seconds the full-screen ad has been up.
    double shown_for() const { return full_ ? now_ - full_->opened : 0; }
    bool button_shown() const;
    /// @brief Where the close (interstitial) or skip (video) button sits.
    ui::Rect button_rect() const;
    /// @brief What a tap on that button does; false while it is not shown.
    bool press_button();

    /// @brief Nothing on screen, nothing pending, the clock at 0.
    void reset();

    void draw(SDL_Renderer* renderer) override;
    bool pointer(int finger, Vec2 at, ui::PointerPhase phase) override;
    bool shows_nothing() const override { return strips_.empty() && !full_; }

private:
    struct Timer {
        TimerId id;
        double due;
        std::function<void()> fn;
    };
    struct ShownStrip {
        StripId id;
        Strip strip;
        double until;  // 0: stays
        AdLabels labels;
    };
    struct ShownFull {
        FullScreen ad;
        double opened;
        AdLabels labels;
    };
    void end_full(ShowResult r);
    const ShownStrip* strip_at(Vec2 p) const;

    double now_ = 0;
    TimerId next_id_ = 1;
    std::vector<Timer> timers_;  // in the order they were asked for
    std::vector<ShownStrip> strips_;
    std::optional<ShownFull> full_;
    std::array<StripId, kFingers> strip_finger_{};  // the strip a finger went down on
    std::array<bool, kFingers> close_armed_{};      // went down on a strip's close box
    std::array<bool, kFingers> button_armed_{};     // went down on the full-screen button
};

/// @brief The game's one ad screen (it makes itself the interface's overlay).
AdScreen& screen();

/// @brief A strip's close box.
ui::Rect close_box(const ui::Rect& strip);

}  // namespace engine::ads
