#pragma once
// Lays the placed children of its object out in rows of `columns` cells, left
// to right and top to bottom, in child order: the level-select screen spawns
// its buttons into such a container, all from one template.
#include "platform/behaviour.hpp"
#include "platform/vec.hpp"

namespace game {

class button_grid : public engine::Behaviour {
public:
    int columns = 3;
    engine::Vec2 cell{200, 160};  // pixels per child
    engine::Vec2 spacing{40, 40};  // pixels between cells

    void on_update() override { arrange(); }
    /// @brief Places every child that has a RectTransform.
    void arrange();
};

}  // namespace game
