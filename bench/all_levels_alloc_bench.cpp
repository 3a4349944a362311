// Heap allocations per tick on every level (zoneNN_levelM), idle and with the
// busy input, over 10 s of play after the first second: how many levels
// allocate nothing, and the level that allocates most.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.hpp"
#include "game_rig.hpp"

namespace {

constexpr int kWarmupTicks = 60;
constexpr int kTicks = 600;

// Each call builds its own rig, so no level inherits the world of the one before it. The 0
// returned when the load fails is not a measurement; the caller has to check loaded first.
double allocations_per_tick(const std::string& scene, bool busy, bool& loaded) {
    bench::GameRig rig = bench::make_rig();
    loaded = rig.load(scene);
    if (!loaded) return 0;
    for (int i = 0; i < kWarmupTicks; ++i) {
        if (busy) bench::feed_busy_input(*rig.world);
        rig.world->tick();
    }
    // Read after the load and the warm-up so that their allocations drop out: 1500 more by the end
    // of the loop gives 1500 / 600 = 2.5.
    const std::uint64_t before = bench::allocations();
    for (int i = 0; i < kTicks; ++i) {
        if (busy) bench::feed_busy_input(*rig.world);
        rig.world->tick();
    }
    return double(bench::allocations() - before) / kTicks;
}

void BM_AllocationsAllLevels(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    int levels = 0, clean = 0;
    double worst = 0, sum = 0;
    std::string worst_scene;
    for (auto _ : state) {
        for (const std::string& scene : bench::scene_files()) {
            // zone01_level1 has 13 characters with _level at index 6; a two-digit level number
            // makes 14 and is passed over.
            if (scene.size() != 13 || scene.rfind("zone", 0) != 0 || scene.find("_level") != 6) continue;
            bool loaded = false;
            const double v = allocations_per_tick(scene, busy, loaded);
            if (!loaded) continue;
            ++levels;
            clean += v == 0;
            sum += v;
            // The empty check lets the first loaded level in even at 0, so the label still names
            // one when no level allocates.
            if (v > worst || worst_scene.empty()) {
                worst = v;
                worst_scene = scene;
            }
        }
    }
    state.counters["levels"] = levels;
    state.counters["levels_without_allocations"] = clean;
    state.counters["allocs_per_tick_mean"] = levels ? sum / levels : 0;
    state.counters["allocs_per_tick_worst"] = worst;
    state.SetLabel("worst " + worst_scene + (busy ? " +input" : " idle"));
}
// One iteration, because the totals live outside the state loop and a second pass would count each
// level again.
BENCHMARK(BM_AllocationsAllLevels)->Arg(0)->Arg(1)->ArgName("input")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
