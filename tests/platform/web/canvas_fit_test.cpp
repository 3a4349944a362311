// The page's canvas: shown as large as the page allows with the logical
// screen's shape, drawn at no more pixels than the logical screen has.
#include <gtest/gtest.h>

#include "platform/web/canvas_fit.hpp"

namespace {

struct Case {
    const char* what;
    double page_w, page_h, dpr;
    int logical_w, logical_h, most_rows;
    double css_w, css_h, css_x, css_y;
    int store_w, store_h;
};

TEST(CanvasFit, ShownToFitDrawnAtMostAtTheLogicalSize) {
    const Case cases[] = {
        // A phone's real density would ask for 2265x1274: the store stays at the logical size.
        {"Pixel 7 sideways, DPR 2.625", 863, 360, 2.625, 1280, 720, 0, 640, 360, 111.5, 0, 1280, 720},
        {"a wide page: bars left and right", 1000, 400, 2, 1280, 720, 0, 711.111, 400, 144.444, 0, 1280, 720},
        {"a tall page: bars above and below", 844, 800, 1, 1280, 720, 0, 844, 474.75, 0, 162.625, 844, 475},
        {"a small desktop window at DPR 1: fewer pixels than logical", 640, 360, 1, 1280, 720, 0, 640, 360, 0, 0, 640, 360},
        {"exactly the logical size", 1280, 720, 1, 1280, 720, 0, 1280, 720, 0, 0, 1280, 720},
        {"a wider logical screen follows its own shape", 863, 360, 2.625, 1680, 720, 0, 840, 360, 11.5, 0, 1680, 720},
        // Two store pixels per art pixel: 640 rows for the art's 320 across the view.
        {"Pixel 7 with the art's row limit", 863, 360, 2.625, 1280, 720, 640, 640, 360, 111.5, 0, 1138, 640},
        {"the row limit above the logical size changes nothing", 1280, 720, 1, 1280, 720, 1440, 1280, 720, 0, 0, 1280, 720},
        {"fewer shown pixels than the row limit: the shown ones", 640, 360, 1, 1280, 720, 640, 640, 360, 0, 0, 640, 360},
    };
    for (const Case& c : cases) {
        const engine::web::CanvasFit f = engine::web::fit_canvas(c.page_w, c.page_h, c.dpr, c.logical_w, c.logical_h, c.most_rows);
        EXPECT_NEAR(f.css_w, c.css_w, 0.01) << c.what;
        EXPECT_NEAR(f.css_h, c.css_h, 0.01) << c.what;
        EXPECT_NEAR(f.css_x, c.css_x, 0.01) << c.what;
        EXPECT_NEAR(f.css_y, c.css_y, 0.01) << c.what;
        EXPECT_EQ(f.store_w, c.store_w) << c.what;
        EXPECT_EQ(f.store_h, c.store_h) << c.what;
        EXPECT_LE(f.store_w, c.logical_w) << c.what;
    }
}

TEST(CanvasFit, DegeneratePagesGiveASmallValidStore) {
    const engine::web::CanvasFit zero = engine::web::fit_canvas(0, 0, 0, 1280, 720);
    EXPECT_GE(zero.store_w, 1);
    EXPECT_GE(zero.store_h, 1);
    const engine::web::CanvasFit none = engine::web::fit_canvas(800, 600, 1, 0, 720);
    EXPECT_EQ(none.store_w, 0);
}

}  // namespace
