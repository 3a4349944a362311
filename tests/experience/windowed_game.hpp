#pragma once
// The shipped game in a window (SDL's dummy video driver), driven through the
// same window events a player's devices send.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "experience/ux_runtime.hpp"
#include "experience/ux_shared.hpp"
#include "setup/world_setup.hpp"
#include "platform/game_object.hpp"
#include "platform/input/frame_loop.hpp"
#include "platform/render/game_window.hpp"
#include "platform/ui/focus_nav.hpp"

struct WindowedGame : ::testing::Test {
    game::GameWorld g;
    std::unique_ptr<engine::GameWindow> window;
    std::unique_ptr<engine::FrameLoop> loop;
    std::unique_ptr<game::UxRuntime> ux;

    void start(const std::string& scene) {
        stop();
        game::Options o;
        o.headless = true;  // default settings, none written
        o.memory_store = true;
        o.scene = scene;
        g = game::assemble_world(o);
        std::string why;
        window = engine::GameWindow::open_unseen("skyrunner test", why);
        ASSERT_TRUE(window) << why;
        loop = std::make_unique<engine::FrameLoop>(world(), *window);
        loop->set_frame_cap(240);  // frames come faster than ticks; ticks follow real time
        ux = std::make_unique<game::UxRuntime>(world(), *window, *loop);
        loop->set_before_tick([this] { ux->before_tick(); });
        game::start_world(world(), o, g.start);
        frames(3);
    }
    void TearDown() override { stop(); }
    /// @brief Closes the window and forgets the world (start() may open another).
    void stop() {
        ux.reset();
        loop.reset();
        window.reset();
        game::ux_shared() = game::UxShared{};
    }
    engine::World& world() { return *g.world; }
    /// @brief Frames until `n` ticks have run (at least one frame).
    void frames(int n) {
        const auto end = world().tick_count() + n;
        do loop->frame();
        while (world().tick_count() < end);
    }
    /// @brief Frames until `done` (for at most `limit` ticks); false if it never came.
    bool until(const std::function<bool()>& done, int limit = 600) {
        const auto end = world().tick_count() + limit;
        while (!done() && world().tick_count() < end) loop->frame();
        return done();
    }
    bool shown(const char* name) {
        engine::GameObject* o = world().find(name).get();
        return o && o->active();
    }
    std::string focused() {
        engine::ui::FocusNav* f = game::ux_shared().focus;
        engine::GameObject* o = f ? f->focused() : nullptr;
        return o ? o->name : "";
    }
    void key(SDL_Keycode k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = k;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
        e.key.windowID = SDL_GetWindowID(window->window());
        SDL_PushEvent(&e);
    }
    void tap_key(SDL_Keycode k) {
        key(k, true);
        frames(2);
        key(k, false);
        frames(2);
    }
};
