/*
 * Builds a small stand-alone game for each test and offers helpers to move through it by name. The
 * fixture registers one scene builder per entry of the scene plan, installs the player experience,
 * and passes through the main menu into the first level. Tests then press buttons and read back
 * panels, time scale and settings. Settings, the shared experience state and the audio pause live
 * outside the world, so they are reset both before and after each test. A derived fixture replaces
 * the menu through build_main_menu and calls the base SetUp before its own steps.
 */
#pragma once
// The scene list of the game with tiny scenes built in code, for the player
// experience's tests: the main menu holds the scene tracker; every level has
// the level interface with its panels and buttons (authored visible), the
// music, a hero with a life bar and the touch controls. The world carries the
// persistent "ux" object, as the game's run puts it in.
#include <gtest/gtest.h>

#include <string>

#include "experience/player_experience.hpp"
#include "experience/ux_shared.hpp"
#include "flow/actual_scene.hpp"
#include "flow/scene_plan.hpp"
#include "flow/ui_management.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/hpbar.hpp"
#include "player/move2.hpp"
#include "support/harness.hpp"

namespace ux_test {

namespace plan = game::scene_plan;
using engine::GameObject;
using engine::World;
using game::ui_management;

inline GameObject& child(World& w, GameObject& parent, const std::string& name) {
    GameObject& o = w.create(name);
    o.set_parent(&parent);
    return o;
}
inline engine::ui::Button& button(World& w, GameObject& parent, const std::string& name) {
    return child(w, parent, name).add<engine::ui::Button>();
}

// Offsets count from the anchor corner, with x to the right and y downwards. At the top right,
// -20, 16 therefore means 20 in from the right edge and 16 below the top. It adds a new
// RectTransform, so call it once per object.
inline void placed(GameObject& o, engine::ui::Anchor a, engine::Vec2 offset, engine::Vec2 size) {
    auto& rt = o.add<engine::ui::RectTransform>();
    rt.anchor = a;
    rt.offset = offset;
    rt.size = size;
}

// Button names differ from panel to panel ("restart", "restart_win", "restart_pause") because
// presses find their target by name alone.
inline void build_level(World& w) {
    GameObject& ui = w.create("level_ui");
    child(w, ui, "coins_txt").add<engine::ui::Text>();
    GameObject& pause_btn = child(w, ui, "pause");
    placed(pause_btn, engine::ui::Anchor::TopRight, {-20, 16}, {84, 84});
    pause_btn.add<engine::ui::Button>();
    GameObject& fail = child(w, ui, "panel_fail");
    button(w, fail, "restart");
    button(w, fail, "menu_fail");
    GameObject& complete = child(w, ui, "panel_complete");
    child(w, complete, "panel_complete_box").add<engine::ui::Text>();
    child(w, complete, "collected_coins_txt").add<engine::ui::Text>();
    button(w, complete, "restart_win");
    button(w, complete, "menu_win");
    button(w, complete, "next_level");
    GameObject& pause = child(w, ui, "panel_pause");
    button(w, pause, "continue");
    button(w, pause, "restart_pause");
    button(w, pause, "menup");
    auto& music = child(w, ui, "level_music").add<engine::audio::AudioSource>();
    music.clip = "zone01";
    music.loop = true;
    music.play_on_start = true;
    auto& jingle = child(w, ui, "level_jingle").add<engine::audio::AudioSource>();

    GameObject& touch = w.create("touch_controls");
    // The order is that of the touch settings: index 0 is left, 1 right, 2 jump, 3 shot. Tests
    // rely on it when they write to touch[i].
    const char* names[] = {"btn_left", "btn_right", "btn_jump", "btn_shot", "btn_dash", "btn_sword"};
    for (int i = 0; i < 6; ++i) {
        GameObject& c = child(w, touch, names[i]);
        // The first two stand at x 40 and 240 from the left corner, the other four at -40, -240,
        // -440 and -640 from the right. Steps of 200 with a size of 170 leave 30 between
        // neighbours.
        placed(c, i < 2 ? engine::ui::Anchor::BottomLeft : engine::ui::Anchor::BottomRight,
               {i < 2 ? 40.f + 200.f * float(i) : -40.f - 200.f * float(i - 2), -40}, {170, 170});
        auto& b = c.add<engine::ui::Button>();
        b.color = {255, 255, 255, 150};
        b.pressed_color = {255, 255, 255, 235};
    }

    GameObject& hero = w.create("player");
    hero.tag = "Player";
    hero.add<game::move2>();
    hero.add<game::hpbar>().player = hero.handle();

    // Comes after the two audio sources, since it is handed references to both.
    auto& m = w.create("ui_gerenciador").add<ui_management>();
    m.music = engine::Ref<engine::audio::AudioSource>(&music);
    m.music_ui = engine::Ref<engine::audio::AudioSource>(&jingle);
}

class UxLevel : public ::testing::Test {
public:
    void SetUp() override {
        engine::settings::use(engine::settings::Settings(), "");
        game::ux_shared() = game::UxShared{};
        engine::audio::set_paused(false);
        const auto& names = plan::scene_names();
        // Scenes are added in the plan's order because load_scene is given the plan's index.
        // Scenes that are neither the main menu nor a level get a single placeholder object.
        for (int i = 0; i < int(names.size()); ++i) {
            if (i == plan::kMainMenu)
                h.add_scene(names[i], [this](World& w) { build_main_menu(w); });
            else if (i >= plan::kFirstLevel)
                h.add_scene(names[i], build_level);
            else
                h.add_scene(names[i], [](World& w) { w.create("menu_screen"); });
        }
        game::install_player_experience(h.world());
        // The scene tracker is created only by the main menu, so the menu has to be loaded before
        // any level.
        h.world().load_scene(plan::kMainMenu);
        h.tick();
        enter(plan::kFirstLevel);
    }
    virtual void build_main_menu(World& w) { w.create("actual_scene").add<game::actual_scene>(); }
    void TearDown() override {
        engine::settings::use(engine::settings::Settings(), "");
        game::ux_shared() = game::UxShared{};
        engine::audio::set_paused(false);
    }
    void enter(int level) {
        h.world().load_scene(level);
        h.tick(2);
    }
    /// @brief A level with a fresh interface (the old one, a persistent singleton, goes first).
    void fresh_level(int level) {
        // The tick between removal and loading lets the old interface go before the new level
        // creates its own.
        if (ui_management::inst) h.world().remove(ui_management::inst.object());
        h.tick();
        enter(level);
    }
    // Needs a level's interface to exist; it dereferences the singleton unchecked.
    ui_management& ui() { return *ui_management::inst.get(); }
    // Tells whether the object can be found on screen. Hidden objects need find_any instead.
    bool shown(const char* name) { return h.world().find(name).alive(); }
    // A press and its release. The assertion leaves only this helper, so after a failure the
    // calling test carries on with its next line.
    void click(const char* name) {
        ASSERT_TRUE(engine::ui::press_button(h.world(), name, true)) << name << " is not on screen";
        engine::ui::press_button(h.world(), name, false);
    }
    float scale() { return h.world().time_scale(); }
    // Pausing has three signs, the flag, the panel and the stopped clock, and all must agree.
    bool paused() { return ui().pause_control && shown("panel_pause") && scale() == 0; }

    test::Harness h;
};

}  // namespace ux_test
