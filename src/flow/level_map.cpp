/*
 * Turns a parsed Tiled map into the scene JSON of one level and collects problems as messages
 * instead of stopping at the first. build_level_scene hands the map to a LevelBuilder, which reads
 * the map properties, sorts the objects into hero, messages and placed ones, and assembles the
 * scene only if both steps found nothing wrong. Assembly relies on those checks: it uses the hero,
 * the zone and the message texts without testing them again. Custom properties become component
 * overrides after comparison with the defaults of the registered types. Every object added to the
 * scene gets an entry at the same index in the list of places.
 */
#include "flow/level_map.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "platform/registry.hpp"

namespace game {

using engine::TiledMap;
using engine::TiledObject;
using engine::TiledProperty;
using nlohmann::json;

namespace {

constexpr double kViewHalfWidth = 8.9;  // half the width the camera shows (16:9 of 10 units)
constexpr double kViewHalfHeight = 5.0;
constexpr double kMarkerHeight = 1000.0;  // the clean-up markers' height above the camera
constexpr const char* kHero = "level_player";
constexpr const char* kMessage = "message";
// Indexed by zone - 1, so it needs an entry for each zone read_properties accepts, 1 to 6.
const char* const kSky[] = {"#6fb7e6", "#e9b070", "#3a4d6b", "#5b4a6e", "#16284a", "#4a1c1c"};

// The defaults stand for properties the map leaves out: zone 1, origin at 0, no boss. An empty
// story means no story panel, and empty music means the zone's own track.
struct LevelProperties {
    int zone = 1;
    std::string story, music;
    double ox = 0, oy = 0;
    bool boss = false;
};

// Serves one build. It keeps references to the caller's arguments and pointers into map_.objects,
// so the map must outlive it and its object list must not change meanwhile.
class LevelBuilder {
public:
    LevelBuilder(const TiledMap& map, const std::string& display, const std::function<bool(std::string_view)>& exists,
                 std::vector<std::string>& errors)
        : map_(map), display_(display), exists_(exists), errors_(errors) {
        // Indexed up front because a property may refer to an object that comes later in the map.
        // With a repeated id the first object is kept.
        for (const TiledObject& o : map_.objects) by_id_.emplace(o.id, &o);
    }

    // The early return guards assemble, which dereferences hero_ unchecked; scene is left
    // untouched in that case. The test looks at the whole error list, so entries the caller left
    // in it also stop the build.
    bool build(json& scene, std::vector<std::string>& places) {
        read_properties();
        sort_objects();
        if (!errors_.empty()) return false;
        assemble(scene, places);
        return errors_.empty();
    }

private:
    // Messages past the thirtieth are dropped, which doesn't change the outcome: a single entry is
    // enough to make build return false.
    void fail(std::string message) {
        if (errors_.size() < 30) errors_.push_back(std::move(message));
    }

    void read_properties() {
        for (const TiledProperty& p : map_.properties) {
            const std::string at = display_ + ": map property '" + p.name + "'";
            if (p.name == "zone") {
                // The type is tested first, so get is not called on a value that isn't a number.
                // The range is tested as long long, before the value is narrowed to int.
                if (p.type == "int" && p.value.get<long long>() >= 1 && p.value.get<long long>() <= 6)
                    props_.zone = p.value.get<int>();
                else
                    fail(at + ": the zone is a whole number (int) from 1 to 6");
            } else if (p.name == "story" || p.name == "music") {
                if (p.type != "string") fail(at + ": expected a string");
                else (p.name == "story" ? props_.story : props_.music) = p.value.get<std::string>();
            } else if (p.name == "origin_x" || p.name == "origin_y") {
                // A whole number is accepted as well and converted to double.
                if (p.type != "float" && p.type != "int") fail(at + ": expected a number (float)");
                else (p.name == "origin_x" ? props_.ox : props_.oy) = p.value.get<double>();
            } else if (p.name == "boss") {
                if (p.type != "bool") fail(at + ": expected a bool");
                else props_.boss = p.value.get<bool>();
            } else {
                fail(at + ": unknown (a level map has zone, story, music, origin_x, origin_y and boss)");
            }
        }
    }

