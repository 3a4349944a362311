/*
 * Keeps scenes as named builder functions and templates by name, and serves both to a world once
 * attached. Scenes are known by their place in the list.
 */
#include "platform/code_scenes.hpp"

namespace engine {

int CodeScenes::add_scene(std::string name, Builder build) {
    scenes_.emplace_back(std::move(name), std::move(build));
    return int(scenes_.size()) - 1;
}

void CodeScenes::attach(World& w) {
    std::vector<std::string> names;
    // Same order as the scene list, so a name's position is the index that build_scene takes.
    for (auto& [name, b] : scenes_) names.push_back(name);
    w.set_scene_names(std::move(names));
    w.set_scene_source(this);
}

std::string CodeScenes::build_scene(World& world, int index) {
    if (index < 0 || std::size_t(index) >= scenes_.size())
        return "scene index " + std::to_string(index) + " is not in the scene list";
    scenes_[std::size_t(index)].second(world);
    return "";
}

const Template* CodeScenes::find_template(std::string_view name) {
    auto it = templates_.find(name);
    // Points into the map: adding other templates leaves it valid, while adding one of the same
    // name changes what it shows.
    return it == templates_.end() ? nullptr : &it->second;
}

}  // namespace engine
