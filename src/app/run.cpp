#include "app/run.hpp"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/game_setup.hpp"
#include "platform/game_object.hpp"
#include "platform/input_script.hpp"
#include "platform/state_dump.hpp"

namespace game {

namespace {
constexpr long kHeadlessDemoTicks = 600;

// A scene given by name or by index; -1 if the list has no such scene.
int resolve_scene(const engine::World& world, const std::string& scene) {
    if (scene.empty()) return 0;
    int index = -1;
    auto r = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (r.ec == std::errc() && r.ptr == scene.data() + scene.size())
        return index >= 0 && std::size_t(index) < world.scene_names().size() ? index : -1;
    return world.scene_index(scene);
}

void feed(engine::World& world, const engine::ScriptEvent& e) {
    if (e.kind != engine::ScriptEvent::Kind::Key) return;  // buttons and touches need the interface
    if (e.phase == engine::ScriptEvent::Phase::Down)
        world.input().key_down(e.key);
    else if (e.phase == engine::ScriptEvent::Phase::Up)
        world.input().key_up(e.key);
}
}  // namespace

int run(const Options& options) {
    std::optional<engine::ScriptPlayer> script;
    if (!options.input.empty()) {
        std::string error;
        auto parsed = engine::load_input_script(options.input, error);
        if (!parsed) {
            std::fprintf(stderr, "game: %s\n", error.c_str());
            return 2;
        }
        script.emplace(std::move(*parsed));
    }

    register_all_types();
    auto store = options.memory_store ? engine::make_memory_store()
                                      : engine::open_sqlite_store(options.store.empty() ? engine::default_store_path()
                                                                                        : options.store);
    engine::World world(std::move(store), options.seed);
    auto scenes = make_game_scenes(world);
    int start = resolve_scene(world, options.scene);
    if (start < 0) {
        std::fprintf(stderr, "game: --scene '%s' is not in the scene list\n", options.scene.c_str());
        return 2;
    }

    bool headless = options.headless;
    if (!headless) {
        std::fprintf(stderr, "game: no window backend yet; running headless\n");
        headless = true;
    }

    world.load_scene(start);
    long ticks = options.ticks >= 0 ? options.ticks : kHeadlessDemoTicks;
    for (long t = 0; t < ticks; ++t) {
        if (script) script->feed(t, [&](const engine::ScriptEvent& e) { feed(world, e); });
        world.tick();
    }

    if (!options.dump_state.empty()) {
        std::ofstream out(options.dump_state);
        out << engine::dump_state(world).dump(2) << "\n";
        if (!out) {
            std::fprintf(stderr, "game: cannot write %s\n", options.dump_state.c_str());
            return 1;
        }
    }
    if (!world.load_error().empty()) return 1;
    return 0;
}

}  // namespace game