    // The hero and the message markers are part of the frame; everything else is placed.
    void sort_objects() {
        // Problems are gathered over all objects rather than ending at the first. Only the hero
        // and objects of a known class have their overrides checked; for an unknown class the
        // class itself is reported.
        for (const TiledObject& o : map_.objects) {
            if (o.cls == kHero) {
                if (hero_) fail(o.where + ": a second hero (the map has one object of class level_player)");
                hero_ = &o;
                placed_check(o);
            } else if (o.cls == kMessage) {
                messages_.push_back(&o);
            } else if (o.cls.empty()) {
                fail(o.where + ": the object has no class (its class names the template it places)");
            } else if (!exists_(o.cls)) {
                fail(o.where + ": unknown class '" + o.cls + "' (no template of that name)");
            } else {
                placed_.push_back(&o);
                placed_check(o);
            }
        }
        if (!hero_) fail(display_ + ": the map has no hero (place one object of class level_player)");
        for (const TiledObject* m : messages_) {
            const TiledProperty* text = nullptr;
            // Each property other than 'text' is reported separately, and a missing or non-string
            // text is reported below. Assembly can then read the text as a string.
            for (const TiledProperty& p : m->properties)
                if (p.name == "text") text = &p;
                else fail(m->where + ": a message has only the property 'text'");
            if (!text || text->type != "string") fail(m->where + ": a message needs a string property 'text'");
        }
    }

    // Overrides are checked here against the template's registered fields, so a
    // wrong one names the map object rather than a scene index.
    void placed_check(const TiledObject& o) {
        // The result is thrown away; the call is made for the errors it reports. Assembly runs
        // object_overrides again on the real object.
        json desc;
        object_overrides(o, desc);
    }

    // Learns what kind of JSON a field holds by making a fresh component and reading the field
    // from it. The answer is cached under "type.field", so a component is made once per field.
    // Returns null for an unknown type or field.
    const json* field_default(const std::string& type, const std::string& field) {
        auto key = type + "." + field;
        if (auto it = defaults_.find(key); it != defaults_.end()) return &it->second;
        const engine::TypeInfo* info = engine::registry().find(type);
        if (!info) return nullptr;
        const engine::FieldInfo* f = info->field(field);
        if (!f) return nullptr;
        std::unique_ptr<engine::Component> c = info->make();
        return &(defaults_[key] = f->get(*c));
    }

    // A Tiled value as the field's JSON; "" or why it does not fit.
    std::string field_value(const TiledProperty& p, const json& def, json& out) {
        // The value is an object id, with 0 for no object. The scene refers to objects by name, so
        // the target must have one: a reference to object 12 named "gate" becomes "gate". This
        // returns before the field's kind is looked at.
        if (p.type == "object") {
            const int id = p.value.get<int>();
            if (id == 0) {
                out = nullptr;
                return "";
            }
            auto it = by_id_.find(id);
            if (it == by_id_.end()) return "no object " + std::to_string(id) + " in the map";
            if (it->second->name.empty()) return "object " + std::to_string(id) + " has no name to refer to";
            out = it->second->name;
            return "";
        }
        if (p.type == "color") {
            std::string s = p.value.get<std::string>();
            // Alpha moves from the front to the end: "#80ff0000" becomes "#ff000080". A colour
            // without alpha has 7 characters and passes unchanged.
            if (s.size() == 9 && s[0] == '#') s = "#" + s.substr(3) + s.substr(1, 2);  // Tiled writes #aarrggbb
            out = s;
            return "";
        }
        // A field whose default is null counts as text, so it takes a string.
        const bool number = def.is_number(), text = def.is_string() || def.is_null();
        const std::string given = "a " + p.type + " property, but the field wants ";
        if (p.type == "string" && def.is_array()) {
            // With exceptions turned off, malformed JSON yields a discarded value. That is not an
            // array, so it ends in the same message as valid JSON of another kind.
            out = json::parse(p.value.get<std::string>(), nullptr, false);
            return out.is_array() ? "" : given + "a list, written as JSON in the string: [1, 2]";
        }
        out = p.value;
        if (number && p.type != "int" && p.type != "float") return given + "a number (int or float)";
        // A float is accepted for a whole-number field if it has no fraction: 3.0 passes, 2.5 is
        // refused.
        if (def.is_number_integer() && p.type == "float" && p.value.get<double>() != double(p.value.get<long long>()))
            return given + "a whole number (int)";
        if (def.is_boolean() && p.type != "bool") return given + "a bool";
        if (text && p.type != "string" && p.type != "file") return given + "a string";
        // Strings for list fields were dealt with above, so this catches the other types, such as
        // an int given for a list.
        if (def.is_array() && !out.is_array()) return given + "a list, written as JSON in a string: [1, 2]";
        return "";
    }

