// The screen layout: the touch controls as the player placed, sized and faded
// them, a hit margin around each, the safe area keeping everything placed
// against the screen clear of a notch, and the controls hidden while a pad is in
// use. Always worked out from the authored values, however often it changes.
#include <gtest/gtest.h>

#include "app/screen_layout.hpp"
#include "ux_level.hpp"

namespace {

using namespace ux_test;
namespace st = engine::settings;

class UxLayout : public UxLevel {
protected:
    engine::ui::RectTransform& rt(const char* name) {
        return *h.world().find_any(name)->get<engine::ui::RectTransform>();
    }
    engine::ui::Button& btn(const char* name) { return *h.world().find_any(name)->get<engine::ui::Button>(); }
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
    EXPECT_EQ(btn("btn_jump").hit_margin, 24);
    EXPECT_EQ(rt("pause").offset, (engine::Vec2{-20, 16}));
    EXPECT_EQ(btn("pause").hit_margin, 0) << "only the thumb controls get a margin";
}

TEST_F(UxLayout, EachControlTakesItsOffsetSizeAndOpacityFromTheAuthoredValues) {
    for (int round = 0; round < 3; ++round) {  // applying again never adds up
        change([](st::Settings& s) {
            s.touch[2] = {-30, -60, 1.5f, 50};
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
    EXPECT_EQ(rt("btn_shot").offset, (engine::Vec2{-240, -40}));

    change([](st::Settings& s) { s.touch = {}; });
    EXPECT_EQ(rt("btn_jump").offset, (engine::Vec2{-40, -40}));
    EXPECT_EQ(btn("btn_jump").color.a, 150);

    // A level loaded afterwards starts with the player's layout.
    change([](st::Settings& s) { s.touch[3] = {0, -20, 1, 100}; });
    fresh_level(plan::kFirstLevel + 1);
    EXPECT_EQ(rt("btn_shot").offset, (engine::Vec2{-240, -60}));
}

TEST_F(UxLayout, TheSafeAreaMovesScreenPlacedElementsInFromTheBordersTheyKeepTo) {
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
    fresh_level(plan::kFirstLevel + 1);
    EXPECT_FALSE(h.world().find_any("touch_controls")->active_self()) << "the next level hides them too";
    game::ux_shared().pad_active = false;  // a finger went down
    game::screen_layout::show_touch_controls(h.world(), true);
    h.tick();
    EXPECT_TRUE(h.world().find_any("touch_controls")->active_self());
}

}  // namespace
