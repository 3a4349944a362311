// The camera followers: blend and clamp of cam_follow2, the forward-only
// smoothing of cam_follow, and camparallax's pin.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/cam_follow.hpp"
#include "camera/cam_follow2.hpp"
#include "camera/camparallax.hpp"
#include "support/harness.hpp"

namespace camera_test {
namespace {

using engine::GameObject;
using engine::Vec3;

// Compares axis by axis, so a failure names the coordinate that is off.
void expect_near(Vec3 got, Vec3 want, float eps = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

class CameraFollow2 : public ::testing::Test {
protected:
    // Creates the hero and hands its handle to a new cam_follow2 on the shared camera. The other
    // settings keep their defaults, and the returned reference lets a test change them.
    game::cam_follow2& follow(Vec3 target_at) {
        target = &h.object("hero", target_at);
        auto& f = cam->add<game::cam_follow2>();
        f.target = target->handle();
        return f;
    }
    // Declared first because the camera's initialiser below already creates an object in it.
    test::Harness h;
    GameObject* cam = &h.object("camera", {0, 0, -10});
    GameObject* target = nullptr;
};

TEST_F(CameraFollow2, ClosesItsFractionOfTheDistanceEveryFrame) {
    follow({10, 4, 0});
    h.tick();
    // x and y: 15 % of the way; z: the blended depth plus the target's (0).
    expect_near(cam->position(), {1.5f, 0.6f, -8.5f});
    h.tick();
    expect_near(cam->position(), {1.5f + 0.15f * 8.5f, 0.6f + 0.15f * 3.4f, -8.5f + 0.15f * 8.5f});
    // Ten ticks in all with the two above. Each leaves 85 % of the distance, so about 0.197 of it
    // remains and x is near 8.03 out of 10.
    h.tick(8);
    const float left = std::pow(0.85f, 10.f);
    EXPECT_NEAR(cam->position().x, 10 * (1 - left), 1e-3f);
    EXPECT_NEAR(cam->position().y, 4 * (1 - left), 1e-3f);
}

// Without the limits a speed of 1.5 would shoot past the target to 15 and -0.5 would back away to
// -5. Held to 1 and 0, they give 10 and no movement.
TEST_F(CameraFollow2, TheBlendFractionIsHeldBetweenZeroAndOne) {
    struct Case {
        float speed;
        float x_after_one_frame;
    };
    for (Case c : {Case{0, 0}, Case{-0.5f, 0}, Case{1, 10}, Case{1.5f, 10}, Case{0.5f, 5}}) {
        SCOPED_TRACE(c.speed);
        test::Harness h2;
        GameObject& camera = h2.object("camera", {0, 0, 0});
        GameObject& t = h2.object("hero", {10, 0, 0});
        auto& f = camera.add<game::cam_follow2>();
        f.target = t.handle();
        f.speed = c.speed;
        h2.tick();
        EXPECT_NEAR(camera.position().x, c.x_after_one_frame, 1e-5f);
    }
}

TEST_F(CameraFollow2, TheDepthIsTheBlendedDepthPlusTheTargets) {
    follow({0, 0, 1});
    h.tick();
    // Blending covers 15 % of the 11 units from -10 to 1, which gives -8.35; adding the target's
    // depth of 1 makes -7.35.
    EXPECT_NEAR(cam->position().z, -10 + 0.15f * 11 + 1, 1e-5f);
}

TEST_F(CameraFollow2, WithBoundsItSitsExactlyOnTheTargetClampedIntoTheRectangle) {
    struct Case {
        Vec3 target;
        Vec3 camera;
    };
    const Case cases[] = {
        {{5, 4, 0}, {5, 4, 0}},          // inside: on the target at once, no blend
        {{-3, 7, 0.5f}, {0, 6, 1}},      // beyond the top-left corner; depth 2 x the target's
        {{25, 1, 0}, {20, 2, 0}},        // beyond the bottom-right corner
        {{20, 6, 0}, {20, 6, 0}},        // exactly on the edges
        {{30, 4, 0}, {20, 4, 0}},        // past the right edge only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << ", " << c.target.y);
        test::Harness h2;
        // Starts away from every expected place, so arriving within one tick rules out a blend.
        GameObject& camera = h2.object("camera", {8, 3, -10});
        GameObject& t = h2.object("hero", c.target);
        auto& f = camera.add<game::cam_follow2>();
        f.target = t.handle();
        f.maxMin = true;
        f.xMin = 0;
        f.xMax = 20;
        f.yMin = 2;
        f.yMax = 6;
        h2.tick();
        expect_near(camera.position(), c.camera, 1e-6f);
        // More ticks must change nothing. The depth in particular is worked out afresh from the
        // target and does not build up from the camera's own.
        h2.tick(5);
        expect_near(camera.position(), c.camera, 1e-6f);
    }
}

TEST_F(CameraFollow2, AMissingOrRemovedTargetLeavesTheCameraAlone) {
    follow({10, 0, 0});
    h.world().remove(target->handle());  // gone at the end of the next tick
    h.tick();
    // Taken after the tick in which the hero still existed, because the camera may still have
    // moved in that one.
    const Vec3 held = cam->position();
    h.tick(10);
    EXPECT_EQ(cam->position(), held);

    // This follower never gets a target at all, unlike the first one, whose handle has gone stale.
    GameObject& other = h.object("camera2", {1, 2, 3});
    other.add<game::cam_follow2>();
    h.tick(5);
    EXPECT_EQ(other.position(), (Vec3{1, 2, 3}));
}

// ---------------------------------------------------------------------------
// cam_follow

class CameraFollow : public ::testing::Test {
protected:
    // Runs one tick with hero and camera level at x = 0, so that the follower has started before a
    // test moves the hero.
    void SetUp() override {
        auto& f = cam->add<game::cam_follow>();
        f.player = hero->handle();
        h.tick();
    }
    game::cam_follow& f() { return *cam->get<game::cam_follow>(); }

    test::Harness h;
    GameObject* cam = &h.object("camera", {0, 0, -10});
    GameObject* hero = &h.object("player", {0, 0, 0});
};

TEST_F(CameraFollow, GlidesTowardsAHeroAheadWithoutOvershootingAndKeepsItsDepth) {
    hero->set_position({5, 3, 0});
    float last_x = cam->position().x;
    // Two seconds, eight times the smoothing time. The limits are checked in every tick because an
    // overshoot could settle again before the end.
    for (int i = 0; i < 120; ++i) {
        h.tick();
        EXPECT_GE(cam->position().x, last_x);
        EXPECT_LE(cam->position().x, 5.f);
        EXPECT_LE(cam->position().y, 3.f);
        EXPECT_EQ(cam->position().z, -10.f);
        last_x = cam->position().x;
    }
    EXPECT_NEAR(cam->position().x, 5.f, 0.01f) << "a smoothing time of 0.25 s";
    EXPECT_NEAR(cam->position().y, 3.f, 0.01f);
}

// A hero behind the camera stops both axes, not just x. Once he is ahead again, the height that
// was held back is caught up as well.
TEST_F(CameraFollow, NeverMovesBackAndWaitsUntilTheHeroIsLevelAgain) {
    hero->set_position({4, 0, 0});
    h.tick(120);
    // The glide only comes close to 4, so the later positions are set relative to where the camera
    // really stopped.
    const Vec3 held = cam->position();
    ASSERT_NEAR(held.x, 4.f, 0.01f);

    hero->set_position({held.x - 3, 2, 0});  // walked back to the left, and up
    h.tick(60);
    EXPECT_EQ(cam->position(), held) << "neither back nor up";

    hero->set_position({held.x + 1, 2, 0});  // back ahead of it
    h.tick(60);
    EXPECT_NEAR(cam->position().x, held.x + 1, 0.05f);
    EXPECT_NEAR(cam->position().y, 2.f, 0.05f);
}

TEST_F(CameraFollow, DoesNothingWhileFollowingIsOffOrWithoutAHero) {
    f().follow = false;
    // The hero is ahead, where the camera would normally glide after him, so only the switch can
    // hold it.
    hero->set_position({5, 3, 0});
    h.tick(30);
    EXPECT_EQ(cam->position(), (Vec3{0, 0, -10}));

    f().follow = true;
    h.world().remove(hero->handle());
    h.tick();  // the hero is still there in this one
    // Sampled after the hero's last tick, in which following is on again and the camera may move.
    const Vec3 held = cam->position();
    h.tick(30);
    EXPECT_EQ(cam->position(), held);
}

TEST(CameraCamparallax, PinsItsObjectToXFiveInEveryPhysicsStep) {
    test::Harness h;
    GameObject& o = h.object("layer", {-3, 2, 1});
    o.add<game::camparallax>();
    h.tick(2);  // started in the first tick, stepped from the second
    EXPECT_EQ(o.position(), (Vec3{5, 2, 1}));
    // Another x is overwritten by the next step, while the new height of 7 stays: the pin touches
    // x alone.
    o.set_position({40, 7, 1});
    h.tick();
    EXPECT_EQ(o.position(), (Vec3{5, 7, 1}));
}

}  // namespace
}  // namespace camera_test
