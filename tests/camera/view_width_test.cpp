// A camera's x bounds, laid out for a 16:9 view, on wider and narrower views:
// the view's edges stay where the 16:9 view's were allowed to go, and a level
// narrower than the view is centred.
#include <gtest/gtest.h>

#include "camera/view_width.hpp"

namespace {

TEST(ViewWidth, BoundsMoveByTheExtraHalfWidthAndANarrowLevelIsCentred) {
    struct Case {
        const char* what;
        float lo, hi, extra;
        float want_lo, want_hi;
    } cases[] = {
        {"16:9: as authored", 8.9f, 100.f, 0, 8.9f, 100.f},
        {"wider view: moved in", 8.9f, 100.f, 2.8f, 11.7f, 97.2f},
        {"narrower view: moved out", 8.9f, 100.f, -2.2f, 6.7f, 102.2f},
        {"level narrower than the view: centred", 10.f, 12.f, 2.8f, 11.f, 11.f},
        {"one spot authored, wider view: stays", 8.9f, 8.9f, 2.8f, 8.9f, 8.9f},
        {"one spot authored, narrower view: may roam", 8.9f, 8.9f, -1.f, 7.9f, 9.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const game::Span s = game::fit_bounds(c.lo, c.hi, c.extra);
        EXPECT_NEAR(s.lo, c.want_lo, 1e-4f);
        EXPECT_NEAR(s.hi, c.want_hi, 1e-4f);
    }
}

}  // namespace
