// Thumbs on the on-screen controls: a finger sliding from one control onto
// another lets go of the first and presses the second, a control's hit margin
// takes touches just outside its drawing, and the focus a pad moves reaches
// only what a tap could reach.
#include <gtest/gtest.h>

#include "platform/ui/focus_nav.hpp"
#include "platform/ui/ui_fixture.hpp"

namespace {

using namespace ui_test;
using Log = std::vector<std::string>;

struct UxTouch : ::testing::Test, UiFixture {};

TEST_F(UxTouch, AFingerSlidingFromOneButtonOntoAnotherReleasesTheFirstAndPressesTheSecond) {
    button("left", {40, 510, 170, 170});
    button("right", {240, 510, 170, 170});
    struct Case {
        const char* what;
        std::vector<Vec2> path;  // down at the first point, moves through the rest, up at the last
        Log log;
    };
    const Case cases[] = {
        {"left onto right", {{100, 600}, {230, 600}, {300, 600}},
         {"press left", "release left", "press right", "release right", "click right"}},
        {"there and back", {{100, 600}, {300, 600}, {100, 600}},
         {"press left", "release left", "press right", "release right", "press left", "release left", "click left"}},
        {"off into the gap and on", {{100, 600}, {225, 600}, {300, 600}},
         {"press left", "release left", "press right", "release right", "click right"}},
        {"off the screen's controls", {{300, 600}, {700, 300}},
         {"press right", "release right"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        down(3, c.path.front());
        for (std::size_t i = 1; i < c.path.size(); ++i) move(3, c.path[i]);
        up(3, c.path.back());
        EXPECT_EQ(take_log(), c.log);
    }
}

TEST_F(UxTouch, TwoFingersSlideIndependently) {
    button("left", {40, 510, 170, 170});
    button("right", {240, 510, 170, 170});
    button("jump", {1070, 510, 170, 170});
    down(0, {100, 600});   // running left
    down(1, {1100, 600});  // jumping
    move(0, {300, 600});   // the running thumb slides right; the jump stays held
    EXPECT_EQ(take_log(), (Log{"press left", "press jump", "release left", "press right"}));
    up(1, {1100, 600});
    EXPECT_EQ(take_log(), (Log{"release jump", "click jump"}));
}

TEST_F(UxTouch, AHitMarginTakesTouchesJustOutsideTheDrawingAndTheNearerButtonWins) {
    ui::Button& l = button("left", {40, 510, 170, 170});
    ui::Button& r = button("right", {240, 510, 170, 170});
    l.hit_margin = r.hit_margin = 24;
    ui::Button& plain = button("plain", {600, 100, 100, 100});  // no margin: exact as before
    struct Case {
        Vec2 at;
        const char* pressed;  // "" for nothing
    };
    const Case cases[] = {
        {{30, 600}, "left"},     // 10 px left of its drawing
        {{100, 490}, "left"},    // 20 px above
        {{10, 600}, ""},         // 30 px out: past the margin
        {{220, 600}, "left"},    // in both margins, 10 px from left, 20 from right
        {{232, 600}, "right"},   // 22 from left, 8 from right
        {{590, 150}, ""},        // beside the button without a margin
    };
    (void)plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        down(0, c.at);
        const Log seen = take_log();
        if (*c.pressed)
            EXPECT_EQ(seen, Log{std::string("press ") + c.pressed});
        else
            EXPECT_TRUE(seen.empty());
        up(0, {-100, -100});
        take_log();
    }
}

TEST_F(UxTouch, ADrawnButtonBeatsAMarginAndABlockingPanelStopsMarginsBelowIt) {
    ui::Button& big = button("big", {100, 100, 200, 200});
    big.hit_margin = 40;
    button("small", {320, 150, 50, 50});  // drawn inside big's margin
    down(0, {330, 170});
    EXPECT_EQ(take_log(), Log{"press small"});
    up(0, {330, 170});
    take_log();

    GameObject& panel = element("panel", {0, 0, 1280, 720});
    panel.add<ui::Image>().block_pointer = true;
    down(0, {310, 120});  // in big's margin, but under the panel
    EXPECT_TRUE(take_log().empty());
}

TEST_F(UxTouch, TheFocusStepsToTheNearestReachableButtonThatWayAndPressesLikeATap) {
    button("play", {430, 340, 420, 118});
    button("options", {430, 490, 420, 118});
    button("sound", {1144, 24, 112, 112});
    ui::Button& off = button("off", {430, 640, 420, 60});
    off.interactable = false;
    ui::FocusNav nav(h.world());
    EXPECT_EQ(nav.focused(), nullptr);
    nav.move(0, 1);
    ASSERT_NE(nav.focused(), nullptr);
    EXPECT_EQ(nav.focused()->name, "play") << "the first step picks the largest";
    nav.move(0, 1);
    EXPECT_EQ(nav.focused()->name, "options");
    nav.move(0, 1);
    EXPECT_EQ(nav.focused()->name, "options") << "nothing reachable further down";
    nav.move(0, -1);
    nav.move(1, 0);
    EXPECT_EQ(nav.focused()->name, "sound");
    EXPECT_TRUE(nav.press());
    EXPECT_EQ(take_log(), (Log{"press sound", "release sound", "click sound"}));

    // A panel over everything leaves only its own buttons to focus.
    GameObject& panel = element("panel", {0, 0, 1280, 720});
    panel.add<ui::Image>().block_pointer = true;
    button("close", {540, 300, 200, 80}, &panel);
    EXPECT_EQ(nav.focused(), nullptr) << "the focused button lies under the panel";
    nav.move(1, 0);
    EXPECT_EQ(nav.focused()->name, "close");
}

}  // namespace
