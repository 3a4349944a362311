// The game's busiest scene, headless: ticks per second (and the real-time factor
// at 60 ticks a second), heap allocations per tick in steady state, and the cost
// of a level load from the scene file to the end of its first tick.
//
// The scene is --scene=NAME, else the scene file with the most objects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "alloc_counter.hpp"
#include "game_rig.hpp"
#include "platform/render/sprite_library.hpp"

namespace {

constexpr int kWarmupTicks = 60;  // the level's first second: lazy loads and first spawns

// Play restarts every 10 s (untimed), so each stretch measured is the same
// stretch of play: objects the input spawns cannot pile up without end.
constexpr int kPlayTicks = 600;

void BM_LevelTicks(benchmark::State& state) {
    bench::GameRig rig = bench::make_rig();
    const bool busy = state.range(0) != 0;
    int played = kPlayTicks;
    for (auto _ : state) {
        if (played == kPlayTicks) {
            state.PauseTiming();
            if (!rig.load(bench::bench_scene())) {
                state.SkipWithError("the scene does not load");
                return;
            }
            for (int i = 0; i < kWarmupTicks; ++i) {
                if (busy) bench::feed_busy_input(*rig.world);
                rig.world->tick();
            }
            played = 0;
            state.ResumeTiming();
        }
        if (busy) bench::feed_busy_input(*rig.world);
        rig.world->tick();
        ++played;
    }
    state.counters["ticks_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["realtime_x"] =
        benchmark::Counter(double(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
    state.counters["objects"] = double(rig.world->object_count());
    state.SetLabel(bench::bench_scene() + (busy ? " +input" : " idle"));
}
BENCHMARK(BM_LevelTicks)->Arg(0)->Arg(1)->ArgName("input")->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Allocations over 10 s of play after the first second, per tick, and per tick
// among the ticks that neither made nor removed an object and followed one that
// did neither (building a spawned object allocates, its physics records come at
// the next step, a removed one leaves a stand-in for its last contacts;
// everything else should not). The input keeps the hero running, jumping and
// shooting, so spawning and removing count.
void BM_AllocationsPerTick(benchmark::State& state) {
    constexpr int kTicks = 600;
    double per_tick = 0, quiet_per_tick = 0;
    int spawn_ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::GameRig rig = bench::make_rig();
        if (!rig.load(bench::bench_scene())) {
            state.SkipWithError("the scene does not load");
            return;
        }
        const bool busy = state.range(0) != 0;
        for (int i = 0; i < kWarmupTicks; ++i) {
            if (busy) bench::feed_busy_input(*rig.world);
            rig.world->tick();
        }
        state.ResumeTiming();
        const bool trace = std::getenv("GAME_BENCH_TRACE_ALLOCS") != nullptr;
        bench::set_trace_allocations(trace);
        const std::uint64_t before = bench::allocations();
        std::uint64_t quiet_made = 0;
        int quiet_ticks = 0;
        bool spawned_before = false;
        for (int i = 0; i < kTicks; ++i) {
            if (busy) bench::feed_busy_input(*rig.world);
            const std::uint64_t at = bench::allocations();
            const std::size_t objects = rig.world->object_count();
            rig.world->tick();
            const std::uint64_t made = bench::allocations() - at;
            // A tick that made and removed no object, after one that did neither
            // (new objects get their physics records at the next step): what
            // the engine costs in steady play.
            const bool spawned = rig.world->object_count() != objects;
            if (!spawned && !spawned_before) {
                quiet_made += made;
                ++quiet_ticks;
            }
            spawned_before = spawned;
            if (trace && made)
                std::fprintf(stderr, "-- tick %lld: %llu allocations\n", (long long)rig.world->tick_count(),
                             (unsigned long long)made);
        }
        const std::uint64_t made = bench::allocations() - before;
        bench::set_trace_allocations(false);
        per_tick = double(made) / kTicks;
        quiet_per_tick = quiet_ticks ? double(quiet_made) / quiet_ticks : 0;
        spawn_ticks = kTicks - quiet_ticks;
        state.PauseTiming();
        rig = {};
        state.ResumeTiming();
    }
    state.counters["allocs_per_tick"] = per_tick;
    state.counters["allocs_per_quiet_tick"] = quiet_per_tick;  // ticks that made or removed nothing
    state.counters["spawn_ticks"] = spawn_ticks;
    state.SetLabel(bench::bench_scene() + (state.range(0) ? " +input" : " idle"));
}
BENCHMARK(BM_AllocationsPerTick)->Arg(0)->Arg(1)->ArgName("input")->Iterations(1)->Unit(benchmark::kMillisecond);

// Scene file to the end of the first tick. cold: a fresh scene source (every
// file read and parsed) and no sprite sheet loaded yet, as for the first level
// after start-up; parse: files parsed again, sheets in memory; reload: the same
// source again, as a restart does.
void BM_LevelLoad(benchmark::State& state) {
    const int mode = int(state.range(0));
    bench::GameRig rig = bench::make_rig();
    const std::string& scene = bench::bench_scene();
    if (!rig.load(scene)) {
        state.SkipWithError("the scene does not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (mode <= 1) {
            rig = {};
            rig = bench::make_rig();
        }
        if (mode == 0) engine::sprite_library().set_directory(engine::sprite_library().directory());
        const int index = rig.world->scene_index(scene);
        state.ResumeTiming();
        rig.world->load_scene(index);
        rig.world->tick();
    }
    static const char* kModes[] = {"cold", "parse", "reload"};
    state.SetLabel(scene + " " + kModes[mode]);
}
BENCHMARK(BM_LevelLoad)->Arg(0)->Arg(1)->Arg(2)->ArgName("mode")->Unit(benchmark::kMillisecond)->MinTime(0.5);

}  // namespace
