/*
 * Finds the balance label and the music object at creation, refills the label on request, and
 * removes the music on the way out.
 */
#include "flow/shop_manager.hpp"

#include "flow/scene_plan.hpp"

namespace game {

void shop_manager::on_create() {
    money = engine::Ref<engine::ui::Text>(find("moneytxt"));
    updateMoney();
    music = find("music");
}

void shop_manager::updateMoney() {
    if (auto* t = money.get()) t->set_text(std::to_string(store().get_int("money")));
}

void shop_manager::shop_exit() {
    world().load_scene(scene_plan::kMainMenu);
    remove(music);
}

}  // namespace game
