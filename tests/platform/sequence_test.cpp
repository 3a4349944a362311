// Timed sequences and delayed calls count scaled time in whole ticks.
#include <gtest/gtest.h>

#include "support/harness.hpp"

namespace {

// Logs each stage of a coroutine with the tick it ran in, so that the tests can check waits to the
// exact tick.
class flasher : public engine::Behaviour {
public:
    std::vector<std::pair<int, long>> steps;  // (step, tick it ran in)
    float pause = 1.f;
    void go() { start(flash()); }
    void mark_later(float d) { invoke(&flasher::mark, d); }
    void mark() { steps.push_back({99, long(world().tick_count())}); }

private:
    // The body runs up to the first co_await inside start(), so step 0 is logged before go()
    // returns. Each wait then hands control back to the world's ticks.
    engine::Sequence flash() {
        steps.push_back({0, long(world().tick_count())});
        co_await wait(pause);
        steps.push_back({1, long(world().tick_count())});
        co_await wait(0.15f);
        steps.push_back({2, long(world().tick_count())});
    }
};

struct SequenceTest : ::testing::Test {
    test::Harness h;
    flasher& f = h.object("f").add<flasher>();
};

TEST_F(SequenceTest, FirstStepRunsInsideStartAndWaitsCountWholeTicks) {
    f.go();
    ASSERT_EQ(f.steps.size(), 1u) << "the first step runs inside start";
    EXPECT_EQ(f.steps[0].second, 0);
    h.tick(59);
    EXPECT_EQ(f.steps.size(), 1u);
    h.tick();
    ASSERT_EQ(f.steps.size(), 2u) << "wait(1.0) ends after exactly 60 ticks";
    EXPECT_EQ(f.steps[1].second, 60);
    h.tick(9);
    ASSERT_EQ(f.steps.size(), 3u);
    // The second wait adds 0.15 s * 60 = 9 ticks to tick 60.
    EXPECT_EQ(f.steps[2].second, 69);
    EXPECT_EQ(h.world().sequence_count(), 0u);
}

TEST_F(SequenceTest, ManySequencesRunSideBySide) {
    f.go();
    h.tick(30);
    f.go();
    h.tick(30);
    EXPECT_EQ(h.world().sequence_count(), 2u);
    // At tick 60 the first run has logged steps 0 and 1, the second only its step 0. The second
    // run ends at tick 30 + 69 = 99, before the last check at 100.
    EXPECT_EQ(f.steps.size(), 3u);
    h.tick(40);
    EXPECT_EQ(f.steps.size(), 6u);
}

TEST_F(SequenceTest, TimeScaleStretchesAndFreezesWaits) {
    struct Case {
        float scale;
        int ticks;
        std::size_t steps_after;
    };
    // A one-second wait needs 60 / scale ticks: 120 at half speed, so 119 is one short, and 30 at
    // double speed. At scale 0 it does not end.
    for (Case c : {Case{0.f, 1000, 1}, Case{0.5f, 119, 1}, Case{0.5f, 120, 2}, Case{2.f, 30, 2}}) {
        test::Harness local;
        flasher& g = local.object("g").add<flasher>();
        local.world().set_time_scale(c.scale);
        g.go();
        local.tick(c.ticks);
        EXPECT_EQ(g.steps.size(), c.steps_after) << "scale " << c.scale << " after " << c.ticks;
        EXPECT_FLOAT_EQ(local.world().frame_time(), c.scale / 60.f);
    }
}

TEST_F(SequenceTest, ASequenceDiesWithItsObject) {
    f.go();
    h.tick(10);
    // Removed at tick 10, in the middle of the first wait, which would otherwise end at tick 60.
    h.world().remove(f.object().handle());
    h.tick(100);
    EXPECT_EQ(h.world().sequence_count(), 0u);
}

TEST_F(SequenceTest, DelayedCallsWaitInScaledTimeAndDieWithTheirObject) {
    f.pause = 0;
    f.mark_later(0.5f);
    // Half a second is 30 ticks, so after 29 the call is still pending.
    h.tick(29);
    EXPECT_TRUE(f.steps.empty());
    h.tick();
    ASSERT_EQ(f.steps.size(), 1u);
    EXPECT_EQ(f.steps[0].second, 30);

    f.mark_later(0.5f);
    h.world().remove(f.object().handle());
    h.tick(60);  // the call must not reach the freed behaviour
}

TEST_F(SequenceTest, ZeroWaitResumesOnTheNextTick) {
    f.pause = 0;
    f.go();
    EXPECT_EQ(f.steps.size(), 1u);
    h.tick();
    // A wait of zero still suspends: the next step runs one tick later, not inside start().
    ASSERT_EQ(f.steps.size(), 2u);
    EXPECT_EQ(f.steps[1].second, 1);
}

}  // namespace
