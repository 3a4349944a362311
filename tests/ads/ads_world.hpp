#pragma once
// A world laid out as the game's scene plan with the ads in it: the three ad
// drivers in the main menu (scene 0), a zone-select screen with its video button
// and reward message (scene 1), and levels (9 to 44) with the level interface,
// its panels and reward message, a hero with a life bar and an exit. The game's
// own ad networks run with no load delay; frame() steps as the main loop does:
// the ads' real time passes, and the world ticks unless a full-screen ad is up.
#include <gtest/gtest.h>

#include <string>

#include "ads/banner_ads.hpp"
#include "ads/interstitial_ads.hpp"
#include "ads/reward_ads_button.hpp"
#include "ads/reward_message.hpp"
#include "ads/video_ads.hpp"
#include "flow/actual_scene.hpp"
#include "flow/button_call.hpp"
#include "flow/level_change.hpp"
#include "flow/portal.hpp"
#include "flow/scene_plan.hpp"
#include "flow/ui_management.hpp"
#include "platform/ads/ad_frame_hook.hpp"
#include "platform/ads/ad_networks.hpp"
#include "platform/ads/ad_screen.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/hpbar.hpp"
#include "support/harness.hpp"

namespace ads_test {

namespace ads = engine::ads;
namespace plan = game::scene_plan;
using engine::GameObject;
using engine::World;

/// @brief Identifiers set, every request answered at once and filled.
inline ads::AdSettings instant_ads() {
    ads::AdSettings s;
    s.banner_unit_id = "test/banner";
    s.interstitial_unit_id = "test/interstitial";
    s.video_game_id = "test-game";
    s.interstitial_account_id = "test-account";
    s.load_delay = 0;
    s.fill_rate = 1;
    s.video_seconds = 5;
    s.skip_after = 1;
    s.close_after = 0.5;
    return s;
}

inline GameObject& child(World& w, GameObject& parent, const std::string& name) {
    GameObject& o = w.create(name);
    o.set_parent(&parent);
    return o;
}
inline engine::ui::Button& button(World& w, GameObject& parent, const std::string& name) {
    return child(w, parent, name).add<engine::ui::Button>();
}
/// @brief A button that calls `call` on the behaviour of `target` (as scene data binds it).
inline void bind(GameObject& button_object, GameObject& target, const std::string& call) {
    auto& c = button_object.add<game::button_call>();
    c.target = target.handle();
    c.call = call;
}

// The reward message panel with its OK control, hidden, as both screens author it.
inline GameObject& reward_panel(World& w, GameObject& parent, const std::string& call, GameObject* controller) {
    GameObject& msg = child(w, parent, "reward_msg");
    auto& rm = msg.add<game::reward_message>();
    rm.reward_msg = msg.handle();
    if (controller) rm.level_chang = controller->handle();
    GameObject& ok = child(w, msg, "reward_ok");
    ok.add<engine::ui::Button>();
    bind(ok, msg, call);
    msg.set_active(false);
    return msg;
}

inline void build_main_menu(World& w) {
    w.create("actual_scene").add<game::actual_scene>();
    w.create("banner_ads").add<game::banner_ads>();
    w.create("video_ads").add<game::video_ads>();
    w.create("interstitial_ads").add<game::interstitial_ads>();
}

inline void build_zone_select(World& w) {
    GameObject& screen = w.create("zone_screen");
    child(w, screen, "moneytxt").add<engine::ui::Text>();
    GameObject& play_img = child(w, screen, "play_img");
    auto& play = button(w, screen, "play_ads");
    play.interactable = false;
    GameObject& controller = w.create("level_change");
    GameObject& msg = reward_panel(w, screen, "update_coins_menu", &controller);
    auto& lc = controller.add<game::level_change>();
    lc.money = engine::Ref<engine::ui::Text>(w.find_any("moneytxt"));
    lc.play_ads = engine::Ref<engine::ui::Button>(&play);
    lc.play_img = play_img.handle();
    lc.reward_msg = msg.handle();
    // The video button plays a video and asks for the message 0.8 s on.
    bind(play.object(), controller, "reward");
    bind(play.object(), controller, "active_message");
    w.create("reward_ads_button").add<game::reward_ads_button>();
}

inline void build_level(World& w) {
    GameObject& ui = w.create("level_ui");
    child(w, ui, "coins_txt").add<engine::ui::Text>();
    button(w, ui, "pause");
    button(w, ui, "btn_jump");
    GameObject& fail = child(w, ui, "panel_fail");
    button(w, fail, "restart");
    button(w, fail, "menu_fail");
    GameObject& complete = child(w, ui, "panel_complete");
    child(w, complete, "collected_coins_txt").add<engine::ui::Text>();
    button(w, complete, "restart_win");
    button(w, complete, "menu_win");
    button(w, complete, "next_level");
    button(w, complete, "x2");
    GameObject& pause = child(w, ui, "panel_pause");
    button(w, pause, "continue");
    button(w, pause, "restart_pause");
    button(w, pause, "menup");
    GameObject& msg = reward_panel(w, ui, "update_coins", nullptr);

    GameObject& hero = w.create("player");
    hero.tag = "Player";
    hero.add<game::hpbar>().player = hero.handle();
    w.create("exit").add<game::portal>();

    auto& m = w.create("ui_gerenciador").add<game::ui_management>();
    m.reward_msg = msg.handle();
}

struct AdsWorld : ::testing::Test {
    test::Harness h;

