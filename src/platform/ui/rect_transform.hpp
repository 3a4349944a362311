#pragma once
// Where an interface element sits on the logical screen (720 tall, as wide as the screen's shape).
//
// The element's own anchor point is placed on the same anchor point of its parent
// rectangle, moved by `offset` (pixels, x right, y down). So "bottom_right" with
// offset (-10, -10) keeps the element's bottom-right corner 10 px inside the
// parent's. The parent rectangle is that of the nearest ancestor placed on screen,
// else the whole screen; an element without a RectTransform covers its parent's.
#include "platform/component.hpp"
#include "platform/ui/ui_types.hpp"

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform : public Component {
public:
    Anchor anchor = Anchor::Center;
    Vec2 offset;  ///< pixels from the anchor point
    Vec2 size;    ///< pixels; 0 or less on an axis: the parent's extent on that axis
};

/// @brief The rectangle of `rt` inside `parent`.
Rect place(const Rect& parent, const RectTransform& rt);
/// @brief The whole logical screen.
Rect screen_rect();
/// @brief The screen rectangle of an object (its ancestors' placement included).
Rect rect_of(const GameObject& o);

}  // namespace engine::ui
