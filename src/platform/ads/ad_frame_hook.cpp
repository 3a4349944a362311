#include "platform/ads/ad_frame_hook.hpp"

#include <memory>

#include "platform/ads/ad_screen.hpp"
#include "platform/input/frame_loop.hpp"

namespace engine::ads {

bool pass_ad_time(double real_seconds) {
    AdScreen& s = screen();
    s.advance(real_seconds);
    return s.holds_game();
}

void hook_ads(FrameLoop& loop) {
    FrameLoop* l = &loop;
    auto was_held = std::make_shared<bool>(false);
    // The gate is asked once a frame, after the frame's events and before its
    // ticks: the ads' clock moves on here by the frame's real time.
    loop.set_tick_gate([l, was_held] {
        const bool held = pass_ad_time(l->frame_interval());
        // Keys and buttons held when the ad opened would otherwise stay down under it.
        if (held && !*was_held) l->input().release_all();
        *was_held = held;
        return !held;
    });
    loop.set_event_filter(
        [](const SDL_Event& e) { return screen().holds_game() && (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP); });
}

}  // namespace engine::ads
