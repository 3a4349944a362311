/*
 * Press and release callbacks registered at creation only flip pressing; each update then moves
 * input by sensibility times dt, clamped to 0..1.
 */
#include "player/btn.hpp"

#include <algorithm>

#include "platform/ui/button.hpp"

namespace game {

void btn::on_create() {
    if (auto* b = self().get<engine::ui::Button>()) {
        b->on_press(self_handle(), [this] { on_pointer_down(); });
        b->on_release(self_handle(), [this] { on_pointer_up(); });
    }
}

void btn::on_update() {
    input += (pressing ? sensibility : -sensibility) * dt();
    input = std::clamp(input, 0.f, 1.f);
}

}  // namespace game
