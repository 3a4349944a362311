// Sweeping a turned box moved by code along one of its own sides: the path's
// corners are collinear, which once made Box2D's hull assert mid-game.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_helpers.hpp"
#include "platform/physics/physics2d_internal.hpp"

namespace physics_test {
namespace {

// Two places of a boss's beam one tick apart, as they came out of a game:
// the move runs exactly along the box's long side.
TEST(SweepGeometry, PathOfABoxMovedAlongItsSideIsALongerBox) {
    using engine::physics_detail::Quad;
    const Quad from{{{-0.574004531f, 0.159725249f}, {-0.439935923f, -0.269839197f}, {0.505105853f, 0.0251118466f},
                     {0.371037185f, 0.4546763f}}};
    const Quad to{{{-0.685373127f, 0.124966696f}, {-0.55130446f, -0.304597735f}, {0.393737257f, -0.00964669883f},
                   {0.259668618f, 0.419917762f}}};
    const b2PolygonShape path = engine::physics_detail::hull(from, to);
    EXPECT_EQ(path.m_count, 4) << "the corners on the long sides are dropped";
    // 0.45 wide, 0.99 long plus the 0.1166 moved.
    b2MassData mass;
    path.ComputeMass(&mass, 1);
    EXPECT_NEAR(mass.mass, 0.45 * (0.99 + 0.1166), 0.002);
}

TEST(SweepGeometry, TurnedBoxSlidingAlongItsOwnSideStillSweepsAndHits) {
    struct Case {
        float degrees;
        Vec2 size;
    };
    for (Case c : {Case{17.2f, {0.3f, 0.66f}}, Case{90.f, {0.2f, 1.f}}, Case{45.f, {0.5f, 0.5f}}}) {
        test::Harness h;
        add_physics(h);
        const float r = c.degrees * 3.14159265f / 180.f;
        const Vec2 along{std::cos(r), std::sin(r)};  // the box's own x axis
        GameObject& beam = box(h, "beam", {0, 0, 0}, c.size, true);
        beam.set_rotation(c.degrees);
        body(beam, BodyType::Kinematic, 0);
        slides(beam, {along.x * 7.f, along.y * 7.f});  // 0.117 units a tick
        // A thin target across the path, well clear of where the box starts.
        GameObject& target = box(h, "target", {along.x * 2.f, along.y * 2.f, 0}, {0.02f, 0.02f});
        target.set_rotation(c.degrees);
        h.tick(40);
        const auto hits = log_of(h, "target").with("beam");
        ASSERT_FALSE(hits.empty()) << c.degrees << " degrees: the sweep missed the target";
        EXPECT_EQ(hits.front().what, "overlap_begin") << c.degrees;
    }
}

}  // namespace
}  // namespace physics_test
