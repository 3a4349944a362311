// SoakDriver in the menus: the main menu, the zone select, the shop and the
// level selects, on the way from one visit's end to the walk's next level.
#include "devtools/soak_driver.hpp"

#include "flow/level_btn.hpp"
#include "flow/scene_plan.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/button.hpp"

namespace game {

namespace {
namespace plan = scene_plan;

int zone_of(int level_index) { return (level_index - plan::kFirstLevel) / plan::kLevelsPerZone + 1; }
int number_of(int level_index) { return (level_index - plan::kFirstLevel) % plan::kLevelsPerZone + 1; }

// The level-select screen's button for level `number`, if it is there.
engine::ui::Button* level_button(engine::World& w, int number) {
    engine::GameObject* grid = w.find("levels").get();
    if (!grid) return nullptr;
    for (engine::Obj c : grid->children())
        if (engine::GameObject* b = c.get())
            if (auto* info = b->get<level_btn>(); info && info->realLevel == std::to_string(number))
                return b->get<engine::ui::Button>();
    return nullptr;
}
}  // namespace

void SoakDriver::plan_menu(int index) {
    menu_button_.clear();
    if (index == plan::kMainMenu) {
        shop_due_ = stats_.shop_visits == 0 || chance(0.4f);
        menu_button_ = "play";
    } else if (index == plan::kZoneSelect) {
        menu_button_ = shop_due_ ? "shop" : "btn_" + plan::zone_id(zone_of(next_level_));
    } else if (index == plan::kShop) {
        shop_due_ = false;
        buys_left_ = 1 + int(rng_.range(0, 2.99f));
        menu_button_ = "back";
    } else if (index >= plan::kFirstLevelSelect && index <= plan::kLastMenu) {
        // Not the zone of the walk's next level: back to the zone select.
        menu_button_ = index - plan::kFirstLevelSelect + 1 == zone_of(next_level_) ? "" : "zones";
    }
    enter(Mode::Menu, touring_ ? rng_.range(0.2f, 0.5f) : rng_.range(0.5f, 1.5f));  // a look at the screen first
}

void SoakDriver::menu_tick() {
    if (--mode_ticks_ > 0) return;
    if (scene_ == plan::kShop && buys_left_ > 0) {
        // A purchase attempt (a button the balance does not cover takes no press),
        // then its confirmation closed.
        static const char* const kBuy[] = {"buy_def", "buy_def2", "buy_def3", "buy_atk", "buy_atk2", "buy_atk3"};
        ++stats_.buy_attempts;
        pressed(kBuy[int(rng_.range(0, 5.99f))]);
        --buys_left_;
        enter(Mode::Menu, touring_ ? rng_.range(0.2f, 0.5f) : rng_.range(0.5f, 1.5f));
        return;
    }
    if (scene_ == plan::kShop) {
        pressed("def_ok");
        pressed("atk_ok");
    }
    if (scene_ >= plan::kFirstLevelSelect && scene_ <= plan::kLastMenu && menu_button_.empty()) {
        engine::ui::Button* b = level_button(world_, number_of(next_level_));
        if (b && b->interactable) {
            b->click();
            return await_load();
        }
    } else if (!menu_button_.empty() && pressed(menu_button_.c_str())) {
        return await_load();
    }
    // A locked zone or level: the walk goes on where the player's progress does
    // not reach yet, as a level started from the command line.
    ++stats_.fallbacks;
    request_load(next_level_);
}

}  // namespace game
