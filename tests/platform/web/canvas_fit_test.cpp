// The page's canvas: shown as large as the page allows with the logical
// screen's shape, drawn at its CSS size (at least the art's rows where the
// device has them), never at more pixels than the logical screen has.
#include <gtest/gtest.h>

#include "platform/web/canvas_fit.hpp"

namespace {

struct Case {
    const char* what;
    double page_w, page_h, dpr;
    int logical_w, logical_h, least_rows;
    double css_w, css_h, css_x, css_y;
    int store_w, store_h;
};

TEST(CanvasFit, ShownToFitDrawnAtTheCssSizeAtMostTheLogicalOne) {
    const Case cases[] = {
        // Its density would ask for 2265x945: the store is the CSS size, above the art's 320 rows.
        {"Pixel 7 sideways, DPR 2.625", 863, 360, 2.625, 1726, 720, 320, 863, 360, 0, 0, 863, 360},
        {"Galaxy S9+ sideways: the CSS size is the art's rows", 658, 320, 4.5, 1480, 720, 320, 657.778, 320, 0.111, 0, 658, 320},
        {"a wide page: bars left and right", 1000, 400, 2, 1280, 720, 320, 711.111, 400, 144.444, 0, 711, 400},
        {"a tall page: bars above and below", 844, 800, 1, 1280, 720, 320, 844, 474.75, 0, 162.625, 844, 475},
        {"a large desktop page: never more than the logical screen", 2560, 1440, 1, 1280, 720, 320, 2560, 1440, 0, 0, 1280, 720},
        {"fewer CSS rows than the art's, dense pixels: the art's rows", 480, 270, 3, 1280, 720, 320, 480, 270, 0, 0, 569, 320},
        {"fewer CSS rows than the art's at DPR 1: the device's rows", 480, 270, 1, 1280, 720, 320, 480, 270, 0, 0, 480, 270},
        {"between: as many rows as the device has", 480, 270, 1.1, 1280, 720, 320, 480, 270, 0, 0, 528, 297},
        {"the art's rows above the logical screen's: the logical screen", 400, 200, 4, 1280, 720, 1440, 355.556, 200, 22.222, 0, 1280, 720},
        {"no row wish: the CSS size", 480, 270, 3, 1280, 720, 0, 480, 270, 0, 0, 480, 270},
    };
    for (const Case& c : cases) {
        const engine::web::CanvasFit f = engine::web::fit_canvas(c.page_w, c.page_h, c.dpr, c.logical_w, c.logical_h, c.least_rows);
        EXPECT_NEAR(f.css_w, c.css_w, 0.01) << c.what;
        EXPECT_NEAR(f.css_h, c.css_h, 0.01) << c.what;
        EXPECT_NEAR(f.css_x, c.css_x, 0.01) << c.what;
        EXPECT_NEAR(f.css_y, c.css_y, 0.01) << c.what;
        EXPECT_EQ(f.store_w, c.store_w) << c.what;
        EXPECT_EQ(f.store_h, c.store_h) << c.what;
        EXPECT_LE(f.store_w, c.logical_w) << c.what;
        EXPECT_LE(f.store_h, c.logical_h) << c.what;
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
