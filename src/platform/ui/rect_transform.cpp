/*
 * Resolves an element's screen rectangle by recursing up its parents to the whole screen, then
 * placing each level inside the one above.
 */
#include "platform/ui/rect_transform.hpp"

#include "platform/game_object.hpp"
#include "platform/screen_shape.hpp"
#include "platform/ui/ui_system.hpp"

namespace engine::ui {

Rect place(const Rect& parent, const RectTransform& rt) {
    Vec2 f = anchor_fraction(rt.anchor);
    float w = rt.size.x > 0 ? rt.size.x : parent.w;
    float h = rt.size.y > 0 ? rt.size.y : parent.h;
    // On x, a 20-wide element in a 100-wide parent at 0, with anchor fraction 1 and offset -10,
    // starts at 100 - 10 - 20 = 70.
    return {parent.x + f.x * parent.w + rt.offset.x - f.x * w,
            parent.y + f.y * parent.h + rt.offset.y - f.y * h, w, h};
}

Rect screen_rect() { return {0, 0, screen::ui_width(), screen::ui_height()}; }

Rect rect_of(const GameObject& o) {
    Rect parent = o.parent() ? rect_of(*o.parent()) : screen_rect();
    const RectTransform* rt = o.get<RectTransform>();
    return rt ? place(parent, *rt) : parent;
}

}  // namespace engine::ui
