// Scene files from any bytes: read, parsed and checked by the scene loader, then built
// into a world with every game type registered (on-create hooks included, as a scene
// load runs them), the way the game loads a scene file. The same bytes are parsed as a
// template too. Nothing may crash, hang or leak; refusals are fine.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "asset_snapshot.hpp"
#include "platform/scene_files/desc_parser.hpp"
#include "platform/scene_files/json_file.hpp"
#include "platform/scene_files/scene_files.hpp"
#include "platform/world.hpp"

// The unit tests replay the seeds and every crash found under another name.
#ifndef FUZZ_ENTRY
#define FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int FUZZ_ENTRY(const std::uint8_t* data, std::size_t size) {
    static fuzz::AssetSnapshot assets("fuzz_scene", {"templates"});
    static engine::SceneFiles files(assets.dir);
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(assets.dir + "/scenes/fuzz.json", std::ios::binary | std::ios::trunc) << text;

    engine::SceneDesc scene;
    if (files.load_scene_desc("fuzz", scene).empty()) {
        engine::World world(engine::make_memory_store(), 1);
        world.set_scene_source(&files);
        world.instantiate_scene(scene);
    }

    nlohmann::json j;
    std::string error;
    if (engine::parse_json_text(text, "fuzz.json", j, error)) {
        engine::DescParser parser([](std::string_view name, std::string& e) -> const engine::Template* {
            e = "no template '" + std::string(name) + "' here";
            return nullptr;
        });
        engine::ObjectDesc root;
        parser.parse_template(j, "fuzz.json", "fuzz", root);
    }
    return 0;
}
