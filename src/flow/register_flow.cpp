/*
 * Connects the flow behaviours to scene data. Behaviour types go into the registry under fixed
 * names, with the fields a scene may author; members left out keep their defaults or are set by
 * code at run time. The shared operation table gets the names that a button_call may carry, each
 * tied to a method, and a call by name reaches the first component of the target object whose type
 * fits. The strings are the link to scene data, so renaming one here cuts off scenes that still
 * use the old name.
 */
#include "flow/register_flow.hpp"

#include "flow/actual_scene.hpp"
#include "flow/game_manager.hpp"
#include "flow/button_call.hpp"
#include "flow/button_grid.hpp"
#include "flow/lock_mark.hpp"
#include "flow/history.hpp"
#include "flow/level_btn.hpp"
#include "flow/level_change.hpp"
#include "flow/level_manager.hpp"
#include "flow/menu_01.hpp"
#include "flow/open_messages.hpp"
#include "flow/operations.hpp"
#include "flow/portal.hpp"
#include "flow/save.hpp"
#include "flow/shop_defense.hpp"
#include "flow/shop_manager.hpp"
#include "flow/teste_open.hpp"
#include "flow/trigger_unlocked_zone.hpp"
#include "flow/zone_manager.hpp"
#include "flow/ui_management.hpp"
#include "platform/registry.hpp"

