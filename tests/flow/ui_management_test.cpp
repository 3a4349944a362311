// The level interface: the coin counter, pause and continue, restart, menu and
// next level from their panels, the game over one frame after its 1.5 s and the
// mission complete that freezes 0.8 s later.
#include <gtest/gtest.h>

#include <functional>

#include <string>

#include "flow/actual_scene.hpp"
#include "flow/scene_plan.hpp"
#include "flow/ui_management.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/hpbar.hpp"
#include "support/harness.hpp"

namespace {

namespace plan = game::scene_plan;
using engine::GameObject;
using engine::World;
using game::ui_management;

// Plays levels built by build_level() and checks what the interface does to panels, music, time
// scale, coins and scenes. The helpers here hang named objects under a parent, and the names
// matter because the interface finds most of its parts by them. The fixture loads the main menu
// first for the scene tracker, then the first level; a test brings up a panel, taps a button and
// ticks so that the requested load can happen. Waits are counted in ticks of 1/60 s, so 90 ticks
// are 1.5 s and 48 are 0.8 s.
GameObject& child(World& w, GameObject& parent, const std::string& name) {
    GameObject& o = w.create(name);
    o.set_parent(&parent);
    return o;
}
void button(World& w, GameObject& parent, const std::string& name) { child(w, parent, name).add<engine::ui::Button>(); }
void label(World& w, GameObject& parent, const std::string& name) { child(w, parent, name).add<engine::ui::Text>(); }

// A level as the level templates have it: the interface's panels and buttons
// (authored visible), the music, a hero with a life bar, and the interface.
void build_level(World& w) {
    GameObject& ui = w.create("level_ui");
    label(w, ui, "coins_txt");
    button(w, ui, "pause");
    button(w, ui, "btn_jump");
    GameObject& fail = child(w, ui, "panel_fail");
    button(w, fail, "restart");
    button(w, fail, "menu_fail");
    GameObject& complete = child(w, ui, "panel_complete");
    label(w, complete, "collected_coins_txt");
    button(w, complete, "restart_win");
    button(w, complete, "menu_win");
    button(w, complete, "next_level");
    button(w, complete, "x2");
    GameObject& pause = child(w, ui, "panel_pause");
    button(w, pause, "continue");
    button(w, pause, "restart_pause");
    button(w, pause, "menup");
    GameObject& msg = child(w, ui, "reward_msg");
    // Hidden from the beginning, so a plain lookup would not return it; the interface is given its
    // handle further down.
    msg.set_active(false);
    auto& music = child(w, ui, "level_music").add<engine::audio::AudioSource>();
    music.clip = "zone01";
    music.loop = true;
    // Lets the tests expect running music as soon as a level has started.
    music.play_on_start = true;
    // Gets no clip here: the interface plays the one named by jingle_fail or jingle_complete.
    auto& jingle = child(w, ui, "level_jingle").add<engine::audio::AudioSource>();

    GameObject& hero = w.create("player");
    hero.tag = "Player";
    hero.add<game::hpbar>().player = hero.handle();

    auto& m = w.create("ui_gerenciador").add<ui_management>();
    // Only the audio sources, the message and the clip names are wired by hand. coins_txt,
    // pause_btn and the panels are not, so the interface has to find them by the names given
    // above.
    m.music = engine::Ref<engine::audio::AudioSource>(&music);
    m.music_ui = engine::Ref<engine::audio::AudioSource>(&jingle);
    m.reward_msg = msg.handle();
    m.jingle_fail = "game_over";
    m.jingle_complete = "level_complete";
}

class LevelInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto& names = plan::scene_names();
        // Scenes are added in the order of the plan so that an index in the world means the same
        // as in scene_plan: 0 gets the tracker, 1 to 8 a placeholder and 9 to 44 a full level.
        for (int i = 0; i < int(names.size()); ++i) {
            if (i == plan::kMainMenu)
                h.add_scene(names[i], [](World& w) { w.create("actual_scene").add<game::actual_scene>(); });
            else if (i >= plan::kFirstLevel)
                h.add_scene(names[i], build_level);
            else
                h.add_scene(names[i], [](World& w) { w.create("menu_screen"); });
        }
        // Stored before the first level loads, because the interface takes its starting balance
        // from here.
        h.world().store().set_int("money", 120);
        // The tracker is created by the main menu and persists, so this scene has to come before
        // any level.
        h.world().load_scene(plan::kMainMenu);
        h.tick();
        enter(plan::kFirstLevel);
    }
    // The first tick builds and starts the level, the second runs one more frame of it.
    void enter(int level) {
        h.world().load_scene(level);
        h.tick(2);
    }
    // Fetches the instance anew at each call, since a restart replaces it. Call it only while an
    // interface exists; there is no null check.
    ui_management& ui() { return *ui_management::inst.get(); }
    // The world's find() passes over hidden objects, so a hidden panel counts as not shown
    // although it exists.
    bool shown(const char* name) { return h.world().find(name).alive(); }
    // A tap on a button between two frames, as a finger or the mouse gives it.
    void click(const char* name) {
        // No tick follows the tap here. What the button does at once can be checked directly, but
        // a scene load needs a tick from the caller.
        ASSERT_TRUE(engine::ui::press_button(h.world(), name, true)) << name << " is not on screen";
        engine::ui::press_button(h.world(), name, false);
    }
    float scale() { return h.world().time_scale(); }
    int interfaces() {
        int n = 0;
        for (engine::Obj o : h.world().objects())
            if (o->name == "ui_gerenciador") ++n;
        return n;
    }
    // Only empties the life bar; the game over is asked for by the frames that follow.
    void kill_hero() { h.world().find("player")->get<game::hpbar>()->hp = 0; }
    enum class Panel { Pause, Fail, Complete };
    // Brings up a panel the way the game does: the pause button, a death, a level exit.
    void open(Panel p) {
        switch (p) {
            case Panel::Pause: click("pause"); break;
            // 92 ticks: the wait begins in frame 1 and ends in frame 91, and the panel and the
            // freeze come with frame 92.
            case Panel::Fail: kill_hero(); h.tick(92); break;
            // 60 ticks go past the 48 after which the completed level freezes.
            case Panel::Complete: ui().mission_complete(); h.tick(60); break;
        }
    }

    test::Harness h;
};

