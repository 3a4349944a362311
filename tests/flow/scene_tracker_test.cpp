// The scene plan, the scene tracker and persistent singletons across loads.
#include <gtest/gtest.h>

#include "flow/actual_scene.hpp"
#include "flow/game_manager.hpp"
#include "flow/scene_plan.hpp"
#include "support/harness.hpp"

namespace {

namespace plan = game::scene_plan;

// Pins the numbering of the scene plan, then checks that the scene tracker and the game manager
// stay single objects while scenes come and go. The plan test compares indices, names and offsets
// with fixed numbers. The fixture registers three small scenes, two of them with the same
// persistent objects, so that loading the third brings in second copies. Each tracker test loads a
// scene, ticks once so that the load takes place, and then reads the static instance or the store.
TEST(ScenePlan, IndicesNamesAndOffsets) {
    const auto& names = plan::scene_names();
    ASSERT_EQ(names.size(), 45u);
    EXPECT_EQ(names[plan::kZoneSelect], "zone_select");
    EXPECT_EQ(names[3], "zone01");
    EXPECT_EQ(names[8], "zone06");
    struct Case {
        int zone, level, index;
    };
    // An index is 8 + 6 * (zone - 1) + level: zone 3, level 4 gives 8 + 12 + 4 = 24. The cases
    // take the first and last levels of the plan, the end of zone 1 and one from the middle.
    for (Case c : {Case{1, 1, 9}, Case{1, 6, 14}, Case{3, 4, 24}, Case{6, 6, 44}}) {
        EXPECT_EQ(plan::level_index(c.zone, c.level), c.index);
        EXPECT_EQ(names[c.index], plan::level_name(plan::zone_id(c.zone), c.level));
        // For zone 3, level 4 the offset is 19, and 24 - 19 = 5.
        EXPECT_EQ(c.index - plan::zone_offset(c.zone), c.level + 1) << "the next level's number";
    }
    EXPECT_EQ(names[24], "zone03_level4");
}

struct SceneTrackerTest : ::testing::Test {
    test::Harness h;
    void SetUp() override {
        auto menu = [](engine::World& w) {
            w.create("actual_scene").add<game::actual_scene>();
            w.create("game_manager").add<game::game_manager>();
        };
        h.add_scene("main_menu", menu);
        h.add_scene("zone_select", [](engine::World& w) { w.create("zone_select_root"); });
        // Same builder under a second name, so index 2 acts as a return to the main menu.
        h.add_scene("main_menu_again", menu);
    }
};

TEST_F(SceneTrackerTest, FollowsEveryLoadAndALaterCopyRemovesItself) {
    EXPECT_FALSE(game::actual_scene::inst) << "an instance of an earlier world is gone";
    h.world().load_scene(0);
    h.tick();
    // The raw pointer is kept over two loads, which works only because the tracker's object
    // persists.
    auto* tracker = game::actual_scene::inst.get();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(tracker->scene, 0);
    EXPECT_EQ(h.world().store().get_string("mute"), "false");

    // Serves as a mark: a new copy would not carry this value.
    tracker->zone_detect = "zone02";
    h.world().load_scene(1);
    h.tick();
    EXPECT_EQ(game::actual_scene::inst.get(), tracker) << "persistent across loads";
    EXPECT_EQ(tracker->scene, 1);

    h.world().load_scene(2);
    h.tick();
    EXPECT_EQ(game::actual_scene::inst.get(), tracker) << "the later copy removed itself";
    EXPECT_EQ(tracker->scene, 2);
    EXPECT_EQ(tracker->zone_detect, "zone02");
    // The second load of the menu objects made four of them; the two copies removed themselves,
    // and zone_select_root went with its scene.
    EXPECT_EQ(h.world().find_all_tag("Untagged").size(), 2u) << "one tracker and one game_manager left";
}

TEST_F(SceneTrackerTest, RemovedInstanceLetsTheNextCopyTakeOver) {
    h.world().load_scene(0);
    h.tick();
    // A handle, not a pointer, so that it can still be compared after its object is gone.
    engine::Obj first = game::game_manager::inst.object();
    h.world().remove(first);
    h.tick();
    EXPECT_FALSE(game::game_manager::inst);
    h.world().load_scene(2);
    h.tick();
    ASSERT_TRUE(game::game_manager::inst);
    EXPECT_NE(game::game_manager::inst.object(), first);
}

TEST_F(SceneTrackerTest, UnlockedZoneWritesOne) {
    h.world().load_scene(0);
    h.tick();
    h.world().store().set_int("zones_unlocked", 5);
    game::actual_scene::inst->unlocked_zone();
    // The 5 becomes 1: the call writes a fixed value and neither adds to the old one nor keeps the
    // larger.
    EXPECT_EQ(h.world().store().get_int("zones_unlocked"), 1);
}

}  // namespace

namespace {

TEST_F(SceneTrackerTest, ALaterCopyDoesNotResetTheMuteSwitch) {
    h.world().load_scene(0);
    h.tick();
    // A first start writes "false" here, so a "true" that survives the next load proves that the
    // copy's start did not run.
    h.world().store().set_string("mute", "true");
    h.world().load_scene(2);  // the main menu again: its tracker copy goes before it starts
    h.tick();
    EXPECT_EQ(h.world().store().get_string("mute"), "true");
}

}  // namespace
