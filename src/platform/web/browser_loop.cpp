#include "platform/web/browser_loop.hpp"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/audio/clip_library.hpp"
#include "platform/input/frame_loop.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/game_window.hpp"
#include "platform/screen_shape.hpp"
#include "platform/web/canvas_fit.hpp"
#include "platform/web/page_probe.hpp"
#include "platform/world.hpp"

namespace engine::web {
namespace {

// A part of the frame's work: its total and its longest, in ms.
struct PhaseTime {
    double total = 0, max = 0;
    void add(double ms) {
        total += ms;
        max = std::max(max, ms);
    }
    nlohmann::json json(long frames) const { return {{"avg", frames ? total / double(frames) : 0.0}, {"max", max}}; }
};

// What the exported functions reach; set once by run_in_browser.
struct Page {
    World* world = nullptr;
    FrameLoop* loop = nullptr;
    GameWindow* window = nullptr;
    // Time spent inside frame(), since the last stats request that reset it.
    long frames = 0;
    double frame_ms_total = 0;
    double frame_ms_max = 0;
    PhaseTime ticks_ms, draw_ms, show_ms;  // the frame's ticks, its drawing, SDL_RenderPresent
    long frames_by_ticks[4] = {};          // frames that ran 0, 1, 2, 3 or more ticks
    double first_frame_at_ms = -1;  // page time when the first frame was shown
    int scene_seen = -1;
    double scene_shown_at_ms = -1;  // page time when the current scene's first frame was shown
    bool hidden = false;
    int times_hidden = 0;
    std::function<void(bool)> on_hidden;
    double page_w = -1, page_h = -1, dpr = -1;  // the page the canvas was last fitted to
    CanvasFit fit;
    int forced_w = 0, forced_h = 0;  // a backing store size asked for by a measurement, or 0
};
Page page;

EM_JS(double, page_width, (), { return window.innerWidth; });
EM_JS(double, page_height, (), { return window.innerHeight; });
EM_JS(double, page_dpr, (), { return window.devicePixelRatio || 1; });
EM_JS(void, place_canvas, (double x, double y, double w, double h), {
    var style = Module["canvas"].style;
    style.left = x + "px";
    style.top = y + "px";
    style.width = w + "px";
    style.height = h + "px";
});

// The logical screen the game draws on for a page of this shape: as on the
// desktop, 720 tall and as wide as the shape asks (screen_shape.hpp), so in
// landscape the canvas fills the page.
void logical_size(double page_w, double page_h, int& w, int& h) {
    w = screen::width_for(static_cast<int>(page_w), static_cast<int>(page_h));
    h = screen::kHeight;
}

// The art has 320 pixels across the view's height (32 per world unit, 10
// units). The store is the canvas's CSS size (on a Pixel 7 sideways, 360 rows):
// a phone's full density costs it every other frame with the CPU slowed 4x,
// while fewer rows than the art's would drop art pixels.
constexpr int kArtRows = 320;

// Follows the page's size: the canvas shown as large as fits, its backing store
// no larger than the logical screen (canvas_fit.hpp). Checked every frame, as
// a phone's rotation or toolbar changes the page between frames.
void fit_to_page() {
    const double w = page_width(), h = page_height(), dpr = page_dpr();
    if (w == page.page_w && h == page.page_h && dpr == page.dpr) return;
    page.page_w = w;
    page.page_h = h;
    page.dpr = dpr;
    int lw = 0, lh = 0;
    logical_size(w, h, lw, lh);
    page.fit = fit_canvas(w, h, dpr, lw, lh, kArtRows);
    if (page.forced_w > 0) {
        page.fit.store_w = page.forced_w;
        page.fit.store_h = page.forced_h;
    }
    place_canvas(page.fit.css_x, page.fit.css_y, page.fit.css_w, page.fit.css_h);
    SDL_SetWindowSize(page.window->window(), page.fit.store_w, page.fit.store_h);
}

void one_frame() {
    fit_to_page();
    const double start = emscripten_get_now();
    const bool go_on = page.loop->frame();
    const double now = emscripten_get_now();
    const double spent = now - start;
    ++page.frames;
    page.frame_ms_total += spent;
    page.frame_ms_max = std::max(page.frame_ms_max, spent);
    page.ticks_ms.add(page.loop->tick_work() * 1000);
    page.draw_ms.add(page.window->draw_seconds() * 1000);
    page.show_ms.add(page.window->show_seconds() * 1000);
    ++page.frames_by_ticks[std::min(page.loop->ticks_last(), 3)];
    if (page.first_frame_at_ms < 0) page.first_frame_at_ms = now;
    if (page.world->active_scene() != page.scene_seen) {
        page.scene_seen = page.world->active_scene();
        page.scene_shown_at_ms = now;
    }
    if (!go_on) emscripten_cancel_main_loop();
}

nlohmann::json stats(bool reset) {
    nlohmann::json answer = {{"frames", page.frames},
                             {"frame_ms_avg", page.frames ? page.frame_ms_total / double(page.frames) : 0.0},
                             {"frame_ms_max", page.frame_ms_max},
                             {"ticks_ms", page.ticks_ms.json(page.frames)},
                             {"draw_ms", page.draw_ms.json(page.frames)},
                             {"show_ms", page.show_ms.json(page.frames)},
                             {"frames_by_ticks", page.frames_by_ticks},
                             {"first_frame_at_ms", page.first_frame_at_ms},
                             {"scene_shown_at_ms", page.scene_shown_at_ms},
                             {"ticks", page.world->tick_count()},
                             {"hidden", page.hidden},
                             {"times_hidden", page.times_hidden},
                             {"audio_open", audio::device_open()},
                             {"sound_paused", audio::paused()},
                             {"renderer", page.window->renderer_name()},
                             {"canvas", {{"css", {page.fit.css_w, page.fit.css_h}},
                                         {"store", {page.fit.store_w, page.fit.store_h}},
                                         {"dpr", page.dpr}}}};
    if (reset) {
        page.frames = 0;
        page.frame_ms_total = page.frame_ms_max = 0;
        page.ticks_ms = page.draw_ms = page.show_ms = PhaseTime{};
        std::fill(std::begin(page.frames_by_ticks), std::end(page.frames_by_ticks), 0);
    }
    return answer;
}

// {"op":"canvas","store":[w,h]} draws at that backing store size whatever the
// page (for measurements: what another size would cost); without "store", the
// size follows the page again.
nlohmann::json force_store(const nlohmann::json& req) {
    const auto store = req.find("store");
    int w = 0, h = 0;
    if (store != req.end() && store->is_array() && store->size() == 2 && (*store)[0].is_number_integer() &&
        (*store)[1].is_number_integer()) {
        w = std::clamp((*store)[0].get<int>(), 1, 8192);
        h = std::clamp((*store)[1].get<int>(), 1, 8192);
    } else if (store != req.end()) {
        return {{"ok", false}, {"error", "store wants [width, height] in pixels"}};
    }
    page.forced_w = w;
    page.forced_h = h;
    page.page_w = -1;  // fit again on the next frame
    return {{"ok", true}};
}

}  // namespace

void run_in_browser(World& world, FrameLoop& loop, GameWindow& window, std::function<void(bool)> on_hidden) {
    page.world = &world;
    page.loop = &loop;
    page.window = &window;
    page.on_hidden = std::move(on_hidden);
    // The page sizes the canvas (fit_to_page), not SDL's resize handling.
    SDL_SetWindowResizable(window.window(), SDL_FALSE);
    // The browser keeps the audio context suspended until the first touch or key,
    // and the page resumes it then: opening the device now loses nothing.
    audio::open_device();
    // Not simulating an infinite loop: the caller returns, and the runtime stays
    // alive for the frames (no 'unwind' exception runs through C++ frames).
    emscripten_set_main_loop(one_frame, 0, 0);
}

}  // namespace engine::web