TEST_F(LevelInterfaceTest, ALevelStartsRunningWithThePanelsHiddenAndTheBalanceShown) {
    ASSERT_TRUE(ui_management::inst);
    EXPECT_FLOAT_EQ(scale(), 1);
    // build_level() leaves these panels visible, so finding them hidden shows the work of the
    // interface's start.
    for (const char* panel : {"panel_fail", "panel_complete", "panel_pause"}) EXPECT_FALSE(shown(panel)) << panel;
    EXPECT_TRUE(shown("pause"));
    EXPECT_EQ(ui().coins_txt->text, "120");
    EXPECT_EQ(ui().coins, 120);
    // coins holds the balance including this level, coins00 only what this level has given so far.
    EXPECT_EQ(ui().coins00, 0);
    EXPECT_TRUE(ui().music->is_playing());
}

TEST_F(LevelInterfaceTest, PauseFreezesAndEitherControlGoesOn) {
    // Two rounds on the same interface, which also shows that a level can be paused again after it
    // was resumed.
    for (const char* resume : {"continue", "pause"}) {
        SCOPED_TRACE(resume);
        click("pause");
        EXPECT_TRUE(shown("panel_pause"));
        EXPECT_TRUE(ui().pause_control);
        EXPECT_FLOAT_EQ(scale(), 0);
        EXPECT_TRUE(ui().music->is_paused());
        EXPECT_FALSE(shown("btn_jump"));
        const double t = h.world().time();
        h.tick(30);
        // Compared exactly: over 30 ticks at scale 0 the world's clock may not move at all.
        EXPECT_EQ(h.world().time(), t) << "frozen";

        click(resume);
        EXPECT_FALSE(shown("panel_pause"));
        EXPECT_FALSE(ui().pause_control);
        EXPECT_FLOAT_EQ(scale(), 1);
        EXPECT_TRUE(ui().music->is_playing());
        EXPECT_TRUE(shown("btn_jump"));
        // Lets one running frame pass before the next round pauses again.
        h.tick();
    }
}

TEST_F(LevelInterfaceTest, RestartReloadsTheLevelWithAFreshInterfaceAndLosesTheLevelsCoins) {
    struct Case {
        const char* button;
        Panel panel;
    };
    const Case cases[] = {{"restart_pause", Panel::Pause}, {"restart", Panel::Fail}, {"restart_win", Panel::Complete}};
    // Zone 2, level 3 is index 8 + 6 + 3 = 17, so a restart that went to the first level would be
    // noticed.
    const int level = plan::level_index(2, 3);
    enter(level);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open(c.panel);
        ASSERT_TRUE(shown(c.button));
        // Acts as five coins picked up: both counters rise, as neither alone would describe a
        // level in progress. The stored money stays at 120, which is what the restarted level must
        // show.
        ui().coins00 = 5;
        ui().coins += 5;
        // Kept as a handle so that it can be compared after the restart has removed the old
        // interface.
        const engine::Obj before = ui_management::inst.object();

        click(c.button);
        h.tick();

        EXPECT_EQ(h.world().active_scene(), level);
        ASSERT_TRUE(ui_management::inst);
        EXPECT_NE(ui_management::inst.object(), before) << "the reloaded level brings its own interface";
        EXPECT_EQ(interfaces(), 1);
        EXPECT_FLOAT_EQ(scale(), 1);
        EXPECT_FALSE(ui().game_over);
        EXPECT_EQ(ui().coins, 120) << "only a level exit banks coins";
        EXPECT_EQ(ui().coins00, 0);
        EXPECT_TRUE(ui().pause_btn->interactable);
        h.tick();
    }
}

