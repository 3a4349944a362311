#include "flow/menu_01.hpp"

namespace game {

void menu_01::on_create() {
    world().set_time_scale(1);  // a level left frozen on a panel runs again from here
    opt_panel = find("opt_panel");
    opt_btn = engine::Ref<engine::ui::Button>(find("options"));
    if (engine::GameObject* p = opt_panel.get()) p->set_active(false);
    if (auto* b = opt_btn.get()) b->on_click(self_handle(), [this] { enable_opt(); });
}

void menu_01::play() { world().load_scene(next_scene); }

void menu_01::enable_opt() {
    if (engine::GameObject* p = opt_panel.get()) p->set_active(!active);
    active = !active;
}

}  // namespace game
