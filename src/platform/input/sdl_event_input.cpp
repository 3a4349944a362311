/*
 * Routes SDL events to the game: text and backspace to the focused field, keys through the
 * bindings and the per-device key masks, mouse and touches to the pointer sink in logical
 * coordinates. The mouse button state and the finger slots persist between events, so a motion
 * counts only after its press was seen. The result tells the caller whether the event was used
 * here.
 */
#include "platform/input/sdl_event_input.hpp"

#include "platform/input/key_bindings.hpp"
#include "platform/input/sdl_keys.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/world.hpp"

namespace engine {

SdlEventInput::SdlEventInput(World& world, PointerSink sink) : world_(world), sink_(std::move(sink)) {}

void SdlEventInput::pointer(int finger, Vec2 at, ui::PointerPhase phase) {
    if (sink_)
        sink_(finger, at, phase);
    else
        ui::pointer(world_, finger, at, phase);
}

// Maps SDL's arbitrary finger ids to slots 0-9. Known ids are looked up before a free slot is
// claimed, so a finger keeps its number while it stays down. Only a finger-down claims; motion or
// lift of an unknown finger gives -1 and is dropped.
int SdlEventInput::finger_slot(SDL_FingerID id, bool claim) {
    for (int i = 0; i < kFingers; ++i)
        if (finger_used_[i] && fingers_[i] == id) return i;
    if (!claim) return -1;
    for (int i = 0; i < kFingers; ++i)
        if (!finger_used_[i]) {
            finger_used_[i] = true;
            fingers_[i] = id;
            return i;
        }
    return -1;  // an eleventh finger is ignored
}

void SdlEventInput::release_all() {
    // Keys let go while another window had the focus would otherwise stay held.
    keys_.release_all(world_.input());
    // The Up goes out at the last known position, because no mouse event is at hand to supply one.
    if (mouse_down_) pointer(0, mouse_at_, ui::PointerPhase::Up);
    mouse_down_ = false;
}

bool SdlEventInput::handle(const SDL_Event& e, const Sizes& sizes) {
    // Typing goes to the focused text field, if any.
    if (e.type == SDL_TEXTINPUT) {
        ui::text_input(world_, e.text.text);
        return true;
    }
    // Comes before the bindings, so while a field has the focus backspace edits text even if it is
    // bound to an action.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE && ui::focused_field(world_)) {
        ui::backspace(world_);
        return true;
    }
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            auto key = input::bound_key(e.key.keysym.sym);  // the player's bindings
            if (!key) return false;
            // Repeats are still reported as handled.
            if (e.key.repeat) return true;  // the key is still held: nothing new
            keys_.set(input::Source::Keyboard, *key, e.type == SDL_KEYDOWN, world_.input());
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too: skip SDL's mouse copies of them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
            // Mouse positions come in window points, which can differ from output pixels on a
            // high-density display, so both sizes are needed. SDL gives finger positions as
            // fractions of the window, so those need only the output size.
            mouse_at_ = window_to_logical({float(e.button.x), float(e.button.y)}, sizes.window_w, sizes.window_h,
                                          sizes.out_w, sizes.out_h);
            mouse_down_ = e.type == SDL_MOUSEBUTTONDOWN;
            pointer(0, mouse_at_, mouse_down_ ? ui::PointerPhase::Down : ui::PointerPhase::Up);
            return true;
        case SDL_MOUSEMOTION:
            // Only a held button drags, as a finger would; hovering is not a pointer.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return false;
            mouse_at_ = window_to_logical({float(e.motion.x), float(e.motion.y)}, sizes.window_w, sizes.window_h,
                                          sizes.out_w, sizes.out_h);
            pointer(0, mouse_at_, ui::PointerPhase::Move);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int slot = finger_slot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (slot < 0) return false;
            const Vec2 at = finger_to_logical({e.tfinger.x, e.tfinger.y}, sizes.out_w, sizes.out_h);
            const auto phase = e.type == SDL_FINGERDOWN ? ui::PointerPhase::Down
                               : e.type == SDL_FINGERUP ? ui::PointerPhase::Up
                                                        : ui::PointerPhase::Move;
            // Frees the slot for the next touch; `slot` still carries the number for the Up below.
            // With two fingers in slots 0 and 1, lifting the first lets a new one take 0.
            if (e.type == SDL_FINGERUP) finger_used_[slot] = false;
            pointer(slot, at, phase);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace engine
