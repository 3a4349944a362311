// Drawing with fewer texture changes and less blending, without changing the
// picture: equal-key sprites of one sheet are drawn together unless a sprite of
// another sheet lies between them on screen, and opaque art blends only when it
// is tinted see-through.
#include <vector>

#include "platform/render/frame_renderer.hpp"
#include "render_fixture.hpp"

namespace render_test {
namespace {

int sx(float world_x) { return int(640 + world_x * 72); }
int sy(float world_y) { return int(360 - world_y * 72); }

struct BatchCase {
    const char* what;
    float c_x;  // where the second probe sprite stands (the stripes sprite is at 0)
    int c_order;
    std::vector<std::string> drawn;
    int switches;
};
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.what; }

class Batching : public RenderTest, public testing::WithParamInterface<BatchCase> {};

TEST_P(Batching, EqualKeySpritesOfOneSheetJoinUpUnlessAnotherLiesBetween) {
    const BatchCase& k = GetParam();
    camera();
    sprite("a", {-4, 0});
    sprite("b", {0, 0}, "stripes", "");
    sprite("c", {k.c_x, 0}).sorting_order = k.c_order;
    std::vector<std::string> names;
    for (auto* s : engine::draw_list(h.world(), engine::main_view(h.world()))) names.push_back(s->object().name);
    EXPECT_EQ(names, k.drawn);
    canvas.draw(h.world());
    EXPECT_EQ(canvas.frame_renderer()->texture_switches(), k.switches);
    // c's red left half is on top of whatever b shows there.
    EXPECT_EQ(canvas.pixel(sx(k.c_x) - 18, sy(0)), kRed);
    EXPECT_EQ(canvas.pixel(sx(-4) - 18, sy(0)), kRed);
}

INSTANTIATE_TEST_SUITE_P(Cases, Batching,
                         testing::Values(BatchCase{"apart: c joins a", 4, 0, {"a", "c", "b"}, 2},
                                         BatchCase{"c over b: order kept", 0.5f, 0, {"a", "b", "c"}, 3},
                                         BatchCase{"another sorting order", 4, 1, {"a", "b", "c"}, 3}));

TEST_F(RenderTest, OpaqueArtBlendsOnlyWhenTintedSeeThrough) {
    camera();
    auto& quad = sprite("quad", {0, 0}, "stripes", "");  // no transparent pixel in it
    const int red_x = sx(-0.375f), y = sy(0);               // the first (red) column
    EXPECT_EQ(draw_and_sample(red_x, y), kRed);
    quad.color = {1, 1, 1, 0.5f};
    const Pixel half = draw_and_sample(red_x, y);
    // Half red over the (51, 102, 153) background.
    EXPECT_NEAR(half.r, 153, 3);
    EXPECT_NEAR(half.g, 51, 3);
    EXPECT_NEAR(half.b, 76, 3);
    quad.color = {0, 1, 1, 1};  // a tint without see-through: still copied whole
    EXPECT_EQ(draw_and_sample(red_x, y), kBlack);
}

TEST_F(RenderTest, StretchedSpritesKeepAScaledCopyOnceTheirSizeAndTintHold) {
    camera();
    auto& s = sprite("s", {0, 0}, "probe", "hit");
    auto copies = [&] { return canvas.frame_renderer()->scaled_count(); };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(draw_and_sample(640, 360), kWhite);
    EXPECT_EQ(copies(), 1u);
    // A new tint first modulates the untinted copy; held, it gets its own.
    s.color = {0, 0, 1, 1};
    EXPECT_EQ(draw_and_sample(640, 360), kBlue);
    EXPECT_EQ(copies(), 1u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(draw_and_sample(640, 360), kBlue);
    EXPECT_EQ(copies(), 2u);
    // A size held for one frame only is drawn stretched, without a copy.
    s.object().set_local_scale({2, 2, 1});
    EXPECT_EQ(draw_and_sample(640 + 60, 360), kBlue) << "twice the size";
    EXPECT_EQ(copies(), 2u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(draw_and_sample(640 + 60, 360), kBlue);
    EXPECT_EQ(copies(), 3u);
}

}  // namespace
}  // namespace render_test
