/*
 * Builds and drives a complete game world inside the benchmark process. A rig comes from
 * make_rig() without a scene, must then be loaded by name, and is ticked by the caller, with
 * scripted input fed before a tick if wanted. The scene the level benchmarks share is kept in one
 * global name, set from outside or found by playing each scene file for a second in a rig of its
 * own.
 */
#include "game_rig.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/physics/physics2d.hpp"
#include "platform/store/progress_store.hpp"
#include "setup/game_setup.hpp"

namespace bench {

namespace {
std::string g_scene;
}

bool GameRig::load(const std::string& scene) {
    const int index = world->scene_index(scene);
    if (index < 0) return false;
    world->load_scene(index);
    world->tick();
    return world->load_error().empty();
}

// The world lives on the heap, so the reference given to the physics and the scene source stays
// valid when the rig is returned or moved.
GameRig make_rig() {
    game::register_all_types();
    GameRig rig;
    rig.world = std::make_unique<engine::World>(engine::make_memory_store(), 1);
    rig.world->set_physics(std::make_unique<engine::Physics2D>(*rig.world));
    rig.scenes = game::make_game_scenes(*rig.world);
    return rig;
}

std::vector<std::string> scene_files() {
    std::vector<std::string> out;
    // With an error code, a folder that cannot be opened yields an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(std::string(GAME_ASSET_DIR) + "/scenes", ec)) {
        // Scene files and levels made in Tiled (.tmj) alike.
        const auto ext = e.path().extension();
        if ((ext != ".json" && ext != ".tmj") || e.path().stem() == "scenes") continue;
        out.push_back(e.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::size_t objects_after_one_second(const std::string& scene) {
    GameRig rig = make_rig();
    if (!rig.load(scene)) return 0;
    rig.world->run_ticks(int(engine::World::kTicksPerSecond));
    return rig.world->object_count();
}

const std::string& bench_scene() {
    if (!g_scene.empty()) return g_scene;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("GAME_BENCH_SCENE"); env && *env) return g_scene = env;
    std::size_t most = 0;
    for (const std::string& s : scene_files()) {
        std::size_t n = objects_after_one_second(s);
        // Strictly more, so on a tie the first name in sorted order stays and the choice does not
        // depend on directory order.
        if (n > most) {
            most = n;
            g_scene = s;
        }
    }
    std::fprintf(stderr, "bench: busiest scene '%s' (%zu objects after 1 s); --scene=NAME picks another\n",
                 g_scene.c_str(), most);
    return g_scene;
}

void set_bench_scene(std::string name) { g_scene = std::move(name); }

std::string game_binary() {
    char buf[4096];
    // readlink writes no terminator; the byte held back here leaves room for the one added below.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "game";
    buf[n] = 0;
    return (std::filesystem::path(buf).parent_path() / "game").string();
}

void feed_busy_input(engine::World& world) {
    using engine::Key;
    const std::int64_t t = world.tick_count();
    engine::Input& in = world.input();
    if (t % 600 == 0) in.key_down(Key::Right);  // a lost key-up never leaves it stuck off
    // Up is held for beats 0 to 12 and S for 20 to 24 of each 40 ticks; tick 52 is beat 12 and
    // releases Up.
    const std::int64_t beat = t % 40;
    if (beat == 0) in.key_down(Key::Up);
    if (beat == 12) in.key_up(Key::Up);
    if (beat == 20) in.key_down(Key::S);
    if (beat == 24) in.key_up(Key::S);
}

}  // namespace bench
