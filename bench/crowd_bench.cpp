// Enemies crowded together: 16, 64, 256 and 1,024 copies of the walking enemy
// template packed side by side on the first level's ground, a second after
// they landed. Cost per enemy is the tick's time beyond the level's own (the
// same level without them, measured in the same run) over their number;
// `us_per_enemy` should stay flat as the crowd grows. The least of three runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <algorithm>

#include "game_rig.hpp"
#include "platform/game_object.hpp"
#include "platform/world.hpp"

namespace {

constexpr int kSettleTicks = 60;
constexpr int kMeasureTicks = 120;

// Mean seconds per tick over kMeasureTicks.
double seconds_per_tick(engine::World& world) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kMeasureTicks; ++i) world.tick();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / kMeasureTicks;
}

bool crowd(engine::World& world, int n) {
    const engine::Template* t = world.find_template("frog");
    engine::GameObject* hero = world.find("player").get();
    if (!t || !hero) return false;
    // A block 32 wide, as many rows as it takes, half a unit apart, ahead of the hero.
    const engine::Vec3 at = hero->position();
    for (int i = 0; i < n; ++i)
        if (!world.spawn(*t, {at.x + 6 + float(i % 32) * 0.5f, at.y + 1 + float(i / 32) * 0.5f, 0}))
            return false;
    return true;
}

void BM_Crowd(benchmark::State& state) {
    const int n = int(state.range(0));
    double base = 1e9, with = 1e9;  // the least of the runs: the machine is shared
    for (auto _ : state) {
        bench::GameRig empty = bench::make_rig();
        bench::GameRig full = bench::make_rig();
        if (!empty.load("zone01_level1") || !full.load("zone01_level1") || !crowd(*full.world, n)) {
            state.SkipWithError("the level or the enemy template does not load");
            return;
        }
        empty.world->run_ticks(kSettleTicks);
        full.world->run_ticks(kSettleTicks);
        const double b = seconds_per_tick(*empty.world), w = seconds_per_tick(*full.world);
        base = std::min(base, b);
        with = std::min(with, w);
        state.SetIterationTime(w);
    }
    state.counters["us_per_enemy"] = (with - base) * 1e6 / n;
    state.counters["tick_us"] = with * 1e6;
    state.counters["level_tick_us"] = base * 1e6;
}
BENCHMARK(BM_Crowd)->RangeMultiplier(4)->Range(16, 1024)->ArgName("enemies")->UseManualTime()->Iterations(3)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