    void SetUp() override { use_networks(instant_ads()); }
    void TearDown() override { ads::reset(); }

    void use_networks(const ads::AdSettings& s) {
        ads::reset();
        ads::use_local_networks(s);
    }

    /// @brief The scene list, then the main menu's first frame (the launch).
    void launch() {
        const auto& names = plan::scene_names();
        for (int i = 0; i < int(names.size()); ++i) {
            if (i == plan::kMainMenu)
                h.scenes().add_scene(names[i], build_main_menu);
            else if (i == plan::kZoneSelect)
                h.scenes().add_scene(names[i], build_zone_select);
            else if (i >= plan::kFirstLevel)
                h.scenes().add_scene(names[i], build_level);
            else
                h.scenes().add_scene(names[i], [](World& w) { w.create("menu_screen"); });
        }
        h.scenes().attach(h.world());
        h.world().load_scene(plan::kMainMenu);
        frame();
    }
    void go(int scene) {
        h.world().load_scene(scene);
        frame(2);
    }

    /// @brief Frames as the main loop runs them, a tick's worth of real time each.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            if (!ads::pass_ad_time(World::kTick)) h.tick();
    }
    void seconds(float s) { frame(int(s * 60.f + 0.5f)); }

    /// @brief A tap on a game button, then the frame that runs what it asked for.
    void click(const char* name) {
        ASSERT_TRUE(engine::ui::press_button(h.world(), name, true)) << name << " is not on screen";
        engine::ui::press_button(h.world(), name, false);
        frame();
    }

    ads::AdScreen& screen() { return ads::screen(); }
    /// @brief Banner strips on screen (the small ad lies below them).
    int banners() {
        int n = 0;
        for (const ads::Strip& s : screen().strips()) n += s.layer == 1;
        return n;
    }
    bool small_ad() {
        for (const ads::Strip& s : screen().strips())
            if (s.layer == 0) return true;
        return false;
    }
    bool interstitial_up() { return screen().shown() && screen().shown()->kind == ads::FullKind::Interstitial; }
    bool video_up() { return screen().shown() && screen().shown()->kind == ads::FullKind::Video; }
    /// @brief The player closes (or skips) the full-screen ad, once its button shows.
    void close_ad() {
        seconds(1);
        ASSERT_TRUE(screen().press_button());
    }

    engine::ProgressStore& store() { return h.world().store(); }
    bool shown(const char* name) { return h.world().find(name).alive(); }
    game::ui_management& ui() { return *game::ui_management::inst.get(); }
    game::banner_ads& banner() { return *game::banner_ads::inst.get(); }
};

}  // namespace ads_test
