// The interface on screens of other shapes: an element anchored to a corner
// is drawn at that corner of the real screen, and a finger on the output pixel
// where it was drawn presses it; narrower than 16:9 the interface is shown
// scaled down from a space 1280 wide, so a menu laid out for 16:9 still fits.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/render/headless_canvas.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/screen_shape.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

namespace screen = engine::screen;

struct ScreenWidth : ::testing::Test, UiFixture {
    void TearDown() override { screen::set_width(screen::kAuthoredWidth); }

    ui::Button& corner_button(ui::Anchor a, Vec2 offset) {
        ui::Button& b = button("corner", {0, 0, 100, 100});
        auto* rt = b.object().get<ui::RectTransform>();
        rt->anchor = a;
        rt->offset = offset;
        b.color = {255, 0, 0, 255};
        return b;
    }
};

TEST_F(ScreenWidth, ACornerButtonIsDrawnAtTheRealCornerAndATouchThereHitsIt) {
    struct Case {
        const char* what;
        int out_w, out_h;
        float ui_w, ui_h;
    } cases[] = {
        {"4:3", 1024, 768, 1280, 960},
        {"16:9", 1280, 720, 1280, 720},
        {"21:9", 2520, 1080, 1680, 720},
    };
    corner_button(ui::Anchor::BottomRight, {-20, -20});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen::fit_output(c.out_w, c.out_h);
        EXPECT_EQ(ui::screen_size(), (Vec2{c.ui_w, c.ui_h}));
        engine::HeadlessCanvas canvas(c.out_w, c.out_h);
        ASSERT_TRUE(canvas.ok()) << canvas.error();
        canvas.draw(h.world());
        // 20 interface pixels in from the bottom-right corner, 100 wide.
        const float out_per_ui = float(c.out_h) / c.ui_h;
        const int x = c.out_w - int(70 * out_per_ui), y = c.out_h - int(70 * out_per_ui);
        EXPECT_EQ(canvas.pixel(x, y), (engine::Pixel{255, 0, 0, 255})) << "drawn at the corner";
        EXPECT_NE(canvas.pixel(c.out_w - int(10 * out_per_ui), y), (engine::Pixel{255, 0, 0, 255}))
            << "and 20 pixels clear of the edge";
        const Vec2 at = engine::finger_to_logical({float(x) / float(c.out_w), float(y) / float(c.out_h)}, c.out_w,
                                                  c.out_h);
        down(1, at);
        up(1, at);
        EXPECT_EQ(take_log(), (std::vector<std::string>{"press corner", "release corner", "click corner"}));
    }
}

}  // namespace
}  // namespace ui_test
