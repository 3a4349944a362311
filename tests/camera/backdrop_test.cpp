// Parallax layers, scrolling backdrops and the full-screen sprite.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/cam_follow2.hpp"
#include "camera/cam_parallax.hpp"
#include "camera/fullscreen.hpp"
#include "camera/nuvem_auto.hpp"
#include "camera/parallax.hpp"
#include "camera/parallax_bkg.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/move2.hpp"
#include "support/harness.hpp"

namespace camera_test {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Length of one tick in the time unit the scroll speeds use: a speed times this is the texture
// shift expected from a single tick.
constexpr float kTick = engine::World::kTick;

// The factor is one over the divisor, with divisors below 1 raised to 1. So 4 gives 0.25, while
// 0.5, 0 and -3 all give 1; zero never reaches the division and a negative value cannot reverse
// the layer.
TEST(CameraParallax, MovesByTheCamerasMovementOverItsDivisorWhichIsAtLeastOne) {
    struct Case {
        float relative_speed;
        float factor;
    };
    for (Case c : {Case{1, 1}, Case{2, 0.5f}, Case{4, 0.25f}, Case{0.5f, 1}, Case{0, 1}, Case{-3, 1}}) {
        SCOPED_TRACE(c.relative_speed);
        test::Harness h;
        GameObject& cam = h.object("camera", {10, 4});
        cam.tag = "MainCamera";
        GameObject& layer = h.object("layer", {1, 1});
        layer.add<game::parallax>().relative_speed = c.relative_speed;
        // The camera already stands at (10, 4), so this tick shows that the layer measures
        // movement from the camera's starting place and not from the origin.
        h.tick();
        EXPECT_EQ(layer.position(), (Vec3{1, 1})) << "no movement yet";
        cam.translate({4, 2, 0});
        h.tick();
        EXPECT_NEAR(layer.position().x, 1 + 4 * c.factor, 1e-5f);
        EXPECT_NEAR(layer.position().y, 1 + 2 * c.factor, 1e-5f);
        // At factor 1 the layer copies the camera's movement. The camera goes from (10, 4) to (14,
        // 6) and the layer from (1, 1) to (5, 3), an offset of (-9, -3) that has to survive the
        // next move in another direction.
        if (c.factor == 1) {
            const Vec3 on_screen = layer.position() - cam.position();
            cam.translate({-7, 3, 0});
            h.tick();
            EXPECT_NEAR((layer.position() - cam.position()).x, on_screen.x, 1e-5f) << "fixed on screen";
            EXPECT_NEAR((layer.position() - cam.position()).y, on_screen.y, 1e-5f);
        }
    }
}

// The camera's 4 units divided by 2 give a shift of 2 along the layer's local x axis. Turned by 90
// degrees, that axis is world y, so the layer rises and its world x stays at 0.
TEST(CameraParallax, MovesAlongItsOwnAxesAndNotAtAllWithoutACamera) {
    test::Harness h;
    GameObject& cam = h.object("camera", {0, 0});
    cam.tag = "MainCamera";
    GameObject& turned = h.object("turned", {0, 0});
    turned.set_rotation(90);
    turned.add<game::parallax>().relative_speed = 2;
    h.tick();
    cam.translate({4, 0, 0});
    h.tick();
    EXPECT_NEAR(turned.position().x, 0.f, 1e-5f);
    EXPECT_NEAR(turned.position().y, 2.f, 1e-5f) << "its own x axis points up";

    // A second world in which no object carries the MainCamera tag, so the layer has nothing to
    // measure against.
    test::Harness h2;
    GameObject& alone = h2.object("layer", {3, 3});
    alone.add<game::parallax>();
    h2.tick(5);
    EXPECT_EQ(alone.position(), (Vec3{3, 3}));
}

// This layer finds its reference by the Player tag and not by the camera. With divisor 2 the
// hero's 6 units become 3, and a divisor of 0 again counts as 1.
TEST(CameraCamParallax, MovesSidewaysByTheHerosMovementOverItsDivisor) {
    struct Case {
        float relative_speed;
        float factor;
    };
    for (Case c : {Case{1, 1}, Case{2, 0.5f}, Case{0, 1}}) {
        SCOPED_TRACE(c.relative_speed);
        test::Harness h;
        GameObject& hero = h.object("hero", {2, 0});
        hero.tag = "Player";
        GameObject& layer = h.object("layer", {0, 5});
        layer.add<game::cam_parallax>().relative_speed = c.relative_speed;
        h.tick();
        hero.translate({6, 3, 0});
        h.tick();
        EXPECT_NEAR(layer.position().x, 6 * c.factor, 1e-5f);
        // Compared exactly, because the hero's rise of 3 must not touch this coordinate at all.
        EXPECT_EQ(layer.position().y, 5.f) << "heights are not followed";
    }
}

// ---------------------------------------------------------------------------
// scrolling layers

// The hero's state as the backdrops read it. The controller is switched off,
// so that only the test writes its fields.
struct HeroState {
    // Only positions above 0 let the background scroll; at 0 or below it stands still, even in a
    // dash.
    float x;
    // A side of true faces right. For the background, wall cancels the run's share of the speed
    // but leaves the dash's share.
    bool side, moving, wall, dash;
};

// Needs a hero that already has a move2, since the pointer from get is used without a check. All
// the flags are overwritten, so nothing carries over from the previous case.
void put(GameObject& hero, HeroState s) {
    hero.set_position({s.x, 0});
    auto& m = *hero.get<game::move2>();
    m.side = s.side;
    m.is_moving = s.moving;
    m.wall = s.wall;
    m.dash_active = s.dash;
}

class CameraScroll : public ::testing::Test {
protected:
    void SetUp() override {
        cam->tag = "MainCamera";
        hero->add<game::move2>().enabled = false;
        layer->add<engine::SpriteRenderer>();
    }
    // Valid only after SetUp has added the renderer to the layer.
    engine::SpriteRenderer& quad() { return *layer->get<engine::SpriteRenderer>(); }

