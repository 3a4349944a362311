/*
 * Walks the world's objects into one JSON tree, and can turn that same tree into text for a file.
 */
#include "platform/state_dump.hpp"

#include "platform/files/bounded_files.hpp"
#include "platform/game_object.hpp"
#include "platform/registry.hpp"
#include "platform/world.hpp"

namespace engine {

nlohmann::json dump_state(const World& world) {
    using nlohmann::json;
    json objects = json::array();
    for (Obj h : world.objects()) {
        // Dereferenced unchecked: this relies on objects() yielding only handles that get() can
        // resolve.
        const GameObject& o = *world.get(h);
        Vec3 p = o.position(), s = o.local_scale();
        json comps = json::array();
        for (auto& c : o.components())
            comps.push_back({{"type", c->type_name()}, {"fields", dump_fields(*c)}});
        // An object without a parent gets null; otherwise only the parent's name is kept, so
        // parents sharing a name look alike.
        objects.push_back({{"name", o.name},
                           {"tag", o.tag},
                           {"active", o.active_self()},
                           {"parent", o.parent() ? json(o.parent()->name) : json(nullptr)},
                           {"position", {p.x, p.y, p.z}},
                           {"scale", {s.x, s.y, s.z}},
                           {"behaviours", comps}});
    }
    return {{"tick", world.tick_count()},
            {"time", world.time()},
            {"time_scale", world.time_scale()},
            {"scene", world.active_scene()},
            {"scene_name", world.active_scene_name()},
            {"objects", objects}};
}

std::string write_state_dump(const World& world, const std::string& path) {
    // The text is built before the write starts: dump() throws on invalid UTF-8, and
    // write_replacing is then not called.
    return files::write_replacing(path, dump_state(world).dump(2) + "\n");
}

}  // namespace engine
