#pragma once
// A shipped level in the game's own world (the real scene files, physics and
// player experience), played from a test through the keys and the on-screen
// buttons, as a player plays it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/game_object.hpp"
#include "platform/ui/ui_system.hpp"
#include "player/hpbar.hpp"
#include "player/move2.hpp"
#include "setup/world_setup.hpp"

namespace played {

inline game::Options headless(const std::string& scene) {
    game::Options o;
    o.headless = true;
    o.memory_store = true;
    o.scene = scene;
    return o;
}

struct PlayedLevel {
    game::GameWorld g;
    explicit PlayedLevel(const std::string& scene) : g(game::assemble_world(headless(scene))) {
        // What the zone select writes for a player without upgrades.
        world().store().set_float("atk", 1.5f);
        world().store().set_int("damage", 25);
        game::start_world(world(), headless(scene), g.start);
        tick(2);
    }
    engine::World& world() { return *g.world; }
    void tick(int n = 1) { world().run_ticks(n); }
    engine::GameObject* hero() { return world().find("player").get(); }
    game::hpbar& bar() { return *hero()->get<game::hpbar>(); }
    /// @brief Taps the named button if it is on screen; false if not.
    bool tap(std::string_view name) {
        if (!engine::ui::press_button(world(), name, true)) return false;
        engine::ui::press_button(world(), name, false);
        return true;
    }
    /// @brief Closes the story panel and any message panel on screen with their OK buttons.
    void close_panels() {
        tap("history_ok");
        for (int i = 0; i < 4; ++i) tap("message_" + std::to_string(i) + "_ok");
    }
    /// @brief Ticks until `done` (at most `limit` ticks); false if it never came.
    bool until(const std::function<bool()>& done, int limit) {
        for (int n = 0; n < limit; ++n) {
            if (done()) return true;
            tick();
        }
        return done();
    }
};

}  // namespace played
