// What keeps a tick cheap without changing what it does: the per-type component
// lists behind World::for_each, the component look-ups remembered by
// GameObject::get, pooled sequence frames and member calls kept without a heap
// copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/frame_pool.hpp"
#include "support/harness.hpp"

namespace {

using engine::GameObject;

class marker : public engine::Component {
public:
    int id = 0;
};
class special_marker : public marker {};  // for_each<marker> must see these too
class other : public engine::Component {};

std::vector<int> visit(engine::World& w) {
    std::vector<int> ids;
    w.for_each<marker>([&](marker& m) { ids.push_back(m.id); });
    return ids;
}

TEST(SteadyState, ForEachFollowsAddsRemovalsHidingAndCompaction) {
    test::Harness h;
    engine::World& w = h.world();
    auto add = [&](int id, bool special = false) -> GameObject& {
        GameObject& o = h.object("m" + std::to_string(id));
        (special ? o.add<special_marker>() : o.add<marker>()).id = id;
        o.add<other>();
        return o;
    };
    add(1);
    add(2, true);
    EXPECT_EQ(visit(w), (std::vector<int>{1, 2}));  // the list is built here

    GameObject& third = add(3);
    EXPECT_EQ(visit(w), (std::vector<int>{1, 2, 3})) << "a component added later joins the list";
    third.set_active(false);
    EXPECT_EQ(visit(w), (std::vector<int>{1, 2})) << "hidden objects are skipped";
    third.set_active(true);

    // Components added by the visit itself are visited too, in creation order.
    std::vector<int> seen;
    w.for_each<marker>([&](marker& m) {
        seen.push_back(m.id);
        if (m.id == 1) add(4);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));

    // Enough removals for the world to compact its component list.
    std::vector<engine::Obj> many;
    for (int i = 0; i < 300; ++i) many.push_back(add(100 + i).handle());
    for (engine::Obj o : many) w.remove(o);
    w.remove(w.find("m2"));
    h.tick();
    EXPECT_EQ(visit(w), (std::vector<int>{1, 3, 4}));
    add(5, true);
    EXPECT_EQ(visit(w), (std::vector<int>{1, 3, 4, 5}));
}

TEST(SteadyState, GetRemembersAnswersUntilAComponentIsAdded) {
    test::Harness h;
    GameObject& o = h.object("o");
    EXPECT_EQ(o.get<marker>(), nullptr);
    EXPECT_EQ(o.get<marker>(), nullptr) << "a remembered miss";
    auto& s = o.add<special_marker>();
    EXPECT_EQ(o.get<marker>(), &s) << "adding forgets the miss; a subtype answers";
    EXPECT_EQ(o.get<special_marker>(), &s);
    EXPECT_EQ(o.get<other>(), nullptr);
    auto& x = o.add<other>();
    EXPECT_EQ(o.get<other>(), &x);
    // More types asked for than are remembered: answers stay right.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(o.get<marker>(), &s);
        EXPECT_EQ(o.get<other>(), &x);
        EXPECT_EQ(o.get<engine::Behaviour>(), nullptr);
        EXPECT_EQ(o.get<special_marker>(), &s);
        EXPECT_EQ(o.get<engine::Component>(), &s);
    }
}

class repeater : public engine::Behaviour {
public:
    int runs = 0, calls = 0;
    void on_update() override {
        if (world().tick_count() % 10 == 1) start(blink());
    }
    void call_me() { ++calls; }
    engine::Sequence blink() {
        co_await wait(0.05f);
        ++runs;
    }
};

TEST(SteadyState, RepeatedSequencesReuseTheirFramesAndMemberCallsArrive) {
    test::Harness h;
    auto& r = h.object("r").add<repeater>();
    h.tick(30);
    ASSERT_EQ(r.runs, 3);
    const std::size_t pooled = engine::sequence_frames_pooled();
    EXPECT_GE(pooled, 1u) << "a finished sequence's frame waits for the next one";
    h.tick(300);
    EXPECT_EQ(r.runs, 33);
    EXPECT_EQ(engine::sequence_frames_pooled(), pooled) << "no new frames while sequences only repeat";
    EXPECT_EQ(h.world().sequence_count(), 0u);

    // invoke keeps the member pointer in the entry itself and still calls it.
    struct caller : repeater {
        void on_start() override { invoke(&repeater::call_me, 0.5f); }
    };
    auto& c = h.object("c").add<caller>();
    h.tick(30);
    EXPECT_EQ(c.calls, 0);
    h.tick(2);
    EXPECT_EQ(c.calls, 1);
}

}  // namespace
