#pragma once
// Moving a focus between the interface's buttons without a pointer (the keys or
// a gamepad's d-pad in the menus): a step goes to the nearest button lying that
// way, and pressing taps the focused one as a finger would.
//
// Only buttons a tap could reach are focusable: interactable, shown, and not
// under a panel that blocks the pointer (a tap at the button's centre must land
// on it). The focus follows what opens: when buttons become reachable (a
// panel opened) `follow()` gives the focus to the first made among them (the
// panel's first button); when the focused one can no longer be reached (a panel
// closed with it), back to the button it had before that panel; on a new
// screen, to the largest button (its main action), the earliest among equals.
// A step from a button inside a panel (an ancestor named "panel_…" or
// "…_panel") goes only to another button of that panel.
#include <vector>

#include "platform/handle.hpp"
#include "platform/ui/ui_types.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace engine::ui {

class FocusNav {
public:
    explicit FocusNav(World& world) : world_(world) {}

    /// @brief One step towards (dx, dy) on screen (y down); with no focus, only picks one.
    void move(int dx, int dy);
    /// @brief Taps the focused button (press and release over it), picking one first
    /// if none is focused; false if there is no button to press.
    bool press();
    /// @brief Taps the close control among the reachable buttons (a panel's "…_ok",
    /// "…close…", "back" or "continue"); false if there is none.
    bool press_close();
    /// @brief Once a frame: moves the focus on when a panel opened or closed.
    void follow();
    /// @brief The focused button's object while it is still focusable, else null.
    GameObject* focused();
    void clear() { focus_ = Obj{}; }

private:
    bool focusable(GameObject& o);
    std::vector<GameObject*> reachable();
    GameObject* pick_new(const std::vector<GameObject*>& now);

    World& world_;
    Obj focus_;
    std::vector<Obj> before_;     // what was reachable at the last follow()
    std::vector<Obj> returns_;    // the focus each open panel took it from, innermost last
    int screen_frames_ = 0;       // follow() calls since the screen appeared
    static constexpr int kSettlingFrames = 5;
};

}  // namespace engine::ui