extern "C" {

/// The page's questions (page_probe.hpp), plus {"op":"stats"[,"reset":true]}:
/// frame counts and times, the canvas's sizes, for measurements; and
/// {"op":"canvas"[,"store":[w,h]]} (force_store). The answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* web_probe(const char* request) {
    using engine::web::page;
    static std::string answer;
    nlohmann::json reply;
    if (!page.world) {
        reply = {{"error", "the game is not running yet"}};
    } else {
        nlohmann::json req = nlohmann::json::parse(request ? request : "", nullptr, false);
        if (req.is_object() && req.value("op", "") == "stats") {
            reply = engine::web::stats(req.value("reset", false));
        } else if (req.is_object() && req.value("op", "") == "canvas") {
            reply = engine::web::force_store(req);
        } else {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(page.window->renderer(), &w, &h);
            reply = engine::web::probe(*page.world, req, w, h);
        }
    }
    answer = reply.dump();
    return answer.c_str();
}

/// The music and sound package has come (index.html loads it after the start):
/// clips looked for before it are looked for again, and the looping sources
/// that were to play from the start (a level's music) start now.
EMSCRIPTEN_KEEPALIVE void web_assets_arrived() {
    using engine::web::page;
    const std::vector<std::string> missing = engine::audio::forget_missing_clips();
    if (!page.world) return;
    page.world->for_each<engine::audio::AudioSource>([&](engine::audio::AudioSource& s) {
        const bool was_missing = std::find(missing.begin(), missing.end(), s.clip) != missing.end();
        if (was_missing && s.loop && s.play_on_start && s.enabled && !s.is_playing() && !s.is_paused()) s.play();
    });
}

/// The tab was hidden (1) or shown again (0). The audio device stops while
/// hidden; the game hears it through the hook run_in_browser was given (the app
/// pauses a running level there, and leaves it paused when the tab comes back).
EMSCRIPTEN_KEEPALIVE void web_page_hidden(int hidden) {
    using engine::web::page;
    const bool now_hidden = hidden != 0;
    if (!page.world || now_hidden == page.hidden) return;
    page.hidden = now_hidden;
    if (now_hidden) ++page.times_hidden;
    SDL_PauseAudio(now_hidden ? 1 : 0);
    if (page.on_hidden) page.on_hidden(now_hidden);
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
