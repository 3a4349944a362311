// World::live_counts: what the world holds alive goes up with spawns, sequences
// and delayed calls and comes back down once they are gone, and a scene loaded
// again holds the same as the first time (the soak run relies on both).
#include <gtest/gtest.h>

#include "physics/physics_helpers.hpp"

namespace {

using namespace physics_test;
using engine::LiveCounts;

// Starts a half-second sequence, a delayed member call, a delayed function and a
// scene-load listener, as level behaviours do.
class busy : public engine::Behaviour {
public:
    int calls = 0;
    void on_start() override {
        start(steps());
        invoke(&busy::note, 1.f);
        world().call_later(self_handle(), 0.25f, [this] { ++calls; });
        world().on_scene_loaded(self_handle(), [](int) {});
    }
    void note() { ++calls; }

private:
    engine::Sequence steps() {
        co_await wait(0.5f);
        ++calls;
    }
};

// A crate with a body and a sensor child on that body, a wall without a body
// (it joins the shared static body), and a busy object.
void build_level(engine::World& w) {
    GameObject& crate = w.create("crate");
    crate.set_position({0, 5, 0});
    crate.add<Body>();
    crate.add<BoxCollider>();
    GameObject& foot = w.create("foot");
    foot.set_parent(&crate);
    foot.add<BoxCollider>().overlap_only = true;
    w.create("wall").add<BoxCollider>();
    w.create("busy").add<busy>();
}

LiveCounts counts(std::size_t objects, std::size_t components, std::size_t sequences, std::size_t waits,
                  std::size_t delayed_calls, std::size_t listeners, std::size_t bodies, std::size_t fixtures,
                  std::size_t persistent_timers = 0) {
    LiveCounts c;
    c.objects = objects;
    c.components = components;
    c.sequences = sequences;
    c.waits = waits;
    c.delayed_calls = delayed_calls;
    c.scene_listeners = listeners;
    c.bodies = bodies;
    c.fixtures = fixtures;
    c.persistent_timers = persistent_timers;
    return c;
}

// Readable in a failed comparison.
std::string show(const LiveCounts& c) {
    return "objects " + std::to_string(c.objects) + ", components " + std::to_string(c.components) +
           ", sequences " + std::to_string(c.sequences) + ", waits " + std::to_string(c.waits) + ", calls " +
           std::to_string(c.delayed_calls) + ", listeners " + std::to_string(c.scene_listeners) + ", bodies " +
           std::to_string(c.bodies) + ", fixtures " + std::to_string(c.fixtures) + ", persistent timers " +
           std::to_string(c.persistent_timers);
}

TEST(LiveCounts, FollowSpawnsRemovalsSequencesAndCalls) {
    test::Harness h;
    add_physics(h);
    engine::World& w = h.world();
    EXPECT_EQ(show(w.live_counts()), show(counts(0, 0, 0, 0, 0, 0, 0, 0)));

    build_level(w);
    h.tick();  // bodies and fixtures are made at the first step, the busy object starts
    EXPECT_EQ(show(w.live_counts()), show(counts(4, 5, 1, 1, 2, 1, 1, 3)));

    // The crate goes with its child: its body and both fixtures go too; the
    // wall's fixture stays on the shared body, which is not counted.
    w.remove(w.find("crate"));
    h.tick();
    EXPECT_EQ(show(w.live_counts()), show(counts(2, 2, 1, 1, 2, 1, 0, 1)));

    // The sequence ends after 0.5 s, both delayed calls have run by 1 s.
    h.run_seconds(1.1f);
    EXPECT_EQ(w.find("busy")->get<busy>()->calls, 3);
    EXPECT_EQ(show(w.live_counts()), show(counts(2, 2, 0, 0, 0, 1, 0, 1)));

    w.remove(w.find("wall"));
    h.tick();
    EXPECT_EQ(show(w.live_counts()), show(counts(1, 1, 0, 0, 0, 1, 0, 0)));

    // Removed before anything ran: its wait, calls and listener go with it.
    w.remove(w.find("busy"));
    GameObject& again = w.create("busy");
    again.add<busy>();
    h.tick();
    EXPECT_EQ(show(w.live_counts()), show(counts(1, 1, 1, 1, 2, 1, 0, 0)));
    w.remove(again.handle());
    h.tick();
    EXPECT_EQ(show(w.live_counts()), show(counts(0, 0, 0, 0, 0, 0, 0, 0)));
}

TEST(LiveCounts, TimersOfPersistentObjectsAreCountedApart) {
    test::Harness h;
    engine::World& w = h.world();
    GameObject& keeper = h.object("keeper");
    keeper.make_persistent();
    GameObject& child = h.object("child");
    child.set_parent(&keeper);
    child.add<busy>();  // under a persistent root: it outlives scene loads too
    h.object("local").add<busy>();
    h.tick();
    EXPECT_EQ(show(w.live_counts()), show(counts(3, 2, 2, 1, 2, 2, 0, 0, 3)));
}

TEST(LiveCounts, ALevelLoadedAgainHoldsWhatItHeldTheFirstTime) {
    test::Harness h;
    add_physics(h);
    engine::World& w = h.world();
    const int level = h.add_scene("level", build_level);
    const int menu = h.add_scene("menu", [](engine::World& world) { world.create("title"); });
    GameObject& keeper = h.object("keeper");  // persistent: part of every count
    keeper.make_persistent();
    keeper.add<BoxCollider>();

    // Left at once, half-way through, and after everything has run out.
    for (int stay : {1, 20, 90}) {
        SCOPED_TRACE("ticks in the level: " + std::to_string(stay));
        w.load_scene(level);
        h.tick(2);
        const LiveCounts first = w.live_counts();
        EXPECT_EQ(show(first), show(counts(5, 6, 1, 1, 2, 1, 1, 4)));
        h.tick(stay);
        w.load_scene(menu);
        h.tick(2);
        w.load_scene(level);
        h.tick(2);
        EXPECT_EQ(show(w.live_counts()), show(first));
        w.load_scene(menu);
        h.tick(2);
    }
}

}  // namespace
