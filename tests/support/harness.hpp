#pragma once
// A headless world for tests: build a tiny scene in code, press keys, run ticks,
// look at objects. Deterministic; no window, audio device or network.
#include <memory>
#include <string>

#include "platform/behaviour.hpp"
#include "platform/code_scenes.hpp"
#include "platform/game_object.hpp"
#include "platform/world.hpp"
#include "setup/game_setup.hpp"

namespace test {

class Harness {
public:
    explicit Harness(std::uint64_t seed = 1)
        : world_(std::make_unique<engine::World>(engine::make_memory_store(), seed)) {
        game::register_all_types();
        scenes_.attach(*world_);
    }

    engine::World& world() { return *world_; }
    engine::CodeScenes& scenes() { return scenes_; }

    /// @brief Adds a scene to the list (call `attach()` after adding all of them).
    int add_scene(std::string name, engine::CodeScenes::Builder b) {
        int i = scenes_.add_scene(std::move(name), std::move(b));
        scenes_.attach(*world_);
        return i;
    }

    engine::GameObject& object(std::string name, engine::Vec3 pos = {}) {
        engine::GameObject& o = world_->create(std::move(name));
        o.set_position(pos);
        return o;
    }

    void press(engine::Key k) { world_->input().key_down(k); }
    void release(engine::Key k) { world_->input().key_up(k); }
    void tick(int n = 1) { world_->run_ticks(n); }
    /// @brief Runs whole ticks covering `seconds` of unscaled time (rounded).
    void run_seconds(float seconds) { tick(int(seconds * 60.f + 0.5f)); }

    engine::GameObject* find(std::string_view name) { return world_->find_any(name).get(); }

private:
    engine::CodeScenes scenes_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace test
