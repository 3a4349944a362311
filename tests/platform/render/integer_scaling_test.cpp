// Whole-step scaling: with it on, the picture grows only by whole factors (bars
// take the rest), and pointers map through the same fit as the drawing.
#include <gtest/gtest.h>

#include "platform/render/letterbox.hpp"

namespace {

struct UxIntegerScaling : ::testing::Test {
    void TearDown() override { engine::set_integer_scaling(false); }
};

TEST_F(UxIntegerScaling, TheScaleIsFlooredToAWholeStepAtOrAbove1280x720) {
    struct Case {
        int w, h;
        float smooth, whole;
    };
    const Case cases[] = {{1280, 720, 1, 1}, {1920, 1080, 1.5f, 1}, {2560, 1440, 2, 2}, {3000, 1800, 2.34375f, 2},
                          {640, 360, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        engine::set_integer_scaling(false);
        EXPECT_FLOAT_EQ(engine::letterbox(c.w, c.h).scale, c.smooth);
        engine::set_integer_scaling(true);
        const engine::Letterbox box = engine::letterbox(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.whole);
        // The screen's centre still lands on the output's centre (the bars split evenly).
        const engine::Vec2 centre = engine::output_to_logical(box, {float(c.w) / 2, float(c.h) / 2});
        EXPECT_NEAR(centre.x, 640, 1);
        EXPECT_NEAR(centre.y, 360, 1);
    }
}

}  // namespace
