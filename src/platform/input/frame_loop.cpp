#include "platform/input/frame_loop.hpp"

#include "platform/ui/ui_system.hpp"

#include <cstdlib>

#include "platform/render/game_window.hpp"
#include "platform/screen_shape.hpp"
#include "platform/world.hpp"

namespace engine {

FrameLoop::FrameLoop(World& world, GameWindow& window)
    : world_(world), window_(window), input_(world), pacer_(World::kTick) {
    // Frames beyond the tick rate would only repeat the same picture, and a
    // driver may claim vertical sync without waiting: hold frames to the cap.
    double fps = 60;
    if (const char* cap = std::getenv("GAME_FRAME_CAP")) {
        fps = std::atof(cap);
        cap_from_env_ = true;
    }
#ifdef __EMSCRIPTEN__
    fps = 0;  // the browser paces its animation frames itself
#endif
    frame_seconds_ = fps > 0 ? 1.0 / fps : 0;
}

void FrameLoop::set_frame_cap(double fps) {
#ifndef __EMSCRIPTEN__
    if (!cap_from_env_) frame_seconds_ = fps > 0 ? 1.0 / fps : 0;
#else
    (void)fps;
#endif
}

void FrameLoop::handle_event(const SDL_Event& e) {
    for (auto& filter : event_filters_)
        if (filter(e)) return;
    if (e.type == SDL_QUIT) {
        finished_ = true;
        return;
    }
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input_.release_all();
        return;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) window_.toggle_fullscreen();
    SdlEventInput::Sizes sizes;
    SDL_GetWindowSize(window_.window(), &sizes.window_w, &sizes.window_h);
    SDL_GetRendererOutputSize(window_.renderer(), &sizes.out_w, &sizes.out_h);
    input_.handle(e, sizes);
}

void FrameLoop::fit_screen() {
    // A resize, a turn of the phone or full screen: the next ticks and the
    // drawing see the new shape together.
    int out_w = 0, out_h = 0;
    if (SDL_GetRendererOutputSize(window_.renderer(), &out_w, &out_h) == 0) screen::fit_output(out_w, out_h);
}

bool FrameLoop::frame() {
    if (finished_) return false;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double freq = double(SDL_GetPerformanceFrequency());
    const double elapsed = last_counter_ ? double(now - last_counter_) / freq : 0;
    last_counter_ = now;
    frame_interval_ = elapsed;

    SDL_Event e;
    while (SDL_PollEvent(&e)) handle_event(e);
    if (finished_) return false;
    fit_screen();

    int ticks = pacer_.take(elapsed * speed_);
    bool may_tick = true;
    for (auto& gate : tick_gates_) may_tick = gate() && may_tick;
    if (!may_tick) ticks = 0;  // the game stands still meanwhile
    const std::uint64_t ticks_from = SDL_GetPerformanceCounter();
    ticks_last_ = 0;
    for (int i = 0; i < ticks; ++i) {
        if (tick_limit_ >= 0 && ticks_run_ >= tick_limit_) break;
        if (before_tick_) before_tick_();
        world_.tick();
        ++ticks_run_;
        ++ticks_last_;
        if (stop_when_ && stop_when_()) {
            finished_ = true;
            break;
        }
    }
    tick_work_ = double(SDL_GetPerformanceCounter() - ticks_from) / freq;
    // The on-screen keyboard / IME only while a text field wants typing.
    const bool want_text = ui::focused_field(world_) != nullptr;
    if (want_text != bool(SDL_IsTextInputActive())) want_text ? SDL_StartTextInput() : SDL_StopTextInput();
    window_.present(world_);
    if (tick_limit_ >= 0 && ticks_run_ >= tick_limit_) finished_ = true;

    frame_work_ = double(SDL_GetPerformanceCounter() - now) / freq;
    if (frame_seconds_ > 0) {
        const double spent = frame_work_;
        if (spent < frame_seconds_) SDL_Delay(Uint32((frame_seconds_ - spent) * 1000.0));
    }
    return !finished_;
}

}  // namespace engine
