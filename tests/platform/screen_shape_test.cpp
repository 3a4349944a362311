// The logical screen's width from the output's shape: 720 tall, 960 (4:3) to
// 1728 (2.4:1) wide; beyond that range the nearest shape shows with bars. A
// finger anywhere on an output of such a shape lands on the matching logical
// point, the edges included.
#include <gtest/gtest.h>

#include "platform/render/letterbox.hpp"
#include "platform/screen_shape.hpp"

namespace {

namespace screen = engine::screen;

class ScreenShape : public testing::Test {
protected:
    void TearDown() override {
        screen::set_width(screen::kAuthoredWidth);
        screen::set_device_insets({});
    }
};

TEST_F(ScreenShape, TheWidthFollowsTheShapeAndBarsOnlyBeyondTheRange) {
    struct Case {
        const char* what;
        int out_w, out_h;
        int width;
        int bar_x, bar_y;  // logical pixels
    } cases[] = {
        {"16:9", 1920, 1080, 1280, 0, 0},
        {"4:3 tablet", 2048, 1536, 960, 0, 0},
        {"19.5:9 phone", 2532, 1170, 1558, 0, 0},
        {"20:9 desktop window", 2400, 1080, 1600, 0, 0},
        {"21:9", 2520, 1080, 1680, 0, 0},
        {"2.4:1 browser in landscape", 2265, 945, 1726, 0, 0},
        {"wider than 2.4:1: bars at the sides", 3000, 1000, 1728, 216, 0},
        {"upright tablet: 4:3 with bars above and below", 1536, 2048, 960, 0, 280},
        {"square", 1000, 1000, 960, 0, 120},
        {"no output yet", 0, 0, 1280, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen::fit_output(c.out_w, c.out_h);
        EXPECT_EQ(screen::width(), c.width);
        if (c.out_w <= 0) continue;
        const engine::Letterbox box = engine::letterbox(c.out_w, c.out_h);
        EXPECT_EQ(box.logical_x, c.bar_x);
        EXPECT_EQ(box.logical_y, c.bar_y);
        // The picture's far corner lands on the logical screen's.
        const engine::Vec2 corner = engine::output_to_logical(
            box, {float(c.out_w) - float(box.logical_x) * box.scale, float(c.out_h) - float(box.logical_y) * box.scale});
        EXPECT_NEAR(corner.x, float(c.width), 0.6f);
        EXPECT_NEAR(corner.y, 720.f, 0.6f);
    }
}

TEST_F(ScreenShape, ChangesCountOnlyWhenSomethingChangedAndInsetsStaySane) {
    const auto r0 = screen::revision();
    EXPECT_FALSE(screen::fit_output(1280, 720));
    EXPECT_EQ(screen::revision(), r0);
    EXPECT_TRUE(screen::fit_output(2520, 1080));
    EXPECT_EQ(screen::revision(), r0 + 1);
    screen::set_device_insets({44, 0, 44, 21});
    screen::set_device_insets({44, 0, 44, 21});
    EXPECT_EQ(screen::revision(), r0 + 2);
    screen::set_device_insets({-5, 1e9f, NAN, 10});
    const screen::Insets in = screen::device_insets();
    EXPECT_EQ(in.left, 0);
    EXPECT_EQ(in.top, 240) << "at most a third of the height";
    EXPECT_EQ(in.right, 0);
    EXPECT_EQ(in.bottom, 10);
    EXPECT_NEAR(screen::view_width(10), 23.333f, 1e-3f);
    EXPECT_NEAR(screen::authored_view_width(10), 17.778f, 1e-3f);
}

TEST_F(ScreenShape, APagesInsetSharesBecomeLogicalPixelsLessWhatABarAlreadyKeepsClear) {
    // A notch over 5 % of the width at each side, a home-indicator band over 3 % of the height.
    screen::set_device_inset_shares({0.05f, 0, 0.05f, 0.03f});
    screen::fit_output(2532, 1170);  // 1558 wide, 1.625 output pixels to a logical one
    screen::Insets in = screen::device_insets();
    EXPECT_NEAR(in.left, 0.05f * 2532 / 1.625f, 0.2f);
    EXPECT_NEAR(in.right, 0.05f * 2532 / 1.625f, 0.2f);
    EXPECT_NEAR(in.bottom, 0.03f * 1170 / 1.625f, 0.2f);
    EXPECT_EQ(in.top, 0);
    // Turned upright (a tablet): the bars above and below are wider than the band.
    screen::fit_output(1536, 2048);
    in = screen::device_insets();
    EXPECT_EQ(in.bottom, 0);
    EXPECT_NEAR(in.left, 0.05f * 1536 / 1.6f, 0.2f);
    // Insets given in logical pixels replace the shares.
    screen::set_device_insets({10, 0, 0, 0});
    screen::fit_output(2532, 1170);
    EXPECT_EQ(screen::device_insets(), (screen::Insets{10, 0, 0, 0}));
}

}  // namespace
