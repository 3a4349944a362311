#pragma once
// Game controllers through SDL's game-controller API: the d-pad and the left
// stick run, the bound buttons feed the game's keys (A jump, X shot, B dash,
// Y sword, Start pause by default), and in menus the d-pad, the stick and A
// move and press the focus instead, and B closes what is open. Pads can come and go at any time; a pad
// that goes away lets go of everything it held and says so (the game pauses).
//
// Feed it every SDL event; `connect` and `disconnect` are what the device
// events do, callable without a device (tests).
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/input/key_sources.hpp"

namespace engine::input {

class Gamepad {
public:
    struct Hooks {
        std::function<bool()> menu_mode;                 ///< true: the pad steers the menu focus
        std::function<void(int dx, int dy)> menu_move;   ///< one step of the focus
        std::function<void()> menu_press;                ///< A on the focused button
        std::function<void()> menu_back;                 ///< B: the close control of what is open
        std::function<void()> unplugged;                 ///< a pad went away
        std::function<void()> used;                      ///< a pad was pressed or tilted
        std::function<bool(SDL_GameControllerButton)> capture;  ///< takes a press first (rebinding)
    };

    Gamepad(Input& in, KeySources& keys, Hooks hooks);
    ~Gamepad();
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;

    /// @brief Handles one event; true if it was a pad's.
    bool handle(const SDL_Event& e);
    void connect(SDL_JoystickID id, SDL_GameController* device = nullptr);
    void disconnect(SDL_JoystickID id);
    std::size_t connected() const { return pads_.size(); }
    /// @brief Lets go of every key the pads hold.
    void release();

    static constexpr Sint16 kStickOn = 16000;   ///< a tilt past this runs
    static constexpr Sint16 kStickOff = 11000;  ///< and below this stops (no flicker at the edge)

private:
    struct Pad {
        SDL_JoystickID id;
        SDL_GameController* device;
    };
    void button(SDL_GameControllerButton b, bool down);
    void axis(Uint8 axis, Sint16 value);
    bool in_menu();

    Input& in_;
    KeySources& keys_;
    Hooks hooks_;
    std::vector<Pad> pads_;
    int stick_x_ = 0, stick_y_ = 0;  // -1, 0, +1 past the thresholds
    bool was_menu_ = false;
};

}  // namespace engine::input
