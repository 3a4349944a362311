/*
 * Runs the player's side of a windowed game: settings, window keys, menu focus, gamepad,
 * screenshots and pausing in the background. The constructor gives the frame loop an event filter
 * and a tick gate. Events pass through on_event, which handles captures, window keys and menu
 * moves and hands the rest to the pad; the gate asks the lifecycle whether the world may tick.
 * before_tick publishes frame timings and reapplies the settings when their revision has moved.
 * Behaviours and overlays share state with this class through ux_shared(), including a pointer to
 * its focus.
 */
#include "experience/ux_runtime.hpp"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "experience/level_pause.hpp"
#include "experience/pad_hooks.hpp"
#include "experience/player_experience.hpp"
#include "experience/screen_layout.hpp"
#include "experience/shared_settings.hpp"
#include "experience/texts.hpp"
#include "experience/ux_shared.hpp"
#include "platform/ads/ad_screen.hpp"
#include "platform/game_object.hpp"
#include "platform/input/frame_loop.hpp"
#include "platform/input/key_bindings.hpp"
#include "platform/render/game_window.hpp"
#include "platform/render/headless_canvas.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/settings/settings.hpp"
#include "platform/ui/image.hpp"
#include "platform/world.hpp"
#include "player/move2.hpp"

namespace game {

namespace {
engine::settings::Settings& cur() { return engine::settings::current(); }


// Replaces any message still showing. The end is a tick number, not a clock time: set at tick
// 1000, it is 1180, so the message waits while ticks are stopped.
void toast(engine::World& world, std::string text) {
    ux_shared().toast = std::move(text);
    ux_shared().toast_until = world.tick_count() + 180;
}
}  // namespace

// Decides whether input steers menus or the hero. No hero, a dead one or stopped time means a
// menu; otherwise one visible image that blocks the pointer is enough, as with a panel opened over
// a running level.
bool menu_mode(engine::World& world) {
    const move2* hero = engine::Ref<move2>(world.find("player")).get();
    if (!hero || hero->life < 1 || world.time_scale() <= 0) return true;
    bool blocked = false;
    world.for_each<engine::ui::Image>([&](engine::ui::Image& i) { blocked = blocked || (i.visible && i.block_pointer); });
    return blocked;
}

// Tries the environment variable, then the desktop's user-dirs.dirs file, then "Pictures" under
// the home directory. A file that can't be opened simply yields no lines, and without HOME the
// current directory stands in for it.
std::string pictures_dir() {
    const char* env = std::getenv("XDG_PICTURES_DIR");
    if (env && *env) return env;
    const char* home_env = std::getenv("HOME");
    const std::string home = home_env ? home_env : ".";
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::ifstream dirs((xdg && *xdg ? std::string(xdg) : home + "/.config") + "/user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        // XDG_PICTURES_DIR="$HOME/Pictures"
        const std::string key = "XDG_PICTURES_DIR=\"";
        // The prefix test comes first, so back() is never called on an empty line. Commented-out
        // lines fail it too.
        if (line.rfind(key, 0) != 0 || line.back() != '"') continue;
        // Takes what lies between the quotes. The key is 18 characters long, so a 30-character
        // line ending in "$HOME/Shots" plus its quote yields the 11 characters $HOME/Shots; the
        // next line swaps the 5 of "$HOME" for the real directory.
        std::string v = line.substr(key.size(), line.size() - key.size() - 1);
        if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
        if (!v.empty()) return v;
    }
    return home + "/Pictures";
}

UxRuntime::UxRuntime(engine::World& world, engine::GameWindow& window, engine::FrameLoop& loop)
    : world_(world),
      window_(window),
      loop_(loop),
      lifecycle_(world),
      focus_(world),
      pad_(world.input(), loop.input().keys(), pad_hooks(world, focus_)) {
    ux_shared().focus = &focus_;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        std::fprintf(stderr, "game: no gamepads (%s)\n", SDL_GetError());
    // Both are noted before the first apply_settings(), so that call changes vsync only if the
    // window differs from the settings and does not release keys for bindings that never changed.
    applied_vsync_ = window_.vsync();
    applied_keys_ = binding_signature();
    // The loop ends before this does: the hooks never outlive it in a run.
    loop_.set_event_filter([this](const SDL_Event& e) { return on_event(e); });
    // The ad state is read each time the gate is asked, so ticks can resume after an ad closes
    // without any event announcing it.
    loop_.set_tick_gate([this] {
        lifecycle_.set_overlay(engine::ads::screen().holds_game());  // a full-screen ad is up
        return lifecycle_.may_tick();
    });
    apply_settings();
}

UxRuntime::~UxRuntime() {
    // pause_key tests this pointer before use; left set, it would point at a destroyed focus.
    ux_shared().focus = nullptr;
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void UxRuntime::before_tick() {
    ux_shared().frame_interval = loop_.frame_interval();
    ux_shared().frame_work = loop_.frame_work();
    // Comparing revisions keeps the window and renderer calls out of ordinary ticks.
    if (applied_ != engine::settings::revision()) apply_settings();
}

// Brings window, renderer, loop and pad in line with the settings. Steps that are costly or
// visible run only on a difference from the noted state, so it can be called after any change.
void UxRuntime::apply_settings() {
    const engine::settings::Settings& s = cur();
    SDL_Window* w = window_.window();
    const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The window's own flag is compared, not a remembered value, because the call is a toggle and
    // would otherwise flip a window that is already right.
    if (full != s.fullscreen) window_.toggle_fullscreen();
    // Resizes only when the scale setting changed, so a window the player dragged to another size
    // keeps it when some other setting changes. A scale of 1.5 gives 1920 by 1080.
    if (!s.fullscreen && s.window_scale != applied_scale_)
        SDL_SetWindowSize(w, int(1280 * s.window_scale), int(720 * s.window_scale));
    applied_scale_ = s.window_scale;
    engine::set_integer_scaling(s.integer_scaling);
    // The new value is noted only if SDL accepts it; after a refusal the next apply tries again.
    if (s.vsync != applied_vsync_ && SDL_RenderSetVSync(window_.renderer(), s.vsync ? 1 : 0) == 0) applied_vsync_ = s.vsync;
    loop_.set_frame_cap(s.frame_cap);
    // The shared part releases keys held under old bindings; the pad must let go of its own held
    // state as well.
    if (apply_shared_settings(loop_, applied_keys_)) pad_.release();
    applied_ = engine::settings::revision();
}

// Saves the world's picture under a name made from the local time and shows the path as a message.
// A failed save goes to stderr without a message on screen.
void UxRuntime::screenshot() {
    namespace fs = std::filesystem;
    const std::string dir = pictures_dir();
    std::error_code ec;
    // The error code form does not throw; if the directory can't be made, the save below reports
    // the failure.
    fs::create_directories(dir, ec);
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    std::string path = dir + "/skyrunner-" + stamp + ".png";
    // The stamp counts whole seconds, so a second shot within the same one gets "-2", a third
    // "-3", and no earlier picture is overwritten.
    for (int n = 2; fs::exists(path, ec); ++n) path = dir + "/skyrunner-" + stamp + "-" + std::to_string(n) + ".png";
    const std::string error = engine::save_screenshot(world_, path);
    if (!error.empty()) {
        std::fprintf(stderr, "game: screenshot: %s\n", error.c_str());
        return;
    }
    std::printf("screenshot: %s\n", path.c_str());
    toast(world_, tr("hud.screenshot", {path}));
}

// Returns true when the event is used up here and false when it should go on to the loop's normal
// handling. The order of the checks decides who gets a key: a waiting capture, then the window
// keys, then the menus.
bool UxRuntime::on_event(const SDL_Event& e) {
    UxShared& ux = ux_shared();
    // Under a full-screen ad the keys and the pad reach nothing of the game (the
    // ad takes the pointer itself); only the window's own keys still work.
    const bool covered = engine::ads::screen().holds_game();
    // Only buttons and axes are dropped; a pad plugged in or removed during the ad still reaches
    // the pad's handler.
    if (covered && (e.type == SDL_CONTROLLERBUTTONDOWN || e.type == SDL_CONTROLLERBUTTONUP ||
                    e.type == SDL_CONTROLLERAXISMOTION))
        return true;
    switch (e.type) {
        case SDL_KEYDOWN: {
            const SDL_Keycode sym = e.key.keysym.sym;
            // Comes before the function keys, so F3, F11 or F12 can be bound while a capture
            // waits. Repeats are passed along as well, because the capture swallows them.
            if (!covered && offer_key_to_capture(sym, e.key.repeat)) return true;  // bound, nothing else
            // From here on a held key counts once; otherwise holding F11 would keep flipping the
            // window.
            if (e.key.repeat) return false;
            if (sym == SDLK_F3) {
                ux.frame_overlay = !ux.frame_overlay;
                return true;
            }
            if (sym == SDLK_F12) {
                screenshot();
                return true;
            }
            if (sym == SDLK_F11) {
                cur().fullscreen = !cur().fullscreen;
                // Marks the settings as changed for everyone who watches the revision; the direct
                // apply below switches the window now instead of at the next before_tick.
                engine::settings::changed();
                apply_settings();
                return true;
            }
            // The keys walk the menus too (the arrows run the hero in levels).
            if (!covered && menu_mode(world_)) {
                // One event carries one key, so at most one of dx and dy is non-zero. Up is -1, as
                // y grows downwards.
                const int dx = sym == SDLK_LEFT ? -1 : sym == SDLK_RIGHT ? 1 : 0;
                const int dy = sym == SDLK_UP ? -1 : sym == SDLK_DOWN ? 1 : 0;
                if (dx || dy) {
                    ux.focus_visible = true;
                    focus_.move(dx, dy);
                } else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_SPACE) {
                    ux.focus_visible = true;
                    focus_.press();
                }
            }
            // Menu keys are not used up: they go on to the loop, so a behaviour watching the same
            // key still sees it.
            return false;
        }
        case SDL_FINGERDOWN:
        case SDL_MOUSEBUTTONDOWN:
            // A touch brings the controls back before it lands, so it presses them.
            ux.focus_visible = false;
            // Clearing the flag alone would show the controls only at screen_layout's next update.
            // That update then finds them active already and changes nothing.
            if (ux.pad_active) {
                ux.pad_active = false;
                screen_layout::show_touch_controls(world_, true);
            }
            // The touch itself goes on, so it can press what lies under it.
            return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                // Losing focus is enough to count as background, even with the window still
                // visible; gaining focus, restoring or showing it ends that state.
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: lifecycle_.set_background(true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN: lifecycle_.set_background(false); break;
                default: break;
            }
            return false;
        // Both events set the same state, so the second changes nothing if the first arrived. Only
        // the completed return to the foreground clears it.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: lifecycle_.set_background(true); return false;
        case SDL_APP_DIDENTERFOREGROUND: lifecycle_.set_background(false); return false;
        default: return pad_.handle(e);
    }
}

}  // namespace game
