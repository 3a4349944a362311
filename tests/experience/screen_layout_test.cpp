// The screen layout: the touch controls as the player placed, sized and faded
// them, a hit margin around each, the safe area keeping everything placed
// against the screen clear of a notch, and the controls hidden while a pad is in
// use. Always worked out from the authored values, however often it changes.
#include <gtest/gtest.h>

#include "experience/screen_layout.hpp"
#include "platform/screen_shape.hpp"
#include "ux_level.hpp"

namespace {

using namespace ux_test;
namespace st = engine::settings;

// Reads the live components by name on each call, so the helpers still work after a level has been
// replaced.
class UxLayout : public UxLevel {
protected:
    engine::ui::RectTransform& rt(const char* name) {
        return *h.world().find_any(name)->get<engine::ui::RectTransform>();
    }
    engine::ui::Button& btn(const char* name) { return *h.world().find_any(name)->get<engine::ui::Button>(); }
    // Edits the live settings in place, announces the edit with changed(), then ticks once so that
    // the layout is up to date when the test reads it.
    void change(const std::function<void(st::Settings&)>& fn) {
        fn(st::current());
        st::changed();
        h.tick();
    }
};

TEST_F(UxLayout, ByDefaultTheControlsStayAsAuthoredWithAHitMargin) {
    EXPECT_EQ(rt("btn_jump").offset, (engine::Vec2{-40, -40}));
    EXPECT_EQ(rt("btn_jump").size, (engine::Vec2{170, 170}));
    EXPECT_EQ(btn("btn_jump").color.a, 150);
    EXPECT_EQ(btn("btn_jump").pressed_color.a, 235);
    // 24 is the default margin from the settings; the level itself sets none.
    EXPECT_EQ(btn("btn_jump").hit_margin, 24);
    EXPECT_EQ(rt("pause").offset, (engine::Vec2{-20, 16}));
    EXPECT_EQ(btn("pause").hit_margin, 0) << "only the thumb controls get a margin";
}

// Applies one layout three times. Were each round worked out from the last result, jump's x would
// end at -40 - 3 * 30 = -130 instead of -70.
TEST_F(UxLayout, EachControlTakesItsOffsetSizeAndOpacityFromTheAuthoredValues) {
    for (int round = 0; round < 3; ++round) {  // applying again never adds up
        change([](st::Settings& s) {
            // Jump, authored at -40, -40 with size 170, goes to -70, -100 and 170 * 1.5 = 255. Its
            // alphas halve: 150 to 75, and 235 to 117.5, rounded up to 118.
            s.touch[2] = {-30, -60, 1.5f, 50};
            // 200 percent of alpha 150 would be 300, so this entry tests the cap at 255.
            s.touch[0] = {10, 0, 0.5f, 200};
            s.hit_margin = 40;
        });
    }
    EXPECT_EQ(rt("btn_jump").offset, (engine::Vec2{-70, -100}));
    EXPECT_EQ(rt("btn_jump").size, (engine::Vec2{255, 255}));
    EXPECT_EQ(btn("btn_jump").color.a, 75);
    EXPECT_EQ(btn("btn_jump").pressed_color.a, 118);
    EXPECT_EQ(rt("btn_left").size, (engine::Vec2{85, 85}));
    EXPECT_EQ(btn("btn_left").color.a, 255) << "twice as solid, at most opaque";
    EXPECT_EQ(btn("btn_shot").hit_margin, 40);
    // Shot has no entry of its own and keeps its place; only the margin, shared by the thumb
    // controls, reaches it.
    EXPECT_EQ(rt("btn_shot").offset, (engine::Vec2{-240, -40}));

    // Default layouts must bring the authored numbers back exactly, which works only if those were
    // kept apart from the applied ones.
    change([](st::Settings& s) { s.touch = {}; });
    EXPECT_EQ(rt("btn_jump").offset, (engine::Vec2{-40, -40}));
    EXPECT_EQ(btn("btn_jump").color.a, 150);

    // A level loaded afterwards starts with the player's layout.
    change([](st::Settings& s) { s.touch[3] = {0, -20, 1, 100}; });
    fresh_level(plan::kFirstLevel + 1);
    EXPECT_EQ(rt("btn_shot").offset, (engine::Vec2{-240, -60}));
}

TEST_F(UxLayout, TheSafeAreaMovesScreenPlacedElementsInFromTheBordersTheyKeepTo) {
    // The order is left, top, right, bottom. An element moves by the two borders its anchor names:
    // the pause button, top right, goes from -20, 16 to -20 - 60 = -80 and 16 + 20 = 36.
    change([](st::Settings& s) { s.safe_area = {40, 20, 60, 10}; });
    EXPECT_EQ(rt("btn_left").offset, (engine::Vec2{80, -50})) << "bottom left: right by left, up by bottom";
    EXPECT_EQ(rt("btn_jump").offset, (engine::Vec2{-100, -50})) << "bottom right";
    EXPECT_EQ(rt("pause").offset, (engine::Vec2{-80, 36})) << "top right";
    change([](st::Settings& s) { s.safe_area = {}; });
    EXPECT_EQ(rt("pause").offset, (engine::Vec2{-20, 16}));
}

TEST_F(UxLayout, TheControlsHideWhileAPadIsInUseAndComeBackWithTheNextTouch) {
    GameObject* controls = h.world().find_any("touch_controls").get();
    game::ux_shared().pad_active = true;
    h.tick();
    EXPECT_FALSE(controls->active_self());
    // The new level brings its own controls object, so the checks from here on look it up again
    // instead of using the pointer above.
    fresh_level(plan::kFirstLevel + 1);
    EXPECT_FALSE(h.world().find_any("touch_controls")->active_self()) << "the next level hides them too";
    game::ux_shared().pad_active = false;  // a finger went down
    game::screen_layout::show_touch_controls(h.world(), true);
    h.tick();
    EXPECT_TRUE(h.world().find_any("touch_controls")->active_self());
}

}  // namespace

