/*
 * Binds the click once, on creation, if the object has a Button; each click then passes `call` and
 * `arg` as they stand to the operation table.
 */
#include "flow/button_call.hpp"

#include "flow/operations.hpp"
#include "platform/ui/button.hpp"

namespace game {

void button_call::on_create() {
    if (auto* b = self().get<engine::ui::Button>()) b->on_click(self_handle(), [this] { run(); });
}

void button_call::run() {
    if (engine::GameObject* t = target.get()) operations().call(*t, call, arg);
}

}  // namespace game
