#pragma once
// A pressable interface button: click handlers, press and release events (for
// hold-to-run controls) and three looks.
//
// A click is a press and a release on the same button while it is interactable.
// Several pointers (fingers, the mouse, a script) may hold one button: it is
// pressed from the first press until the last pointer leaves. A button that is
// not interactable takes no presses and gives no events. A press is always
// followed by its release, also when the button is hidden or made not
// interactable while held, so a held control never sticks (that release gives no click).
//
// Handlers may do anything a hook may (load scenes, remove objects, ...). A
// handler given an owner object is skipped once that owner is removed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.hpp"
#include "platform/handle.hpp"
#include "platform/ui/ui_types.hpp"

namespace engine::ui {

class Button : public Component {
public:
    static constexpr int kMaxFingers = 10;
    static constexpr int kScriptPointer = kMaxFingers;  ///< presses made by name (scripted input)

    bool interactable = true;
    // Looks: a sprite (from assets/sprites) tinted by the colour, or the colour alone.
    Color color{255, 255, 255, 255};
    std::string sprite;
    Color pressed_color{200, 200, 200, 255};
    std::string pressed_sprite;  ///< empty: the normal sprite
    Color disabled_color{200, 200, 200, 128};
    std::string disabled_sprite;  ///< empty: the normal sprite
    std::string label;            ///< optional caption, centred
    int label_size = 24;
    Color label_color{0, 0, 0, 255};
    float hit_margin = 0;         ///< pixels around the drawing that still press it (thumb-sized controls)

    void on_click(std::function<void()> fn) { add(click_, Obj{}, false, std::move(fn)); }
    void on_click(Obj owner, std::function<void()> fn) { add(click_, owner, true, std::move(fn)); }
    void on_press(std::function<void()> fn) { add(press_, Obj{}, false, std::move(fn)); }
    void on_press(Obj owner, std::function<void()> fn) { add(press_, owner, true, std::move(fn)); }
    void on_release(std::function<void()> fn) { add(release_, Obj{}, false, std::move(fn)); }
    void on_release(Obj owner, std::function<void()> fn) { add(release_, owner, true, std::move(fn)); }
    /// @brief Drops every click, press and release handler.
    void clear_handlers();

    /// @brief Runs the click handlers as a tap would (nothing if not interactable or hidden).
    void click();

    bool pressed() const { return pointers_ != 0; }
    bool held_by(int pointer) const { return pointer >= 0 && pointer <= kScriptPointer && (pointers_ >> pointer) & 1u; }

    enum class Look { Normal, Pressed, Disabled };
    Look look() const;
    Color look_color() const;
    const std::string& look_sprite() const;

    // -- driven by the pointer dispatch --------------------------------------
    /// @brief Pointer `pointer` (0-9 fingers, kScriptPointer) goes down on the button.
    void press(int pointer);
    /// @brief Pointer `pointer` leaves; `on_button` when it was lifted over the button.
    void release(int pointer, bool on_button);

    void on_active_changed(bool active) override;
    void on_removed() override;

    std::uint64_t label_id() const { return label_id_; }
    Button();
    ~Button() override;

private:
    struct Handler {
        Obj owner;
        bool owned;
        std::function<void()> fn;
    };
    static void add(std::vector<Handler>& list, Obj owner, bool owned, std::function<void()> fn);
    void fire(const std::vector<Handler>& list);
    bool live() const;

    std::vector<Handler> click_, press_, release_;
    std::uint32_t pointers_ = 0;
    bool removed_ = false;
    std::uint64_t label_id_;
};

}  // namespace engine::ui
