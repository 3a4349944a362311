// The main menu, the info panels inside levels, and the button bindings of scene data.
#include <gtest/gtest.h>

#include "flow/button_call.hpp"
#include "flow/history.hpp"
#include "flow/menu_01.hpp"
#include "flow/open_messages.hpp"
#include "flow/teste_open.hpp"
#include "flow/ui_management.hpp"
#include "menu_world.hpp"

namespace {

namespace plan = game::scene_plan;
using engine::GameObject;
using engine::World;

// Checks menu behaviours on small hand-built scenes: the main menu with its options panel, a
// button that calls an operation by name, the message area and the story panel that stop parts of
// a level, and a component that writes a key. The main menu runs inside the full scene plan
// because its play button has to load another scene; the other tests put objects straight into a
// bare harness. In both cases a tick must pass before start behaviour shows, while direct calls
// such as exit_message() take effect at once.
struct MainMenu : ::testing::Test {
    flow_test::menu_world m;
    void SetUp() override {
        m.builders[0] = [](World& w) {
            w.create("opt_panel");
            // Nothing is bound to this button here, so the toggling seen in the test comes from
            // menu_01 finding the button and the panel itself.
            flow_test::add_button(w, "options");
            GameObject& menu = w.create("menu");
            menu.add<game::menu_01>();
            GameObject& play = w.create("play");
            play.add<engine::ui::Button>();
            auto& call = play.add<game::button_call>();
            call.target = menu.handle();
            call.call = "play";
        };
        m.install();
    }
    // Dereferences the lookup, which works because the harness finds the panel while it is hidden
    // too.
    bool panel_shown() { return m.find("opt_panel")->active_self(); }
};

TEST_F(MainMenu, RunsTheClockHidesOptionsAndPlayLeadsToTheZones) {
    m.world().set_time_scale(0);  // left frozen on a level's panel
    m.go(0);
    EXPECT_EQ(m.world().time_scale(), 1.f);
    // The builder leaves the panel visible, so it is the menu's start that hides it.
    EXPECT_FALSE(panel_shown());
    m.click("options");
    EXPECT_TRUE(panel_shown());
    m.click("options");
    EXPECT_FALSE(panel_shown());
    m.click("play");
    EXPECT_EQ(m.world().active_scene(), plan::kZoneSelect);
}

TEST(ButtonCall, CallsTheOperationOnTheTargetWhileItLives) {
    test::Harness h;
    GameObject& menu = h.object("menu");
    menu.add<game::menu_01>();  // finds no panel: the toggle only flips its flag
    auto& b = h.object("opt_close").add<engine::ui::Button>();
    auto& call = b.object().add<game::button_call>();
    call.target = menu.handle();
    call.call = "enable_opt";
    b.click();
    EXPECT_TRUE(menu.get<game::menu_01>()->active);
    call.call = "no_such_operation";
    b.click();
    // The flag was true after the first call; had the unknown name toggled it, it would be false
    // now.
    EXPECT_TRUE(menu.get<game::menu_01>()->active);
    call.call = "enable_opt";
    h.world().remove(menu.handle());
    // The tick completes the removal, so the click below meets a target handle that no longer
    // resolves.
    h.tick();
    b.click();  // the target is gone: nothing happens
    EXPECT_FALSE(call.target);
}

struct MessageTrigger : ::testing::Test {
    test::Harness h;
    GameObject* hero = nullptr;
    game::open_messages* trigger = nullptr;
    void SetUp() override {
        hero = &h.object("player");
        hero->tag = "Player";
        GameObject& msg = h.object("message");
        msg.set_active(false);
        trigger = &h.object("message_area").add<game::open_messages>();
        trigger->message = msg.handle();
        // The hero already exists with its tag at this point, so the trigger can find it when this
        // tick starts it.
        h.tick();
    }
    bool shown() { return trigger->message->active_self(); }
};

TEST_F(MessageTrigger, ShowsOncePerLevelRunAndFreezes) {
    GameObject& crate = h.object("crate");
    crate.tag = "caixa";
    // The crate goes first, while the message has not been shown yet; later on, a refusal could
    // just as well come from the once-only rule.
    trigger->on_overlap_begin(crate);
    EXPECT_FALSE(shown());

    trigger->on_overlap_begin(*hero);
    EXPECT_TRUE(shown());
    EXPECT_EQ(h.world().time_scale(), 0.f);
    EXPECT_EQ(trigger->player, hero->handle()) << "found on start (not used)";
    trigger->exit_message();
    EXPECT_FALSE(shown());
    EXPECT_EQ(h.world().time_scale(), 1.f);

    for (int again = 0; again < 3; ++again) trigger->on_overlap_begin(*hero);
    EXPECT_FALSE(shown()) << "the hero walking in again shows nothing";
    EXPECT_EQ(h.world().time_scale(), 1.f);
}

// The area does not remember the earlier speed: a level at 0.5 also comes back at 1.
TEST_F(MessageTrigger, ClosingAlwaysRestoresFullSpeed) {
    for (float before : {0.f, 0.5f, 1.f}) {
        h.world().set_time_scale(before);
        trigger->exit_message();
        EXPECT_EQ(h.world().time_scale(), 1.f) << "from " << before;
    }
}

TEST(StoryPanel, KeepsTheLevelMusicPausedUntilClosed) {
    test::Harness h;
    GameObject& ui = h.object("ui_gerenciador");
    auto& interface = ui.add<game::ui_management>();
    auto& music = h.object("level_music").add<engine::audio::AudioSource>();
    music.clip = "jump";
    interface.music = engine::Ref<engine::audio::AudioSource>(&music);
    GameObject& panel = h.object("story");
    // The panel gets no reference to the music; it reaches it through the level interface.
    panel.add<game::history>().historyy = panel.handle();
    music.play();
    h.tick();
    EXPECT_TRUE(music.is_paused());
    music.play();  // something else plays it: the next frame pauses it again
    h.tick();
    EXPECT_TRUE(music.is_paused());

    panel.get<game::history>()->close_history();
    EXPECT_FALSE(panel.active_self());
    // The test does not call play() after the last pause, so closing the panel must itself have
    // resumed the music.
    h.tick(5);
    EXPECT_TRUE(music.is_playing()) << "the hidden panel's behaviour no longer runs";
}

// With no interface there is no music to pause or resume, yet both the frame and the closing must
// run through and the panel must still hide.
TEST(StoryPanel, WithoutALevelInterfaceDoesNothing) {
    test::Harness h;
    GameObject& panel = h.object("story");
    auto& story = panel.add<game::history>();
    story.historyy = panel.handle();
    h.tick();
    story.close_history();
    EXPECT_FALSE(panel.active_self());
}

TEST(TestOpen, WritesLevel2OnStart) {
    test::Harness h;
    h.object("t").add<game::teste_open>();
    // The key is still absent after add(), which shows that the write waits for the first tick.
    EXPECT_FALSE(h.world().store().has_key("level2"));
    h.tick();
    EXPECT_EQ(h.world().store().get_int("level2"), 1);
}

}  // namespace
