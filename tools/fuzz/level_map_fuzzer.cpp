// Level maps (Tiled .tmj) from any bytes: read and checked by the map loader, turned
// into the level's scene and built into a world with every game type registered, the
// way the game loads a level. Nothing may crash, hang or leak; a refusal must say why.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "asset_snapshot.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/world.hpp"

// The unit tests replay the seeds and every crash found under another name.
#ifndef FUZZ_ENTRY
#define FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
    static fuzz::AssetSnapshot assets("fuzz_map", {"templates", "tiled"});
    static engine::SceneFiles files(assets.dir);
    const std::string path = assets.dir + "/scenes/fuzz.tmj";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << std::string(reinterpret_cast<const char*>(data), size);

    engine::SceneDesc scene;
    const std::string error = files.load_scene_path(path, "fuzz.tmj", scene);
    if (error.empty()) {
        engine::World world(engine::make_memory_store(), 1);
        world.set_scene_source(&files);
        world.instantiate_scene(scene);
    } else if (error.find("fuzz.tmj") == std::string::npos) {
        std::fprintf(stderr, "a refused map must be named: %s\n", error.c_str());
        std::abort();
    }
    return 0;
}
