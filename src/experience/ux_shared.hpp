#pragma once
// What the window's side of the player experience (events, the pad, the frame
// loop) and its behaviours in the world (overlays, options, touch layout) share.
// One run has one; tests reset it with `ux_shared() = UxShared{}`.
#include <cstdint>
#include <string>

#include "platform/settings/settings.hpp"

namespace engine::ui {
class FocusNav;
}

namespace game {

struct UxShared {
    engine::ui::FocusNav* focus = nullptr;  ///< the menu focus, when a window has one
    bool focus_visible = false;             ///< the pad or the keys moved it lately: show it
    bool pad_active = false;                ///< the last input came from a pad: touch controls hidden
    bool frame_overlay = false;             ///< F3: frame times on screen
    double frame_interval = 0;              ///< seconds between the last two frames
    double frame_work = 0;                  ///< seconds the last frame worked
    std::string toast;                      ///< a short message on screen ("Screenshot: ...")
    std::int64_t toast_until = 0;           ///< the tick it goes
    /// A binding waiting for the next key or pad button.
    struct Capture {
        bool active = false;
        bool pad = false;
        engine::settings::Action action = engine::settings::Action::Jump;
    } capture;
};

UxShared& ux_shared();

}  // namespace game
