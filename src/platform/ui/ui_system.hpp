#pragma once
// The on-screen interface as the rest of the engine sees it: drawing over the
// world, pointer input (mouse and every finger) and scripted button presses.
// Screen coordinates are the 1280x720 logical screen, origin top-left.
#include <string_view>

#include "platform/vec.hpp"

struct SDL_Renderer;

namespace engine {
class World;
}

namespace engine::ui {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

enum class PointerPhase { Down, Move, Up };

/// @brief Draws every visible interface element (after the world's sprites).
void draw(World& world, SDL_Renderer* renderer);
/// @brief A finger (or the mouse, finger 0) at a logical screen point.
void pointer(World& world, int finger, Vec2 screen, PointerPhase phase);
/// @brief Presses (down) or releases the button object of that name; false if none.
bool press_button(World& world, std::string_view name, bool down);

}  // namespace engine::ui
