#pragma once
// The game's scenes and templates as JSON files under the asset folder:
//   scenes/scenes.json        the scene list, in index order
//   scenes/<name>.json        one scene (docs/scene-format.md)
//   scenes/<name>.tmj         one level drawn in Tiled (docs/levels.md), listed
//                             with its extension; its tilesets and templates in tiled/
//   templates/<name>.json     one template, loaded when first asked for and kept
//
// A scene file is parsed once: its description is kept (while the file keeps its
// size and modification time), so a level restart only builds.
//
// A scene is parsed and checked as a whole before anything is built, and a scene
// whose objects the world refuses (a wrong value type, a reference that does not
// resolve) is removed again by the world: a refused load never leaves half a scene.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene_files/tiled_map.hpp"
#include "platform/world.hpp"

namespace engine {

/// @brief Turns a level map into scene objects, `places[i]` naming object i in
/// messages (the game installs its own: flow/level_map.hpp).
using LevelMapBuilder = std::function<bool(const TiledMap& map, const std::string& display,
                                           const std::function<bool(std::string_view)>& template_exists,
                                           nlohmann::json& scene, std::vector<std::string>& places,
                                           std::vector<std::string>& errors)>;
void set_level_map_builder(LevelMapBuilder builder);

class SceneFiles : public SceneSource {
public:
    /// @brief Development scenes (files outside the list) build at this index and up.
    static constexpr int kFirstExtraScene = 1000;

    explicit SceneFiles(std::string asset_dir = GAME_ASSET_DIR);

    /// @brief Reads scenes/scenes.json; returns "" or the problem (the list stays empty).
    std::string load_list();
    const std::vector<std::string>& scene_names() const { return names_; }
    /// @brief "" or one line naming every listed scene whose file is not there.
    std::string missing_scene_files() const;
    /// @brief Whether listed scene `index`'s file is there (true for any other index).
    bool has_scene_file(int index) const;
    /// @brief Installs the scene list and this source into the world.
    void attach(World& world);

    /// @brief Parses and checks scenes/<name>.json; returns "" or every problem, one a line.
    std::string load_scene_desc(std::string_view name, SceneDesc& out);
    /// @brief The same for a file given by path (`display` names it in messages).
    std::string load_scene_path(const std::string& path, const std::string& display, SceneDesc& out);

    std::string build_scene(World& world, int index) override;
    /// @brief templates/<name>.json, parsed once; null if missing or refused.
    const Template* find_template(std::string_view name) override;
    /// @brief A scene file by name, or by a path ending in ".json" or ".tmj", outside the list.
    int extra_scene_index(std::string_view name) override;
    void each_template(const std::function<void(const Template&)>& fn) const override {
        for (auto& [name, entry] : templates_)
            if (entry.t) fn(*entry.t);
    }

    /// @brief Why a template could not be had ("" if it loaded or was never asked for).
    std::string template_error(std::string_view name) const;
    const std::string& asset_dir() const { return dir_; }

private:
    struct TemplateEntry {
        std::unique_ptr<Template> t;
        std::string error;
        bool loading = false;
    };
    struct Extra {
        std::string name, path, display;
    };
    struct ParsedScene {
        SceneDesc desc;
        std::uintmax_t size = 0;
        std::int64_t mtime = 0;
    };
    /// Loads the sprite sheets and sound clips that the scene and every template
    /// loaded so far name: with the level, not when a template is first spawned.
    void warm_assets(const SceneDesc& desc);
    /// @brief The clips under sounds/ and music/, by name (listed once).
    const std::set<std::string, std::less<>>& clip_names();
    /// The kept description of a scene file, parsed now if it is new or changed.
    std::string parsed_scene(const std::string& path, const std::string& display, const SceneDesc*& out);
    const Template* lookup_template(std::string_view name, std::string& error);
    std::string load_map_path(const std::string& path, const std::string& display, SceneDesc& out);

    std::string dir_;
    std::vector<std::string> names_;
    std::vector<std::string> files_;  // each listed scene's file under scenes/
    std::vector<Extra> extras_;
    std::map<std::string, TemplateEntry, std::less<>> templates_;
    std::map<std::string, ParsedScene> scenes_;  // by path; only scenes that parsed
    std::vector<std::string> refused_templates_;  // asked for during the current build
    std::optional<std::set<std::string, std::less<>>> clip_names_;
};

}  // namespace engine
