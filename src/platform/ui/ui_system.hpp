#pragma once
// The on-screen interface as the rest of the engine sees it: drawing over the
// world, pointer input (mouse and every finger) and scripted button presses.
// Interface coordinates are the logical screen (720 tall, screen::width() wide,
// see platform/screen_shape.hpp), origin top-left; on a screen narrower than
// 16:9 they are scaled up by screen::ui_scale() (1280 wide, taller than 720), so
// pointer() takes logical screen points and turns them into interface points.
//
// Elements (RectTransform, Button, Text, Image, InputField) are components of
// scene objects; they are drawn and hit in hierarchy order (roots in creation
// order, each object before its children), so later ones lie on top. Hidden
// objects are neither drawn nor hit.
#include <cstdint>
#include <string_view>

#include "platform/vec.hpp"

struct SDL_Renderer;

namespace engine {
class GameObject;
class World;
}

namespace engine::ui {

class InputField;

constexpr int kScreenHeight = 720;

enum class PointerPhase { Down, Move, Up };

/// @brief The interface's screen size in its pixels (1280x720 on a 16:9 screen).
Vec2 screen_size();

/// @brief Draws every visible interface element (after the world's sprites), in
/// logical screen pixels, blending colours and sprites by their alpha.
void draw(World& world, SDL_Renderer* renderer);

/// @brief A modal panel's backdrop: the last element that dims the whole screen
/// (an image without a sprite, translucent, stopping touches), and a signature
/// of every element up to it (what it shows and where), to tell when the dimmed
/// picture behind the panel would change; and one of every element (the
/// overlay aside), to tell when the whole interface would.
struct Dim {
    bool found = false;
    std::uint64_t signature = 0;
    std::uint64_t all_elements = 0;
};
Dim find_dim(World& world);
/// @brief The interface up to and including the dim (`below`), or the rest and
/// the overlay (`!below`): draw() is the two one after the other.
void draw_part(World& world, SDL_Renderer* renderer, bool below);

/// @brief A finger (0-9; the mouse is finger 0) at a logical screen point.
/// Down presses the topmost interactable button under it (or focuses an input
/// field); Move means the finger is still down: moving off a button releases it
/// and moving onto another presses that one; Up releases, and clicks if it is
/// still over the button it held. Send Move only while the finger is down (the
/// mouse: while its button is held). Other finger numbers are ignored.
void pointer(World& world, int finger, Vec2 screen, PointerPhase phase);

/// @brief The button or input field a pointer at interface point `at` would land on, or null.
GameObject* hit_object(World& world, Vec2 screen);

/// @brief Presses (down) or releases (up, a click) the button object of that
/// name, as a scripted pointer of its own; false if no active object of that
/// name has a button.
bool press_button(World& world, std::string_view name, bool down);

/// @brief Typed text (UTF-8, as from SDL_TEXTINPUT) for the focused input field.
void text_input(World& world, std::string_view utf8);
/// @brief Removes the last character of the focused input field.
void backspace(World& world);
/// @brief The focused input field on an active object, or null (the app starts
/// SDL text input, and so the phone's keyboard, while there is one).
InputField* focused_field(World& world);

/// @brief A layer above every element (the ads): drawn last, and offered every
/// pointer event before the elements are; an event it takes reaches nothing
/// below, and a button that finger held lets go without a click.
class Overlay {
public:
    virtual ~Overlay() = default;
    virtual void draw(SDL_Renderer* renderer) = 0;
    /// @brief True if the overlay takes the event.
    virtual bool pointer(int finger, Vec2 screen, PointerPhase phase) = 0;
    /// @brief True while it draws nothing (a kept picture is not drawn over).
    virtual bool shows_nothing() const { return false; }
};
/// @brief No overlay, or one that draws nothing now.
bool overlay_quiet();
/// @brief The one overlay (null: none).
void set_overlay(Overlay* overlay);

/// @brief Frees the interface's textures made for `renderer`: call it before
/// destroying that renderer (or when its device resets).
void release_renderer(SDL_Renderer* renderer);
/// @brief Text renders with SDL_ttf since start-up (labels re-render only on change).
std::size_t text_render_count();

}  // namespace engine::ui
