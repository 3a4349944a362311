/*
 * Checks the limits of the small maths helpers: steps and damping that do not pass their target,
 * and random numbers that keep to their range and repeat for equal seeds.
 */
#include <gtest/gtest.h>

#include "platform/random.hpp"
#include "platform/vec.hpp"

namespace {

TEST(VecMaths, MoveTowardsNeverOvershoots) {
    // The distance is 5, so a step of 1 covers a fifth of it: 3 / 5 = 0.6.
    EXPECT_EQ(engine::move_towards(engine::Vec3{0, 0}, {3, 4}, 1.f).x, 0.6f);
    EXPECT_EQ(engine::move_towards(engine::Vec3{0, 0}, {3, 4}, 10.f), (engine::Vec3{3, 4}));
    EXPECT_EQ(engine::move_towards(1.f, -1.f, 0.5f), 0.5f);
}

TEST(VecMaths, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    float x = 0, v = 0, peak = 0;
    for (int i = 0; i < 600; ++i) {
        // smooth_damp keeps its speed in v between calls, so v must live outside the loop.
        x = engine::smooth_damp(x, 10.f, v, 0.3f, 1.f / 60);
        peak = std::max(peak, x);
    }
    EXPECT_NEAR(x, 10.f, 1e-3);
    EXPECT_LE(peak, 10.f);
}

TEST(Random, RangeStaysInsideBothBoundsAndRepeatsWithTheSeed) {
    engine::Random a(7), b(7);
    for (int i = 0; i < 10000; ++i) {
        float v = a.range(-2.f, 3.f);
        ASSERT_GE(v, -2.f);
        ASSERT_LE(v, 3.f);
        ASSERT_EQ(v, b.range(-2.f, 3.f));
    }
    EXPECT_EQ(engine::Random::floor_to_int(-0.5f), -1);
    EXPECT_EQ(engine::Random::floor_to_int(2.999f), 2);
    EXPECT_EQ(a.range(4.f, 4.f), 4.f);
}

}  // namespace
