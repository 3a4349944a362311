#pragma once
// Scenes and templates built in code: for tests, and for screens that need no file.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/world.hpp"

namespace engine {

class CodeScenes : public SceneSource {
public:
    using Builder = std::function<void(World&)>;

    /// @brief Appends a scene to the list; returns its index.
    int add_scene(std::string name, Builder build);
    void add_template(Template t) {
        std::string key = t.name;
        templates_[key] = std::move(t);
    }
    /// @brief Installs this source and its scene names into the world.
    void attach(World& w);

    std::string build_scene(World& world, int index) override;
    const Template* find_template(std::string_view name) override;

private:
    std::vector<std::pair<std::string, Builder>> scenes_;
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
