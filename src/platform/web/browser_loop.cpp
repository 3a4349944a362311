#include "platform/web/browser_loop.hpp"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <string>

#include "platform/audio/audio_system.hpp"
#include "platform/render/frame_loop.hpp"
#include "platform/render/game_window.hpp"
#include "platform/web/page_probe.hpp"
#include "platform/web/synced_store.hpp"
#include "platform/world.hpp"

namespace engine::web {
namespace {

// What the exported functions reach; set once by run_in_browser.
struct Page {
    World* world = nullptr;
    FrameLoop* loop = nullptr;
    GameWindow* window = nullptr;
    // Time spent inside frame(), since the last stats request that reset it.
    long frames = 0;
    double frame_ms_total = 0;
    double frame_ms_max = 0;
    double first_frame_at_ms = -1;  // page time when the first frame was shown
    int scene_seen = -1;
    double scene_shown_at_ms = -1;  // page time when the current scene's first frame was shown
    bool hidden = false;
    int times_hidden = 0;
    std::function<void(bool)> on_hidden;
};
Page page;

// pre.js copies the saves folder to IndexedDB (one copy at a time, coalesced).
EM_JS(void, copy_saves_to_indexeddb, (), {
    if (Module["saves"]) Module["saves"].copy();
});

void one_frame() {
    const double start = emscripten_get_now();
    const bool go_on = page.loop->frame();
    const double now = emscripten_get_now();
    const double spent = now - start;
    ++page.frames;
    page.frame_ms_total += spent;
    page.frame_ms_max = std::max(page.frame_ms_max, spent);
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
                             {"first_frame_at_ms", page.first_frame_at_ms},
                             {"scene_shown_at_ms", page.scene_shown_at_ms},
                             {"ticks", page.world->tick_count()},
                             {"hidden", page.hidden},
                             {"times_hidden", page.times_hidden},
                             {"audio_open", audio::device_open()},
                             {"sound_paused", audio::paused()},
                             {"renderer", page.window->renderer_name()}};
    if (reset) {
        page.frames = 0;
        page.frame_ms_total = page.frame_ms_max = 0;
    }
    return answer;
}

}  // namespace

std::unique_ptr<ProgressStore> keep_in_browser(std::unique_ptr<ProgressStore> store) {
    return std::make_unique<SyncedStore>(std::move(store), [] { copy_saves_to_indexeddb(); });
}

void copy_saves() { copy_saves_to_indexeddb(); }

void run_in_browser(World& world, FrameLoop& loop, GameWindow& window, std::function<void(bool)> on_hidden) {
    page.world = &world;
    page.loop = &loop;
    page.window = &window;
    page.on_hidden = std::move(on_hidden);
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
/// frame counts and times, for measurements. The answer stays valid until the next call.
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
        } else {
            int w = 0, h = 0;
            SDL_GetRendererOutputSize(page.window->renderer(), &w, &h);
            reply = engine::web::probe(*page.world, req, w, h);
        }
    }
    answer = reply.dump();
    return answer.c_str();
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
