/*
 * Opens the SDL window, gives it a renderer and a FrameRenderer, and times each frame it shows.
 * Both ways of opening end in make(), which fills the object step by step; when a step fails it
 * sets `why` and returns null, and the destructor undoes just the steps that were done. The start
 * size is shared by the whole process and is read when a window is made, so it has no effect on
 * one already open.
 */
#include "platform/render/game_window.hpp"

#include <cstdlib>
#include <cstring>

#include "platform/ui/ui_assets.hpp"
#include "platform/ui/ui_system.hpp"


namespace engine {

namespace {
int start_w = 0, start_h = 0;  // 0: the logical screen's size
}  // namespace

void GameWindow::set_start_size(int width, int height) {
    start_w = width;
    start_h = height;
}

bool display_available() {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

std::unique_ptr<GameWindow> GameWindow::open(const std::string& title, std::string& why) {
    if (!display_available()) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    return make(title, why, true);
}

std::unique_ptr<GameWindow> GameWindow::open_unseen(const std::string& title, std::string& why) {
    return make(title, why, false);
}

std::unique_ptr<GameWindow> GameWindow::make(const std::string& title, std::string& why, bool shown) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Made only once the video subsystem has started, so the SDL_QuitSubSystem in the destructor
    // pairs with that start on the early returns below as well.
    std::unique_ptr<GameWindow> w(new GameWindow());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (shown && driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        why = std::string("the video driver '") + driver + "' shows nothing";
        return nullptr;  // the destructor stops the video subsystem again
    }
    // Each side falls back on its own: a start size of 1000 by 0 gives a window 1000 wide and
    // View::kHeight tall.
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  start_w > 0 ? start_w : screen::width(),
                                  start_h > 0 ? start_h : View::kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        why = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, screen::kMinWidth / 4, View::kHeight / 4);
    // Normal priority: the environment variables of the same names still win.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    // SDL reads these hints while it creates a renderer, so they have to be set before the calls
    // below.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
#ifdef __EMSCRIPTEN__
    // SDL's 2D renderer uses no depth buffer; without one the browser has one
    // buffer fewer to clear and composite each frame (software WebGL on some phones).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
#endif
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    // Asked for by flag only after SDL's own choice of backend has failed.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        why = std::string("cannot make a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        w->renderer_name_ = info.name ? info.name : "";
        // Read back from the renderer, since the hint is only a request. If the query fails,
        // vsync_ stays false and the name empty.
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    w->frames_ = std::make_unique<FrameRenderer>(w->renderer_);
    return w;
}

GameWindow::~GameWindow() {
    frames_.reset();  // textures go before their renderer, the interface's too
    if (renderer_) {
        ui::release_renderer_textures(renderer_);
        engine::ui::release_renderer(renderer_);  // its cached textures die with it
        SDL_DestroyRenderer(renderer_);
    }
    // The window goes after its renderer, which draws into it.
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// SDL may hold batched drawing back until SDL_RenderPresent, so show_seconds_ can contain
// rendering work as well as the wait for the display.
void GameWindow::present(World& world) {
    const double freq = double(SDL_GetPerformanceFrequency());
    const std::uint64_t start = SDL_GetPerformanceCounter();
    frames_->draw(world);
    const std::uint64_t drawn = SDL_GetPerformanceCounter();
    SDL_RenderPresent(renderer_);
    draw_seconds_ = double(drawn - start) / freq;
    show_seconds_ = double(SDL_GetPerformanceCounter() - drawn) / freq;
}

void GameWindow::toggle_fullscreen() {
    // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so this is true for either kind
    // of full screen, and both lead back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace engine
