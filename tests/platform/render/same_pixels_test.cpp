// The drawing shortcuts (row bands of the large copies, textures in the
// screen's format, no background under an opaque sky, opaque fills without
// blending, the dimmed world behind a panel kept) leave every pixel as the
// plain path draws it: levels, a boss arena, the menu, a story panel open,
// on a surface of each format a window may have.
#include <gtest/gtest.h>

#include <string>

#include "app/world_setup.hpp"
#include "platform/render/headless_canvas.hpp"
#include "platform/render/render_shortcuts.hpp"

namespace {

struct SceneCase {
    const char* scene;
    int ticks;  // drawn at every one of the last few
};

// Differing pixels between two canvases (RGB; alpha too where the format has it).
int differing(const engine::HeadlessCanvas& a, const engine::HeadlessCanvas& b, std::string& first) {
    int n = 0;
    for (int y = 0; y < a.surface()->h; ++y)
        for (int x = 0; x < a.surface()->w; ++x) {
            const engine::Pixel p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q) continue;
            if (n++ == 0)
                first = "at " + std::to_string(x) + "," + std::to_string(y) + ": plain " + std::to_string(p.r) + " " +
                        std::to_string(p.g) + " " + std::to_string(p.b) + " " + std::to_string(p.a) + ", short " +
                        std::to_string(q.r) + " " + std::to_string(q.g) + " " + std::to_string(q.b) + " " +
                        std::to_string(q.a);
        }
    return n;
}

TEST(SamePixels, TheShortcutsDrawWhatThePlainPathDraws) {
    const SceneCase cases[] = {{"zone01_level1", 40},  // the story panel over the level
                               {"zone03_level4", 40},
                               {"zone06_level2", 40},
                               {"arena_tank", 40},
                               {"main_menu", 20}};
    bool some_fill_skipped = false;
    std::size_t banded = 0, twins = 0;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        for (const SceneCase& c : cases) {
            game::Options o;
            o.headless = true;
            o.memory_store = true;
            o.scene = c.scene;
            game::GameWorld g = game::assemble_world(o);
            ASSERT_GE(g.start, 0) << c.scene;
            game::start_world(*g.world, o, g.start);
            engine::HeadlessCanvas plain(engine::View::kWidth, engine::View::kHeight, format);
            engine::HeadlessCanvas quick(engine::View::kWidth, engine::View::kHeight, format);
            ASSERT_TRUE(plain.ok() && quick.ok());
            for (int t = 0; t < c.ticks; ++t) {
                g.world->tick();
                if (t + 6 < c.ticks) continue;  // the last frames: scaled copies made and kept
                engine::set_render_shortcuts(false);
                plain.draw(*g.world);
                engine::set_render_shortcuts(true);
                quick.draw(*g.world);
                std::string where;
                EXPECT_EQ(differing(plain, quick, where), 0)
                    << c.scene << " tick " << t << " format " << SDL_GetPixelFormatName(format) << " " << where;
                some_fill_skipped = some_fill_skipped || quick.frame_renderer()->skipped_fill();
            }
            banded += quick.frame_renderer()->banded_count();
            twins += quick.frame_renderer()->twin_count();
        }
    }
    engine::set_render_shortcuts(true);
    EXPECT_TRUE(some_fill_skipped) << "no level's sky stood in for the background fill";
    EXPECT_GT(banded, 0u) << "no backdrop layer was drawn band by band";
    EXPECT_GT(twins, 0u) << "no layer's opaque rows were copied without blending";
}

}  // namespace