namespace game {

// The operation table outlives this call and add appends, so a second run would give each name a
// second, identical entry; call stops at the first match, so a method would still run once per
// call.
void register_flow_types(engine::TypeRegistry& reg) {
    reg.add<actual_scene>("actual_scene")
        .field("scene", &actual_scene::scene)
        .field("zone_detect", &actual_scene::zone_detect)
        .field("detect_lvl", &actual_scene::detect_lvl);
    reg.add<game_manager>("game_manager")
        .field("hp", &game_manager::hp)
        .field("pos", &game_manager::pos)
        .field("game_start", &game_manager::game_start);
    reg.add<button_call>("button_call")
        .field("target", &button_call::target)
        .field("call", &button_call::call)
        .field("arg", &button_call::arg);
    reg.add<button_grid>("button_grid")
        .field("columns", &button_grid::columns)
        .field("cell", &button_grid::cell)
        .field("spacing", &button_grid::spacing);
    // The button may stay unset: lock_mark then looks for one on its parent.
    reg.add<lock_mark>("lock_mark").field("button", &lock_mark::button);
    // No fields: coins and firstads are run state that on_start resets to false.
    reg.add<portal>("portal");
    reg.add<trigger_unlocked_zone>("trigger_unlocked_zone");
    reg.add<level_change>("level_change")
        .field("reward_msg", &level_change::reward_msg)
        .field("play_img", &level_change::play_img)
        .field("play_ads", &level_change::play_ads)
        .field("money", &level_change::money)
        .field("btn_zone02", &level_change::btn_zone02)
        .field("btn_zone03", &level_change::btn_zone03)
        .field("btn_zone04", &level_change::btn_zone04)
        .field("btn_zone05", &level_change::btn_zone05)
        .field("btn_zone06", &level_change::btn_zone06)
        .field("complete1", &level_change::complete1)
        .field("complete2", &level_change::complete2)
        .field("complete3", &level_change::complete3)
        .field("complete4", &level_change::complete4)
        .field("complete5", &level_change::complete5)
        .field("complete6", &level_change::complete6);
    reg.add<level_manager>("level_manager")
        .field("btn", &level_manager::btn)
        .field("local_btn", &level_manager::local_btn)
        .field("level_list", &level_manager::level_list);
    reg.add<level_btn>("level_btn")
        .field("level_txt_btn", &level_btn::level_txt_btn)
        .field("unlocked_btn", &level_btn::unlocked_btn)
        .field("realLevel", &level_btn::realLevel);
    reg.add<zone_manager>("zone_manager").used_by_no_scene();
    reg.add<shop_defense>("shop_defense")
        .field("buy_def", &shop_defense::buy_def)
        .field("buy_def2", &shop_defense::buy_def2)
        .field("buy_def3", &shop_defense::buy_def3)
        .field("buy_atk", &shop_defense::buy_atk)
        .field("buy_atk2", &shop_defense::buy_atk2)
        .field("buy_atk3", &shop_defense::buy_atk3)
        .field("buy_def_message", &shop_defense::buy_def_message)
        .field("buy_atk_message", &shop_defense::buy_atk_message)
        .field("shop_managerr", &shop_defense::shop_managerr);
    // The label and the music are looked up by object name in on_create, so nothing is authored
    // here.
    reg.add<shop_manager>("shop_manager");
    reg.add<save>("save").field("txt", &save::txt).field("caixa_txt", &save::caixa_txt).used_by_no_scene();
    // next_scene is not registered, so it keeps its default of 1, which is kZoneSelect in
    // scene_plan.
    reg.add<menu_01>("menu_01");
    reg.add<history>("history").field("historyy", &history::historyy);
    reg.add<open_messages>("open_messages").field("message", &open_messages::message);
    reg.add<teste_open>("teste_open").used_by_no_scene();

    // What buttons may call (button_call), by operation name.
    operation_table& ops = operations();
    // add picks its overload from the method's signature: a method taking a string receives the
    // authored arg, one without parameters ignores it.
    ops.add("unlocked_zone", &actual_scene::unlocked_zone);
    ops.add("zone_detect", &level_change::zone_detect);
    ops.add("next_scene", &level_change::next_scene);
    ops.add("previous_scene", &level_change::previous_scene);
    ops.add("back", &level_change::back);
    ops.add("shop", &level_change::shop);
    ops.add("reward", &level_change::reward);
    ops.add("active_message", &level_change::active_message);
    // previous_scene, next_scene and shop already have a level_change entry. add appends to the
    // same name, and the type of the target's components decides which method runs: an object
    // carrying level_manager but no level_change fails the first cast and reaches this one.
    ops.add("previous_scene", &level_manager::previous_scene);
    ops.add("next_scene", &level_manager::next_scene);
    ops.add("menu_zones", &level_manager::menu_zones);
    ops.add("shop", &level_manager::shop);
    ops.add("transfere", &zone_manager::transfere);
    ops.add("verify", &shop_defense::verify);
    ops.add("active_def", &shop_defense::active_def);
    ops.add("active_def2", &shop_defense::active_def2);
    ops.add("active_def3", &shop_defense::active_def3);
    ops.add("active_atk", &shop_defense::active_atk);
    ops.add("active_atk2", &shop_defense::active_atk2);
    ops.add("active_atk3", &shop_defense::active_atk3);
    ops.add("buydef_message_off", &shop_defense::buydef_message_off);
    ops.add("buyatk_message_off", &shop_defense::buyatk_message_off);
    ops.add("updateMoney", &shop_manager::updateMoney);
    ops.add("shop_exit", &shop_manager::shop_exit);
    ops.add("save_float", &save::save_float);
    ops.add("play", &menu_01::play);
    // on_create also connects enable_opt directly to the button found as "options"; this entry
    // serves controls bound through button_call.
    ops.add("enable_opt", &menu_01::enable_opt);
    ops.add("close_history", &history::close_history);
    ops.add("exit_message", &open_messages::exit_message);
    // Panels and buttons are found by object name in ui_management::load, which also binds the
    // clicks, so only the sounds and the reward message are authored and no operations are added.
    reg.add<ui_management>("ui_management")
        .field("music", &ui_management::music)
        .field("music_ui", &ui_management::music_ui)
        .field("reward_msg", &ui_management::reward_msg)
        .field("jingle_fail", &ui_management::jingle_fail)
        .field("jingle_complete", &ui_management::jingle_complete);
}

}  // namespace game
