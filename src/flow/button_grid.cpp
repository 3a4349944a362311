/*
 * Rewrites anchor, offset and size of the children on every update, so later children fall into
 * place and positions set elsewhere are overwritten.
 */
#include "flow/button_grid.hpp"

#include "platform/ui/rect_transform.hpp"

namespace game {

void button_grid::arrange() {
    int cols = columns > 0 ? columns : 1;
    int i = 0;
    for (engine::Obj c : self().children()) {
        engine::GameObject* child = c.get();
        auto* rt = child ? child->get<engine::ui::RectTransform>() : nullptr;
        if (!rt) continue;
        rt->anchor = engine::ui::Anchor::TopLeft;
        // `i` counts placed children only. With 3 columns and the default sizes, i = 4 is column
        // 1, row 1: offset 240, 200.
        rt->offset = {float(i % cols) * (cell.x + spacing.x), float(i / cols) * (cell.y + spacing.y)};
        rt->size = cell;
        ++i;
    }
}

}  // namespace game
