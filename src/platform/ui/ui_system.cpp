#include "platform/ui/ui_system.hpp"

// Placeholder until the interface toolkit lands.
namespace engine::ui {
void draw(World&, SDL_Renderer*) {}
void pointer(World&, int, Vec2, PointerPhase) {}
bool press_button(World&, std::string_view, bool) { return false; }
}  // namespace engine::ui
