#pragma once
// SDL events to the game's input: keys to the keyboard, the left mouse button
// (finger 0) and touches (fingers 0-9) to the interface's pointer, in logical
// screen coordinates.
#include <SDL.h>

#include <array>
#include <functional>

#include "platform/input/input.hpp"
#include "platform/input/key_sources.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/vec.hpp"

namespace engine {

class World;

class SdlEventInput {
public:
    /// @brief Where a pointer goes: the interface, unless a test listens instead.
    using PointerSink = std::function<void(int finger, Vec2 screen, ui::PointerPhase phase)>;
    /// @brief Sizes the conversions need: the window in points, its output in pixels.
    struct Sizes {
        int window_w = 1280, window_h = 720, out_w = 1280, out_h = 720;
    };

    explicit SdlEventInput(World& world, PointerSink sink = {});

    /// @brief Handles one event; true if it was one of ours.
    bool handle(const SDL_Event& e, const Sizes& sizes);
    /// @brief Lets go of every held key and the mouse (when the window loses focus).
    void release_all();
    static constexpr int kFingers = 10;
    /// @brief The game keys held per device (a pad feeds the same keys).
    input::KeySources& keys() { return keys_; }

private:
    int finger_slot(SDL_FingerID id, bool claim);
    void pointer(int finger, Vec2 at, ui::PointerPhase phase);

    World& world_;
    PointerSink sink_;
    input::KeySources keys_;
    bool mouse_down_ = false;
    Vec2 mouse_at_;
    std::array<SDL_FingerID, kFingers> fingers_{};
    std::array<bool, kFingers> finger_used_{};
};

}  // namespace engine
