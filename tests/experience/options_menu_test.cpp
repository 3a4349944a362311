// The settings screens in the main menu's options panel: a change made there is
// in force and in the settings file at once, a binding takes the next key, and
// the touch-layout editor moves, sizes and fades the control picked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "experience/options_menu.hpp"
#include "experience/pad_hooks.hpp"
#include "experience/texts.hpp"
#include "experience/ux_shared.hpp"
#include "flow/menu_01.hpp"
#include "platform/input/gamepad.hpp"
#include "platform/input/key_bindings.hpp"
#include "platform/ui/focus_nav.hpp"
#include "ux_level.hpp"

namespace {

using namespace ux_test;
namespace st = engine::settings;

// The main menu as its scene has it: the options button and panel with its card.
void menu_scene(World& w) {
    // Only the names and components the options screens look for are built here. The objects carry
    // no layout, because the tests press buttons by name and never by position.
    w.create("actual_scene").add<game::actual_scene>();
    GameObject& opt_btn = w.create("options");
    opt_btn.add<engine::ui::Button>();
    GameObject& panel = w.create("opt_panel");
    // The image blocks the pointer, so a press on the open panel stops there.
    panel.add<engine::ui::Image>().block_pointer = true;
    GameObject& card = child(w, panel, "opt_card");
    button(w, card, "opt_settings");
    button(w, card, "opt_close");
    w.create("menu").add<game::menu_01>();
}

// Starts each test on the main menu with the options panel already open and the settings tied to a
// real file, so a test can compare the live settings with what was written.
class UxOptions : public UxLevel {
protected:
    // The base SetUp has to come first, because it puts default settings with an empty path in
    // force and would undo the file chosen here. The main menu is then entered again, as the base
    // leaves the world in the first level.
    void SetUp() override {
        UxLevel::SetUp();
        // The process id in the name keeps test processes running side by side from writing to
        // each other's file.
        path = (std::filesystem::temp_directory_path() / ("ux_options_" + std::to_string(::getpid()) + ".ini")).string();
        st::use(st::Settings(), path);
        enter(plan::kMainMenu);
        click("options");
        h.tick();
    }
    void TearDown() override {
        std::filesystem::remove(path);
        UxLevel::TearDown();
    }
    void build_main_menu(World& w) override { menu_scene(w); }
    // The menu component sits on the persistent "ux" object and is looked up on each call. The
    // name must exist, since the result is dereferenced unchecked; the same goes for text() and
    // caption().
    game::options_menu& menu() { return *h.world().find_any("ux")->get<game::options_menu>(); }
    std::string text(const char* name) { return h.world().find_any(name)->get<engine::ui::Text>()->text; }
    std::string caption(const char* name) { return h.world().find_any(name)->get<engine::ui::Button>()->label; }
    std::string path;
};

// Walks from the card to the settings and changes one value of each kind: a stepped percentage, an
// on/off switch and a scale.
TEST_F(UxOptions, SettingsOpensFromTheCardAndAChangeIsInForceAndSavedAtOnce) {
    ASSERT_TRUE(shown("opt_panel"));
    EXPECT_FALSE(shown("ux_settings"));
    click("opt_settings");
    h.tick();
    ASSERT_TRUE(shown("ux_settings"));
    EXPECT_TRUE(shown("ux_page_0"));
    EXPECT_EQ(text("ux_opt.music_volume_value"), "100 %");
    // One press is a step of 10, so two take 100 to 80. The value text is read without a tick in
    // between, so the press itself has to refresh it.
    click("ux_opt.music_volume_less");
    click("ux_opt.music_volume_less");
    EXPECT_EQ(st::current().music_volume, 80);
    EXPECT_EQ(text("ux_opt.music_volume_value"), "80 %");
    // load() reads the file anew, so this fails if the change only reached the settings in memory.
    EXPECT_EQ(st::load(path).music_volume, 80) << "written to the file";

    click("ux_tab_1");
    h.tick();
    EXPECT_FALSE(shown("ux_page_0"));
    EXPECT_EQ(text("ux_opt.coyote_time_value"), "Off");
    click("ux_opt.coyote_time_more");
    EXPECT_TRUE(st::current().coyote_time);
    click("ux_opt.damage_scale_less");
    EXPECT_EQ(st::current().damage_scale, 75);

    // Closing the options panel closes the screens on it too.
    click("ux_settings_back");
    h.tick();
    EXPECT_FALSE(shown("ux_settings"));
}

// Follows one capture from the press on a binding button to the saved key, then a cancelled
// capture and a reset. offer_key_to_capture returns true when the capture swallows the key and
// false when the key is left to the game.
TEST_F(UxOptions, ABindingTakesTheNextKeyAndTheButtonShowsIt) {
    click("opt_settings");
    click("ux_tab_2");
    h.tick();
    EXPECT_EQ(caption("ux_key_jump"), "Up");
    click("ux_key_jump");
    h.tick();
    EXPECT_TRUE(game::ux_shared().capture.active);
    EXPECT_EQ(caption("ux_key_jump"), game::tr("bind.press_key"));
    // The second argument marks a key repeat. A held key must not end the capture, so the repeat
    // is swallowed and the capture stays active for the fresh press two lines below.
    EXPECT_TRUE(game::offer_key_to_capture(SDLK_w, true)) << "a repeat is taken, and binds nothing";
    EXPECT_TRUE(game::ux_shared().capture.active);
    EXPECT_TRUE(game::offer_key_to_capture(SDLK_w, false));
    EXPECT_FALSE(game::offer_key_to_capture(SDLK_x, false)) << "the next key plays again";
    h.tick();
    EXPECT_EQ(caption("ux_key_jump"), "W");
    // A binding maps the physical key to the key the game already listens for: W now arrives as
    // Up, the default jump key, so the jump code needs no knowledge of W.
    EXPECT_EQ(engine::input::bound_key(SDLK_w), engine::Key::Up);
    EXPECT_EQ(st::load(path).keys[std::size_t(st::Action::Jump)], "W");
    click("ux_key_dash");
    // Escape is still swallowed, so it can't also act on the menu, but it leaves the old binding
    // "D" in place.
    EXPECT_TRUE(game::offer_key_to_capture(SDLK_ESCAPE, false));
    EXPECT_EQ(st::current().keys[std::size_t(st::Action::Dash)], "D") << "Escape cancels";
    click("ux_opt.reset_keys");
    h.tick();
    EXPECT_EQ(caption("ux_key_jump"), "Up");
}

TEST_F(UxOptions, APadBindingTakesTheNextButtonAndThatButtonDoesNothingElse) {
    // The pad is built on the focus and key sources, so it is declared last and destroyed before
    // them.
    engine::ui::FocusNav focus(h.world());
    engine::input::KeySources keys;
    engine::input::Gamepad pad(h.world().input(), keys, game::pad_hooks(h.world(), focus));
    click("opt_settings");
    click("ux_tab_3");
    click("ux_pad_shot");
    h.tick();
    EXPECT_EQ(caption("ux_pad_shot"), game::tr("bind.press_button"));
    // The event goes straight to the pad's handler, so the test needs neither a connected
    // controller nor SDL's event queue.
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    pad.handle(e);
    h.tick();
    EXPECT_FALSE(game::ux_shared().capture.active);
    EXPECT_EQ(caption("ux_pad_shot"), "RB") << "shown as players know it";
    // The file holds SDL's own name for the button, while the screen shows the short label "RB".
    EXPECT_EQ(st::load(path).pad[std::size_t(st::Action::Shot)], "rightshoulder");
    EXPECT_EQ(focus.focused(), nullptr) << "the press chose the button; it pressed nothing in the menu";
}

// Checks the editor's sums on one control, in the settings, on the preview and in the file.
TEST_F(UxOptions, TheTouchEditorMovesSizesAndFadesThePickedControl) {
    // The menu scene has no touch controls of its own; the preview is made from this template. Its
    // numbers match the jump button of the test levels.
    h.scenes().add_template([] {
        engine::Template t;
        t.name = t.root.name = "touch_controls";
        engine::ObjectDesc jump;
        jump.name = "btn_jump";
        jump.components.push_back({"RectTransform", {{"anchor", "bottom_right"}, {"offset", {-40, -40}}, {"size", {170, 170}}}});
        jump.components.push_back({"Button", {{"color", {255, 255, 255, 150}}}});
        t.root.children.push_back(jump);
        return t;
    }());
    enter(plan::kMainMenu);  // built again, now with the controls to preview
    click("options");
    click("opt_settings");
    click("ux_tab_4");
    click("ux_opt.edit_touch");
    h.tick();
    ASSERT_TRUE(shown("ux_touch_editor"));
    GameObject* jump = h.world().find_any("touch_preview")->find_child("btn_jump");
    ASSERT_NE(jump, nullptr);
    engine::ui::press_button(h.world(), "btn_jump", true);  // picked by a tap
    engine::ui::press_button(h.world(), "btn_jump", false);
    // 2 is the jump button's place in the touch array, the same index the settings use below.
    EXPECT_EQ(menu().selected(), 2);
    // The arguments are steps added to the picked control's layout: x, y, size factor and opacity
    // in percent. From the default 0, 0, 1, 100 the two calls give -10, -10, 1.2, 70.
    menu().adjust_control(-10, 0, 0.2f, -30);
    menu().adjust_control(0, -10, 0, 0);
    h.tick();
    EXPECT_EQ(st::current().touch[2], (st::ControlLayout{-10, -10, 1.2f, 70}));
    auto* rt = jump->get<engine::ui::RectTransform>();
    // The preview applies the layout to the template's values: offset -40 - 10 = -50, size 170 *
    // 1.2 = 204, alpha 150 * 0.7 = 105.
    EXPECT_EQ(rt->offset, (engine::Vec2{-50, -50}));
    EXPECT_NEAR(rt->size.x, 204, 1e-3);
    EXPECT_NEAR(rt->size.y, 204, 1e-3);
    EXPECT_EQ(jump->get<engine::ui::Button>()->color.a, 105);
    EXPECT_EQ(st::load(path).touch[2], st::current().touch[2]);
    click("ux_touch_done");
    h.tick();
    EXPECT_FALSE(shown("ux_touch_editor"));
    EXPECT_TRUE(shown("ux_settings"));
}

TEST_F(UxOptions, TheTouchEditorWarnsOfOverlappingControlsAndResetsThemAll) {
    h.scenes().add_template([] {
        engine::Template t;
        t.name = t.root.name = "touch_controls";
        // Measured from the right edge, jump covers 40 to 210 and shot 240 to 410, which leaves 30
        // between them. Moved 80 to the left, jump covers 120 to 290 and lies 50 over shot.
        for (auto [name, x] : {std::pair{"btn_shot", -240}, std::pair{"btn_jump", -40}}) {
            engine::ObjectDesc c;
            c.name = name;
            c.components.push_back({"RectTransform", {{"anchor", "bottom_right"}, {"offset", {x, -40}}, {"size", {170, 170}}}});
            c.components.push_back({"Button", {{"color", {255, 255, 255, 150}}}});
            t.root.children.push_back(c);
        }
        return t;
    }());
    enter(plan::kMainMenu);
    click("options");
    click("opt_settings");
    click("ux_tab_4");
    click("ux_opt.edit_touch");
    h.tick();
    auto warning = [&] { return h.world().find_any("ux_touch_overlap")->get<engine::ui::Text>()->text; };
    EXPECT_EQ(warning(), "") << "apart as authored";
    engine::ui::press_button(h.world(), "btn_jump", true);
    engine::ui::press_button(h.world(), "btn_jump", false);
    for (int i = 0; i < 8; ++i) menu().adjust_control(-10, 0, 0, 0);  // 80 to the left: over the shot button
    h.tick(2);
    EXPECT_NE(warning().find("overlap"), std::string::npos) << warning();
    // The warning names the control by its translated label, so the check asks for the same text
    // instead of a fixed word.
    EXPECT_NE(warning().find(game::tr("control.btn_jump")), std::string::npos);
    engine::ui::press_button(h.world(), "btn_shot", true);
    engine::ui::press_button(h.world(), "btn_shot", false);
    // Steps go to the control tapped last, here shot. With two layouts changed, a reset that
    // cleared only the picked one would fail below.
    menu().adjust_control(0, -10, 0, 0);  // a second control moved too
    click("ux_touch_reset_all");
    h.tick(2);
    for (std::size_t i = 0; i < st::kTouchCount; ++i) EXPECT_EQ(st::current().touch[i], st::ControlLayout{}) << i;
    EXPECT_EQ(warning(), "") << "apart again";
}

}  // namespace
