// The on-screen controls: the binder that runs the hero's operations from a
// button, the `btn` ramp, and the level's own control layout and bindings as
// the sandbox level loads them from the assets.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "flow/ui_management.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/btn.hpp"
#include "player/touch_binding.hpp"
#include "player/weapon_scene.hpp"

namespace weapon_test {
namespace {

using engine::World;
using engine::ui::PointerPhase;

// A scripted press or release of a button object by name.
void press(World& w, const char* name) { ASSERT_TRUE(engine::ui::press_button(w, name, true)) << name; }
// Unlike press, this does not check that the button was found; the tests call it after a press
// that already did.
void release(World& w, const char* name) { engine::ui::press_button(w, name, false); }

TEST(TouchBinding, RunsItsOperationsInTheOrderListed) {
    struct Case {
        std::vector<std::string> ops;
        const char* side;
    };
    // Both operations write the same field, so the last in the list decides its value. Listing
    // them in both orders rules out a fixed order that happens to fit.
    for (const Case& c : {Case{{"bullet.left", "bullet.right"}, "right"}, Case{{"bullet.right", "bullet.left"}, "left"}}) {
        test::Harness h;
        ArmedHero a = armed_hero(h);
        GameObject& b = h.object("control");
        b.add<engine::ui::Button>();
        b.add<game::touch_binding>().release = c.ops;
        h.tick();
        // Overwritten before the press, so that a side left from the setup cannot pass for the
        // work of an operation.
        a.gun().side = "";
        press(h.world(), "control");
        EXPECT_EQ(a.gun().side, "") << "nothing bound to the press";
        release(h.world(), "control");
        EXPECT_EQ(a.gun().side, c.side);
    }
}

TEST(TouchBinding, SkipsUnknownOperationsAndAMissingHero) {
    EXPECT_TRUE(game::touch_binding::known("move2.move_jump"));
    EXPECT_FALSE(game::touch_binding::known("move2.fly"));
    test::Harness h;
    GameObject& b = h.object("control");
    b.add<engine::ui::Button>();
    auto& bind = b.add<game::touch_binding>();
    // An unknown name comes first and a known one second, so a press goes through both kinds while
    // there is no hero to act on.
    bind.press = {"move2.fly", "bullet.shot"};
    h.tick();
    press(h.world(), "control");  // no hero in the scene
    release(h.world(), "control");
    EXPECT_FALSE(bind.run("move2.fly"));
    // The result tells whether the name is known, not whether something happened: it is true here
    // although the scene has no hero.
    EXPECT_TRUE(bind.run("move2.move_jump"));
}

TEST(TouchBinding, FindsTheHeroThatReplacedARemovedOne) {
    test::Harness h;
    ArmedHero first = armed_hero(h);
    GameObject& b = h.object("control");
    b.add<engine::ui::Button>();
    b.add<game::touch_binding>().press = {"move2.move_right"};
    h.tick();
    h.world().remove(first.hero->handle());
    // The tick lets the removal take effect before a new object takes over the name. A binder that
    // held on to the first hero would miss the second.
    h.tick();
    GameObject& second = h.object("player");
    auto& m = second.add<game::move2>();
    h.tick();
    press(h.world(), "control");
    EXPECT_TRUE(m.is_moving);
}

TEST(Btn, RampsUpWhileHeldAndBackDownAtThreePerSecond) {
    test::Harness h;
    GameObject& b = h.object("control");
    b.add<engine::ui::Button>();
    auto& ramp = b.add<game::btn>();
    h.tick();
    struct Step {
        bool held;
        int ticks;
        float input;
    };
    // At 3 per second a tick adds 0.05, so 10 ticks give 0.5 and 20 give 1, where the ramp stops
    // although the button stays down. Five ticks after the release it is at 1 - 0.25 = 0.75, and
    // the last row shows that it does not fall below 0.
    const Step steps[] = {{true, 10, 0.5f}, {true, 10, 1.f}, {true, 30, 1.f}, {false, 5, 0.75f}, {false, 60, 0.f}};
    for (const Step& s : steps) {
        // The button is used just when the row changes its state, so rows that follow each other
        // with held set form one unbroken press.
        if (s.held && !ramp.pressing) press(h.world(), "control");
        if (!s.held && ramp.pressing) release(h.world(), "control");
        EXPECT_EQ(ramp.pressing, s.held);
        h.tick(s.ticks);
        EXPECT_NEAR(ramp.input, s.input, 1e-4f);
    }
    ramp.sensibility = 6;
    press(h.world(), "control");
    // The ramp starts from 0 again, and twice the rate halves the time: 6 * 5 / 60 = 0.5.
    h.tick(5);
    EXPECT_NEAR(ramp.input, 0.5f, 1e-4f);
}

// The sandbox level as the game loads it: the level frame's templates from the assets.
class SandboxLevel : public ::testing::Test {
protected:
    // The order matters. The dummy drivers are chosen before SDL could open a real screen or sound
    // device, the component types are registered before scene files that name them are read, and
    // physics and files are connected before the level loads. Load errors are checked after the
    // ticks, so those that arise while the level starts are caught too.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        game::register_all_types();
        ASSERT_EQ(files.load_list(), "");
        world.set_physics(std::make_unique<engine::Physics2D>(world));
        files.attach(world);
        world.load_scene("sandbox_level");
        world.run_ticks(30);  // the hero lands; the panels are hidden
        ASSERT_EQ(world.load_error(), "");
        hero = world.find("player").get();
        ASSERT_NE(hero, nullptr);
    }
    game::move2& m() { return *hero->get<game::move2>(); }
    // Compares whole names, so "charge(Clone)" does not count other objects whose names merely
    // contain it.
    int count(const std::string& name) {
        int n = 0;
        for (engine::Obj o : world.objects())
            if (o->name == name) ++n;
        return n;
    }
    // Pointer events take a screen position, not a name. Aiming at the middle of the authored
    // rectangle keeps the tests valid when a control is moved or resized.
    engine::Vec2 centre(const char* name) {
        engine::ui::Rect r = engine::ui::rect_of(*world.find(name).get());
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    engine::SceneFiles files;
    World world;
    GameObject* hero = nullptr;
};

TEST_F(SandboxLevel, ControlsAreLargeAndSitInTheLowerCornersForThumbs) {
    struct Case {
        const char* name;
        bool left_corner;
    };
    const Case cases[] = {{"btn_left", true},  {"btn_right", true}, {"btn_jump", false},
                          {"btn_shot", false}, {"btn_dash", false}, {"btn_sword", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = world.find(c.name).get();
        ASSERT_NE(o, nullptr);
        const engine::ui::Button* b = o->get<engine::ui::Button>();
        ASSERT_NE(b, nullptr);
        EXPECT_LT(b->color.a, 255) << "the level shows through";
        engine::ui::Rect r = engine::ui::rect_of(*o);
        EXPECT_GE(r.w, 120);
        EXPECT_GE(r.h, 120);
        // The screen is 1280 by 720 with y growing downwards, so a larger y is lower: a control
        // has to start below 240 and end by 720.
        EXPECT_GT(r.y, 720 / 3.f) << "in the lower part of the screen";
        EXPECT_LE(r.y + r.h, 720);
        // A left control must end before the middle at x = 640, and a right one must start beyond
        // it.
        if (c.left_corner)
            EXPECT_LT(r.x + r.w, 1280 / 2.f);
        else
            EXPECT_GT(r.x, 1280 / 2.f);
    }
}

TEST_F(SandboxLevel, EachControlRunsTheHerosOperations) {
    press(world, "btn_right");
    world.tick();
    EXPECT_TRUE(m().is_moving);
    EXPECT_EQ(m().player_state, "right");
    release(world, "btn_right");
    // There is no tick between the release and this check: the bound operations run within the
    // button event itself.
    EXPECT_EQ(m().player_state, "idle");
    EXPECT_FALSE(m().is_moving);

    press(world, "btn_left");
    EXPECT_EQ(m().player_state, "left");
    EXPECT_EQ(hero->get<game::bullet>()->side, "left");
    release(world, "btn_left");
    // The bullet keeps its own side, which stays as it was after a release. Pressing right once
    // more turns it back before the jump and the dash.
    press(world, "btn_right");
    release(world, "btn_right");
    EXPECT_EQ(hero->get<game::bullet>()->side, "right");
    world.run_ticks(10);

    ASSERT_TRUE(m().jumpfree);
    press(world, "btn_jump");
    release(world, "btn_jump");
    EXPECT_EQ(m().player_state, "jump");
    // Waits 1.5 s, longer than a jump lasts, so that the dash does not start in the air.
    world.run_ticks(90);

    press(world, "btn_dash");
    release(world, "btn_dash");
    EXPECT_TRUE(m().dash_active);
    // Lets the dash of 0.2 s finish before the sword is tried.
    world.run_ticks(30);

    press(world, "btn_sword");
    release(world, "btn_sword");
    EXPECT_TRUE(m().sword_act);
    EXPECT_EQ(hero->tag, "sword");
}

TEST_F(SandboxLevel, TheShotButtonFiresOnPressAndAHeldChargeOnRelease) {
    auto* sounds = world.find("sfx")->get<engine::audio::AudioSource>();
    press(world, "btn_shot");
    world.tick();
    EXPECT_EQ(count("shot_right(Clone)"), 1);
    EXPECT_EQ(sounds->clip_name(), "shot");
    // More than the 90 ticks of a charge, with the button held since the first shot. The release
    // then fires the charged shot and removes the effect.
    world.run_ticks(95);
    EXPECT_EQ(count("charge(Clone)"), 1);
    release(world, "btn_shot");
    world.tick();
    EXPECT_EQ(count("charged_shot_right(Clone)"), 1);
    EXPECT_EQ(count("charge(Clone)"), 0);
    EXPECT_EQ(sounds->clip_name(), "charged_shot");
}

TEST_F(SandboxLevel, TwoFingersRunAndShootTogetherAndTheMouseWorksAlone) {
    engine::ui::pointer(world, 0, centre("btn_right"), PointerPhase::Down);
    // The second argument tells the fingers apart. Each holds its own button, so lifting finger 0
    // ends the run while finger 1 keeps the shot pressed.
    engine::ui::pointer(world, 1, centre("btn_shot"), PointerPhase::Down);
    world.tick();
    EXPECT_TRUE(m().is_moving);
    EXPECT_EQ(count("shot_right(Clone)"), 1);
    engine::ui::pointer(world, 0, centre("btn_right"), PointerPhase::Up);
    EXPECT_FALSE(m().is_moving);
    EXPECT_TRUE(world.find("btn_shot")->get<engine::ui::Button>()->pressed()) << "the other finger still holds";
    engine::ui::pointer(world, 1, centre("btn_shot"), PointerPhase::Up);
    world.run_ticks(10);

    // Finger 0 was lifted above, so it can press another button, as a mouse does that has just one
    // pointer.
    engine::ui::pointer(world, 0, centre("btn_jump"), PointerPhase::Down);  // the mouse is finger 0
    engine::ui::pointer(world, 0, centre("btn_jump"), PointerPhase::Up);
    EXPECT_EQ(m().player_state, "jump");
}

TEST_F(SandboxLevel, TheInterfaceFoundEveryPanelAndButtonAndTheLifeBarShowsHp) {
    game::ui_management* ui = game::ui_management::inst.get();
    ASSERT_NE(ui, nullptr);
    // These links are checked one group at a time, so a failure shows whether panels, buttons or
    // the remaining parts are missing.
    EXPECT_TRUE(ui->fail && ui->complete && ui->pause && ui->jump);
    EXPECT_TRUE(ui->pause_btn && ui->restart_btn && ui->restart_btn_win && ui->restart_btn_pause && ui->menu_btn &&
                ui->menu_btn_fail && ui->menu_btn_win && ui->continue_btn && ui->next_level_btn && ui->x2);
    EXPECT_TRUE(ui->coins_txt && ui->collected_coins && ui->music && ui->music_ui && ui->reward_msg);
    EXPECT_TRUE(ui->music->is_playing());
    // The interface holds its panels, as checked above, yet find returns nothing for them: it
    // passes over hidden objects. Empty here means hidden, not absent.
    for (const char* panel : {"panel_fail", "panel_complete", "panel_pause", "reward_msg"})
        EXPECT_FALSE(world.find(panel)) << panel;

    auto* bar = hero->get<game::hpbar>();
    ASSERT_TRUE(bar->lifebar);
    bar->lifebardown();  // the spikes wrote the default damage of 25 on start
    // One hit takes 25 of 100, so the bar is filled to 75 / 100 = 0.75.
    EXPECT_FLOAT_EQ(bar->lifebar->fill_amount, 0.75f);
}

TEST_F(SandboxLevel, RunningIntoTheSpikePitEndsInTheGameOverPanel) {
    world.input().key_down(engine::Key::Right);
    int frames = 0;
    // The game over sets the time scale to 0, which ends the loop. The limit of 1200 frames, 20 s
    // of play, stops it if the hero never reaches the pit.
    while (world.time_scale() > 0 && frames < 1200) {
        world.tick();
        ++frames;
    }
    EXPECT_EQ(hero->get<game::hpbar>()->hp, 0);
    EXPECT_FLOAT_EQ(world.time_scale(), 0);
    EXPECT_TRUE(world.find("panel_fail"));
    // The value 1 shows that the death was counted once, although the dead state repeats in later
    // frames.
    EXPECT_EQ(world.store().get_int("ads_die"), 1);
}

TEST_F(SandboxLevel, TheGameRunsTheSandboxLevelHeadlessAndTakesAScreenshot) {
    const std::string shot = testing::TempDir() + "sandbox_level.png";
    // Starts the real program as its own process, with the dummy drivers set in the command
    // itself. The in-memory store keeps the run apart from saved progress, and 2>&1 puts its error
    // output in the test's log.
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + GAME_BINARY +
                      " --headless --scene sandbox_level --ticks 120 --store :memory: --screenshot " + shot + " 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    // A zero exit status does not prove that the picture was written, so the file is opened as
    // well. Its contents are not examined.
    FILE* f = std::fopen(shot.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
}

}  // namespace
}  // namespace weapon_test
