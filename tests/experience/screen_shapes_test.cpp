// The first level of the game on screens of every shape a phone or a window
// has, from 4:3 to 21:9: the view never shows past the level's ends, the
// backdrop covers every pixel, the touch controls lie inside the screen and
// its safe area and apart from each other, and the clean-up markers stand just
// outside the view. A window resized in the middle of the level re-lays it all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "camera/cam_follow2.hpp"
#include "experience/safe_area.hpp"
#include "platform/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/headless_canvas.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/screen_shape.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"
#include "setup/world_setup.hpp"

namespace {

using engine::GameObject;
using engine::ui::Rect;
namespace screen = engine::screen;

struct Shape {
    const char* name;
    int out_w, out_h;  // the output in pixels
    int logical_w;     // the logical screen that shape gets
    screen::Insets notch;  // what the device reports, in logical pixels
};

// A phone's notch and home-indicator band (iPhone-like), a tablet without any.
const Shape kShapes[] = {
    {"4:3 tablet", 1024, 768, 960, {}},
    {"16:9", 1280, 720, 1280, {}},
    {"19.5:9 phone", 2532, 1170, 1558, {47, 0, 47, 21}},
    {"21:9 phone", 2520, 1080, 1680, {60, 0, 0, 24}},
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name << " " << s.out_w << "x" << s.out_h; }

const engine::Color kBare{1, 0, 1, 1};  // the camera's clear colour for the test: anything left uncovered shows it

class ScreenShapes : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        engine::settings::use(engine::settings::Settings(), "");
        game::Options o;
        o.headless = true;
        o.memory_store = true;
        o.scene = "zone01_level1";
        game_ = game::assemble_world(o);
        ASSERT_GE(game_.start, 0);
        game::start_world(world(), o, game_.start);
        world().tick();
        ASSERT_TRUE(world().load_error().empty()) << world().load_error();
    }
    void TearDown() override {
        screen::set_width(screen::kAuthoredWidth);
        screen::set_device_insets({});
    }
    engine::World& world() { return *game_.world; }
    GameObject& camera() { return *world().get(world().find_tag("MainCamera")); }
    GameObject& hero() { return *world().find("player").get(); }

    void use(const Shape& s) {
        screen::fit_output(s.out_w, s.out_h);
        screen::set_device_insets(s.notch);
    }

    // The level's ends: its camera bounds keep a 16:9 view inside them.
    void expect_view_inside_level() {
        const auto* follow = camera().get<game::cam_follow2>();
        ASSERT_NE(follow, nullptr);
        const float half = screen::authored_view_width(10) / 2;
        const engine::Bounds v = engine::main_view(world()).world_rect();
        EXPECT_GE(v.min.x, follow->xMin - half - 1e-3f) << "the view shows left of the level";
        EXPECT_LE(v.max.x, follow->xMax + half + 1e-3f) << "the view shows right of the level";
    }

    // Just outside the view; on a screen narrower than 16:9 as far out as at 16:9.
    void expect_markers_just_outside_the_view() {
        const engine::Bounds v = engine::main_view(world()).world_rect();
        const float cx = camera().position().x;
        const float reach = std::max(v.max.x - cx, screen::authored_view_width(10) / 2) + 1;
        const float right = world().get(world().find_tag("destroy"))->position().x;
        const float left = world().get(world().find_tag("destroyl"))->position().x;
        EXPECT_GT(right, v.max.x);
        EXPECT_LT(right, cx + reach);
        EXPECT_LT(left, v.min.x);
        EXPECT_GT(left, cx - reach);
    }

    // The scrolling scenery and clouds span the view (the sky behind them
    // would otherwise show at the sides, which no bare pixel tells).
    void expect_layers_span_the_view() {
        const engine::Bounds v = engine::main_view(world()).world_rect();
        int layers = 0;
        world().for_each<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
            if (!r.tiled || !r.object().parent() || r.object().parent()->name.rfind("backdrop_", 0) != 0) return;
            ++layers;
            SCOPED_TRACE(r.object().name);
            EXPECT_LE(r.bounds().min.x, v.min.x + 1e-3f);
            EXPECT_GE(r.bounds().max.x, v.max.x - 1e-3f);
        });
        EXPECT_GE(layers, 2);
    }

    int bare_pixels(const Shape& s) {
        camera().get<engine::Camera>()->background = kBare;
        engine::HeadlessCanvas canvas(s.out_w, s.out_h);
        EXPECT_TRUE(canvas.ok()) << canvas.error();
        canvas.draw(world());
        int bare = 0;
        for (int y = 0; y < s.out_h; ++y)
            for (int x = 0; x < s.out_w; ++x) {
                const engine::Pixel p = canvas.pixel(x, y);
                bare += (p.r == 255 && p.g == 0 && p.b == 255) || (p.r == 0 && p.g == 0 && p.b == 0);
            }
        return bare;
    }

    void expect_controls_placed() {
        const Rect screen_r = engine::ui::screen_rect();
        const Rect safe = game::safe_rect();
        std::vector<Rect> rects;
        for (const char* name : engine::settings::kTouchControls) {
            GameObject* o = world().find_any(name).get();
            ASSERT_NE(o, nullptr) << name;
            const Rect r = engine::ui::rect_of(*o);
            SCOPED_TRACE(name);
            EXPECT_GE(r.x, screen_r.x);
            EXPECT_LE(r.x + r.w, screen_r.w);
            EXPECT_GE(r.y, safe.y);
            EXPECT_GE(r.x, safe.x) << "under the notch";
            EXPECT_LE(r.x + r.w, safe.x + safe.w) << "under the notch";
            EXPECT_LE(r.y + r.h, safe.y + safe.h) << "on the home-indicator band";
            rects.push_back(r);
        }
        // Apart: a thumb on one never touches the next (24 px of hit margin each side).
        constexpr float kGap = 16;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const Rect& a = rects[i];
                const Rect& b = rects[j];
                const bool apart = a.x + a.w + kGap <= b.x || b.x + b.w + kGap <= a.x ||
                                   a.y + a.h + kGap <= b.y || b.y + b.h + kGap <= a.y;
                EXPECT_TRUE(apart) << engine::settings::kTouchControls[i] << " and "
                                   << engine::settings::kTouchControls[j] << " touch";
            }
    }

    void run_to_the_far_end() {
        const auto* follow = camera().get<game::cam_follow2>();
        hero().set_position({follow->xMax + 100, hero().position().y + 3, 0});
        world().run_ticks(2);
    }

    game::GameWorld game_;
};

