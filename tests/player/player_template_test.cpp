// The authored hero and spring templates: how they feel and how they animate.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene_files/scene_files.hpp"
#include "player/hero_scene.hpp"

namespace player_test {
namespace {

using engine::Key;

// Places the authored templates in a small level with physics and measures what a player would
// notice: jump height, speeds, the spring's throw, the charge effect and the choice of animation
// strip. SetUp connects the scene files to the world first, because place() looks its templates up
// there. hero_at() adds the wait until the hero stands, while tests that need no footing, or want
// the fall itself, use place() directly.
class PlayerTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        h.world().set_scene_source(&files);
        add_physics(h);
        ground(h);
    }
    GameObject& place(const std::string& name, Vec3 pos) {
        const engine::Template* t = h.world().find_template(name);
        EXPECT_TRUE(t) << files.template_error(name);
        std::vector<std::string> errors;
        GameObject& o = h.world().instantiate(t->root, nullptr, &errors);
        // Problems found while building the object are reported without stopping, so one run lists
        // them together.
        for (const std::string& e : errors) ADD_FAILURE() << e;
        o.set_position(pos);
        return o;
    }
    GameObject& hero_at(Vec3 pos) {
        GameObject& p = place("player", pos);
        // Forty ticks let the hero drop from its placing height and touch the floor, which a jump
        // needs.
        h.tick(40);
        EXPECT_TRUE(ctl(p).jumpfree) << "standing";
        return p;
    }

    engine::SceneFiles files;  // outlives the world that points at it
    test::Harness h;
};

TEST_F(PlayerTemplate, IsThePlayerWithItsParts) {
    GameObject& p = place("player", {0, 1});
    EXPECT_EQ(p.name, "player");
    EXPECT_EQ(p.tag, "Player");
    EXPECT_TRUE(p.get<game::bullet>());
    EXPECT_TRUE(p.get<game::hpbar>());
    EXPECT_EQ(ctl(p).player, p.handle());
    GameObject* feet = p.find_child("on_floor");
    ASSERT_TRUE(feet);
    EXPECT_EQ(feet->tag, "on_floor");
    EXPECT_EQ(feet->get<game::on_floor>()->player, p.handle());
    EXPECT_FLOAT_EQ(feet->get<game::on_floor>()->impulse_force, 18);
    GameObject* side = p.find_child("on_wall");
    ASSERT_TRUE(side);
    EXPECT_EQ(side->get<game::on_wall>()->player, p.handle());
    EXPECT_TRUE(body(p).freeze_rotation);
}

TEST_F(PlayerTemplate, JumpsAboutTwoAndAHalfToThreeUnitsHighAndRunsAndDashesAtItsSpeeds) {
    GameObject& p = hero_at({0, 1});
    const float y0 = p.position().y;
    tap(h, Key::Up);
    float apex = y0;
    // Runs the whole 2 s and does not stop at the landing, because the run and dash below start
    // from a standing hero.
    for (int i = 0; i < 120; ++i) {
        h.tick();
        apex = std::max(apex, p.position().y);
    }
    EXPECT_GE(apex - y0, 2.5f);
    EXPECT_LE(apex - y0, 3.0f);
    ASSERT_TRUE(ctl(p).jumpfree) << "landed";

    float x0 = p.position().x;
    h.press(Key::Right);
    h.tick(60);
    h.release(Key::Right);
    h.tick();
    EXPECT_NEAR(p.position().x - x0, 4.5f, 0.01f);

    x0 = p.position().x;
    tap(h, Key::D);
    // The dash takes 12 ticks; the rest would show a hero that slides on past 2.4 units.
    h.tick(20);
    EXPECT_NEAR(p.position().x - x0, 2.4f, 0.01f);
}

TEST_F(PlayerTemplate, ASpringThrowsTheHeroSeveralJumpsHigh) {
    GameObject& spring = place("mola", {6, 0.495f});  // its box stands on the floor
    EXPECT_EQ(spring.tag, "mola");
    GameObject& p = place("player", {6, 2});
    // The throw is measured from the lowest point reached, where the hero meets the spring, and
    // not from its starting height of 2. A mere fall from there could not span 7 units.
    float lowest = p.position().y, apex = 0;
    bool boing = false;
    for (int i = 0; i < 150; ++i) {
        h.tick();
        lowest = std::min(lowest, p.position().y);
        apex = std::max(apex, p.position().y);
        // Remembers that the flag was on at some tick, since the spring goes back to idle before
        // the loop ends.
        boing = boing || anim(spring).get_bool("boing");
    }
    EXPECT_TRUE(boing) << "the spring squashed under the hero";
    EXPECT_GT(apex - lowest, 7.f);
    EXPECT_LT(apex - lowest, 14.f);
}

TEST_F(PlayerTemplate, HoldingTheShotKeySpawnsTheChargeEffectByItsName) {
    GameObject& p = hero_at({0, 1});
    h.press(Key::S);
    // Five ticks more than the 90 of a charge.
    h.tick(95);
    EXPECT_EQ(count_named(h, "charge(Clone)"), 1);
    EXPECT_EQ(ctl(p).player_attack2, "loaded");
    h.release(Key::S);
    h.tick();
    EXPECT_EQ(count_named(h, "charge(Clone)"), 0);
}

TEST_F(PlayerTemplate, TheAnimationRulesPickTheStripOfTheStrongestFlag) {
    GameObject& p = place("player", {0, 1});
    engine::Animator& a = anim(p);
    const char* const all[] = {"idle", "run", "run_shot", "shot", "jump", "jump_shot", "dash", "wall", "run_sword",
                               "destroy"};
    struct Case {
        std::vector<const char*> on;
        const char* strip;
    };
    // A row turns on competing flags, and the strip that wins shows their rank: with "jump" and
    // "run_shot" both on, "jump" is chosen. With no flag on, the choice falls back to "idle".
    const Case cases[] = {
        {{"destroy", "dash", "run", "idle"}, "destroy"},
        {{"dash", "run", "jump"}, "dash"},
        {{"wall", "jump"}, "wall"},
        {{"run_sword", "jump"}, "run_sword"},
        {{"jump_shot", "jump"}, "jump_shot"},
        {{"jump", "run_shot"}, "jump"},
        {{"run_shot", "run"}, "run_shot"},
        {{"run", "shot"}, "run"},
        {{"shot", "idle"}, "shot"},
        {{"idle"}, "idle"},
        {{}, "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip);
        // The rows share one Animator, so flags from the row before are cleared first. No tick
        // runs in between, which keeps the controller from rewriting them.
        for (const char* f : all) a.set_bool(f, false);
        for (const char* f : c.on) a.set_bool(f, true);
        EXPECT_EQ(a.choose_strip(), c.strip);
    }
}

}  // namespace
}  // namespace player_test