    // Has to stay ahead of the three pointers: members are initialised in the order they are
    // declared, and each pointer's initialiser calls h.object.
    test::Harness h;
    GameObject* cam = &h.object("camera", {0, 4, -10});
    GameObject* hero = &h.object("player", {0, 0});
    GameObject* layer = &h.object("layer", {0, 0});
};

TEST_F(CameraScroll, TheBackgroundsSpeedFollowsTheHerosRunningState) {
    auto& bkg = layer->add<game::parallax_bkg>();
    bkg.player = hero->handle();
    bkg.quad = engine::Ref<engine::SpriteRenderer>(&quad());
    bkg.moviment_speed = 0.5f;
    struct Case {
        const char* what;
        HeroState s;
        float v;
    };
    // A run counts 0.5 and a dash adds 0.05 in the facing direction, so dashing right gives 0.55.
    // At a wall only the 0.05 is left, and its sign still comes from the side the hero faces.
    const Case cases[] = {
        {"running right", {3, true, true, false, false}, 0.5f},
        {"running left", {3, false, true, false, false}, -0.5f},
        {"standing", {3, true, false, false, false}, 0},
        {"at a wall", {3, true, true, true, false}, 0},
        {"at x = 0", {0, true, true, false, false}, 0},
        {"left of x = 0", {-2, true, true, false, false}, 0},
        {"dashing right", {3, true, true, false, true}, 0.55f},
        {"dashing left", {3, false, true, false, true}, -0.55f},
        {"dashing at a wall", {3, true, true, true, true}, 0.05f},
        {"dashing from a stand, facing left", {3, false, false, false, true}, -0.05f},
        {"dashing at x = 0", {0, true, true, false, true}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(*hero, c.s);
        // The cases share one layer whose offset keeps adding up, so each is judged by the change
        // over its own tick.
        const float before = quad().texture_offset.x;
        h.tick();
        EXPECT_NEAR(bkg.relative_speed, c.v, 1e-6f);
        EXPECT_NEAR(quad().texture_offset.x - before, c.v * kTick, 1e-6f);
        EXPECT_EQ(quad().texture_offset.y, 0.f);
    }
}

TEST_F(CameraScroll, TheBackgroundStandsStillWithoutAHero) {
    auto& bkg = layer->add<game::parallax_bkg>();
    bkg.quad = engine::Ref<engine::SpriteRenderer>(&quad());
    // A speed that would scroll the layer if a hero were running, so the missing player handle is
    // what keeps the offset at 0.
    bkg.moviment_speed = 0.5f;
    h.tick(10);
    EXPECT_EQ(quad().texture_offset.x, 0.f);
}

TEST_F(CameraScroll, TheLayersFollowTheCamerasHeightAtTheirRatio) {
    struct Case {
        float ratio;
        // The rise divided by the ratio: 6 / -6 is -1 and 6 / 3 is 2. A ratio of 0 means the layer
        // does not follow.
        float dy;  // when the camera rises 6
    };
    for (Case c : {Case{-6, -1}, Case{3, 2}, Case{0, 0}}) {
        for (bool clouds : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.ratio << (clouds ? " clouds" : " background"));
            test::Harness h2;
            GameObject& camera = h2.object("camera", {0, 4});
            camera.tag = "MainCamera";
            GameObject& l = h2.object("layer", {0, 1});
            // Both components get only a ratio here. Following the height must work with neither a
            // hero nor a quad assigned.
            if (clouds)
                l.add<game::nuvem_auto>().relative_speedY = c.ratio;
            else
                l.add<game::parallax_bkg>().relative_speedY = c.ratio;
            // Lets the layer take the camera's height of 4 as its base before the camera moves.
            h2.tick();
            camera.translate({0, 6, 0});
            h2.tick();
            EXPECT_NEAR(l.position().y, 1 + c.dy, 1e-5f);
            EXPECT_TRUE(std::isfinite(l.position().y));
            camera.translate({0, -6, 0});
            h2.tick();
            EXPECT_NEAR(l.position().y, 1.f, 1e-5f) << "and back";
        }
    }
}

TEST_F(CameraScroll, CloudsDriftRaceAndCreepByTheHerosRun) {
    auto& f = cam->add<game::cam_follow2>();
    // The clouds pick this bound up from the camera's cam_follow2; the last check of the test
    // reads it back as n.xmax.
    f.xMax = 80;
    f.target = cam->handle();  // it only needs a bound here
    auto& n = layer->add<game::nuvem_auto>();
    n.player = hero->handle();
    n.quad = engine::Ref<engine::SpriteRenderer>(&quad());
    struct Step {
        const char* what;
        HeroState s;
        // Speed expected once the step's tick has run. The clouds have fixed speeds: 0.005
        // drifting, 0.03 against a run to the right and -0.002 against a run to the left.
        float v;
    };
    // One frame each, in order: the speed is kept from frame to frame.
    const Step steps[] = {
        {"standing at the start", {2, true, false, false, false}, 0.005f},
        {"running right", {2, true, true, false, false}, 0.03f},
        {"running right at x = 0 keeps it", {0, true, true, false, false}, 0.03f},
        {"running left", {2, false, true, false, false}, -0.002f},
        {"stopped", {2, false, false, false, false}, 0.005f},
        {"running right again", {2, true, true, true, false}, 0.03f},
        {"left of x = 0", {-1, true, true, false, false}, 0.005f},
    };
    // The order matters. At x = 0 the speed is left as it was, so the third step sees 0.03 only
    // because the second one set it. The sixth step also has wall set, which does not slow the
    // clouds.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        put(*hero, s.s);
        const float before = quad().texture_offset.x;
        h.tick();
        EXPECT_NEAR(n.relative_speed, s.v, 1e-7f);
        EXPECT_NEAR(quad().texture_offset.x - before, s.v * kTick, 1e-7f);
    }
    EXPECT_EQ(n.xmax, 80.f);
}

