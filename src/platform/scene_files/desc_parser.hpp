#pragma once
// Turns the JSON of scene and template files into object descriptions, checking
// everything that can be checked before anything is built: the shape of every
// key, component types and field names, templates and the tile grid. Field
// values are checked when the world sets them (their C++ type decides).
#include <cstddef>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object_desc.hpp"

namespace engine {

/// @brief Most objects one file may expand to (templates and tiles included).
constexpr std::size_t kMaxSceneObjects = 100000;

class DescParser {
public:
    /// @brief Finds a template by name; null with `error` set if it cannot be had.
    using TemplateLookup = std::function<const Template*(std::string_view name, std::string& error)>;

    explicit DescParser(TemplateLookup templates) : templates_(std::move(templates)) {}

    /// @brief A scene file's JSON; `file` names it in messages. False if any problem.
    bool parse_scene(const nlohmann::json& j, const std::string& file, SceneDesc& out);
    /// @brief A list of object descriptions made from another format (a level map):
    /// `places[i]` names object i in messages. False if any problem.
    bool parse_objects(const nlohmann::json& objects, const std::vector<std::string>& places, SceneDesc& out);
    /// @brief A template file's JSON (one object; its name defaults to `name`).
    bool parse_template(const nlohmann::json& j, const std::string& file, std::string_view name, ObjectDesc& out);

    const std::vector<std::string>& errors() const { return errors_; }

    /// @brief Names a scene or template file may have: letters, digits, '_' and '-'.
    static bool valid_name(std::string_view name);

private:
    /// `merge`: `out` is a template's child being overridden (keeps what it has).
    void parse_object(const nlohmann::json& j, const std::string& where, ObjectDesc& out, int depth, bool merge);
    void parse_components(const nlohmann::json& j, const std::string& at, ObjectDesc& out);
    void parse_children(const nlohmann::json& j, const std::string& where, const std::string& at, ObjectDesc& out,
                        int depth);
    bool start_from_template(const nlohmann::json& name, const std::string& where, ObjectDesc& out, int depth);
    void parse_tiles(const nlohmann::json& j, const std::string& where, SceneDesc& out);
    /// One legend character: what it places, the name prefix of the copies, how
    /// many objects one copy is, and whether its description was sound.
    struct TileEntry {
        ObjectDesc proto;
        std::string prefix;
        std::size_t size = 0;
        bool ok = false;
    };
    std::map<char, TileEntry> parse_legend(const nlohmann::json& j, const std::string& where);
    void place_tiles(const nlohmann::json& rows, const std::map<char, TileEntry>& legend, Vec3 origin, float cell,
                     const std::string& where, SceneDesc& out);
    bool take_budget(std::size_t objects, const std::string& where);
    void fail(std::string message);

    TemplateLookup templates_;
    std::vector<std::string> errors_;
    std::size_t objects_ = 0;
    bool over_budget_ = false;
};

}  // namespace engine
