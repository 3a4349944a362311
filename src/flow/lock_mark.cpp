/*
 * Polls the button on each update and sets the Image's visibility from it; with no button the
 * Image is hidden.
 */
#include "flow/lock_mark.hpp"

#include "platform/ui/image.hpp"

namespace game {

void lock_mark::on_update() {
    auto* image = self().get<engine::ui::Image>();
    if (!image) return;
    engine::ui::Button* b = button.get();
    if (!b && !button.object())
        if (engine::GameObject* parent = self().parent()) b = parent->get<engine::ui::Button>();
    image->visible = b && !b->interactable;
}

}  // namespace game
