#include "devtools/soak_driver.hpp"

#include "flow/button_call.hpp"
#include "flow/scene_plan.hpp"
#include "flow/ui_management.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/hpbar.hpp"

namespace game {

namespace {
namespace plan = scene_plan;

constexpr int kLoadPatience = 3 * 60;  // ticks an asked-for load may take before the fallback
constexpr int kHitEvery = 12;          // ticks between the hits that empty the life bar
constexpr int kPanelRead = 40;         // ticks a frozen level's panel is looked at before its OK

bool is_level(int index) { return index >= plan::kFirstLevel && index <= plan::kLastLevel; }
int number_of(int level_index) { return (level_index - plan::kFirstLevel) % plan::kLevelsPerZone + 1; }

engine::ui::Button* button_named(engine::World& w, const std::string& name) {
    engine::GameObject* o = w.find(name).get();
    return o ? o->get<engine::ui::Button>() : nullptr;
}

// Clicks the OK of a shown message or story panel; false if none is up.
bool close_panel(engine::World& w) {
    bool done = false;
    w.for_each<button_call>([&](button_call& c) {
        if (done || (c.call != "exit_message" && c.call != "close_history")) return;
        if (auto* b = c.object().get<engine::ui::Button>(); b && b->interactable) {
            b->click();
            done = true;
        }
    });
    return done;
}

void tap(engine::World& w, engine::Key k) {
    w.input().key_down(k);
    w.input().key_up(k);  // down and up in one tick: pressed now, released on the next
}
}  // namespace

SoakDriver::SoakDriver(engine::World& world, std::uint64_t seed)
    : world_(world), rng_(seed ^ 0x50A4ull), next_level_(plan::kFirstLevel) {}

int SoakDriver::ticks(float lo, float hi) { return int(rng_.range(lo, hi) * 60.f) + 1; }

void SoakDriver::enter(Mode m, float seconds) {
    mode_ = m;
    mode_ticks_ = int(seconds * 60.f) + 1;
}

// ---------------------------------------------------------------------------
// scene loads

void SoakDriver::scene_loaded(int index) {
    scene_ = index;
    load_asked_ = false;
    keys_.release_all(world_.input());
    autoplayer_.reset();
    won_ = lost_ = false;
    pause_exit_ = PauseExit::Resume;
    if (stats_.laps > 0 && index != plan::kLastLevel) toured_ = true;
    if (is_level(index)) {
        if (index != level_) {
            level_ = index;
            ++stats_.level_visits;
            touring_ = stats_.laps == 0;
            hurt_in_visit_ = false;
            if (index == plan::kLastLevel) ++stats_.laps;
            next_level_ = index == plan::kLastLevel ? plan::kFirstLevel : index + 1;
            level_ticks_left_ = touring_ ? tour_ticks_ : ticks(30, 90);
        }
    } else {
        level_ = -1;
        if (index == plan::kShop)
            ++stats_.shop_visits;
        else
            ++stats_.menu_loads;
    }
    // The tick after the load is left alone: the counts are taken after it.
    mode_ = Mode::Quiet;
    mode_ticks_ = 1;
}

void SoakDriver::request_load(int index) {
    keys_.release_all(world_.input());
    world_.load_scene(index);
    await_load();
}

void SoakDriver::await_load() {
    load_asked_ = true;
    wait_load_ = kLoadPatience;
}

// ---------------------------------------------------------------------------
// the tick

void SoakDriver::before_tick() {
    if (load_asked_) {
        // A button that did not lead anywhere: go on as a player who picked the scene.
        if (--wait_load_ <= 0) {
            ++stats_.stalls;
            world_.set_time_scale(1);
            ui_management* ui = ui_management::inst.get();
            if (is_level(scene_) && ui) {
                ui->restart();  // the level's own restart, so its interface is a fresh one
                await_load();
            } else {
                request_load(is_level(scene_) ? scene_ : next_level_);
            }
        }
        return;
    }
    if (mode_ == Mode::Quiet) {
        if (mode_ticks_-- > 0) return;
        if (is_level(scene_))
            choose_level_mode();
        else
            plan_menu(scene_);
    }
    if (is_level(scene_))
        level_tick();
    else
        menu_tick();
}

void SoakDriver::level_tick() {
    --level_ticks_left_;
    if (level_ended()) return;
    ui_management* ui = ui_management::inst.get();
    read_frozen_panel(ui);
    // Time is up: whatever the hands were doing stops (a pause or a panel ends first).
    if (level_ticks_left_ == 0 && (mode_ == Mode::Random || mode_ == Mode::Auto)) {
        autoplayer_.reset();
        choose_level_mode();
        return;
    }
    --mode_ticks_;
    step_level_mode(ui);
}

// Won, lost or stalled for good: true when the visit took a turn this tick.
bool SoakDriver::level_ended() {
    if (!won_ && level_finished(world_)) {
        won_ = true;
        ++stats_.levels_finished;
        keys_.release_all(world_.input());
        autoplayer_.reset();
        enter(Mode::Finished, rng_.range(1, 2.5f));
        return true;
    }
    if (!won_ && !lost_ && level_lost(world_)) {
        lost_ = true;
        ++stats_.deaths;
        keys_.release_all(world_.input());
        autoplayer_.reset();
        enter(Mode::Dying, 6);
        return true;
    }
    // Something froze the level for good: move on as the level's own buttons would.
    if (level_ticks_left_ < -60 * 60) {
        ++stats_.stalls;
        leave_level();
        return true;
    }
    return false;
}

// A message or story panel froze the level: read it a moment, then its OK
// (the built-in player closes its own).
void SoakDriver::read_frozen_panel(const ui_management* ui) {
    const bool frozen = world_.time_scale() <= 0 && !won_ && ui && !ui->pause_control && !ui->game_over;
    frozen_ticks_ = frozen && mode_ != Mode::Auto ? frozen_ticks_ + 1 : 0;
    if (frozen_ticks_ > kPanelRead && close_panel(world_)) frozen_ticks_ = 0;
}

// One tick of what the hands are doing in the level.
void SoakDriver::step_level_mode(const ui_management* ui) {
    switch (mode_) {
        case Mode::Random:
            keys_.play(world_.input(), rng_);
            if (mode_ticks_ <= 0) choose_level_mode();
            break;
        case Mode::Auto:
            autoplayer_->before_tick(world_);
            if (mode_ticks_ <= 0) {
                autoplayer_.reset();
                choose_level_mode();
            }
            break;
        case Mode::Hurt: {
            engine::GameObject* hero = world_.find("player").get();
            hpbar* bar = hero ? hero->get<hpbar>() : nullptr;
            if (!bar || mode_ticks_ <= 0)
                choose_level_mode();
            else if (mode_ticks_ % kHitEvery == 0)
                bar->lifebardown();
            break;
        }
        case Mode::Paused:
            if (mode_ticks_ <= 0) resume_or_leave();
            break;
        case Mode::Dying: {
            // The game over comes 1.5 s after the death; a look at its panel, then a button.
            if (ui && ui->game_over)
                enter(Mode::GameOver, touring_ ? 0.2f : rng_.range(0.5f, 2));
            else if (mode_ticks_ <= 0)
                after_death();
            break;
        }
        case Mode::GameOver:
            if (mode_ticks_ <= 0) after_death();
            break;
        case Mode::Leaving:
            if (mode_ticks_ <= 0) leave_level();
            break;
        case Mode::Finished:
            if (mode_ticks_ <= 0) after_finish();
            break;
        case Mode::Quiet:
        case Mode::Menu:
            choose_level_mode();
            break;
    }
}

void SoakDriver::choose_level_mode() {
    if (level_ticks_left_ <= 0) {
        // The visit is over: the main menu by the pause panel now and then, and
        // always before a new zone, so the menus lead to the zone's first level.
        if (!touring_ && (number_of(next_level_) == 1 || chance(0.3f))) {
            pause_exit_ = PauseExit::Menu;
            pause_now();
            enter(Mode::Paused, rng_.range(0.3f, 1));
        } else {
            leave_level();
        }
        return;
    }
    // The tour mostly mashes the keys (it is there to see every level soon),
    // with one death and one pause in every zone.
    const int number = number_of(level_);
    const float r = !touring_ ? rng_.range(0, 1) : number == 3 && !hurt_in_visit_ ? 1.f : number == 5 ? 0.8f : 0.f;
    if (r < 0.25f) {
        enter(Mode::Random, rng_.range(1, 5));
    } else if (r < 0.75f) {
        keys_.release_all(world_.input());
        autoplayer_.emplace();
        ++stats_.autoplay_stretches;
        enter(Mode::Auto, rng_.range(15, 60));
    } else if (r < 0.92f) {
        pause_exit_ = r < 0.86f ? PauseExit::Resume : PauseExit::Restart;
        pause_now();
        enter(Mode::Paused, touring_ ? rng_.range(0.3f, 0.8f) : rng_.range(0.5f, 3));
    } else {
        keys_.release_all(world_.input());
        hurt_in_visit_ = true;
        enter(Mode::Hurt, 4);
    }
}

bool SoakDriver::pressed(const char* name) {
    engine::ui::Button* b = button_named(world_, name);
    if (!b || !b->interactable) return false;
    engine::ui::press_button(world_, name, true);
    engine::ui::press_button(world_, name, false);
    return true;
}

void SoakDriver::pause_now() {
    keys_.release_all(world_.input());
    ++stats_.pauses;
    if (chance(0.5f) || !pressed("pause")) tap(world_, engine::Key::Escape);
}

void SoakDriver::resume_or_leave() {
    ui_management* ui = ui_management::inst.get();
    const bool paused = ui && ui->pause_control;
    switch (pause_exit_) {
        case PauseExit::Restart:
            ++stats_.restarts;
            if (!(paused && pressed("restart_pause")) && ui) ui->restart();
            await_load();
            return;
        case PauseExit::Menu:
            if (!(paused && pressed("menup")) && ui) ui->menu();
            await_load();
            return;
        case PauseExit::Resume:
            if (paused && (chance(0.5f) || !pressed("continue"))) tap(world_, engine::Key::Escape);
            // The key's resume lands in the coming tick; play goes on after it.
            enter(Mode::Random, rng_.range(0.5f, 2));
            return;
    }
}

// The next level, as the mission-complete panel's button leads there.
void SoakDriver::leave_level() {
    // Keys let go in the tick of a load would be seen let go by the new scene
    // (a released shot fires): they go a tick earlier.
    if (keys_.holding()) {
        keys_.release_all(world_.input());
        enter(Mode::Leaving, 0);
        return;
    }
    if (ui_management* ui = ui_management::inst.get()) {
        ui->next_level();
        await_load();
    } else {
        request_load(next_level_);
    }
}

void SoakDriver::after_death() {
    if (touring_ || chance(0.65f)) {
        ++stats_.restarts;
        if (pressed("restart")) return await_load();
    } else if (pressed("menu_fail")) {
        return await_load();
    }
    ++stats_.stalls;
    if (ui_management* ui = ui_management::inst.get()) {
        ui->restart();
        await_load();
    } else {
        request_load(level_);
    }
}

void SoakDriver::after_finish() {
    const float r = rng_.range(0, 1);
    if (r < 0.2f) ++stats_.restarts;
    if (pressed(r < 0.6f ? "next_level" : r < 0.8f ? "restart_win" : "menu_win")) return await_load();
    ++stats_.stalls;
    leave_level();
}

}  // namespace game