    // Stores one checked value under its type. On any failure comps stays as it was, which
    // object_overrides relies on when it skips types without an entry.
    void component_field(const std::string& at, const std::string& type, const std::string& field,
                         const TiledProperty& p, std::map<std::string, json>& comps) {
        if (!engine::registry().find(type)) {
            fail(at + ": unknown component type '" + type + "'");
            return;
        }
        // The type is known to exist here, so null can only mean that the field is missing.
        const json* def = field_default(type, field);
        if (!def) {
            fail(at + ": " + type + " has no field '" + field + "'");
            return;
        }
        json value;
        std::string why = field_value(p, *def, value);
        if (!why.empty()) {
            fail(at + ": " + why);
            return;
        }
        // If a field is given twice, once as "<Type>.<field>" and once inside a class property,
        // the later one wins.
        comps[type][field] = value;
    }

    // The object's custom properties as overrides: "tag", "active", "<Type>.<field>"
    // or a class property "<Type>" whose members are fields.
    void object_overrides(const TiledObject& o, json& desc) {
        std::map<std::string, json> comps;
        // comps is sorted by type name; this list keeps the types in the order the map first
        // mentions them, and the components are written in that order.
        std::vector<std::string> order;
        for (const TiledProperty& p : o.properties) {
            const std::string at = o.where + ", property '" + p.name + "'";
            const auto dot = p.name.find('.');
            std::string type;
            if (p.name == "tag" || p.name == "active") {
                const bool ok = p.name == "tag" ? p.type == "string" : p.type == "bool";
                if (!ok) fail(at + ": expected a " + std::string(p.name == "tag" ? "string" : "bool"));
                else desc[p.name] = p.value;
                continue;
            } else if (p.type == "class" && dot == std::string::npos) {
                type = p.name;
                for (auto it = p.value.begin(); it != p.value.end(); ++it) {
                    const json& v = it.value();
                    // Members carry no Tiled type, so one is derived from the JSON value. The
                    // integer test must come before is_number, which is true for integers too: 3
                    // becomes "int", 3.5 "float". Lists, objects and null fall through to "class"
                    // and are refused.
                    TiledProperty member{it.key(), v.is_boolean()           ? "bool"
                                                   : v.is_number_integer()  ? "int"
                                                   : v.is_number()          ? "float"
                                                   : v.is_string()          ? "string"
                                                                            : "class",
                                         v};
                    if (member.type == "class") fail(at + "." + it.key() + ": nested classes are not fields");
                    else component_field(at + "." + it.key(), type, it.key(), member, comps);
                }
            } else if (dot != std::string::npos && dot > 0 && dot + 1 < p.name.size()) {
                type = p.name.substr(0, dot);
                component_field(at, type, p.name.substr(dot + 1), p, comps);
            } else {
                fail(at + ": unknown (an object's properties are tag, active and <Type>.<field>)");
                continue;
            }
            if (std::find(order.begin(), order.end(), type) == order.end()) order.push_back(type);
        }
        json list = json::array();
        // A type can be in the order without any stored field, when its fields were refused or its
        // class property was empty; it gets no component.
        for (const std::string& type : order)
            if (comps.count(type)) list.push_back({{"type", type}, {"fields", comps[type]}});
        // "components" is left out when there are no overrides, so callers must create the array
        // before adding to it.
        if (!list.empty()) desc["components"] = list;
    }

    // The terrain is built with the same origin, so objects and ground shift together: with
    // origin_x 10 an object at x 3.5 lands at 13.5.
    json world_position(const TiledObject& o) const { return {props_.ox + o.x, props_.oy + o.y}; }

