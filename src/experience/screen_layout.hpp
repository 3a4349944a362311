#pragma once
// The player's screen layout over what the scenes authored:
// - the safe area: every element placed against the screen moves in from the
//   unsafe borders (a notch) by the safe area's insets (safe_area.hpp),
//   following its anchor;
// - the on-screen controls (btn_left ... btn_sword, in a level or in the layout
//   editor's preview) take the player's offset, size and opacity, and a hit
//   margin around their drawing, and stay whole inside the safe area;
// - the controls hide while a pad is in use and come back with the next touch.
// It applies once a scene has loaded and again whenever the settings or the
// screen's shape change, always from the authored values it noted the first
// time it saw each element.
#include <utility>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/ui/ui_types.hpp"
#include "platform/vec.hpp"

namespace game {

class screen_layout : public engine::Behaviour {
public:
    void on_create() override;
    void on_update() override;
    /// @brief Applies the settings to every element now.
    void apply();
    /// @brief Shows or hides the level's on-screen controls at once.
    static void show_touch_controls(engine::World& world, bool on);

private:
    struct Authored {
        engine::Vec2 offset, size;
        engine::ui::Color color, pressed;
        bool button = false;
    };
    Authored& authored(engine::GameObject& o);

    std::vector<std::pair<engine::Obj, Authored>> seen_;
    std::uint64_t applied_ = 0;
    std::uint64_t applied_screen_ = 0;
    bool pending_ = true;
    bool pad_hidden_ = false;
};

}  // namespace game