TEST_F(CameraScroll, WithoutACamFollow2OnTheCameraCloudsOnlyDrift) {
    auto& n = layer->add<game::nuvem_auto>();
    n.player = hero->handle();
    n.quad = engine::Ref<engine::SpriteRenderer>(&quad());
    // A hero in this state would bring the clouds to 0.03 if the camera had a cam_follow2, so the
    // plain drift below is due to its absence.
    put(*hero, {5, true, true, false, false});
    h.tick(60);
    EXPECT_EQ(n.xmax, 0.f);
    EXPECT_EQ(n.relative_speed, 0.005f);
    // Sixty ticks make one second, so the offset equals the speed.
    EXPECT_NEAR(quad().texture_offset.x, 0.005f, 1e-5f);
}

// ---------------------------------------------------------------------------
// full-screen sprite

TEST(CameraFullscreenSprite, StretchesItsSpriteOverExactlyWhatTheCameraShows) {
    // Two heights show that the size comes from the camera: at 16:9 a height of 10 needs a width
    // of about 17.78, and 5 needs about 8.89.
    for (float height : {10.f, 5.f}) {
        SCOPED_TRACE(height);
        test::Harness h;
        GameObject& cam = h.object("camera", {30, 7});
        cam.tag = "MainCamera";
        cam.add<engine::Camera>().height = height;
        GameObject& sky = h.object("sky", {30, 7});
        sky.set_local_scale({3, 0.5f, 1});  // replaced, not multiplied
        auto& r = sky.add<engine::SpriteRenderer>();
        r.sprite = "bg_zone01_far";
        // No tick runs in this test, so the fit is done by the time add returns. The camera, its
        // height and the sprite must therefore be in place before this line.
        sky.add<game::fullscreen::FullscreenSprite>();
        const Vec2 size = r.bounds().size();
        EXPECT_NEAR(size.x, height * 1280.f / 720.f, 1e-3f);
        EXPECT_NEAR(size.y, height, 1e-3f);
        // The fit writes all three axes and sets the depth scale to 0, whatever it was before.
        EXPECT_EQ(sky.local_scale().z, 0.f);
    }
}

TEST(CameraFullscreenSprite, LeavesObjectsWithoutASpriteAlone) {
    test::Harness h;
    GameObject& bare = h.object("bare");
    bare.set_local_scale({2, 2, 2});
    bare.add<game::fullscreen::FullscreenSprite>();
    EXPECT_EQ(bare.local_scale(), (Vec3{2, 2, 2}));

    GameObject& empty = h.object("empty");
    empty.add<engine::SpriteRenderer>();  // no sheet: nothing drawn, nothing to fit
    empty.add<game::fullscreen::FullscreenSprite>();
    // A sprite without a size must not end up as a divisor, which would make the scale infinite or
    // NaN.
    EXPECT_TRUE(std::isfinite(empty.local_scale().x));
    EXPECT_EQ(empty.local_scale(), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace camera_test
