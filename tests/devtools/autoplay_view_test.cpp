// The built-in player's forecast: a run, a jump and standing still, stepped
// against a tiny course of boxes, end where the physics would take the hero.
#include <gtest/gtest.h>

#include "devtools/autoplay.hpp"
#include "devtools/autoplay_view.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "setup/upgrade_grant.hpp"
#include "support/harness.hpp"

namespace {

// Two floors with a three-unit gap between them (tops at 0), a walker coming
// from the right, and the hero standing at x.
struct Course {
    test::Harness h;
    // Points to an object that lives in h's world, so it is good only as long as this Course.
    engine::GameObject* hero = nullptr;
    // The hero's centre is at 0.525, half his height of 1.05, which puts his feet exactly on the
    // floor tops at 0.
    explicit Course(float x, bool walker = false) {
        h.world().set_physics(std::make_unique<engine::Physics2D>(h.world()));
        floor(5, 10);     // 0 .. 10
        floor(20.5f, 15); // 13 .. 28
        if (walker) {
            engine::GameObject& w = h.object("walker", {9, 0.5f});
            w.tag = "enemies";
            w.add<engine::BoxCollider>().size = {0.8f, 0.8f};
            // The walker's box reports overlaps without blocking, so a forecast run can pass
            // through it and count a hit.
            w.get<engine::BoxCollider>()->overlap_only = true;
        }
        hero = &h.object("player", {x, 0.525f});
        hero->tag = "Player";
        hero->add<engine::BoxCollider>().size = {0.6f, 1.05f};
        h.tick();
    }
    // Takes the centre and the width. The box is 1 high and centred at -0.5, so its top is at 0; a
    // centre of 20.5 and a width of 15 span 13 to 28.
    void floor(float cx, float w) {
        engine::GameObject& f = h.object("floor", {cx, -0.5f});
        f.tag = "floor";
        f.add<engine::BoxCollider>().size = {w, 1};
    }
    // Builds a new view for each call from the world as it is now, then forecasts from the hero's
    // position with his feet 0.525 below it. Only a jump asks to be followed until it lands, which
    // is why a plain run never reports landed.
    game::Outcome forecast(int dir, bool jump, float horizon = 0.5f) {
        game::AutoplayView view;
        view.observe(h.world(), *hero);
        game::Forecast f;
        f.pos = {hero->position().x, hero->position().y};
        f.feet = 0.525f;
        f.grounded = true;
        f.dir = dir;
        f.jump = jump;
        f.until_landing = jump;
        f.horizon = horizon;
        return view.forecast(f);
    }
};

TEST(AutoplayForecast, RunsJumpsAndStandsOnATinyCourse) {
    struct Case {
        const char* what;
        float x;
        int dir;
        bool jump;
        bool fatal, landed;
        // Range for the final x. It is wide where the hero falls, since there the fatal flag is
        // what counts. For the jump across, 13.3 is the far floor's edge at 13 plus half the
        // hero's width.
        float end_min, end_max;
    } cases[] = {
        {"standing stays put", 5, 0, false, false, false, 4.99f, 5.01f},
        {"running on flat ground", 5, 1, false, false, false, 7.1f, 7.4f},
        {"running into the gap falls", 9, 1, false, true, false, 9.f, 30.f},
        {"jumping the gap from its edge lands across", 9.5f, 1, true, false, true, 13.3f, 15.f},
        {"jumping too early comes down in the gap", 6.f, 1, true, true, false, 6.f, 30.f},
        {"running left off the far end falls", 1, -1, false, true, false, -30.f, 0.5f},
    };
    for (const Case& c : cases) {
        Course course(c.x);
        const game::Outcome o = course.forecast(c.dir, c.jump);
        EXPECT_EQ(o.fatal, c.fatal) << c.what;
        EXPECT_EQ(o.landed, c.landed) << c.what;
        EXPECT_GE(o.end_x, c.end_min) << c.what;
        EXPECT_LE(o.end_x, c.end_max) << c.what;
    }
}

TEST(AutoplayForecast, AWalkerAheadIsAHitForARunButNotForStanding) {
    Course course(6, true);
    // The boxes are 2.3 units apart (3 less 0.3 and 0.4). Half a second of running covers only 2.1
    // to 2.4, so the horizon is doubled to make the hit certain.
    const game::Outcome run = course.forecast(1, false, 1.f);
    EXPECT_EQ(run.hits, 1);
    EXPECT_LT(run.first_hit, 1.f);
    const game::Outcome stand = course.forecast(0, false);
    EXPECT_EQ(stand.hits, 0);  // it stands still here, 3 units away
}

TEST(AutoplayStore, UpgradesAreWhatAPlayerWithEveryUpgradeHas) {
    auto store = engine::make_memory_store();
    game::grant_upgrades(*store);
    EXPECT_FLOAT_EQ(store->get_float("atk"), 3.f);
    EXPECT_EQ(store->get_int("damage"), 15);
    // The flags are stored as the text "true", so they are read as strings and compared exactly.
    for (const char* key : {"atk1_active", "atk2_active", "atk3_active", "def1_active", "def2_active", "def3_active"})
        EXPECT_EQ(store->get_string(key), "true") << key;
}

}  // namespace
