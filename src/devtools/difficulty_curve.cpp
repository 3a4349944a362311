/*
 * Measures how hard each level is by letting the built-in player try it until it wins or runs out
 * of attempts. Each attempt builds a new headless world with the upgrades affordable before that
 * level, so nothing carries over from a failed try but the count. The tallies become one printed
 * row per level, and the result is an exit code: 0 when all were won, 1 when some were not, 2 for
 * an unknown scene name.
 */
#include "devtools/difficulty_curve.hpp"

#include <cstdio>

#include "devtools/autoplay.hpp"
#include "setup/options.hpp"
#include "setup/world_setup.hpp"
#include "setup/affordable_upgrades.hpp"
#include "flow/scene_plan.hpp"
#include "platform/ads/ad_frame_hook.hpp"

namespace game::difficulty {

namespace {
enum class End { won, died, out_of_time };

End play_once(int index, int upgrades, int seed, long ticks) {
    Options o;
    o.headless = true;
    o.memory_store = true;
    o.scene = std::to_string(index);
    // The same seed drives the world and, below, the player's human limits, so each attempt number
    // stands for its own variation.
    o.seed = std::uint64_t(seed);
    o.upgrades = upgrades;
    GameWorld game = assemble_world(o);
    engine::World& world = *game.world;
    start_world(world, o, game.start);
    Autoplayer::HumanLimits limits;
    limits.seed = std::uint64_t(seed);
    Autoplayer player(limits);
    for (long t = 0; t < ticks; ++t) {
        // A tick taken by an ad leaves the world and the player untouched but still uses up one of
        // the attempt's ticks.
        if (engine::ads::pass_ad_time(engine::World::kTick)) continue;
        player.before_tick(world);
        world.tick();
        // Checked before the loss, so a tick that brings both counts as a win.
        if (level_finished(world)) return End::won;
        if (level_lost(world)) return End::died;
    }
    return End::out_of_time;
}
}  // namespace

LevelRun play_level(int index, int max_attempts, long attempt_ticks) {
    LevelRun run;
    run.upgrades = affordable::upgrades_before(index);
    while (!run.won && run.attempts < max_attempts) {
        ++run.attempts;
        // The attempt number, counted from 1, is the seed. A win on the third try after one death
        // and one timeout gives attempts 3, deaths 1, timeouts 1.
        switch (play_once(index, run.upgrades, run.attempts, attempt_ticks)) {
            case End::won: run.won = true; break;
            case End::died: ++run.deaths; break;
            case End::out_of_time: ++run.timeouts; break;
        }
    }
    return run;
}

int print_curve(std::ostream& out, const std::string& scene, int max_attempts) {
    const auto& names = scene_plan::scene_names();
    int first = scene_plan::kFirstLevel, last = scene_plan::kLastLevel;
    if (!scene.empty()) {
        // Stays -1 if no level matches; names of scenes outside the level range are refused too.
        first = last = -1;
        for (int i = scene_plan::kFirstLevel; i <= scene_plan::kLastLevel; ++i)
            if (names[std::size_t(i)] == scene) first = last = i;
        if (first < 0) {
            out << "difficulty: '" << scene << "' is not a level scene\n";
            return 2;
        }
    }
    out << "difficulty: level, upgrades, attempts (up to " << max_attempts << "), deaths, out of time, won\n";
    int lost = 0;
    for (int i = first; i <= last; ++i) {
        const LevelRun r = play_level(i, max_attempts);
        char row[160];
        std::snprintf(row, sizeof row, "difficulty: %s %d %d %d %d %s\n", names[std::size_t(i)].c_str(),
                      r.upgrades, r.attempts, r.deaths, r.timeouts, r.won ? "yes" : "no");
        // Flushed per row because a level can take many simulated attempts, and finished rows
        // should show meanwhile.
        out << row << std::flush;
        if (!r.won) ++lost;
    }
    return lost == 0 ? 0 : 1;
}

}  // namespace game::difficulty