    json placed_object(const TiledObject& o) {
        // An unnamed object is named after its class and id, for example "coin_12".
        json d = {{"template", o.cls}, {"name", o.name.empty() ? o.cls + "_" + std::to_string(o.id) : o.name},
                  {"position", world_position(o)}};
        if (o.rotation != 0) d["rotation"] = o.rotation;
        if (o.flip_x) d["scale"] = {-1, 1};
        object_overrides(o, d);
        // A box drawn in the editor is the size of the object's collider.
        if (!o.tile && o.width > 0 && o.height > 0) {
            json size = {{"type", "BoxCollider"}, {"fields", {{"size", {o.width, o.height}}}}};
            if (!d.contains("components")) d["components"] = json::array();
            // The drawn size goes in front, so the object's own overrides, including any for
            // BoxCollider, come after it in the list.
            d["components"].insert(d["components"].begin(), size);
        }
        return d;
    }

    // Builds a full panel: a half-transparent backdrop that blocks the pointer, and on it a box
    // with title, text and an OK button that makes the given call on the target. The target is an
    // object name and must match an object in the scene.
    static json ui_panel(const std::string& name, const char* title, const std::string& text,
                         const std::string& button, const std::string& target, const char* call, bool active) {
        // The three parts share the box's height of 440: title 24 to 84, text 100 to 300, button
        // 330 to 414. Changing one offset or size means checking the others.
        auto rect = [](const char* anchor, json offset, json size) {
            return json{{"type", "RectTransform"}, {"fields", {{"anchor", anchor}, {"offset", offset}, {"size", size}}}};
        };
        json title_obj = {{"name", name + "_title"},
                          {"components",
                           {rect("top", {0, 24}, {720, 60}),
                            {{"type", "Text"},
                             {"fields",
                              {{"text", title}, {"font_size", 40}, {"alignment", "center"}, {"bold", true},
                               {"color", {255, 214, 64}}}}}}}};
        json text_obj = {{"name", name + "_text"},
                         {"components",
                          {rect("top", {0, 100}, {700, 200}),
                           {{"type", "Text"},
                            {"fields", {{"text", panel_text(text)}, {"font_size", 30}, {"alignment", "center"}}}}}}};
        json button_obj = {
            {"name", button},
            {"components",
             {rect("top", {0, 330}, {260, 84}),
              {{"type", "Button"},
               {"fields",
                {{"sprite", "button_wide"}, {"pressed_sprite", "button_wide_pressed"},
                 {"pressed_color", {255, 255, 255, 255}}, {"label", "OK"}, {"label_size", 32},
                 {"label_color", "#10301a"}}}},
              {{"type", "button_call"}, {"fields", {{"target", target}, {"call", call}}}}}}};
        json box = {{"name", name + "_box"},
                    {"components",
                     {rect("center", {0, 0}, {760, 440}), {{"type", "Image"}, {"fields", {{"sprite", "panel"}}}}}},
                    {"children", {title_obj, text_obj, button_obj}}};
        return {{"name", name},
                {"active", active},
                {"components", {{{"type", "Image"}, {"fields", {{"color", {0, 0, 0, 150}}, {"block_pointer", true}}}}}},
                {"children", {box}}};
    }

    json camera() const {
        const double ox = props_.ox, oy = props_.oy, width = map_.width, height = map_.height;
        // Keeps the view inside the map's sides: for width 40 at origin 0 the camera runs from 8.9
        // to 31.1. On a map narrower than the view the upper limit would fall below the lower one;
        // the max makes them equal, and the camera stands still sideways.
        const double x_min = ox + kViewHalfWidth, x_max = std::max(ox + kViewHalfWidth, ox + width - kViewHalfWidth);
        // The lowest position shows half a unit below the map, 4.5 - 5. A height of 20 gives an
        // upper limit of 15; a height of 8 would give 3 and is raised to 4.5.
        const double y_min = oy + 4.5, y_max = std::max(oy + 4.5, oy + height - kViewHalfHeight);
        const double hx = props_.ox + hero_->x, hy = props_.oy + hero_->y;
        const std::string zone = "0" + std::to_string(props_.zone);
        // The follow limits are the ones the starting position below is clamped to, so the camera
        // begins within its range. A hero at x 2 on a map with origin 0 starts it at 8.9.
        json follow = {{"target", "player"}, {"speed", 0.15}, {"maxMin", true}, {"xMin", x_min},
                       {"xMax", x_max},      {"yMin", y_min}, {"yMax", y_max}};
        json backdrop = {{"template", "backdrop_zone" + zone},
                         {"children",
                          {{{"name", "scenery"},
                            {"components", {{{"type", "parallax_bkg"}, {"fields", {{"player", "player"}}}}}}},
                           {{"name", "clouds"},
                            {"components", {{{"type", "nuvem_auto"}, {"fields", {{"player", "player"}}}}}}}}}};
        // Shots and drifting things go once they pass a marker and are below it: the
        // markers stand just beyond the view's sides and far above it.
        return {{"template", "level_camera"},
                {"position", {std::min(std::max(hx, x_min), x_max), std::min(std::max(hy + 2, y_min), y_max), -10}},
                {"components",
                 {{{"type", "Camera"}, {"fields", {{"background", kSky[props_.zone - 1]}}}},
                  {{"type", "cam_follow2"}, {"fields", follow}}}},
                {"children",
                 {backdrop,
                  {{"name", "destroy_marker"}, {"tag", "destroy"}, {"position", {9.5, kMarkerHeight}}},
                  {{"name", "destroyl_marker"}, {"tag", "destroyl"}, {"position", {-9.5, kMarkerHeight}}}}}};
    }

