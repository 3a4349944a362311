#include "app/web_main.hpp"

#ifdef __EMSCRIPTEN__
#include <cstdio>
#include <memory>

#include "app/game_setup.hpp"
#include "platform/ads/ad_frame_hook.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/render/frame_loop.hpp"
#include "platform/render/game_window.hpp"
#include "platform/web/browser_loop.hpp"

namespace game {
namespace {

// Everything the frames use. The browser calls them after run_in_browser has
// returned, so this lives on the heap for as long as the page does.
struct BrowserGame {
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::SceneSource> scenes;
    std::unique_ptr<engine::GameWindow> window;
    std::unique_ptr<engine::FrameLoop> loop;
};

}  // namespace

int run_in_browser(const Options& options) {
    register_all_types();
    // pre.js mounted the IndexedDB folder and set $GAME_STORE before main() ran.
    auto store = options.memory_store ? engine::make_memory_store()
                                      : engine::web::keep_in_browser(engine::open_sqlite_store(
                                            options.store.empty() ? engine::default_store_path() : options.store));
    auto* game = new BrowserGame();  // never freed: the page ends with it
    // The same world as run() assembles on the desktop (app/run.cpp): keep the two alike.
    game->world = std::make_unique<engine::World>(std::move(store), options.seed);
    engine::World& world = *game->world;
    world.set_physics(std::make_unique<engine::Physics2D>(world));
    game->scenes = make_game_scenes(world);

    int start = options.scene.empty() ? 0 : world.scene_index(options.scene);
    if (start < 0) {
        std::fprintf(stderr, "game: scene '%s' is not in the scene list; starting the first one\n",
                     options.scene.c_str());
        start = 0;
    }
    std::string why;
    game->window = engine::GameWindow::open("skyrunner", why);
    if (!game->window) {
        std::fprintf(stderr, "game: %s\n", why.c_str());
        return 1;
    }
    world.load_scene(start);
    game->loop = std::make_unique<engine::FrameLoop>(world, *game->window);
    game->loop->set_tick_limit(options.ticks);
    engine::ads::hook_ads(*game->loop);  // ad overlays run on the page's real time
    engine::web::run_in_browser(world, *game->loop, *game->window);
    return 0;
}

}  // namespace game

#endif  // __EMSCRIPTEN__
