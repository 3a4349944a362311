#pragma once
// Small builders for interface objects made in code (the settings screens and
// overlays): a placed node, then the picture, label or button on it.
#include <string>

#include "platform/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace game::ui_build {

/// @brief A new object under `parent` (a root if null), placed by a RectTransform
/// unless `size` is (0, 0) with no offset, which covers the parent.
engine::GameObject& node(engine::World& world, engine::GameObject* parent, std::string name,
                         engine::ui::Anchor anchor, engine::Vec2 offset, engine::Vec2 size);
engine::ui::Image& fill(engine::GameObject& o, engine::ui::Color color, bool block_pointer);
engine::ui::Text& label(engine::GameObject& o, std::string text, int size,
                        engine::ui::Anchor align = engine::ui::Anchor::Center,
                        engine::ui::Color color = {255, 255, 255, 255});
/// @brief A button in the look of the menus' wide buttons.
engine::ui::Button& button(engine::GameObject& o, std::string caption, int caption_size);
/// @brief A hollow frame of four bars (a focus or selection ring), placed by `place`.
engine::GameObject& ring(engine::World& world, engine::GameObject* parent, std::string name,
                         engine::ui::Color color, float thickness);
/// @brief Moves a placed object to (x, y, w, h) of its parent, from the top left.
void place(engine::GameObject& o, float x, float y, float w, float h);

}  // namespace game::ui_build