TEST_F(LevelInterfaceTest, MenuLeadsToTheMainMenuAndTheInterfaceOutlivesTheLevel) {
    struct Case {
        const char* button;
        Panel panel;
    };
    const Case cases[] = {{"menup", Panel::Pause}, {"menu_fail", Panel::Fail}, {"menu_win", Panel::Complete}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        enter(plan::kFirstLevel + 1);
        open(c.panel);
        ui().coins00 = 3;
        click(c.button);
        h.tick();

        EXPECT_EQ(h.world().active_scene(), plan::kMainMenu);
        EXPECT_FLOAT_EQ(scale(), 1);
        ASSERT_TRUE(ui_management::inst) << "kept until a level-select screen removes it";
        EXPECT_FALSE(ui().game_over);
        // The reference went with the level's objects, while the interface itself lives on.
        EXPECT_FALSE(ui().fail) << "the main menu has no panels";
        EXPECT_EQ(h.world().store().get_int("money"), 120);
        // Without its panels the interface's steps do nothing.
        ui().uipause();
        ui().uipause();
        ui().mission_complete();
        h.tick(60);
        h.world().set_time_scale(1);
        // The interface persists, so it is removed by hand; otherwise the next round would enter
        // its level with this one and not with the level's own.
        h.world().remove(ui_management::inst.object());
        h.tick();
    }
}

TEST_F(LevelInterfaceTest, NextLevelLoadsTheFollowingSceneAndTheLastLevelLeadsToZoneSelect) {
    struct Case {
        int level;
        int next;
    };
    // Covers a step inside a zone (9 to 10), a step into the next zone (14 to 15) and the end of
    // the plan, where 44 has no follower and leads to scene 1.
    for (Case c : {Case{plan::kFirstLevel, plan::kFirstLevel + 1}, Case{plan::level_index(1, 6), plan::level_index(2, 1)},
                   Case{plan::kLastLevel, plan::kZoneSelect}}) {
        SCOPED_TRACE(c.level);
        enter(c.level);
        ui().mission_complete();
        h.tick(60);
        // Makes sure the game really is frozen, so that the scale of 1 checked after the load is
        // the doing of the button.
        ASSERT_FLOAT_EQ(scale(), 0);
        click("next_level");
        h.tick();
        EXPECT_EQ(h.world().active_scene(), c.next);
        EXPECT_FLOAT_EQ(scale(), 1) << "running again, with or without an interface";
        // A level brings an interface, but the zone select removes the one that came along and has
        // none of its own.
        EXPECT_EQ(interfaces(), c.next == plan::kZoneSelect ? 0 : 1);
    }
}

TEST_F(LevelInterfaceTest, GameOverFreezesOneFrameAfterTheWaitOf1_5s) {
    kill_hero();
    // 90 ticks are 1.5 s, but the wait starts inside the first of them, so at this point just 89
    // frames have passed since then.
    h.tick(90);  // the first call, in frame 1, starts the wait
    EXPECT_FALSE(ui().game_over);
    EXPECT_TRUE(ui().music->is_playing());
    h.tick();  // frame 91: 1.5 s after the first call
    EXPECT_TRUE(ui().game_over);
    EXPECT_FLOAT_EQ(scale(), 1) << "the freeze comes with the next call";
    EXPECT_FALSE(ui().music->is_playing());
    EXPECT_EQ(ui().music_ui->clip_name(), "game_over");
    EXPECT_TRUE(ui().music_ui->is_playing());
    EXPECT_FALSE(shown("panel_fail"));
    h.tick();
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_TRUE(shown("panel_fail"));
    // The life bar stays empty and keeps asking; two seconds more must neither undo the freeze nor
    // hide the panel.
    h.tick(120);
    EXPECT_FLOAT_EQ(scale(), 0) << "still asked every frame, still frozen";
    EXPECT_TRUE(shown("panel_fail"));
}

