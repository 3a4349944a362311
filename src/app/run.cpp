#include "app/run.hpp"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/web_main.hpp"
#include "devtools/autoplay.hpp"
#include "devtools/difficulty_curve.hpp"
#include "devtools/input_recorder.hpp"
#include "devtools/level_check.hpp"
#include "devtools/soak.hpp"
#include "experience/ux_runtime.hpp"
#include "platform/ads/ad_frame_hook.hpp"
#include "platform/ads/ad_networks.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/game_object.hpp"
#include "platform/input/frame_loop.hpp"
#include "platform/input/input_script.hpp"
#include "platform/render/game_window.hpp"
#include "platform/render/headless_canvas.hpp"
#include "platform/screen_shape.hpp"
#include "platform/state_dump.hpp"
#include "platform/ui/ui_system.hpp"
#include "setup/world_setup.hpp"

namespace game {

namespace {
constexpr long kHeadlessDemoTicks = 600;

void feed(engine::World& world, const engine::ScriptEvent& e) {
    using Kind = engine::ScriptEvent::Kind;
    using Phase = engine::ScriptEvent::Phase;
    switch (e.kind) {
        case Kind::Key:
            if (e.phase == Phase::Down)
                world.input().key_down(e.key);
            else if (e.phase == Phase::Up)
                world.input().key_up(e.key);
            break;
        case Kind::Button:
            if (e.phase != Phase::Move) engine::ui::press_button(world, e.name, e.phase == Phase::Down);
            break;
        case Kind::Touch: {
            const auto phase = e.phase == Phase::Down ? engine::ui::PointerPhase::Down
                               : e.phase == Phase::Up ? engine::ui::PointerPhase::Up
                                                      : engine::ui::PointerPhase::Move;
            engine::ui::pointer(world, e.finger, {e.x, e.y}, phase);
            break;
        }
    }
}
}  // namespace

namespace {
// --screen: the logical width from its shape, and the size pictures are drawn at.
void use_screen_size(const Options& options) {
    if (options.screen_w <= 0 || options.screen_h <= 0) return;
    engine::screen::fit_output(options.screen_w, options.screen_h);
    engine::set_headless_size(options.screen_w, options.screen_h);
    engine::GameWindow::set_start_size(options.screen_w, options.screen_h);
}
}  // namespace

namespace {
// --input: the script to play; false, told, when it does not load.
bool load_script(const Options& options, std::optional<engine::ScriptPlayer>& script) {
    if (options.input.empty()) return true;
    std::string error;
    auto parsed = engine::load_input_script(options.input, error);
    if (!parsed) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        return false;
    }
    script.emplace(std::move(*parsed));
    return true;
}

// False, told, when the scene or level asked for is not there.
bool start_found(const Options& options, int start) {
    if (start < 0 && !options.level.empty()) {
        std::fprintf(stderr, "game: --level '%s': no such .tmj map file\n", options.level.c_str());
        return false;
    }
    if (start < 0) {
        std::fprintf(stderr, "game: --scene '%s' is not in the scene list\n", options.scene.c_str());
        return false;
    }
    return true;
}

// The window, unless headless; none (told) where no display is found.
std::unique_ptr<engine::GameWindow> open_window(const Options& options) {
    if (options.headless) return nullptr;
    std::string why;
    auto window = engine::GameWindow::open("skyrunner", why);
    if (!window) {
        std::fprintf(stderr, "game: %s\n", why.c_str());
        std::fprintf(stderr, "no display found: running the headless demo\n");
    }
    return window;
}

// Frames until the window closes (or the tick limit, or an autoplayed level ends).
void play_in_window(engine::World& world, engine::GameWindow& window, const Options& options,
                    InputRecorder& recorder, const std::function<void()>& before_tick) {
    // Sound only with a window: headless runs keep the silent backend.
    engine::audio::open_device();
    engine::FrameLoop loop(world, window);
    UxRuntime ux(world, window, loop);  // pads, focus loss, settings, F3/F11/F12
    loop.set_before_tick([&] {
        ux.before_tick();
        before_tick();
    });
    loop.set_tick_limit(options.ticks);
    // As headless: a won level ends the run, and so does a lost one.
    if (options.autoplay) loop.set_stop_when([&] { return level_finished(world) || level_lost(world); });
    if (!options.record.empty())
        loop.set_event_filter([&](const SDL_Event& e) {
            recorder.on_event(e, window.window(), window.renderer(), world.tick_count());
            return false;  // recorded, and played as usual
        });
    engine::ads::hook_ads(loop);
    while (loop.frame()) {
    }
    engine::audio::close_device();
}

// Ticks one after another; true when the built-in player won the level.
bool play_headless(engine::World& world, const Options& options, const std::function<void()>& before_tick) {
    bool won = false;
    long ticks = options.ticks >= 0 ? options.ticks : kHeadlessDemoTicks;
    for (long t = 0; t < ticks && !won; ++t) {
        // A full-screen ad holds the game; its real time passes a tick's worth per step.
        if (engine::ads::pass_ad_time(engine::World::kTick)) continue;
        before_tick();
        world.tick();
        won = options.autoplay && level_finished(world);
        if (options.autoplay && level_lost(world)) break;  // no use playing on
    }
    return won;
}

// --screenshot and --dump-state; false, told, when one cannot be written.
bool write_outputs(engine::World& world, const Options& options) {
    if (!options.screenshot.empty()) {
        std::string error = engine::save_screenshot(world, options.screenshot);
        if (!error.empty()) {
            std::fprintf(stderr, "game: screenshot: %s\n", error.c_str());
            return false;
        }
    }
    if (!options.dump_state.empty()) {
        std::string error = engine::write_state_dump(world, options.dump_state);
        if (!error.empty()) {
            std::fprintf(stderr, "game: --dump-state: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

// The exit code of a run that played: 1 on a failed write or load, 3 for an autoplayed level not won.
int exit_code(engine::World& world, const Options& options, const InputRecorder& recorder, bool won) {
    if (!recorder.error().empty()) return 1;  // told when the write failed
    if (!world.load_error().empty()) return 1;
    if (options.autoplay) {
        won = won || level_finished(world);
        std::printf("autoplay: %s after %lld ticks (%.1f s of play)\n", won ? "level won" : "level NOT won",
                    (long long)world.tick_count(), double(world.tick_count()) / 60.0);
        return won ? 0 : 3;
    }
    return 0;
}
}  // namespace

int run(const Options& options) {
    use_screen_size(options);
    engine::ads::use_local_networks(engine::ads::load_settings());  // the game's own three ad networks
#ifdef __EMSCRIPTEN__
    return run_in_browser(options);  // a web page: the browser calls the frames
#endif
    if (options.check_levels && options.difficulty) return difficulty::print_curve(std::cout, options.scene);
    if (options.check_levels) return check_levels(std::cout);
    if (options.soak_ticks >= 0) return run_soak(options, std::cout);
    std::optional<engine::ScriptPlayer> script;
    if (!load_script(options, script)) return 2;

    GameWorld game = assemble_world(options);  // the same world as the web page's
    engine::World& world = *game.world;
    if (!start_found(options, game.start)) return 2;
    std::unique_ptr<engine::GameWindow> window = open_window(options);

    InputRecorder recorder;
    if (!options.record.empty()) {
        std::string error;
        if (!recorder.open(options.record, error)) {
            std::fprintf(stderr, "game: --record: %s\n", error.c_str());
            return 2;
        }
    }
    start_world(world, options, game.start);
    // Scripted input goes in right before the tick it is stamped with.
    Autoplayer autoplayer;
    auto before_tick = [&] {
        if (script) script->feed(world.tick_count(), [&](const engine::ScriptEvent& e) { feed(world, e); });
        if (world.tick_count() == options.reload_at) world.load_scene(world.active_scene());
        if (options.autoplay) autoplayer.before_tick(world);
    };
    bool won = false;
    if (window)
        play_in_window(world, *window, options, recorder, before_tick);
    else
        won = play_headless(world, options, before_tick);
    if (!write_outputs(world, options)) return 1;
    return exit_code(world, options, recorder, won);
}

}  // namespace game
