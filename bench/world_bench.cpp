// Ticks per second of a world of N objects, each with a trivial every-frame
// behaviour and one waiting sequence.
#include <benchmark/benchmark.h>

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"

namespace {

class ticker : public engine::Behaviour {
public:
    int frames = 0;
    void on_start() override { start(wait_forever()); }
    void on_update() override { ++frames; }

private:
    engine::Sequence wait_forever() {
        for (;;) co_await wait(0.5f);
    }
};

void BM_TickObjectsWithSequences(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < state.range(0); ++i) world.create(std::to_string(i)).add<ticker>();
    world.tick();
    for (auto _ : state) world.tick();
    state.counters["ticks_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TickObjectsWithSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
