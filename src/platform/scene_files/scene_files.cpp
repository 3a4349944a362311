/*
 * Finds scene and template files under the asset folder, parses them into descriptions and has a
 * World build them. The index given to build_scene picks a listed scene or an extra one registered
 * by extra_scene_index; parsed_scene returns its kept description or reads the file through
 * load_scene_path, which sends .tmj maps through the installed map builder. Templates are read on
 * demand by lookup_template, which the parser calls back in the middle of its work, so one
 * template can load others. Call load_list before attach, since attach hands the world the names
 * as they are at that moment.
 */
#include "platform/scene_files/scene_files.hpp"

#include <filesystem>
#include <system_error>

#include "platform/audio/clip_library.hpp"
#include "platform/render/sprite_library.hpp"
#include "platform/scene_files/desc_parser.hpp"
#include "platform/scene_files/json_file.hpp"

namespace engine {

using nlohmann::json;

namespace {
// Messages name files the way authors see them in the repository.
std::string shown(const std::string& rel) { return "assets/" + rel; }

std::string join(const std::vector<std::string>& lines, const char* sep) {
    std::string out;
    for (const std::string& l : lines) {
        if (!out.empty()) out += sep;
        out += l;
    }
    return out;
}

// The length test comes first: for a name shorter than the ending the unsigned subtraction would
// wrap and substr would throw.
bool ends_with(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The error_code overload keeps a bad path from throwing. A folder, or a path that cannot be
// looked at, counts as no file.
bool file_exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Held in a function so that it exists at its first use, whatever order static objects are set up
// in. It is empty until set_level_map_builder is called, which load_map_path tests before using
// it.
LevelMapBuilder& map_builder() {
    static LevelMapBuilder builder;
    return builder;
}

// A listed entry is a scene name (its file <name>.json) or a level map <name>.tmj.
std::string listed_name(const std::string& entry) {
    // "cave.tmj" has 8 characters, so its first 4, "cave", are the name.
    return ends_with(entry, ".tmj") ? entry.substr(0, entry.size() - 4) : entry;
}
}  // namespace

void set_level_map_builder(LevelMapBuilder builder) { map_builder() = std::move(builder); }

SceneFiles::SceneFiles(std::string asset_dir) : dir_(std::move(asset_dir)) {}

std::string SceneFiles::load_list() {
    // Cleared first, so an early return below leaves an empty list and not the previous one.
    names_.clear();
    files_.clear();
    const std::string rel = "scenes/scenes.json";
    json j;
    std::string error;
    ReadStatus status = read_json_file(dir_ + "/" + rel, shown(rel), j, error);
    if (status == ReadStatus::missing) return "scene list " + shown(rel) + " is missing";
    if (status != ReadStatus::ok) return error;
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
        return shown(rel) + ": expected {\"scenes\": [scene names in index order]}";
    // Both lists grow in step and replace the members once every entry has passed. files_[i] has
    // to belong to names_[i], because build_scene uses one index for both.
    std::vector<std::string> names, files;
    for (const json& n : j["scenes"]) {
        // The entries before this one were all accepted, so the count of names is also this
        // entry's index.
        std::string where = shown(rel) + ": scene " + std::to_string(names.size());
        const std::string name = n.is_string() ? listed_name(n.get<std::string>()) : "";
        if (!DescParser::valid_name(name) || name == "scenes")
            return where + ": a scene name is letters, digits, '_' and '-' (and not \"scenes\"), or such a name "
                           "with \".tmj\" for a level map";
        // Names are compared without their extension, so "cave" followed by "cave.tmj" is a
        // duplicate: both would answer to the name cave.
        for (const std::string& earlier : names)
            if (earlier == name) return where + ": '" + earlier + "' is listed twice";
        names.push_back(name);
        files.push_back(ends_with(n.get<std::string>(), ".tmj") ? n.get<std::string>() : name + ".json");
    }
    names_ = std::move(names);
    files_ = std::move(files);
    return "";
}

std::string SceneFiles::missing_scene_files() const {
    std::vector<std::string> missing;
    for (const std::string& file : files_)
        if (!file_exists(dir_ + "/scenes/" + file)) missing.push_back(shown("scenes/" + file));
    if (missing.empty()) return "";
    return "scene list " + shown("scenes/scenes.json") + " names scenes whose files are missing: " + join(missing, ", ");
}

// An index outside the list gets true because no listed file can be missing for it; build_scene is
// where an unknown index is refused.
bool SceneFiles::has_scene_file(int index) const {
    if (index < 0 || std::size_t(index) >= files_.size()) return true;
    return file_exists(dir_ + "/scenes/" + files_[std::size_t(index)]);
}

// The world receives a bare pointer to this object, which therefore has to live as long as the
// world uses it.
void SceneFiles::attach(World& world) {
    world.set_scene_names(names_);
    world.set_scene_source(this);
}

// A listed name may stand for a map, so the list is searched for its file; an unlisted name falls
// back to <name>.json. The file is read anew at each call, past the descriptions parsed_scene
// keeps.
std::string SceneFiles::load_scene_desc(std::string_view name, SceneDesc& out) {
    if (!DescParser::valid_name(name)) return "scene name '" + std::string(name) + "' is not a valid file name";
    std::string rel = "scenes/" + std::string(name) + ".json";
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) rel = "scenes/" + files_[i];
    std::string error = load_scene_path(dir_ + "/" + rel, shown(rel), out);
    out.name = std::string(name);
    return error;
}

std::string SceneFiles::load_scene_path(const std::string& path, const std::string& display, SceneDesc& out) {
    if (ends_with(path, ".tmj")) return load_map_path(path, display, out);
    out = SceneDesc{};
    out.name = std::filesystem::path(path).stem().string();
    json j;
    std::string error;
    ReadStatus status = read_json_file(path, display, j, error);
    if (status == ReadStatus::missing) return "scene file " + display + " is missing";
    if (status != ReadStatus::ok) return error;
    DescParser parser([this](std::string_view n, std::string& e) { return lookup_template(n, e); });
    if (!parser.parse_scene(j, display, out)) {
        // Objects parsed before the problem are dropped, so a caller that overlooks the error has
        // nothing to build.
        out.objects.clear();
        return join(parser.errors(), "\n");
    }
    return "";
}

std::string SceneFiles::load_map_path(const std::string& path, const std::string& display, SceneDesc& out) {
    out = SceneDesc{};
    out.name = std::filesystem::path(path).stem().string();
    if (!map_builder()) return display + ": level maps are not supported here";
    TiledMap map;
    std::vector<std::string> errors;
    if (!read_tiled_map(path, display, dir_ + "/tiled", map, errors)) return join(errors, "\n");
    // Asking whether a template exists loads it, so one that is present but refused counts as
    // absent to the builder. The reason stays in its entry, where template_error finds it.
    auto exists = [this](std::string_view name) {
        std::string error;
        return lookup_template(name, error) != nullptr;
    };
    json scene;
    std::vector<std::string> places;
    if (!map_builder()(map, display, exists, scene, places, errors)) return join(errors, "\n");
    DescParser parser([this](std::string_view n, std::string& e) { return lookup_template(n, e); });
    if (!parser.parse_objects(scene["objects"], places, out)) {
        out.objects.clear();
        return join(parser.errors(), "\n");
    }
    return "";
}

// Hands out a pointer into scenes_, not a copy. It holds until the same path is parsed again or
// dropped, so use it before asking for that scene anew.
std::string SceneFiles::parsed_scene(const std::string& path, const std::string& display, const SceneDesc*& out) {
    out = nullptr;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    const std::int64_t mtime =
        ec ? 0 : std::int64_t(std::filesystem::last_write_time(path, ec).time_since_epoch().count());
    auto it = scenes_.find(path);
    // Size and time must both match, and a failed query of either is no match: the file is then
    // read, and load_scene_path supplies the message.
    if (!ec && it != scenes_.end() && it->second.size == size && it->second.mtime == mtime) {
        out = &it->second.desc;
        return "";
    }
    ParsedScene parsed;
    std::string error = load_scene_path(path, display, parsed.desc);
    if (!error.empty()) {
        // A file that no longer parses loses its kept description, or a later call could build
        // content the file does not hold any more.
        if (it != scenes_.end()) scenes_.erase(it);
        return error;
    }
    // These were taken before parsing: should the file change meanwhile, the next call sees a
    // difference and reads it again.
    parsed.size = size;
    parsed.mtime = mtime;
    ParsedScene& kept = scenes_[path] = std::move(parsed);
    out = &kept.desc;
    return "";
}

// Listed scenes use the indices from 0 and extras those from kFirstExtraScene, so 1001 is
// extras_[1]. An index in neither range is refused before the world is touched.
std::string SceneFiles::build_scene(World& world, int index) {
    const SceneDesc* desc = nullptr;
    std::string error;
    if (index >= 0 && std::size_t(index) < names_.size()) {
        const std::string& name = names_[std::size_t(index)];
        if (!DescParser::valid_name(name)) return "scene name '" + name + "' is not a valid file name";
        const std::string rel = "scenes/" + files_[std::size_t(index)];
        error = parsed_scene(dir_ + "/" + rel, shown(rel), desc);
    } else if (index >= kFirstExtraScene && std::size_t(index - kFirstExtraScene) < extras_.size()) {
        const Extra& e = extras_[std::size_t(index - kFirstExtraScene)];
        error = parsed_scene(e.path, e.display, desc);
    } else {
        return "scene index " + std::to_string(index) + " is not in the scene list";
    }
    if (!error.empty()) return error;
    if (!desc) return "scene index " + std::to_string(index) + " could not be read";

    // find_template notes refusals here while the world instantiates, so the list is emptied
    // before that call and read after it.
    refused_templates_.clear();
    std::vector<std::string> errors = world.instantiate_scene(*desc);
    if (errors.empty()) {
        warm_assets(*desc);  // the templates its fields name are loaded by now
        return "";
    }
    // A grid of tiles with one bad field would otherwise give thousands of lines.
    constexpr std::size_t kMaxLines = 30;
    // With 75 problems, 30 are kept and the added line counts 45 more. The template reasons are
    // appended after the cut, so they are not lost to it.
    if (errors.size() > kMaxLines) {
        std::size_t more = errors.size() - kMaxLines;
        errors.resize(kMaxLines);
        errors.push_back("(" + std::to_string(more) + " more problems not listed)");
    }
    // A template reference that did not resolve says only "no template named";
    // tell why the template could not be had.
    for (const std::string& t : refused_templates_) errors.push_back("template '" + t + "': " + template_error(t));
    return join(errors, "\n");
}

const std::set<std::string, std::less<>>& SceneFiles::clip_names() {
    // The optional tells "not listed yet" from "listed and empty", so folders without clips are
    // not searched again. Clips added later go unnoticed by this object.
    if (!clip_names_) {
        clip_names_.emplace();
        for (const char* folder : {"/sounds", "/music"}) {
            std::error_code ec;
            // With an error_code, a missing folder gives an end iterator and the body is simply
            // skipped.
            for (const auto& e : std::filesystem::directory_iterator(dir_ + folder, ec)) {
                const std::string ext = e.path().extension().string();
                if (ext == ".wav" || ext == ".ogg") clip_names_->insert(e.path().stem().string());
            }
        }
    }
    return *clip_names_;
}

void SceneFiles::warm_assets(const SceneDesc& desc) {
    // Gives "" for a field that is absent or not a string, so its users need one test.
    auto named = [](const ComponentDesc& c, const char* field) -> std::string {
        if (!c.fields.is_object()) return "";
        auto it = c.fields.find(field);
        return it != c.fields.end() && it->is_string() ? it->get<std::string>() : "";
    };
    // A lambda cannot name itself, so walk receives itself as an argument in order to descend into
    // children.
    auto walk = [&](const ObjectDesc& d, auto& self) -> void {
        for (const ComponentDesc& c : d.components) {
            if (c.type == "SpriteRenderer") {
                if (std::string s = named(c, "sprite"); !s.empty()) sprite_library().get(s);
            } else if (c.type == "AudioSource") {
                if (std::string s = named(c, "clip"); !s.empty()) audio::find_clip(s);
            } else if (c.fields.is_object()) {
                // A behaviour's sound fields (sfx_hit, jingle_complete, ...): the clip
                // is found now rather than at its first play in the middle of a level.
                for (const auto& v : c.fields)
                    if (v.is_string() && clip_names().count(v.get_ref<const std::string&>()))
                        audio::find_clip(v.get_ref<const std::string&>());
            }
        }
        for (const ObjectDesc& child : d.children) self(child, self);
    };
    for (const ObjectDesc& o : desc.objects) walk(o, walk);
    for (const auto& [name, entry] : templates_)
        if (entry.t) walk(entry.t->root, walk);
}

// The world's way in. A refusal is noted once per name, for at most 16 names, so that build_scene
// can explain it without flooding its message.
const Template* SceneFiles::find_template(std::string_view name) {
    std::string error;
    const Template* t = lookup_template(name, error);
    if (!t) {
        bool known = false;
        for (const std::string& r : refused_templates_) known = known || r == name;
        if (!known && refused_templates_.size() < 16) refused_templates_.emplace_back(name);
    }
    return t;
}

// Each valid name is read at most once: loaded or refused, its entry stays and later calls repeat
// the answer. A template file changed on disk is not read again by this object.
const Template* SceneFiles::lookup_template(std::string_view name, std::string& error) {
    if (!DescParser::valid_name(name)) {
        error = "'" + std::string(name) + "' is not a valid template name";
        return nullptr;
    }
    auto it = templates_.find(name);
    if (it != templates_.end()) {
        TemplateEntry& e = it->second;
        // The flag is still up when the request comes from inside this template's own parse. If a
        // uses b and b uses a, loading a loads b, and b's request for a gets null here instead of
        // recursing without end.
        if (e.loading) {
            error = "template '" + std::string(name) + "' is built from itself";
            return nullptr;
        }
        error = e.error;
        return e.t.get();
    }
    // Inserting into a std::map keeps references valid while nested templates load.
    TemplateEntry& e = templates_[std::string(name)];
    // Has to be set before parsing and cleared after it, because the nested lookups in between
    // test it.
    e.loading = true;
    const std::string rel = "templates/" + std::string(name) + ".json";
    json j;
    ReadStatus status = read_json_file(dir_ + "/" + rel, shown(rel), j, e.error);
    if (status == ReadStatus::missing) {
        e.error = "template file " + shown(rel) + " is missing";
    } else if (status == ReadStatus::ok) {
        auto t = std::make_unique<Template>();
        t->name = std::string(name);
        DescParser parser([this](std::string_view n, std::string& err) { return lookup_template(n, err); });
        if (parser.parse_template(j, shown(rel), name, t->root))
            e.t = std::move(t);
        else
            e.error = join(parser.errors(), "\n  ");
    }
    e.loading = false;
    error = e.error;
    return e.t.get();
}

// Looks through the kept entries and loads nothing, so asking for a reason cannot set off a read.
std::string SceneFiles::template_error(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? std::string() : it->second.error;
}

// Gives a name or path an index that build_scene accepts. A listed name keeps its list index;
// others are numbered from 1000 in the order they were first found, and since extras_ never
// shrinks, an index stays good. -1 means an unusable name or no such file.
int SceneFiles::extra_scene_index(std::string_view name) {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return int(i);
    Extra e;
    // A bare name means a .json file in scenes/. Whatever looks like a path is taken as given, and
    // its ending later decides in load_scene_path between scene and map.
    if (ends_with(name, ".json") || ends_with(name, ".tmj") || name.find('/') != std::string_view::npos) {
        e.path = e.display = std::string(name);
        e.name = std::filesystem::path(e.path).stem().string();
    } else if (DescParser::valid_name(name) && name != "scenes") {
        e.name = std::string(name);
        e.path = dir_ + "/scenes/" + e.name + ".json";
        e.display = shown("scenes/" + e.name + ".json");
    } else {
        return -1;
    }
    // Compared before the disk is asked, so a repeated request gets the same index even if the
    // file has gone since; the build then reports it.
    for (std::size_t i = 0; i < extras_.size(); ++i)
        if (extras_[i].path == e.path) return kFirstExtraScene + int(i);
    if (!file_exists(e.path)) return -1;
    extras_.push_back(std::move(e));
    return kFirstExtraScene + int(extras_.size()) - 1;
}

}  // namespace engine