    // Needs a non-null hero_ and a map that passed the earlier checks.
    void assemble(json& scene, std::vector<std::string>& places) {
        json objects = json::array();
        // The only way an object enters the scene; pushing both lists together keeps places[i] the
        // origin of objects[i].
        auto add = [&](json o, std::string where) {
            objects.push_back(std::move(o));
            places.push_back(std::move(where));
        };
        auto frame = [&](const char* what) { return display_ + ": the level frame's " + what; };
        const double ox = props_.ox, oy = props_.oy, width = map_.width, height = map_.height;
        add({{"name", "actual_scene"}, {"components", {{{"type", "actual_scene"}}}}}, frame("scene tracker"));
        add({{"name", "game_manager"},
             {"components", {{{"type", "game_manager"}, {"fields", {{"game_start", true}}}}}}},
            frame("game manager"));
        add({{"template", "sfx"}}, frame("sounds"));
        add(camera(), frame("camera"));
        json hero = {{"template", kHero}, {"position", world_position(*hero_)}};
        object_overrides(*hero_, hero);
        // The hero may have no overrides and so no array yet. The life bar link is added after the
        // map's own overrides.
        if (!hero.contains("components")) hero["components"] = json::array();
        hero["components"].push_back({{"type", "hpbar"}, {"fields", {{"lifebar", "lifebar"}}}});
        if (hero_->rotation != 0) hero["rotation"] = hero_->rotation;
        // Without a name in the map the field is omitted rather than generated, unlike for placed
        // objects.
        if (!hero_->name.empty()) hero["name"] = hero_->name;
        add(hero, hero_->where);
        // The box is 2 high and centred 2.5 below the map's bottom edge, so it spans 3.5 to 1.5
        // below it. It reaches 20 past each side: for width 60 at origin 0 it runs from -20 to 80.
        add({{"name", "pit"},
             {"tag", "life0"},
             {"position", {ox + width / 2.0, oy - 2.5}},
             {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {width + 40, 2}}, {"overlap_only", true}}}}}}},
            frame("kill plane"));
        const std::string terrain_at = display_ + ": terrain ";
        for (json& piece : level_terrain(map_.rows, props_.zone, ox, oy)) {
            // The name is copied first, because the piece is moved from on the next line.
            std::string name = piece["name"].get<std::string>();
            add(std::move(piece), terrain_at + name);
        }
        for (const TiledObject* o : placed_) add(placed_object(*o), o->where);
        for (std::size_t i = 0; i < messages_.size(); ++i) {
            const TiledObject& m = *messages_[i];
            const std::string trig = "message_" + std::to_string(i);
            // A message without a drawn box gets a trigger 1 wide and 10 taller than the map,
            // centred on its point: on a map 20 high it reaches 15 up and 15 down.
            json size = m.tile || m.width <= 0 || m.height <= 0 ? json{1, height + 10} : json{m.width, m.height};
            add({{"name", trig},
                 {"position", world_position(m)},
                 {"components",
                  {{{"type", "BoxCollider"}, {"fields", {{"size", size}, {"overlap_only", true}}}},
                   {{"type", "open_messages"}, {"fields", {{"message", trig + "_panel"}}}}}}},
                m.where);
        }
        add({{"template", "touch_controls"}}, frame("touch controls"));
        // The story panel starts active; the message panels start inactive and are tied to their
        // triggers by name.
        if (!props_.story.empty()) {
            json story = ui_panel("history_panel", "Story", props_.story, "history_ok", "history_panel",
                                  "close_history", true);
            story["components"].push_back({{"type", "history"}, {"fields", {{"historyy", "history_panel"}}}});
            add(story, frame("story panel"));  // under the messages: a message freezes the game and is answered first
        }
        for (std::size_t i = 0; i < messages_.size(); ++i) {
            // The index must follow the same order as in the trigger loop: trigger "message_0"
            // names "message_0_panel", and that panel's button calls back to "message_0".
            const std::string trig = "message_" + std::to_string(i);
            std::string text;
            for (const TiledProperty& p : messages_[i]->properties)
                if (p.name == "text") text = p.value.get<std::string>();
            add(ui_panel(trig + "_panel", "Tip", text, trig + "_ok", trig, "exit_message", false), messages_[i]->where);
        }
        // Zone 3 without a music property plays "zone03".
        const std::string music = props_.music.empty() ? "zone0" + std::to_string(props_.zone) : props_.music;
        add({{"template", "level_ui"},
             {"children",
              {{{"name", "level_music"},
                {"components", {{{"type", "AudioSource"}, {"fields", {{"clip", music}}}}}}}}}},
            frame("interface"));
        // "level_music" must stay the same as the name of the audio object added just above.
        json ui = {{"music", "level_music"}, {"music_ui", "level_jingle"}, {"reward_msg", "reward_msg"}};
        // Set only for boss levels; otherwise the field is left out.
        if (props_.boss) ui["jingle_complete"] = "mission_complete";
        add({{"template", "ui_gerenciador"}, {"components", {{{"type", "ui_management"}, {"fields", ui}}}}},
            frame("interface manager"));
        scene = {{"objects", objects}};
    }

    const TiledMap& map_;
    const std::string& display_;
    const std::function<bool(std::string_view)>& exists_;
    std::vector<std::string>& errors_;
    LevelProperties props_;
    const TiledObject* hero_ = nullptr;
    std::vector<const TiledObject*> placed_, messages_;
    // The map's nodes stay in place when others are inserted, so pointers returned by
    // field_default remain valid.
    std::map<std::string, json> defaults_;
    std::map<int, const TiledObject*> by_id_;
};

}  // namespace

