// The band a banner takes at the bottom centre of the screen is left free by
// the interface in every scene a banner shows over: the menus the launch
// banner lies on, the pause panel, the play field after Continue (the banner
// stays 2 s) and the mission-complete panel. No button, touch control or text
// lies in it, on a 16:9 screen and on a 2.4:1 one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "setup/world_setup.hpp"
#include "flow/ui_management.hpp"
#include "platform/ads/ad_types.hpp"
#include "platform/ads/local_banner_network.hpp"
#include "platform/game_object.hpp"
#include "platform/screen_shape.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace {

using engine::ui::Rect;
namespace ads = engine::ads;

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every control and every line of text on screen that reaches into the band.
std::vector<std::string> in_band(engine::World& world) {
    const Rect band = ads::LocalBannerNetwork::banner_rect(ads::AdSize::banner(), ads::AdPosition::Bottom);
    std::vector<std::string> found;
    for (engine::Obj o : world.objects()) {
        const engine::GameObject* g = o.get();
        if (!g || !g->active() || !g->get<engine::ui::RectTransform>()) continue;
        const auto* text = g->get<engine::ui::Text>();
        const bool shown_text = text && !text->text.empty();
        if (!shown_text && !g->get<engine::ui::Button>()) continue;
        const Rect r = engine::ui::rect_of(*g);
        if (overlap(r, band))
            found.push_back(g->name + " at " + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
                            std::to_string(int(r.w)) + "x" + std::to_string(int(r.h)));
    }
    return found;
}

struct Case {
    const char* what;
    const char* scene;
    std::function<void(engine::World&)> then;  // what the player does before the banner shows
    const char* panel = nullptr;               // the panel that must then be showing
};

void settle(engine::World& world, int ticks) {
    for (int i = 0; i < ticks; ++i) world.tick();
}

void pause(engine::World&) {
    if (game::ui_management* ui = game::ui_management::inst.get()) ui->uipause();
}

const Case kCases[] = {
    {"main menu", "0", nullptr},
    {"zone select", "1", nullptr},
    {"shop", "2", nullptr},
    {"zone01 level select", "3", nullptr},
    {"zone06 level select", "8", nullptr},
    {"pause panel", "zone01_level1", [](engine::World& w) { pause(w); }, "panel_pause"},
    {"play field after Continue", "zone01_level1",
     [](engine::World& w) {
         pause(w);
         settle(w, 2);
         pause(w);
     }},
    {"mission complete", "zone01_level1",
     [](engine::World&) {
         if (game::ui_management* ui = game::ui_management::inst.get()) ui->mission_complete();
     },
     "panel_complete"},
};

TEST(BannerBand, NoControlOrTextLiesWhereTheBannerShowsInAnyScene) {
    engine::settings::use(engine::settings::Settings(), "");
    for (const auto& [shape, w, h] : {std::tuple{"16:9", 1280, 720}, std::tuple{"2.4:1", 1728, 720}}) {
        engine::screen::fit_output(w, h);
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.what) + " on " + shape);
            game::Options o;
            o.headless = true;
            o.memory_store = true;
            o.scene = c.scene;
            game::GameWorld g = game::assemble_world(o);
            ASSERT_GE(g.start, 0);
            game::start_world(*g.world, o, g.start);
            settle(*g.world, 90);  // the level's opening panels come and go
            if (c.then) c.then(*g.world);
            settle(*g.world, 5);
            if (c.panel) {
                const engine::GameObject* panel = g.world->find_any(c.panel).get();
                ASSERT_TRUE(panel && panel->active()) << c.panel << " is not showing";
            }
            for (const std::string& s : in_band(*g.world)) ADD_FAILURE() << s;
        }
    }
    engine::screen::fit_output(1280, 720);
}

}  // namespace
