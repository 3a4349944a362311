// What the software renderer puts on screen: camera, mirroring, tint, hiding,
// draw order, scrolling quads, letterboxing and the missing-sprite placeholder.
#include <cmath>

#include "platform/render/frame_renderer.hpp"
#include "platform/render/letterbox.hpp"
#include "render_fixture.hpp"

namespace render_test {
namespace {

using engine::Vec2;

// Screen centre of a world point at the default camera (72 pixels per unit).
int sx(float world_x) { return int(640 + world_x * 72); }
int sy(float world_y) { return int(360 - world_y * 72); }

TEST_F(RenderTest, TinySceneShowsMirroredTintedAndHiddenSprites) {
    camera();
    auto& plain = sprite("plain", {-6, 0});
    auto& mirrored = sprite("mirrored", {-3, 0});
    mirrored.object().set_local_scale({-1, 1, 1});
    auto& tinted = sprite("tinted", {3, 0}, "probe", "hit");
    tinted.color = {0, 0, 1, 1};
    auto& hidden = sprite("hidden", {0, 0});
    hidden.visible = false;
    (void)plain;

    canvas.draw(h.world());
    const std::string shot = (folder.dir() / "tiny_scene.png").string();
    ASSERT_EQ(canvas.save_png(shot), "");

    EXPECT_EQ(canvas.pixel(5, 5), kBackground);
    // Unmirrored: red on the left, green on the right; mirrored swaps them.
    EXPECT_EQ(canvas.pixel(sx(-6) - 18, sy(0)), kRed);
    EXPECT_EQ(canvas.pixel(sx(-6) + 18, sy(0)), kGreen);
    EXPECT_EQ(canvas.pixel(sx(-3) - 18, sy(0)), kGreen);
    EXPECT_EQ(canvas.pixel(sx(-3) + 18, sy(0)), kRed);
    // White tinted opaque blue; the hidden sprite leaves the background showing.
    EXPECT_EQ(canvas.pixel(sx(3), sy(0)), kBlue);
    EXPECT_EQ(canvas.pixel(sx(0), sy(0)), kBackground);
    // One unit is 72 pixels: just outside the tinted sprite is background again.
    EXPECT_EQ(canvas.pixel(sx(3) + 38, sy(0)), kBackground);
    EXPECT_EQ(canvas.pixel(sx(3), sy(0) - 38), kBackground);

    // Flashing back to opaque white and showing the hidden one change the next frame.
    tinted.color = engine::Color::white();
    hidden.visible = true;
    canvas.draw(h.world());
    EXPECT_EQ(canvas.pixel(sx(3), sy(0)), kWhite);
    EXPECT_EQ(canvas.pixel(sx(0) - 18, sy(0)), kRed);

    // The PNG on disk holds the same frame as the canvas did.
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    SDL_FreeSurface(loaded);
}

TEST_F(RenderTest, CameraCentresItsObjectAndIsFoundByTag) {
    auto& cam = camera({3, 2}, {0, 0, 0, 1});
    sprite("target", {3, 2}, "probe", "hit");
    EXPECT_EQ(draw_and_sample(640, 360), kWhite);
    EXPECT_EQ(draw_and_sample(640 + 40, 360), kBlack);

    // Without a "MainCamera" the view falls back to the origin on black.
    cam.tag = "Untagged";
    sprite("at_origin", {0, 0}, "probe", "run");
    EXPECT_EQ(draw_and_sample(640, 360), kYellow);
    EXPECT_EQ(draw_and_sample(5, 5), kBlack);
}

TEST_F(RenderTest, HigherSortingOrderThenNearerZThenLaterCreationDrawsOnTop) {
    camera();
    auto& a = sprite("a", {0, 0}, "probe", "run");  // yellow
    auto& b = sprite("b", {0, 0}, "probe", "hit");  // white
    EXPECT_EQ(draw_and_sample(640, 360), kWhite) << "equal keys: the later one is on top";
    a.sorting_order = 1;
    EXPECT_EQ(draw_and_sample(640, 360), kYellow);
    b.sorting_order = 1;
    b.object().set_position({0, 0, -1});
    EXPECT_EQ(draw_and_sample(640, 360), kYellow) << "same order: the one further back is under";
    b.object().set_position({0, 0, 1});
    EXPECT_EQ(draw_and_sample(640, 360), kWhite);
}

TEST_F(RenderTest, RotatedSpriteTurnsAboutItsPivot) {
    camera();
    auto& s = sprite("turned", {0, 0});
    s.object().set_rotation(90);  // counter-clockwise: the red left half ends up at the bottom
    EXPECT_EQ(draw_and_sample(640, 360 + 18), kRed);
    EXPECT_EQ(draw_and_sample(640, 360 - 18), kGreen);
}

// A quad two units wide over the four-column "stripes" texture: tiled, it shows
// the texture twice (18-pixel columns); stretched, once (36-pixel columns). The
// offset slides the texture, wrapping, in texture widths.
struct ScrollCase {
    float offset;
    bool tiled;
    int at_a;  // screen pixels from the quad's left edge
    Pixel a;
    int at_b;
    Pixel b;
};
void PrintTo(const ScrollCase& c, std::ostream* os) { *os << "offset " << c.offset << (c.tiled ? " tiled" : ""); }

class ScrollingQuad : public RenderTest, public testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollingQuad, OffsetSlidesTheTextureAcrossTheQuad) {
    const ScrollCase& c = GetParam();
    camera();
    auto& quad = sprite("backdrop", {0, 0}, "stripes", "");
    quad.size = {2, 1};
    quad.tiled = c.tiled;
    quad.texture_offset = {c.offset, 0};
    canvas.draw(h.world());
    const int left = 640 - 72;
    EXPECT_EQ(canvas.pixel(left + c.at_a, 360), c.a) << "offset " << c.offset << " at " << c.at_a;
    EXPECT_EQ(canvas.pixel(left + c.at_b, 360), c.b) << "offset " << c.offset << " at " << c.at_b;
}

INSTANTIATE_TEST_SUITE_P(Offsets, ScrollingQuad,
                         testing::Values(ScrollCase{0, true, 9, kRed, 81, kRed},       // second repeat
                                         ScrollCase{0, true, 27, kGreen, 135, kWhite},
                                         ScrollCase{0.5f, true, 9, kBlue, 81, kBlue},
                                         ScrollCase{0.25f, true, 9, kGreen, 63, kRed},  // wrapped into repeat 2
                                         ScrollCase{-0.25f, true, 9, kWhite, 27, kRed},
                                         ScrollCase{3.75f, true, 9, kWhite, 27, kRed},
                                         ScrollCase{0, false, 18, kRed, 90, kBlue},
                                         ScrollCase{0.5f, false, 18, kBlue, 90, kRed}));

TEST_F(RenderTest, LetterboxedOutputAgreesWithPointerConversion) {
    engine::HeadlessCanvas square(1000, 1000);
    ASSERT_TRUE(square.ok());
    camera();
    sprite("right", {3, 0}, "probe", "hit");
    // Flipped and turned copies take another path through SDL: they must land in the same frame.
    sprite("mirrored", {-3, 0}).object().set_local_scale({-1, 1, 1});
    sprite("turned", {0, 2}).object().set_rotation(180);
    square.draw(h.world());

    // 1280x720 fits 1000 wide at 0.78125: 562.5 pixels tall, bars of 218.75 above and below.
    EXPECT_EQ(square.pixel(500, 100), kBlack);
    EXPECT_EQ(square.pixel(500, 900), kBlack);
    EXPECT_EQ(square.pixel(500, 300), kBackground);

    // The sprite drawn at world (3, 0) is where a finger at that spot says it is.
    const Vec2 out{float(sx(3)) * 0.78125f, 218.75f + 360 * 0.78125f};
    EXPECT_EQ(square.pixel(int(out.x), int(out.y)), kWhite);
    const auto at = [](float wx, float wy) {
        return std::pair<int, int>{int(float(sx(wx)) * 0.78125f), int(218.75f + float(sy(wy)) * 0.78125f)};
    };
    EXPECT_EQ(square.pixel(at(-3.25f, 0).first, at(-3.25f, 0).second), kGreen);
    EXPECT_EQ(square.pixel(at(-2.75f, 0).first, at(-2.75f, 0).second), kRed);
    EXPECT_EQ(square.pixel(at(-0.25f, 2).first, at(-0.25f, 2).second), kGreen);
    EXPECT_EQ(square.pixel(at(0.25f, 2).first, at(0.25f, 2).second), kRed);

    const Vec2 logical = engine::finger_to_logical({out.x / 1000, out.y / 1000}, 1000, 1000);
    const Vec2 world = engine::main_view(h.world()).to_world(logical);
    EXPECT_NEAR(world.x, 3, 0.01);
    EXPECT_NEAR(world.y, 0, 0.01);
}

TEST_F(RenderTest, TiledQuadsAndNeighbouringSpritesLeaveNoGaps) {
    // Fractional camera position and a scaled output give fractional tile edges.
    camera({0.3f, 0.1f}, {0, 0, 0, 1});
    auto& ground = sprite("ground", {0, 0}, "stripes", "");
    ground.size = {20, 1};
    ground.tiled = true;
    for (int i = 0; i < 20; ++i) sprite("tile" + std::to_string(i), {-9.5f + float(i), 2}, "probe", "hit");
    engine::HeadlessCanvas scaled(1000, 1000);
    scaled.draw(h.world());
    const int ground_row = int(218.75f + (360 + 0.1f * 72) * 0.78125f);
    const int tiles_row = int(218.75f + (360 - 1.9f * 72) * 0.78125f);
    for (int x = 0; x < 1000; ++x) {
        ASSERT_NE(scaled.pixel(x, ground_row), kBlack) << "gap in the tiled quad at x " << x;
        ASSERT_EQ(scaled.pixel(x, tiles_row), kWhite) << "gap between sprites at x " << x;
    }
}

TEST_F(RenderTest, MissingSpriteDrawsAPlaceholderAndSaysSoOnce) {
    camera();
    auto& lost = sprite("lost", {0, 0}, "no_such_sprite", "");
    testing::internal::CaptureStderr();
    canvas.draw(h.world());
    canvas.draw(h.world());
    const std::string err = testing::internal::GetCapturedStderr();

    const std::string file = (folder.dir() / "no_such_sprite.png").string();
    EXPECT_NE(err.find(file), std::string::npos) << "names the file:\n" << err;
    const std::string line = "sprite 'no_such_sprite'";
    const std::size_t first = err.find(line);
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(line, first + 1), std::string::npos) << "reported more than once:\n" << err;

    ASSERT_NE(lost.sheet(), nullptr);
    EXPECT_TRUE(lost.sheet()->placeholder);
    // A 32-pixel checker at 32 pixels per unit: one unit square, magenta in its top-left check.
    const engine::Bounds b = lost.bounds();
    EXPECT_FLOAT_EQ(b.size().x, 1);
    EXPECT_FLOAT_EQ(b.size().y, 1);
    EXPECT_EQ(canvas.pixel(640 - 30, 360 - 30), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(canvas.pixel(640 - 10, 360 - 30), kBlack);
    // The world goes on.
    h.tick(3);
    EXPECT_EQ(h.world().tick_count(), 3);
}

TEST_F(RenderTest, SpriteWithNoSheetNameDrawsNothing) {
    camera();
    sprite("blank", {0, 0}, "", "");
    testing::internal::CaptureStderr();
    EXPECT_EQ(draw_and_sample(640, 360), kBackground);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace render_test