namespace {

using namespace ux_test;
namespace st = engine::settings;

// Adds real screen shapes to the layout tests. Screen width and device insets belong to the
// engine, not to the test's world, so they are put back after each test or the next would start on
// the last shape used.
class UxLayoutWidths : public UxLayout {
protected:
    void TearDown() override {
        engine::screen::set_width(engine::screen::kAuthoredWidth);
        engine::screen::set_device_insets({});
        UxLayout::TearDown();
    }
    // The rectangle as laid out on the current screen, where rt() gives the offset and size it is
    // worked out from.
    engine::ui::Rect rect(const char* name) { return engine::ui::rect_of(*h.world().find_any(name).get()); }
    void resize(int out_w, int out_h) {
        engine::screen::fit_output(out_w, out_h);
        h.tick();
    }
};

TEST_F(UxLayoutWidths, AMovedControlKeepsItsPlaceFromItsCornerAndStaysInsideANarrowScreen) {
    change([](st::Settings& s) {
        s.touch[2] = {-30, -20, 1, 100};   // jump: a little in from the bottom-right corner
        // Run right starts at 240, so its left edge goes to 1140 and its right edge to 1310. The
        // three outputs below give logical widths of 1680, 1280 and 960: it fits the first and
        // must be held back on the other two.
        s.touch[1] = {900, 0, 1, 100};     // run right: far along the bottom, fine on a wide screen
    });
    for (const auto& [out_w, out_h] : {std::pair{2520, 1080}, std::pair{1280, 720}, std::pair{1024, 768}}) {
        SCOPED_TRACE(out_w);
        resize(out_w, out_h);
        const engine::Vec2 screen = engine::ui::screen_size();
        const engine::ui::Rect jump = rect("btn_jump");
        EXPECT_FLOAT_EQ(screen.x - (jump.x + jump.w), 70) << "40 authored + 30 moved, from the right edge";
        EXPECT_FLOAT_EQ(screen.y - (jump.y + jump.h), 60);
        const engine::ui::Rect run = rect("btn_right");
        EXPECT_LE(run.x + run.w, screen.x) << "whole on the screen";
    }
    // Holding the control back on a narrow screen must not change the stored offset, or it could
    // not return to 1140 here.
    resize(2520, 1080);
    EXPECT_FLOAT_EQ(rect("btn_right").x, 240 + 900) << "where the player put it, with room for it";
}

// Each border takes the larger of the two values, not their sum: left max(40, 20) = 40, right
// max(0, 50) = 50, bottom max(10, 24) = 24. A sum would put the left button at 100 instead of 80.
TEST_F(UxLayoutWidths, TheDevicesSafeAreaAddsToTheSettingBorderByBorder) {
    change([](st::Settings& s) { s.safe_area = {40, 0, 0, 10}; });
    engine::screen::set_device_insets({20, 0, 50, 24});  // a notch on the right, a home-indicator band
    resize(2532, 1170);
    EXPECT_EQ(rt("btn_left").offset, (engine::Vec2{80, -64})) << "the larger of each: 40 left, 24 bottom";
    EXPECT_EQ(rt("btn_jump").offset, (engine::Vec2{-90, -64})) << "50 right";
    engine::screen::set_device_insets({});
    h.tick();
    EXPECT_EQ(rt("btn_jump").offset, (engine::Vec2{-40, -50})) << "the setting alone";
}

}  // namespace
