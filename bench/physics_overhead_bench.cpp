// The engine's cost per tick against the raw Box2D step of the same world.
//
// N boxes, each a dynamic body with a box collider and one behaviour, resting
// on one long static floor: the engine world is ticked, and a plain b2World
// built with the same bodies, fixtures and settings is stepped, alternately in
// one loop, so both see the same machine load. Engine time is the tick minus the
// raw step; the figure is that as a ratio of the raw step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "platform/behaviour.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kSpacing = 1.5f;

// What a simple game behaviour does each tick: look at its own body and react
// to what it touches.
class rider : public engine::Behaviour {
public:
    float highest = 0;
    int touches = 0;
    void on_update() override {
        float y = object().position().y;
        if (y > highest) highest = y;
    }
    void on_contact_stay(engine::GameObject&) override { ++touches; }
};

struct Worlds {
    std::unique_ptr<engine::World> engine_world;
    std::unique_ptr<b2World> raw;
};

Worlds build(int n) {
    Worlds w;
    w.engine_world = std::make_unique<engine::World>();
    engine::World& world = *w.engine_world;
    world.set_physics(std::make_unique<engine::Physics2D>(world));
    const float length = float(n) * kSpacing + 10;

    engine::GameObject& floor = world.create("floor");
    floor.set_position({length * 0.5f - 5, 0, 0});
    floor.add<engine::BoxCollider>().size = {length, 1};
    for (int i = 0; i < n; ++i) {
        engine::GameObject& o = world.create("box");
        o.set_position({float(i) * kSpacing, 1.0f, 0});
        o.add<engine::Body>();
        o.add<engine::BoxCollider>();
        o.add<rider>();
    }

    // The same world in plain Box2D, with the settings Physics2D uses.
    w.raw = std::make_unique<b2World>(b2Vec2(0, -engine::Physics2D::kGravity));
    w.raw->SetAllowSleeping(false);
    b2BodyDef fd;
    b2Body* ground = w.raw->CreateBody(&fd);
    b2PolygonShape ground_box;
    ground_box.SetAsBox(length * 0.5f, 0.5f, {length * 0.5f - 5, 0}, 0);
    b2FixtureDef gf;
    gf.shape = &ground_box;
    gf.density = 1;
    gf.friction = 0.4f;
    ground->CreateFixture(&gf);
    for (int i = 0; i < n; ++i) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position = {float(i) * kSpacing, 1.0f};
        bd.allowSleep = false;
        b2Body* b = w.raw->CreateBody(&bd);
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        b2FixtureDef f;
        f.shape = &box;
        f.density = 1;
        f.friction = 0.4f;
        b->CreateFixture(&f);
    }
    return w;
}

void BM_EngineOverheadPerTick(benchmark::State& state) {
    Worlds w = build(int(state.range(0)));
    // Settle: the boxes land and the contact set stops changing.
    for (int i = 0; i < 120; ++i) {
        w.engine_world->tick();
        w.raw->Step(engine::World::kTick, 8, 3);
    }
    double tick_s = 0, step_s = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        w.engine_world->tick();
        const auto t1 = Clock::now();
        w.raw->Step(engine::World::kTick, 8, 3);
        const auto t2 = Clock::now();
        tick_s += std::chrono::duration<double>(t1 - t0).count();
        step_s += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    state.counters["tick_us"] = tick_s / n * 1e6;
    state.counters["b2_step_us"] = step_s / n * 1e6;
    state.counters["engine_us"] = (tick_s - step_s) / n * 1e6;
    state.counters["overhead_x"] = (tick_s - step_s) / step_s;
}
BENCHMARK(BM_EngineOverheadPerTick)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
