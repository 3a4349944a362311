#include "flow/ui_management.hpp"

#include <functional>
#include <string>

#include "flow/actual_scene.hpp"
#include "flow/ad_requests.hpp"
#include "flow/scene_plan.hpp"
#include "flow/singleton.hpp"

namespace game {

namespace {
void set_shown(engine::Obj o, bool on) {
    if (engine::GameObject* g = o.get()) g->set_active(on);
}
}  // namespace

void ui_management::on_create() {
    // A level reached from a frozen mission-complete panel runs again from here.
    world().set_time_scale(1);
    if (!claim_singleton(*this, inst)) return;
    world().on_scene_loaded(self_handle(), [this](int scene) { load(scene, 0); });
    adopt_level();
}

// What the interface takes from the level it stands in: its panels hidden a
// moment after the start, its coin labels and the balance at the start.
void ui_management::adopt_level() {
    ++level_serial_;
    start(time());

    coins_txt = engine::Ref<engine::ui::Text>(find("coins_txt"));
    coins00 = 0;
    coins = store().get_int("money");
    if (engine::ui::Text* t = coins_txt.get()) t->set_text(std::to_string(coins));
    collected_coins = engine::Ref<engine::ui::Text>(find("collected_coins_txt"));
}

void ui_management::load(int, int) {
    // An interface on its way out (restart, next level) leaves the new scene to its successor.
    if (inst.get() != this) return;
    // A scene loaded under this same interface (a plain reload of the level, not
    // restart(), or a level entered from a menu it outlived) starts as a fresh
    // interface would start it: running, unpaused, its own panels hidden and
    // its own coin labels in use (the old ones went with the old scene).
    if (loaded_once_) {
        world().set_time_scale(1);
        pause_control = false;
        game_over = false;
        gameover_waiting_ = false;
        adopt_level();
    }
    loaded_once_ = true;
    using engine::ui::Button;
    auto button = [this](const char* name) { return engine::Ref<Button>(find(name)); };
    fail = find("panel_fail");
    complete = find("panel_complete");
    pause = find("panel_pause");
    jump = find("btn_jump");
    pause_btn = button("pause");
    restart_btn = button("restart");
    restart_btn_win = button("restart_win");
    restart_btn_pause = button("restart_pause");
    continue_btn = button("continue");
    menu_btn = button("menup");
    menu_btn_fail = button("menu_fail");
    menu_btn_win = button("menu_win");
    next_level_btn = button("next_level");
    x2 = button("x2");

    const engine::Obj me = self_handle();
    auto bind = [me](const engine::Ref<Button>& b, std::function<void()> fn) {
        if (Button* btn = b.get()) btn->on_click(me, std::move(fn));
    };
    bind(pause_btn, [this] { uipause(); });
    bind(continue_btn, [this] { uipause(); });
    bind(restart_btn, [this] { restart(); });
    bind(restart_btn_win, [this] { restart(); });
    bind(restart_btn_pause, [this] { restart(); });
    bind(menu_btn, [this] { menu(); });
    bind(menu_btn_fail, [this] { menu(); });
    bind(menu_btn_win, [this] { menu(); });
    bind(next_level_btn, [this] { next_level(); });
    bind(x2, [this] { reward(); });
}

void ui_management::uipause() {
    if (pause_control) {
        set_shown(pause, false);
        pause_control = false;
        world().set_time_scale(1);
        // The music held by the pause goes on where it stopped.
        if (engine::audio::AudioSource* m = music.get()) {
            if (m->is_paused())
                m->unpause();
            else
                m->play();
        }
        set_shown(jump, true);
        ad_requests::destroy_banner();
    } else {
        set_shown(pause, true);
        pause_control = true;
        if (engine::audio::AudioSource* m = music.get()) m->pause();
        world().set_time_scale(0);
        set_shown(jump, false);
        ad_requests::show_banner();
    }
}

// The reloaded level brings a fresh interface.
void ui_management::restart() {
    if (actual_scene* tracker = actual_scene::inst.get()) world().load_scene(tracker->scene);
    world().set_time_scale(1);
    game_over = false;
    leave_level();
    ad_requests::destroy_banner();
}

// The interface stays alive; the level-select screen removes it later.
void ui_management::menu() {
    world().load_scene(scene_plan::kMainMenu);
    world().set_time_scale(1);
    game_over = false;
}

// The next level's interface sets the time scale to 1 when it is created. The
// last level has no next one: its button leads to the zone-select screen, which
// has no interface of its own, so the time scale is restored here.
void ui_management::next_level() {
    if (actual_scene* tracker = actual_scene::inst.get()) {
        const int next = tracker->scene + 1;
        if (tracker->scene != scene_plan::kLastLevel && next >= scene_plan::kFirstLevel &&
            next <= scene_plan::kLastLevel) {
            world().load_scene(next);
        } else {
            world().load_scene(scene_plan::kZoneSelect);
            world().set_time_scale(1);
        }
    }
    leave_level();
    ad_requests::destroy_banner();
}

// One wait per death: calls made while it runs, or after it, start no other,
// so no late jingle is left to play once the level has been left.
void ui_management::gameover() {
    if (!game_over && !gameover_waiting_) {
        gameover_waiting_ = true;
        start(time_gameover());
    }
    if (game_over) {
        world().set_time_scale(0);
        set_shown(fail, true);
    }
}

void ui_management::mission_complete() {
    set_shown(complete, true);
    if (engine::audio::AudioSource* m = music.get()) m->stop();
    play_jingle(jingle_complete);
    start(complete_timer());
    if (engine::ui::Button* b = pause_btn.get()) b->interactable = false;
    if (engine::ui::Text* t = collected_coins.get()) t->set_text("+ " + std::to_string(coins00));
    ad_requests::show_banner();
}

void ui_management::reward() {
    ad_requests::reward_video();
}

void ui_management::active_message() { set_shown(reward_msg, true); }

engine::Sequence ui_management::time() {
    co_await wait(0.001f);
    set_shown(fail, false);
    set_shown(complete, false);
    set_shown(pause, false);
}

engine::Sequence ui_management::time_gameover() {
    const int level = level_serial_;
    co_await wait(1.5f);
    if (level != level_serial_) co_return;  // the level was loaded again meanwhile
    game_over = true;
    gameover_waiting_ = false;
    if (engine::audio::AudioSource* m = music.get()) m->stop();
    play_jingle(jingle_fail);
}

engine::Sequence ui_management::complete_timer() {
    const int level = level_serial_;
    co_await wait(0.8f);
    if (level != level_serial_) co_return;  // the level was loaded again meanwhile
    world().set_time_scale(0);
}

void ui_management::play_jingle(const std::string& clip) {
    engine::audio::AudioSource* j = music_ui.get();
    if (!j) return;
    if (!clip.empty()) j->set_clip(clip);
    j->play();
}

// Removed at the end of the frame; until then a successor created by the coming
// scene load must find the place free (a button press between two frames
// would otherwise let the load run while this one is still there).
void ui_management::leave_level() {
    inst.reset();
    remove_self();
}

}  // namespace game
