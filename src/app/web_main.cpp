#include "app/web_main.hpp"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "experience/lifecycle.hpp"
#include "experience/shared_settings.hpp"
#include "experience/ux_shared.hpp"
#include "platform/ads/ad_frame_hook.hpp"
#include "platform/ads/ad_screen.hpp"
#include "platform/input/frame_loop.hpp"
#include "platform/render/game_window.hpp"
#include "platform/screen_shape.hpp"
#include "platform/settings/settings.hpp"
#include "platform/web/browser_loop.hpp"
#include "platform/web/later_zones.hpp"
#include "setup/world_setup.hpp"

namespace game {
namespace {

// Everything the frames use. The browser calls them after run_in_browser has
// returned, so this lives on the heap for as long as the page does.
struct BrowserGame {
    GameWorld game;
    std::unique_ptr<engine::GameWindow> window;
    std::unique_ptr<engine::FrameLoop> loop;
    std::unique_ptr<Lifecycle> lifecycle;
    std::uint64_t applied = 0;  // settings revision last applied
    std::string applied_keys;
};

// The settings that mean something in a page: the volumes, the game speed and
// the key bindings. The canvas is the page's (no window size, full screen or
// vsync to set) and the browser paces the frames.
void apply_settings(BrowserGame& g) {
    apply_shared_settings(*g.loop, g.applied_keys);
    // The settings file is saved in IndexedDB too: keep it current.
    if (g.applied != 0) engine::web::save_settings();
    g.applied = engine::settings::revision();
}

}  // namespace

int run_in_browser(const Options& options) {
    auto* g = new BrowserGame();  // never freed: the page ends with it
    // pre.js read the saves from IndexedDB before main() ran; every store commit
    // goes back there.
    g->game = assemble_world(options, [](std::unique_ptr<engine::ProgressStore> store) {
        return engine::web::keep_in_browser(std::move(store));
    });
    engine::World& world = *g->game.world;
    int start = g->game.start;
    if (start < 0) {
        std::fprintf(stderr, "game: scene '%s' is not in the scene list; starting the first one\n",
                     options.scene.c_str());
        start = 0;
    }
    std::string why;
    // One canvas pixel per CSS pixel as SDL sees it: the page then sets the
    // backing store to the canvas's CSS size (canvas_fit.hpp) rather than the
    // page's size times the device pixel ratio.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
    g->window = engine::GameWindow::open("skyrunner", why);
    if (!g->window) {
        std::fprintf(stderr, "game: %s\n", why.c_str());
        return 1;
    }
    engine::web::wait_for_later_zones(world);  // they come after the start
    start_world(world, options, start);
    g->loop = std::make_unique<engine::FrameLoop>(world, *g->window);
    g->loop->set_tick_limit(options.ticks);
    g->lifecycle = std::make_unique<Lifecycle>(world);
    g->applied_keys = binding_signature();
    apply_settings(*g);
    g->loop->set_before_tick([g] {
        ux_shared().frame_interval = g->loop->frame_interval();
        ux_shared().frame_work = g->loop->frame_work();
        if (g->applied != engine::settings::revision()) apply_settings(*g);
    });
    g->loop->set_tick_gate([g] {
        g->lifecycle->set_overlay(engine::ads::screen().holds_game());  // a full-screen ad is up
        return g->lifecycle->may_tick();
    });
    engine::ads::hook_ads(*g->loop);  // ad overlays run on the page's real time
    // A hidden tab pauses a running level as a lost focus does on the desktop;
    // shown again, the level waits on its pause panel for the player.
    engine::web::run_in_browser(world, *g->loop, *g->window, [g](bool hidden) { g->lifecycle->set_background(hidden); });
    return 0;
}

}  // namespace game

/// The page's safe-area insets (env(safe-area-inset-*): a notch, rounded
/// corners, a home-indicator band) as shares of its viewport's width and height,
/// sent at start and on every resize; the controls and labels keep clear of them.
extern "C" EMSCRIPTEN_KEEPALIVE void web_safe_area(float left, float top, float right, float bottom) {
    engine::screen::set_device_inset_shares({left, top, right, bottom});
}

#endif  // __EMSCRIPTEN__
