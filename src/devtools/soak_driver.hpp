#pragma once
// The player of the soak run (`game --soak TICKS`): walks through the 36 levels
// in order, lap after lap, the way a restless player would, only through what
// a player can do (keys, buttons, the hero's life running out):
//
//   - in a level: stretches of seeded random keys, stretches of the built-in
//     player (so levels get finished), pauses by the pause key or button and
//     resumes, restarts from the pause panel, deaths (the life bar takes hits
//     until it is empty; pits and enemies do their share), and on a finished
//     level the next level, a replay or the main menu;
//   - once a level's time is up: the next level, as the mission-complete
//     panel's button does, or the main menu by the pause panel, and from there
//     the zone select, now and then the shop with purchase attempts, the zone's
//     level select and the next level's button.
//
// The first lap is a quick tour (see set_tour); the laps after it stay longer
// in each level.
//
// It lets go of every key a tick before it asks for a scene load, and the tick
// after a load it does nothing, so that what the new scene holds right after its
// load does not hang on what was held. Message panels that freeze a level are
// closed with their OK. The menus are in soak_menus.cpp.
#include <cstdint>
#include <optional>
#include <string>

#include "devtools/autoplay.hpp"
#include "devtools/soak_keys.hpp"
#include "platform/random.hpp"
#include "platform/world.hpp"

namespace game {

class ui_management;

struct SoakStats {
    long level_visits = 0;     // a level entered from another scene
    long laps = 0;             // times the walk went past the last level
    long levels_finished = 0;
    long deaths = 0;
    long restarts = 0;
    long pauses = 0;
    long menu_loads = 0;       // main menu, zone select, level selects
    long shop_visits = 0;
    long buy_attempts = 0;
    long autoplay_stretches = 0;
    long fallbacks = 0;        // a locked zone or level: its scene was loaded instead
    long stalls = 0;           // a load that did not come, a button that was not there, a frozen level
};

class SoakDriver {
public:
    SoakDriver(engine::World& world, std::uint64_t seed);

    /// @brief The first lap is a tour: each level this long, straight on to the
    /// next, so that every scene has been seen (and its assets loaded) early.
    void set_tour(long ticks_per_level) { tour_ticks_ = ticks_per_level; }
    /// @brief The tour is over: every level has been played once.
    bool toured() const { return toured_; }

    /// @brief Acts for the coming tick (call right before `world.tick()`).
    void before_tick();
    /// @brief Tell it about every scene load, with the new scene's index.
    void scene_loaded(int index);
    const SoakStats& stats() const { return stats_; }

private:
    enum class Mode { Quiet, Random, Auto, Hurt, Paused, Dying, GameOver, Finished, Leaving, Menu };
    enum class PauseExit { Resume, Restart, Menu };  // how the coming pause ends

    void level_tick();
    bool level_ended();
    void read_frozen_panel(const ui_management* ui);
    void step_level_mode(const ui_management* ui);
    void menu_tick();
    void choose_level_mode();
    void enter(Mode m, float seconds);
    /// @brief Clicks the shown, interactable button of that name; false if there is none.
    bool pressed(const char* button);
    void request_load(int index);
    void await_load();
    void leave_level();
    void pause_now();
    void resume_or_leave();
    void after_death();
    void after_finish();
    void plan_menu(int index);
    int ticks(float lo, float hi);
    bool chance(float p) { return rng_.range(0, 1) < p; }

    engine::World& world_;
    engine::Random rng_;
    SoakKeys keys_;
    std::optional<Autoplayer> autoplayer_;
    SoakStats stats_;

    Mode mode_ = Mode::Quiet;
    int mode_ticks_ = 0;       // ticks left in this mode
    int scene_ = -1;           // the scene last loaded
    int level_ = -1;           // the level being visited (kept over its restarts)
    int next_level_ = 0;       // the walk's next level scene
    long level_ticks_left_ = 0;  // this visit's time before moving on
    bool load_asked_ = false;  // a load was asked for and has not been seen yet
    int wait_load_ = 0;        // ticks left for an asked-for load before the fallback
    bool lost_ = false, won_ = false;
    PauseExit pause_exit_ = PauseExit::Resume;
    bool shop_due_ = false;
    bool touring_ = true;          // this level visit is part of the tour
    bool toured_ = false;          // the tour is over
    bool hurt_in_visit_ = false;  // the life bar was emptied once in this visit
    int frozen_ticks_ = 0;        // ticks a message panel has held the level
    long tour_ticks_ = 15 * 60;
    int buys_left_ = 0;            // purchase attempts left in this shop visit
    std::string menu_button_;  // the button the menu step presses when its wait is over
};

}  // namespace game
