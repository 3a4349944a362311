// A rotated collider moved by code is swept along its path; two rotated boxes
// can make a hull of more corners than Box2D takes, which once aborted the game.
#include <gtest/gtest.h>

#include "physics_helpers.hpp"

namespace {

using namespace physics_test;

TEST(PhysicsSweep, RotatedShotsIntoARotatedTargetStillHit) {
    for (float angle : {15.f, 30.f, 45.f, 60.f, 80.f}) {
        test::Harness h;
        add_physics(h);
        GameObject& target = box(h, "target", {6, 0.2f}, {0.8f, 0.8f});
        target.set_rotation(angle + 10.f);
        body(target, BodyType::Dynamic, 0);
        GameObject& shot = box(h, "shot", {0, 0}, {0.6f, 0.25f}, true);
        shot.set_rotation(angle);
        slides(shot, {16, 1.5f});
        h.tick(40);
        EXPECT_FALSE(log_of(h, "shot").with("target").empty()) << "angle " << angle;
    }
}

}  // namespace