TEST_P(ScreenShapes, TheLevelFillsTheScreenWithinItsEndsAndTheControlsSitAtTheEdges) {
    const Shape& s = GetParam();
    use(s);
    world().run_ticks(2);
    EXPECT_EQ(screen::width(), s.logical_w);
    EXPECT_NEAR(engine::main_view(world()).width(), 10.f * float(s.logical_w) / 720.f, 1e-4f);

    expect_view_inside_level();
    expect_markers_just_outside_the_view();
    EXPECT_EQ(bare_pixels(s), 0) << "the backdrop or the picture leaves pixels bare";
    expect_layers_span_the_view();
    expect_controls_placed();

    run_to_the_far_end();
    expect_view_inside_level();
    expect_markers_just_outside_the_view();
    EXPECT_EQ(bare_pixels(s), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapes, testing::ValuesIn(kShapes), [](const auto& shape) {
    std::string n;
    for (char c : std::string(shape.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

class ScreenResize : public ScreenShapes {};

TEST_F(ScreenResize, AWindowMadeWiderAndNarrowerInTheLevelReLaysEverything) {
    world().run_ticks(30);
    const float start_x = camera().position().x;
    for (const Shape& s : {kShapes[3], kShapes[0], kShapes[1]}) {
        SCOPED_TRACE(s.name);
        use(s);
        world().tick();
        expect_view_inside_level();
        expect_markers_just_outside_the_view();
        EXPECT_EQ(bare_pixels(s), 0);
        expect_layers_span_the_view();
        expect_controls_placed();
    }
    EXPECT_EQ(camera().position().x, start_x) << "back at 16:9, the camera stands where it stood";
}

}  // namespace
