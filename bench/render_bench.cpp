// One software-rendered 1280x720 frame of the busiest scene (SDL's software
// renderer on a memory surface, the headless path), after a second of play.
#include <benchmark/benchmark.h>

#include "game_rig.hpp"
#include "platform/input/input.hpp"
#include "platform/render/headless_canvas.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/world.hpp"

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

// A frame of the first level with a panel up against one without, a tick
// between frames as in play: panel 0 none (the story closed), 1 the story panel
// (the level runs on behind it), 2 the pause panel (the level frozen).
void BM_PanelFrame(benchmark::State& state) {
    const int panel = int(state.range(0));
    bench::GameRig rig = bench::make_rig();
    if (!rig.load("zone01_level1")) {
        state.SkipWithError("the scene does not load");
        return;
    }
    engine::World& world = *rig.world;
    world.run_ticks(30);
    if (panel != 1) {
        engine::ui::press_button(world, "history_ok", true);
        engine::ui::press_button(world, "history_ok", false);
        world.run_ticks(30);
    }
    if (panel == 2) {
        engine::ui::press_button(world, "pause", true);
        engine::ui::press_button(world, "pause", false);
        world.tick();
        if (world.time_scale() != 0) {
            state.SkipWithError("the pause panel did not open");
            return;
        }
    }
    engine::HeadlessCanvas canvas;
    if (!canvas.ok()) {
        state.SkipWithError(canvas.error().c_str());
        return;
    }
    for (int i = 0; i < 4; ++i) {  // textures, labels and scaled copies made
        world.tick();
        canvas.draw(world);
    }
    for (auto _ : state) {
        world.tick();
        canvas.draw(world);
    }
    state.counters["dimmed_reuses"] = double(canvas.frame_renderer()->dimmed_reuses());
    state.SetLabel(panel == 0 ? "no panel" : panel == 1 ? "story panel" : "pause panel");
}
BENCHMARK(BM_PanelFrame)->ArgName("panel")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