TEST_F(LevelInterfaceTest, ADeathStartsOneGameOverWaitHoweverLongTheGameStaysFrozen) {
    kill_hero();
    h.tick(200);  // frozen since frame 92, asked every frame
    ASSERT_FLOAT_EQ(scale(), 0);
    // The freeze holds from frame 92 to 200 and the empty bar asks in all of them. A request that
    // started a new wait would leave one pending here, to end once time runs again.
    EXPECT_FALSE(ui().gameover_pending());
    click("menu_fail");
    // 200 ticks are about 3.3 s, more than twice the wait, so a leftover one would have ended by
    // now.
    h.tick(200);
    EXPECT_FALSE(ui().game_over) << "no late wait ends over the main menu";
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(LevelInterfaceTest, MissionCompleteShowsTheLevelsCoinsAndFreezes0_8sLater) {
    ui().coins00 = 7;
    ui().mission_complete();
    EXPECT_TRUE(shown("panel_complete"));
    EXPECT_EQ(ui().collected_coins->text, "+ 7");
    EXPECT_FALSE(ui().pause_btn->interactable);
    EXPECT_FALSE(ui().music->is_playing());
    EXPECT_EQ(ui().music_ui->clip_name(), "level_complete");
    EXPECT_TRUE(ui().music_ui->is_playing());
    // 47 ticks are about 0.78 s, still short of 0.8 s. The wait began between frames, so there is
    // no extra frame to count as with a death.
    h.tick(47);
    EXPECT_FLOAT_EQ(scale(), 1);
    h.tick();  // 0.8 s
    EXPECT_FLOAT_EQ(scale(), 0);

    // Pressed directly and not through click(), because the outcome of the press does not matter
    // here, only that nothing opens.
    engine::ui::press_button(h.world(), "pause", true);
    engine::ui::press_button(h.world(), "pause", false);
    EXPECT_FALSE(shown("panel_pause")) << "the pause button stays disabled";
    EXPECT_FALSE(ui().pause_control);
}

// A level loaded again without restart() (a plain scene reload) keeps the old
// interface, which must start the new copy as a fresh one would: running, its
// panels hidden, the new coin labels in use, and no freeze or game over left
// over from the old copy's timers.
TEST_F(LevelInterfaceTest, APlainReloadStartsTheLevelAsAFreshInterfaceWould) {
    struct Case {
        const char* what;
        // Brings the level into the state that the reload then interrupts. The two waiting cases
        // stop early on purpose: 30 ticks are 0.5 s of 1.5 s, and 10 ticks about 0.17 s of 0.8 s.
        std::function<void()> before;
    };
    const Case cases[] = {
        {"paused", [&] { click("pause"); }},
        {"dying, game over still to come", [&] { kill_hero(); h.tick(30); }},
        {"complete, freeze still to come", [&] { ui().mission_complete(); h.tick(10); }},
        {"complete and frozen", [&] { open(Panel::Complete); }},
    };
    const int level = plan::level_index(1, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(level);
        // A leftover amount that the reloaded level must set back to 0.
        ui().coins00 = 4;
        c.before();
        const engine::Obj before = ui_management::inst.object();

        // Loads the same index directly. Unlike restart(), this does not remove the interface, so
        // the old object meets a new set of panels, labels and buttons.
        h.world().load_scene(level);
        h.tick(2);
        ASSERT_EQ(ui_management::inst.object(), before) << "the same interface goes on";
        EXPECT_EQ(interfaces(), 1);
        for (const char* panel : {"panel_fail", "panel_complete", "panel_pause"}) EXPECT_FALSE(shown(panel)) << panel;
        EXPECT_FLOAT_EQ(scale(), 1);
        EXPECT_FALSE(ui().pause_control);
        EXPECT_EQ(ui().coins00, 0);
        // The old label went with the old copy of the level, so a live reference here means that
        // the interface looked its parts up again.
        ASSERT_TRUE(ui().coins_txt) << "the new level's coin label";
        EXPECT_EQ(ui().coins_txt->text, "120");
        EXPECT_TRUE(ui().pause_btn->interactable);

        // Two seconds, longer than either wait, so a timer carried over from before the reload
        // would show itself as a freeze or a game over.
        h.tick(120);  // past the old copy's 0.8 s freeze and 1.5 s game over
        EXPECT_FLOAT_EQ(scale(), 1);
        EXPECT_FALSE(ui().game_over);
        EXPECT_FALSE(shown("panel_fail"));
        // The plain reload keeps this object for good, so restart() is used to drop it together
        // with whatever state the case left in it.
        ui().restart();  // the next case starts from a fresh interface
        h.tick();
    }
}

TEST_F(LevelInterfaceTest, TheVideoButtonAsksForNothingWithoutAVideoNetworkAndTheMessageShows) {
    ui().mission_complete();
    click("x2");
    h.tick();
    EXPECT_EQ(h.world().store().get_int("money"), 120);
    EXPECT_FALSE(shown("reward_msg"));
    // Called directly, since the tap on x2 above led to no message; this checks the display of the
    // message on its own.
    ui().active_message();
    EXPECT_TRUE(shown("reward_msg"));
}

}  // namespace
