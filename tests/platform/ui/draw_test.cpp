// Drawing the interface with a software renderer on a surface (no display):
// fill amounts, transparency, order, looks and the text label cache.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/ui/ui_assets.hpp"
#include "ui_fixture.hpp"

namespace ui_test {
namespace {

// Draws into a plain memory surface that the tests then read back pixel by pixel. The surface is
// declared before the renderer because the renderer's initialiser uses it.
struct DrawTest : ::testing::Test, UiFixture {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(ui::screen_size().x), ui::kScreenHeight, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);

    ~DrawTest() override {
        // Must come while the renderer is still valid: SDL_DestroyRenderer frees the renderer's
        // textures, so any kept beyond it would dangle. The surface goes last because the renderer
        // draws into it.
        ui::release_renderer(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    /// Clears to the backdrop colour, then draws the interface over it.
    void frame(ui::Color backdrop = {0, 0, 255, 255}) {
        SDL_SetRenderDrawColor(renderer, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
        SDL_RenderClear(renderer);
        ui::draw(h.world(), renderer);
    }

    // RGBA32 means the bytes lie in memory as r, g, b, a on every platform. Rows are pitch bytes
    // apart, which may be more than width times 4. The point must lie on the surface; for example
    // (2, 1) reads at pitch + 8.
    ui::Color pixel(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

    ui::Image& image(const std::string& name, ui::Rect r, ui::Color c, GameObject* parent = nullptr) {
        ui::Image& i = element(name, r, parent).add<ui::Image>();
        i.color = c;
        return i;
    }

    // Counts the pixels in r that differ from the backdrop, with right and bottom edges excluded:
    // {300, 100, 300, 100} covers x 300 to 599 and y 100 to 199. Zero means nothing visible was
    // drawn there.
    int pixels_not(ui::Rect r, ui::Color backdrop) const {
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.h); ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x)
                if (!(pixel(x, y) == backdrop)) ++n;
        return n;
    }
};

// kBlue equals the default backdrop of frame(), so a blue pixel means nothing covered it.
constexpr ui::Color kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

TEST_F(DrawTest, FillAmountClampsAndShowsTheLeftPart) {
    ASSERT_NE(renderer, nullptr);
    ui::Image& bar = image("lifebar", {100, 100, 200, 20}, kRed);
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {1.7f, 1.f}, {-0.3f, 0.f}, {0.f, 0.f}, {1.f, 1.f}};
    for (auto [set, shown] : cases) {
        bar.set_fill_amount(set);
        EXPECT_FLOAT_EQ(bar.fill_amount, shown) << set;
    }
    bar.fill_amount = 2.5f;  // as scene data may author it
    // Writing the field directly bypasses the clamp in set_fill_amount, so fill() has to clamp
    // again when it is read.
    EXPECT_FLOAT_EQ(bar.fill(), 1.f);

    bar.set_fill_amount(0.5f);
    frame();
    // Half of 200 is 100, so the bar covers x 100 to 199: 199 is its last red column and 201 lies
    // just past the edge.
    EXPECT_EQ(pixel(150, 110), kRed);
    EXPECT_EQ(pixel(199, 110), kRed);
    EXPECT_EQ(pixel(201, 110), kBlue) << "the right half stays empty";
    bar.set_fill_amount(0.f);
    frame();
    EXPECT_EQ(pixel(101, 110), kBlue);
}

TEST_F(DrawTest, SemiTransparentColoursBlendOverWhatIsBeneath) {
    image("veil", {0, 0, 100, 100}, {255, 0, 0, 128});
    frame();
    ui::Color c = pixel(50, 50);
    // Alpha 128 keeps 128/255 of the red and leaves 127/255 of the blue beneath. The tolerance of
    // 2 allows for rounding in the blend.
    EXPECT_NEAR(c.r, 128, 2);
    EXPECT_EQ(c.g, 0);
    EXPECT_NEAR(c.b, 127, 2);
}

TEST_F(DrawTest, ChildrenAndLaterObjectsAreDrawnOnTop) {
    GameObject& panel = element("panel", {0, 0, 300, 300});
    panel.add<ui::Image>().color = kRed;
    image("badge", {10, 10, 50, 50}, kGreen, &panel);
    // Overlaps the panel from 200 to 299 on both axes, so (250, 250) lies in both and shows which
    // was drawn last, while (100, 100) lies in the panel alone.
    image("later_root", {200, 200, 300, 300}, kGreen);
    frame();
    EXPECT_EQ(pixel(20, 20), kGreen) << "a child over its panel";
    EXPECT_EQ(pixel(100, 100), kRed);
    EXPECT_EQ(pixel(250, 250), kGreen) << "a later root over an earlier one";
}

TEST_F(DrawTest, HiddenObjectsAndInvisibleImagesAreNotDrawn) {
    GameObject& panel = element("panel", {0, 0, 300, 300});
    image("on_panel", {0, 0, 100, 100}, kRed, &panel);
    ui::Image& off = image("off", {400, 0, 100, 100}, kRed);
    off.visible = false;
    panel.set_active(false);
    frame();
    // The area spans both images: one is hidden through its inactive parent, the other by its own
    // visible flag.
    EXPECT_EQ(pixels_not({0, 0, 500, 300}, kBlue), 0);
}

TEST_F(DrawTest, ButtonsShowTheLookOfTheirState) {
    ui::Button& b = button("b", {0, 0, 100, 100});
    b.color = kGreen;
    b.pressed_color = kRed;
    b.disabled_color = {255, 255, 255, 255};
    frame();
    EXPECT_EQ(pixel(50, 50), kGreen);
    down(0, {50, 50});
    frame();
    EXPECT_EQ(pixel(50, 50), kRed);
    up(0, {50, 50});
    b.interactable = false;
    frame();
    EXPECT_EQ(pixel(50, 50), (ui::Color{255, 255, 255, 255}));
}

TEST_F(DrawTest, AMissingSpriteFallsBackToTheColour) {
    testing::internal::CaptureStderr();
    ui::Image& i = image("ghost", {0, 0, 50, 50}, kGreen);
    i.sprite = "no/such_sprite";
    frame();
    // The second frame meets the same missing sprite again and must not repeat the message.
    frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(pixel(25, 25), kGreen);
    EXPECT_NE(err.find("'no/such_sprite'"), std::string::npos) << err;
    // The first and last match coincide only if the name occurs once. Both searches would also
    // agree on npos if it were absent, which the check before this one rules out.
    EXPECT_EQ(err.find("'no/such_sprite'"), err.rfind("'no/such_sprite'")) << "reported once: " << err;
}

TEST_F(DrawTest, ALabelIsRenderedOnceUntilItsTextChanges) {
    GameObject& o = element("coins_txt", {0, 0, 300, 60});
    ui::Text& t = o.add<ui::Text>();
    t.text = "120";
    t.color = kGreen;
    // The counter is not reset for a test, so the checks compare against its starting value.
    std::size_t before = ui::text_render_count();
    frame();
    // Without this, a label that never drew anything could still pass the counting checks below.
    ASSERT_GT(pixels_not({0, 0, 300, 60}, kBlue), 0) << "the font from assets/fonts drew the text";
    frame();
    frame();
    EXPECT_EQ(ui::text_render_count(), before + 1) << "an unchanged label is not re-rendered";
    t.color = kRed;
    frame();
    EXPECT_EQ(ui::text_render_count(), before + 1) << "colour is applied at draw time";
    t.set_text("125");
    frame();
    frame();
    EXPECT_EQ(ui::text_render_count(), before + 2);
    t.font_size = 40;
    frame();
    EXPECT_EQ(ui::text_render_count(), before + 3);
    t.visible = false;
    // The text changes while the label is hidden, so a render at this point would raise the count
    // even though nothing is shown.
    t.set_text("130");
    frame();
    EXPECT_EQ(ui::text_render_count(), before + 3) << "an invisible label renders nothing";
    EXPECT_EQ(pixels_not({0, 0, 300, 60}, kBlue), 0);
}

TEST_F(DrawTest, ANewLabelWithARecentlyDroppedTextTakesItsTexture) {
    GameObject& first = element("title", {0, 0, 300, 60});
    first.add<ui::Text>().text = "Mission";
    frame();
    const std::size_t before = ui::text_render_count();
    // A restart: the old label goes, a new one with the same text and look comes.
    h.world().remove(first.handle());
    // The world is ticked after the removal so that the old label is gone before its successor
    // asks for the same text.
    h.tick();
    GameObject& second = element("title", {0, 0, 300, 60});
    ui::Text& t = second.add<ui::Text>();
    t.text = "Mission";
    frame();
    EXPECT_EQ(ui::text_render_count(), before) << "taken back, not rendered again";
    EXPECT_GT(pixels_not({0, 0, 300, 60}, kBlue), 0);
    t.font_size = 30;  // another look is rendered
    frame();
    EXPECT_EQ(ui::text_render_count(), before + 1);
    // 24 has to match the size a new Text starts with, since the first look never set one. The
    // count stays put because the texture was kept when size 30 replaced it.
    t.font_size = 24;  // and the first look comes back from the spares
    frame();
    EXPECT_EQ(ui::text_render_count(), before + 1);
}

TEST_F(DrawTest, TextSitsWhereItsAlignmentSays) {
    GameObject& o = element("msg", {0, 0, 600, 200});
    ui::Text& t = o.add<ui::Text>();
    t.text = "Hi";
    t.alignment = ui::Anchor::TopLeft;
    frame();
    EXPECT_GT(pixels_not({0, 0, 100, 60}, kBlue), 0);
    // This is the lower right quarter of the 600 by 200 box, which must stay empty while the text
    // sits at the top left.
    EXPECT_EQ(pixels_not({300, 100, 300, 100}, kBlue), 0);
    t.alignment = ui::Anchor::BottomRight;
    frame();
    EXPECT_EQ(pixels_not({0, 0, 100, 60}, kBlue), 0);
    EXPECT_GT(pixels_not({500, 140, 100, 60}, kBlue), 0);
}

// A label with a shadow leaves dark pixels below and right of its glyphs, in
// the shadow's colour, and none without one; the glyphs themselves stay white.
TEST_F(DrawTest, ALabelsShadowFallsBelowAndRightOfItsGlyphs) {
    GameObject& o = element("coins", {0, 0, 300, 100});
    ui::Text& t = o.add<ui::Text>();
    t.text = "88";
    t.font_size = 48;
    t.alignment = ui::Anchor::TopLeft;
    // Counts exact matches only, so glyph edge pixels blended with the backdrop belong to neither
    // colour.
    auto count = [&](ui::Color c) {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x)
                if (pixel(x, y) == c) ++n;
        return n;
    };
    const ui::Color black{0, 0, 0, 255}, white{255, 255, 255, 255};
    frame();
    EXPECT_EQ(count(black), 0);
    const int lit = count(white);
    ASSERT_GT(lit, 0);
    t.shadow = black;
    frame();
    EXPECT_GT(count(black), 0);
    // A shadow painted over the glyphs would cover some white pixels and lower this count.
    EXPECT_EQ(count(white), lit) << "the shadow is drawn behind the glyphs";
}

TEST_F(DrawTest, DrawingLeavesTheRenderersColourAndBlendModeAlone) {
    image("veil", {0, 0, 100, 100}, {255, 0, 0, 128});
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 1, 2, 3, 4);
    // Called directly because frame() sets the draw colour itself and would overwrite the values
    // under test. The veil's alpha of 128 needs blending, so drawing it has to work despite the
    // NONE mode set above and then leave that mode in place.
    ui::draw(h.world(), renderer);
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
    EXPECT_EQ((ui::Color{r, g, b, a}), (ui::Color{1, 2, 3, 4}));
}

}  // namespace
}  // namespace ui_test
