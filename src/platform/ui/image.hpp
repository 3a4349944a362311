#pragma once
// A picture or a plain coloured rectangle, filled from the left by `fill_amount`
// (the life bar shows hp this way).
#include <string>

#include "platform/component.hpp"
#include "platform/ui/ui_types.hpp"

namespace engine::ui {

class Image : public Component {
public:
    std::string sprite;  ///< from assets/sprites; empty: the colour alone
    Color color{255, 255, 255, 255};  ///< tints the sprite, or fills the rectangle
    float fill_amount = 1;  ///< 0..1, the part shown from the left edge
    bool visible = true;
    bool block_pointer = false;  ///< a panel that stops touches reaching buttons below it

    /// @brief Sets the fill, clamped to 0..1.
    void set_fill_amount(float f);
    /// @brief The fill as drawn (an authored value outside 0..1 is clamped too).
    float fill() const;
};

}  // namespace engine::ui
