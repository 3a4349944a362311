#include "platform/ui/button.hpp"

#include "platform/game_object.hpp"
#include "platform/ui/ui_assets.hpp"

namespace engine::ui {

Button::Button() : label_id_(new_label_id()) {}
Button::~Button() { forget_label(label_id_); }

void Button::add(std::vector<Handler>& list, Obj owner, bool owned, std::function<void()> fn) {
    if (fn) list.push_back({owner, owned, std::move(fn)});
}

void Button::clear_handlers() {
    click_.clear();
    press_.clear();
    release_.clear();
}

bool Button::live() const { return !removed_ && object().active(); }

void Button::fire(const std::vector<Handler>& list) {
    // A handler may add or clear handlers of this very button: run the list as
    // it stood when the event came, so nothing runs twice or is pulled away.
    std::vector<Handler> now = list;
    for (const Handler& h : now)
        if (!h.owned || h.owner) h.fn();
}

void Button::click() {
    if (interactable && live()) fire(click_);
}

Button::Look Button::look() const {
    if (!interactable) return Look::Disabled;
    return pressed() ? Look::Pressed : Look::Normal;
}

Color Button::look_color() const {
    switch (look()) {
        case Look::Pressed: return pressed_color;
        case Look::Disabled: return disabled_color;
        default: return color;
    }
}

const std::string& Button::look_sprite() const {
    switch (look()) {
        case Look::Pressed: return pressed_sprite.empty() ? sprite : pressed_sprite;
        case Look::Disabled: return disabled_sprite.empty() ? sprite : disabled_sprite;
        default: return sprite;
    }
}

void Button::press(int pointer) {
    if (pointer < 0 || pointer > kScriptPointer || held_by(pointer)) return;
    if (!interactable || !live()) return;
    bool was = pressed();
    pointers_ |= 1u << pointer;
    if (!was) fire(press_);
}

void Button::release(int pointer, bool on_button) {
    if (!held_by(pointer)) return;
    pointers_ &= ~(1u << pointer);
    if (pressed() || removed_) return;
    fire(release_);
    if (on_button && interactable && live()) fire(click_);
}

void Button::on_active_changed(bool active) {
    if (active || !pressed()) return;
    for (int p = 0; p <= kScriptPointer; ++p) release(p, false);
}

void Button::on_removed() {
    // Going with its object (or its scene): nothing of the game should run now.
    removed_ = true;
    pointers_ = 0;
}

}  // namespace engine::ui
