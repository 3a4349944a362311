#pragma once
// The window's side of the player experience, for a run with a window: the
// gamepad (hot-plugging, menu focus, a pad gone mid-level pausing), the app's
// lifecycle (focus lost, background, ad overlays), binding capture, the video
// and sound settings applied to the window, F11 fullscreen, F12 screenshot to
// the pictures folder and F3 frame times.
#include <cstdint>
#include <string>

#include "experience/lifecycle.hpp"
#include "platform/input/gamepad.hpp"
#include "platform/ui/focus_nav.hpp"

union SDL_Event;

namespace engine {
class FrameLoop;
class GameWindow;
class World;
}  // namespace engine

namespace game {

class UxRuntime {
public:
    UxRuntime(engine::World& world, engine::GameWindow& window, engine::FrameLoop& loop);
    ~UxRuntime();
    UxRuntime(const UxRuntime&) = delete;
    UxRuntime& operator=(const UxRuntime&) = delete;

    /// @brief Before every tick: settings changed since are applied.
    void before_tick();
    Lifecycle& lifecycle() { return lifecycle_; }

private:
    bool on_event(const SDL_Event& e);
    void apply_settings();
    void screenshot();

    engine::World& world_;
    engine::GameWindow& window_;
    engine::FrameLoop& loop_;
    Lifecycle lifecycle_;
    engine::ui::FocusNav focus_;
    engine::input::Gamepad pad_;
    std::uint64_t applied_ = 0;
    float applied_scale_ = 1;
    bool applied_vsync_ = true;
    std::string applied_keys_;
};

/// @brief Where F12 puts its pictures: $XDG_PICTURES_DIR, the pictures folder of
/// ~/.config/user-dirs.dirs, else ~/Pictures.
std::string pictures_dir();
/// @brief The game is in a menu for the pad and the keys: no living hero, a
/// frozen game or a panel that blocks the pointer.
bool menu_mode(engine::World& world);

}  // namespace game
