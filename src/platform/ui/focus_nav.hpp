#pragma once
// Moving a focus between the interface's buttons without a pointer (a gamepad's
// d-pad in the menus): a step goes to the nearest button lying that way, and
// pressing taps the focused one as a finger would.
//
// Only buttons a tap could reach are focusable: interactable, shown, and not
// under a panel that blocks the pointer (a tap at the button's centre must land
// on it). With no focus yet, the first step picks the largest such button (the
// main action of a screen), the earliest made among equals.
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

    /// @brief One step towards (dx, dy) on screen (y down); the first step only picks a button.
    void move(int dx, int dy);
    /// @brief Taps the focused button (press and release over it); false if none.
    bool press();
    /// @brief The focused button's object while it is still focusable, else null.
    GameObject* focused();
    void clear() { focus_ = Obj{}; }

private:
    bool focusable(GameObject& o);
    World& world_;
    Obj focus_;
};

}  // namespace engine::ui
