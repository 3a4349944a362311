#pragma once
// A deterministic built-in player for the headless proofs that every level can
// be finished (`game --headless --autoplay --scene X`).
//
// It plays through the hero's public operations, the same ones the on-screen
// buttons call, and reads only what a player sees on the screen: each tick it
// looks at the boxes around the hero (AutoplayView), forecasts a run, a jump and
// standing still, and takes the first that ends on safe ground without a hit,
// heading right towards the exit. It taps the shot all the time, stops to shoot
// an enemy in its line of fire, waits at a gap for a moving platform, steers in
// the air, closes message and story panels with their OK buttons, and fights
// bosses with a tactic per boss (autoplay_boss.cpp).
//
// Before the first tick it writes the attack and defence values that the
// zone-select screen writes for a player without upgrades ("atk" 1.5,
// "damage" 25), when the store has none: a level started straight from the
// command line would otherwise have shots without damage and a hero without hurt.
//
// GAME_AUTOPLAY_TRACE=1 prints what it does once a second, 2 every tick, 3 also
// what its feet touch, 4 also the forecasts it weighs (stderr).
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "devtools/autoplay_view.hpp"
#include "devtools/reaction_delay.hpp"
#include "platform/world.hpp"

namespace game {

class move2;
class bullet;
class tank;
class nave_boss05;

class Autoplayer {
public:
    Autoplayer();

    /// @brief Acts for the coming tick (call right before `world.tick()`).
    void before_tick(engine::World& world);

    /// @brief A player with human limits (the difficulty curve): each decision
    /// acts `reaction_ticks` late, give or take `jitter_ticks`, seeded.
    struct HumanLimits {
        int reaction_ticks = 12;  // 0.2 s
        int jitter_ticks = 3;
        std::uint64_t seed = 1;
    };
    explicit Autoplayer(const HumanLimits& limits);

    /// @brief The boss tactic sets these each tick it is in charge.
    using Intent = PlayIntent;

private:
    void setup(engine::World& world);
    bool close_panels(engine::World& world);
    void hold(int dir, move2& mover, bullet* gun);
    void tap_shot(move2& mover, bullet* gun, bool shoot);
    /// @brief Finds the way on towards `want` (+1 right, -1 left): run, jump, wait or shoot.
    Intent explore(engine::World& world, engine::GameObject& hero, move2& mover, int want);
    /// @brief The best way to come down, going towards `want` (+1 right, -1 left).
    Intent steer_in_air(const Forecast& base, int want = 1);
    // The steps of explore() (autoplay_explore.cpp).
    struct InLine {
        const SeenBox* ahead = nullptr;   // the nearest enemy in the line of fire ahead
        const SeenBox* behind = nullptr;  // and close behind
    };
    struct Trials {
        Outcome run, stand, jump;  // on, still, and a jump on
        bool run_ok = false, jump_ok = false;
    };
    bool teeter_off(const Forecast& base, Intent& in);
    InLine enemies_in_line(const Forecast& base, int w) const;
    Trials weigh_moves(const Forecast& base, int w, const InLine& line) const;
    bool fight_in_line(const Forecast& base, const InLine& line, const Outcome& stand, int w, Intent& in);
    bool move_on(const Forecast& base, const Trials& tr, int w, Intent& in);
    Intent least_bad(const Forecast& base, const Trials& tr, int w);
    bool boss_intent(engine::World& world, engine::GameObject& hero, move2& mover, Intent& out);
    bool hop_over_danger(const Forecast& base, float within) const;
    bool fight_tank(tank& boss, const Forecast& base, Intent& out);
    bool fight_ship(nave_boss05& boss, const Forecast& base, Intent& out);
    void ship_low(nave_boss05& boss, const Forecast& base, Intent& out);
    void ship_high(const Forecast& base, int toward, Intent& out);
    bool dodge_and_shoot(engine::World& world, engine::GameObject& hero, move2& mover, engine::GameObject& boss,
                         const Forecast& base, Intent& out, const char* name, float distance);
    bool behind_cover(engine::World& world, engine::GameObject& hero, move2& mover, engine::GameObject& boss,
                      const Forecast& base, Intent& out, const char* name);
    bool hold_high_ground(engine::World& world, engine::GameObject& hero, move2& mover, engine::GameObject& boss,
                          const Forecast& base, Intent& out, const char* name);
    Forecast base_forecast(engine::GameObject& hero, move2& mover) const;

    AutoplayView view_;
    int trace_ = 0;              // 1: once a second, 2: every tick
    bool set_up_ = false;
    int tick_ = 0;
    int shot_held_ = 0;          // ticks the shot has been held, 0 when released
    int held_dir_ = 2;           // direction now held (2: none yet)
    float best_x_ = -1e9f;       // furthest x reached
    int since_progress_ = 0;     // ticks since best_x_ last grew
    int panel_ticks_ = 0;        // ticks a panel has been showing
    engine::Obj target_;         // enemy being shot at while standing
    int target_ticks_ = 0;
    int turn_ticks_ = 0;         // ticks left of shooting back at one from behind
    int no_turn_ticks_ = 0;      // ticks before turning back again is allowed
    int teeter_ticks_ = 0;       // ticks resting without the feet on the ground
    float last_y_ = 0;           // the hero's height a tick ago
    int jump_cooldown_ = 0;      // ticks before the next jump press
    int air_dir_ = 1;            // direction chosen for the current flight
    int stuck_phase_ = 0;
    int boss_phase_ = 0;         // free counter for the boss tactics
    int boss_want_ = 1;          // the side a boss tactic is heading for
    int trench_ticks_ = 0;       // ticks spent in the trench (tank fight)
    std::string last_action_;
    std::optional<ReactionDelay> human_;  // the difficulty player's limits
    std::unordered_set<std::uint32_t> seen_dangers_;  // by object serial, for human_
    bool sees_new_danger(float hero_x);
};

/// @brief True once the level is won: the mission-complete panel is showing.
bool level_finished(engine::World& world);
/// @brief True once the level is lost: the hero is dead and the game over is due.
bool level_lost(engine::World& world);

}  // namespace game
