#include "platform/web/later_zones.hpp"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "platform/scene_files/scene_files.hpp"
#include "platform/world.hpp"

namespace engine::web {
namespace {

struct LaterZones {
    World* world = nullptr;
    bool arrived = false;
    bool waiting = false;  // the page shows its cover
};
LaterZones zones;

EM_JS(void, show_waiting, (int on), {
    if (Module["waitingForZones"]) Module["waitingForZones"](!!on);
});

bool ready(int index) {
    bool here = zones.arrived;
    if (!here) {
        auto* files = dynamic_cast<SceneFiles*>(zones.world->scene_source());
        const bool listed = index >= 0 && std::size_t(index) < zones.world->scene_names().size();
        here = !files || (listed && files->has_scene_file(index));
    }
    if (here == zones.waiting) {
        zones.waiting = !here;
        show_waiting(zones.waiting ? 1 : 0);
    }
    return here;
}

}  // namespace

void wait_for_later_zones(World& world) {
    zones.world = &world;
    world.set_scene_gate(ready);
}

}  // namespace engine::web

extern "C" {

/// The later zones' package has come (index.html loads it after the start):
/// held scene loads go on, and the scene list is checked against the files.
EMSCRIPTEN_KEEPALIVE void web_zones_arrived() {
    using engine::web::zones;
    zones.arrived = true;
    if (!zones.world) return;
    if (auto* files = dynamic_cast<engine::SceneFiles*>(zones.world->scene_source())) {
        const std::string missing = files->missing_scene_files();
        if (!missing.empty()) std::fprintf(stderr, "game: %s\n", missing.c_str());
    }
}

}  // extern "C"

#endif  // __EMSCRIPTEN__
