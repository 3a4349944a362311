// A tap on a locked zone of the zone-select screen shakes the button and says
// which boss opens that zone; an open zone is not covered.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "setup/world_setup.hpp"

namespace {

// Taps the locked button once and follows it for 30 ticks, then reads the line of text and checks
// that the scene has not changed.
TEST(LockedZone, ATapOnALockedZoneShakesItAndNamesTheBossThatOpensIt) {
    game::Options o;
    o.headless = true;
    o.memory_store = true;
    o.scene = "zone_select";
    game::GameWorld g = game::assemble_world(o);
    engine::World& w = *g.world;
    game::start_world(w, o, g.start);
    w.run_ticks(3);
    ASSERT_EQ(w.active_scene_name(), "zone_select");
    EXPECT_FALSE(w.find("ux_locked_zone01")) << "zone01 is always open";
    engine::GameObject* zone3 = w.find("btn_zone03").get();
    ASSERT_TRUE(zone3);
    // The resting place, taken before the tap; every later offset is measured from it.
    const engine::ui::Rect home = engine::ui::rect_of(*zone3);
    const engine::Vec2 at{home.x + home.w / 2, home.y + home.h / 2};
    // Down and up with the same pointer at the same point make a tap; a move between them could
    // count as a drag.
    engine::ui::pointer(w, 0, at, engine::ui::PointerPhase::Down);
    engine::ui::pointer(w, 0, at, engine::ui::PointerPhase::Up);
    // Keeps the largest offset to either side, since the button swings both ways and a single
    // reading could fall on its way through the middle.
    float widest = 0;
    for (int t = 0; t < 30; ++t) {
        w.run_ticks(1);
        widest = std::max(widest, std::abs(engine::ui::rect_of(*zone3).x - home.x));
    }
    EXPECT_GT(widest, 3.f) << "the button shook";
    // The 30 ticks must outlast the shake, or this would catch the button off its place.
    EXPECT_FLOAT_EQ(engine::ui::rect_of(*zone3).x, home.x) << "and came back to its place";
    engine::GameObject* line = w.find("ux_locked_line").get();
    ASSERT_TRUE(line && line->active());
    EXPECT_NE(line->get<engine::ui::Text>()->text.find("tank"), std::string::npos) << line->get<engine::ui::Text>()->text;
    EXPECT_EQ(w.active_scene_name(), "zone_select") << "the zone stays locked";
}

}  // namespace
