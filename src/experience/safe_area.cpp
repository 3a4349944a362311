/*
 * Combines the player's borders with the device's and cuts the result from the screen rectangle;
 * both are computed afresh on each call, so callers see changes at once.
 */
#include "experience/safe_area.hpp"

#include <algorithm>
#include <cmath>

#include "platform/screen_shape.hpp"
#include "platform/ui/rect_transform.hpp"

namespace game {

engine::settings::Insets safe_area() {
    const engine::settings::Insets& set = engine::settings::current().safe_area;
    const engine::screen::Insets dev = engine::screen::device_insets();
    const float k = engine::screen::ui_scale();  // the device's are logical pixels
    // Rounds up so no part of a notch is left uncovered: a set 20 against 10.2 at scale 1.5 gives
    // max(20, 16) = 20.
    auto larger = [k](int a, float b) { return std::max(a, int(std::ceil(b * k))); };
    return {larger(set.left, dev.left), larger(set.top, dev.top), larger(set.right, dev.right),
            larger(set.bottom, dev.bottom)};
}

engine::ui::Rect safe_rect() {
    const engine::settings::Insets in = safe_area();
    const engine::ui::Rect s = engine::ui::screen_rect();
    return {s.x + float(in.left), s.y + float(in.top), s.w - float(in.left + in.right), s.h - float(in.top + in.bottom)};
}

}  // namespace game
