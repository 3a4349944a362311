// Every panel and menu screen, opened as a player opens it and looked at under
// keyboard focus: the focus rests on one of its own buttons from the start, so
// Enter acts at once, and an arrow step keeps it there. GAME_PANEL_SHOTS=DIR also saves a screenshot of each,
// focus frame included, to look at (docs/settings.md).
#include <cstdlib>
#include <functional>
#include <string>

#include "experience/windowed_game.hpp"
#include "flow/ui_management.hpp"
#include "platform/render/headless_canvas.hpp"
#include "platform/ui/ui_system.hpp"

namespace {

using Panels = WindowedGame;

bool showing(engine::World& world, const char* name) {
    engine::GameObject* o = world.find_any(name).get();
    return o && o->active();
}

engine::GameObject* focused_object() {
    engine::ui::FocusNav* f = game::ux_shared().focus;
    return f ? f->focused() : nullptr;
}

void click(engine::World& world, const char* button) {
    engine::ui::press_button(world, button, true);
    engine::ui::press_button(world, button, false);
}

bool inside(const engine::GameObject* o, const engine::GameObject* panel) {
    for (; o; o = o->parent())
        if (o == panel) return true;
    return false;
}

void close_story(Panels& p) {
    ASSERT_TRUE(p.until([&] { return p.shown("history_panel"); }));
    p.tap_key(SDLK_RETURN);
    ASSERT_TRUE(p.until([&] { return !p.shown("history_panel"); }, 60));
}

struct Case {
    const char* what;
    const char* scene;
    std::function<void(Panels&)> open;
    const char* panel;  // the object the focused button lies in ("": the scene's own)
};

const Case kCases[] = {
    {"main menu", "main_menu", nullptr, ""},
    {"settings", "main_menu", [](Panels& p) { click(p.world(), "options"); }, "opt_panel"},
    {"zone select", "zone_select", nullptr, ""},
    {"shop", "shop", nullptr, ""},
    {"level select", "zone01", nullptr, ""},
    {"story", "zone01_level1", nullptr, "history_panel"},
    {"tip", "zone01_level1",
     [](Panels& p) {
         close_story(p);
         p.key(SDLK_RIGHT, true);
         p.until([&] { return p.shown("message_0_panel"); }, 60 * 20);
         p.key(SDLK_RIGHT, false);
     },
     "message_0_panel"},
    {"pause", "zone01_level1",
     [](Panels& p) {
         close_story(p);
         p.tap_key(SDLK_ESCAPE);
     },
     "panel_pause"},
    {"game over", "zone01_level1",
     [](Panels& p) {
         close_story(p);
         // As the life bar does at 0 hp: every frame, until the panel comes.
         p.until([&] {
             if (game::ui_management* ui = game::ui_management::inst.get()) ui->gameover();
             return showing(p.world(), "panel_fail");
         }, 240);
     },
     "panel_fail"},
    {"mission complete", "zone01_level1",
     [](Panels& p) {
         close_story(p);
         if (game::ui_management* ui = game::ui_management::inst.get()) ui->mission_complete();
     },
     "panel_complete"},
};

TEST_F(Panels, EveryPanelAndMenuOpensWithTheFocusOnOneOfItsOwnButtons) {
    const char* shots = std::getenv("GAME_PANEL_SHOTS");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        start(c.scene);
        until([] { return false; }, 90);
        if (c.open) c.open(*this);
        if (*c.panel) {
            ASSERT_TRUE(until([&] { return showing(world(), c.panel); }, 240)) << c.panel << " never showed";
        }
        const engine::GameObject* panel = *c.panel ? world().find_any(c.panel).get() : nullptr;
        auto in_panel = [&] { return focused_object() && (!panel || inside(focused_object(), panel)); };
        ASSERT_TRUE(until(in_panel, 120)) << "the focus is on '" << focused() << "'";
        tap_key(SDLK_RIGHT);  // a step under keyboard focus, as a player looks around
        EXPECT_TRUE(in_panel()) << "the focus left the panel for '" << focused() << "'";
        if (shots) {
            std::string name = c.what;
            for (char& ch : name)
                if (ch == ' ') ch = '_';
            EXPECT_EQ(engine::save_screenshot(world(), std::string(shots) + "/" + name + ".png"), "");
        }
    }
}

}  // namespace
