// The drawing shortcuts (row bands of the large copies, textures in the
// screen's format, no background under an opaque sky, opaque fills without
// blending, the dimmed world behind a panel kept) leave every pixel as the
// plain path draws it: levels, a boss arena, the menu, a story panel open,
// on a surface of each format a window may have.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/headless_canvas.hpp"
#include "platform/render/render_shortcuts.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/screen_shape.hpp"
#include "platform/world.hpp"
#include "setup/world_setup.hpp"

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

game::GameWorld started(const char* scene) {
    game::Options o;
    o.headless = true;
    o.memory_store = true;
    o.scene = scene;
    game::GameWorld g = game::assemble_world(o);
    if (g.start >= 0) game::start_world(*g.world, o, g.start);
    return g;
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
            game::GameWorld g = started(c.scene);
            ASSERT_GE(g.start, 0) << c.scene;
            engine::HeadlessCanvas plain(engine::screen::width(), engine::View::kHeight, format);
            engine::HeadlessCanvas quick(engine::screen::width(), engine::View::kHeight, format);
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

// The pause key opens the pause panel, which freezes the game: the dimmed
// level behind it is drawn once and then copied, until something under it
// changes (here the hero's colour, then its place).
TEST(SamePixels, TheDimmedLevelBehindAPanelIsKeptUntilItChanges) {
    game::GameWorld g = started("zone01_level1");
    ASSERT_GE(g.start, 0);
    g.world->run_ticks(30);
    g.world->input().key_down(engine::Key::Escape);
    g.world->tick();
    g.world->input().key_up(engine::Key::Escape);
    g.world->tick();
    ASSERT_EQ(g.world->time_scale(), 0) << "the pause panel is up";
    engine::HeadlessCanvas plain, quick;
    ASSERT_TRUE(plain.ok() && quick.ok());
    const auto both = [&](const char* when) {
        engine::set_render_shortcuts(false);
        plain.draw(*g.world);
        engine::set_render_shortcuts(true);
        quick.draw(*g.world);
        std::string where;
        EXPECT_EQ(differing(plain, quick, where), 0) << when << " " << where;
        if (!where.empty() && std::getenv("SAME_PIXELS_PNG")) {
            plain.save_png(std::string(std::getenv("SAME_PIXELS_PNG")) + "_plain.png");
            quick.save_png(std::string(std::getenv("SAME_PIXELS_PNG")) + "_quick.png");
        }
    };
    const engine::FrameRenderer& fr = *quick.frame_renderer();
    // Frames until the scaled copies are made (each makes the kept picture stale).
    const auto settle = [&](const char* when) {
        for (int i = 0; i < 5; ++i) {
            g.world->tick();
            both(when);
        }
        const std::uint64_t draws = fr.dimmed_draws(), reuses = fr.dimmed_reuses();
        for (int i = 0; i < 4; ++i) {
            g.world->tick();
            both(when);
        }
        EXPECT_EQ(fr.dimmed_draws(), draws) << when << ": the frozen level behind the panel is drawn again";
        EXPECT_EQ(fr.dimmed_reuses(), reuses + 4) << when;
        return fr.dimmed_draws();
    };
    std::uint64_t draws = settle("panel up");
    EXPECT_GE(draws, 1u);

    engine::GameObject* hero = g.world->find("player").get();
    ASSERT_NE(hero, nullptr);
    auto* sprite = hero->get<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    sprite->color = {1, 0.2f, 0.2f, 1};
    EXPECT_GT(settle("hero tinted"), draws) << "a change under the panel shows";
    draws = fr.dimmed_draws();
    hero->set_position(hero->position() + engine::Vec3{0.5f, 0, 0});
    EXPECT_GT(settle("hero moved"), draws) << "a change under the panel shows";
}

// The story panel does not stop the level: behind it the kept picture is
// drawn again only where sprites changed, and every frame still has the plain
// path's pixels: an idle hero, coins turning, clouds drifting, then the hero
// walking, turned, tinted, shrunk and tilted, and an enemy that comes.
TEST(SamePixels, TheLevelRunningOnBehindTheStoryPanelIsDrawnAgainWhereItChanged) {
    game::GameWorld g = started("zone01_level1");
    ASSERT_GE(g.start, 0);
    g.world->run_ticks(30);
    ASSERT_NE(g.world->time_scale(), 0) << "the story panel lets the level run";
    engine::HeadlessCanvas plain, quick;
    ASSERT_TRUE(plain.ok() && quick.ok());
    engine::GameObject* hero = g.world->find("player").get();
    ASSERT_NE(hero, nullptr);
    auto* sprite = hero->get<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    const engine::Template* frog = g.world->find_template("frog");
    ASSERT_NE(frog, nullptr);
    const engine::FrameRenderer& fr = *quick.frame_renderer();
    for (int t = 0; t < 90; ++t) {
        if (t >= 40 && t < 60) hero->set_position(hero->position() + engine::Vec3{0.07f, 0, 0});
        if (t == 62) hero->set_local_scale({-1, 1, 1});
        if (t == 66) sprite->color = {1, 0.4f, 0.4f, 0.8f};
        if (t == 70) hero->set_local_scale({-0.8f, 0.8f, 1});
        if (t == 72) hero->set_local_rotation(15);
        if (t == 75) g.world->spawn(*frog, hero->position() + engine::Vec3{3, 1, 0});
        g.world->tick();
        engine::set_render_shortcuts(false);
        plain.draw(*g.world);
        engine::set_render_shortcuts(true);
        quick.draw(*g.world);
        std::string where;
        EXPECT_EQ(differing(plain, quick, where), 0) << "tick " << t << " " << where;
    }
    EXPECT_GT(fr.dimmed_patches(), 30u) << "most frames drew again only where sprites changed";
}

}  // namespace
