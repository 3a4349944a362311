// One software-rendered 1280x720 frame of the busiest scene (SDL's software
// renderer on a memory surface, the headless path), after a second of play.
#include <benchmark/benchmark.h>

#include "game_rig.hpp"
#include "platform/render/headless_canvas.hpp"

namespace {

void BM_SoftwareFrame(benchmark::State& state) {
    bench::GameRig rig = bench::make_rig();
    if (!rig.load(bench::bench_scene())) {
        state.SkipWithError("the scene does not load");
        return;
    }
    for (int i = 0; i < 60; ++i) {
        bench::feed_busy_input(*rig.world);
        rig.world->tick();
    }
    engine::HeadlessCanvas canvas;
    if (!canvas.ok()) {
        state.SkipWithError(canvas.error().c_str());
        return;
    }
    canvas.draw(*rig.world);  // textures and labels made once
    for (auto _ : state) canvas.draw(*rig.world);
    state.counters["sprites_drawn"] = double(canvas.frame_renderer()->drawn());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(bench::bench_scene());
}
BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