// Treats each line of the input separately. Lines of up to 40 stay exactly as written, while
// longer ones are rebuilt word by word, which reduces runs of spaces to one.
std::string panel_text(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    // The comparison includes text.size(), so a trailing line break yields a last empty line and
    // is kept. An empty text takes one pass and stays empty.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Greedy, between words; a word longer than a line stands alone.
        std::string wrapped, current;
        std::size_t i = 0;
        while (line.size() > 40 && i < line.size()) {
            while (i < line.size() && line[i] == ' ') ++i;
            std::size_t j = line.find(' ', i);
            if (j == std::string::npos) j = line.size();
            std::string word = line.substr(i, j - i);
            // The 1 is the joining space: 36 plus a word of 3 makes 40 and fits, a word of 4 makes
            // 41 and starts a new line. An empty current is not flushed, so an overlong first word
            // has no blank line before it.
            if (!current.empty() && current.size() + 1 + word.size() > 40) {
                wrapped += current + "\n";
                current.clear();
            }
            // The word is empty when only spaces were left at the end of the line.
            if (!word.empty()) current += (current.empty() ? "" : " ") + word;
            i = j;
        }
        if (line.size() > 40) line = wrapped + current;
        // Puts a break before every line but the first. The test on start matters when the text
        // opens with empty lines, since out is still empty then: "\na" keeps its leading break.
        if (!out.empty() || start > 0) out += "\n";
        out += line;
        start = end + 1;
    }
    return out;
}

bool build_level_scene(const TiledMap& map, const std::string& display,
                       const std::function<bool(std::string_view)>& template_exists, json& scene,
                       std::vector<std::string>& places, std::vector<std::string>& errors) {
    // Assembly only appends, so old entries would shift the places against the objects. The error
    // list is not cleared here, and the caller should pass it empty.
    places.clear();
    LevelBuilder builder(map, display, template_exists, errors);
    return builder.build(scene, places);
}

}  // namespace game
