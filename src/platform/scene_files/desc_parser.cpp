/*
 * Turns scene, template and tile json into trees of object descriptions, collecting problems as
 * text instead of stopping at the first. Each public parse call resets the error list and the
 * object budget, then walks its objects recursively; a template is copied in first and the json's
 * own keys are laid over that copy. Component and field names are checked against the registry,
 * but field values are passed on unchecked. Tiles go through a legend of ready-made prototypes
 * that are copied once per cell. Depth and the total object count are limited throughout, so small
 * files cannot expand without bound.
 */
#include "platform/scene_files/desc_parser.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <map>

#include "platform/registry.hpp"
#include "platform/scene_files/json_file.hpp"

namespace engine {

using nlohmann::json;

namespace {
constexpr std::size_t kMaxErrors = 30;

// Counts the object itself as well as its descendants, so a childless one gives 1.
std::size_t count_objects(const ObjectDesc& d) {
    std::size_t n = 1;
    for (const ObjectDesc& c : d.children) n += count_objects(c);
    return n;
}

// An object without children has depth 1, the same counting that parse_object uses for its
// `depth`.
int tree_depth(const ObjectDesc& d) {
    int deepest = 0;
    for (const ObjectDesc& c : d.children) deepest = std::max(deepest, tree_depth(c));
    return 1 + deepest;
}

// Positions, scales and angles far beyond any level (1e39 is infinite as a float) would
// reach the physics as infinities; they are refused here, before anything is built.
constexpr double kMostPlacement = 1e6;

// The range is tested as a double, before anything is narrowed to float; exactly 1000000 still
// passes.
bool finite_number(const json& j) {
    return j.is_number() && std::isfinite(j.get<double>()) && std::fabs(j.get<double>()) <= kMostPlacement;
}

// [x, y] or [x, y, z]; a missing z takes `z`.
bool read_vec(const json& j, float z, Vec3& out) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (const json& v : j)
        if (!finite_number(v)) return false;
    // Written only after every element has passed, so on failure `out` keeps its default or
    // inherited value.
    out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : z};
    return true;
}

// Said only when the numbers are there but too large, so the usual message stays short.
std::string range_note(const json& j) {
    bool too_large = false;
    auto check = [&](const json& v) { too_large = too_large || (v.is_number() && !finite_number(v)); };
    // A list longer than three is wrong by its length, so its numbers are not looked at.
    if (j.is_array() && j.size() <= 3) {
        for (const json& v : j) check(v);
    } else if (!j.is_array()) {
        check(j);
    }
    return too_large ? " with numbers from -1000000 to 1000000, got " + j.dump() : "";
}

bool allowed(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

std::string quoted_char(char c) {
    // The casts matter because char may be signed, which would make bytes from 0x80 up negative.
    // Such a byte is spelled out from its two halves: 0xe9 gives 14 and 9, hence "byte 0xe9".
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) {
        static const char* hex = "0123456789abcdef";
        unsigned char u = static_cast<unsigned char>(c);
        return std::string("byte 0x") + hex[u >> 4] + hex[u & 15];
    }
    return std::string("character '") + c + "'";
}
}  // namespace

// Letters, digits, '_' and '-' only, so a name can hold no slash or dot and cannot act as a path.
bool DescParser::valid_name(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// After kMaxErrors messages one closing note is added and later ones are dropped, so the list
// holds at most 31 entries.
void DescParser::fail(std::string message) {
    if (errors_.size() < kMaxErrors)
        errors_.push_back(std::move(message));
    else if (errors_.size() == kMaxErrors)
        errors_.push_back("(further problems not listed)");
}

// Adds to a running total for the whole parse call and returns false once it passes the limit. The
// message is given only the first time; after that `over_budget_` ends the loops over objects,
// children and tiles.
bool DescParser::take_budget(std::size_t objects, const std::string& where) {
    objects_ += objects;
    if (objects_ <= kMaxSceneObjects) return true;
    if (!over_budget_)
        fail(where + ": the file expands to more than " + std::to_string(kMaxSceneObjects) + " objects");
    over_budget_ = true;
    return false;
}

// Appends to `out` without clearing it. Objects with errors are appended too, so the contents are
// complete only when this returns true.
bool DescParser::parse_scene(const json& j, const std::string& file, SceneDesc& out) {
    errors_.clear();
    objects_ = 0;
    over_budget_ = false;
    if (!j.is_object()) {
        fail(file + ": a scene file holds one JSON object with \"objects\" and optionally \"tiles\"");
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!allowed(it.key(), {"objects", "tiles", "comment"})) fail(file + ": unknown key '" + it.key() + "'");
    if (auto it = j.find("objects"); it != j.end()) {
        if (!it->is_array()) {
            fail(file + ": \"objects\" must be a list of object descriptions");
        } else {
            for (std::size_t i = 0; i < it->size() && !over_budget_; ++i) {
                ObjectDesc d;
                parse_object((*it)[i], file + ": objects[" + std::to_string(i) + "]", d, 1, false);
                out.objects.push_back(std::move(d));
            }
        }
    }
    if (auto it = j.find("tiles"); it != j.end()) parse_tiles(*it, file + ": tiles", out);
    return errors_.empty();
}

// Takes objects already gathered by the caller, with places[i] naming objects[i] in messages. The
// shorter of the two lists sets how many are read.
bool DescParser::parse_objects(const json& objects, const std::vector<std::string>& places, SceneDesc& out) {
    errors_.clear();
    objects_ = 0;
    over_budget_ = false;
    for (std::size_t i = 0; i < objects.size() && i < places.size() && !over_budget_; ++i) {
        ObjectDesc d;
        parse_object(objects[i], places[i], d, 1, false);
        out.objects.push_back(std::move(d));
    }
    return errors_.empty();
}

bool DescParser::parse_template(const json& j, const std::string& file, std::string_view name, ObjectDesc& out) {
    errors_.clear();
    objects_ = 0;
    over_budget_ = false;
    if (!j.is_object()) {
        fail(file + ": a template file holds one object description");
        return false;
    }
    // Set beforehand so that a root without a "name" is not reported as nameless.
    out.name = std::string(name);
    parse_object(j, file + ": root", out, 1, false);
    // Needed again because a root that itself starts from a template has had its name overwritten
    // by that template's root.
    if (!j.contains("name")) out.name = std::string(name);
    return errors_.empty();
}

// Replaces `out` with a copy of the named template's root, or reports why not and returns false.
// `depth` is the level at which that root will sit.
bool DescParser::start_from_template(const json& name, const std::string& where, ObjectDesc& out, int depth) {
    if (!name.is_string() || !valid_name(name.get<std::string>())) {
        fail(where + ": \"template\" must be a template name (letters, digits, '_' and '-')");
        return false;
    }
    std::string tname = name.get<std::string>();
    std::string error;
    // An unset lookup function is treated like a template that was not found.
    const Template* t = templates_ ? templates_(tname, error) : nullptr;
    if (!t) {
        fail(where + ": template '" + tname + "': " + (error.empty() ? "not found" : error));
        return false;
    }
    // The root sits at `depth`, so its deepest object is at depth - 1 + tree_depth: a two-level
    // template placed at level 3 reaches level 4.
    if (depth - 1 + tree_depth(t->root) > kMaxDataNesting) {
        fail(where + ": template '" + tname + "' nests objects deeper than " + std::to_string(kMaxDataNesting) +
             " levels here");
        return false;
    }
    // The whole tree is charged before it is copied, so a template that would break the budget is
    // never expanded here.
    if (!take_budget(count_objects(t->root), where)) return false;
    // A full copy, so overrides applied afterwards leave the shared template as it was.
    out = t->root;
    out.where = where + " (template '" + tname + "')";
    return true;
}

// Lays the json's keys over `out`, which holds defaults, a fresh template copy or, with `merge`, a
// child inherited from a template. Keys that are absent leave the value already there. Most
// problems are reported and skipped, so one pass can list several.
void DescParser::parse_object(const json& j, const std::string& where, ObjectDesc& out, int depth, bool merge) {
    if (depth > kMaxDataNesting) {
        fail(where + ": objects nested deeper than " + std::to_string(kMaxDataNesting) + " levels");
        return;
    }
    if (!j.is_object()) {
        fail(where + ": expected an object description {\"name\": ...}");
        return;
    }
    bool from_template = false;
    if (auto it = j.find("template"); it != j.end() && !merge) {
        if (!start_from_template(*it, where, out, depth)) return;
        from_template = true;
    } else {
        // A merged child costs nothing here, because it was counted when its template was copied
        // in.
        if (!merge && !take_budget(1, where)) return;
        out.where = where;
    }

    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string() || it->get<std::string>().empty())
            fail(where + ": \"name\" must be a text that is not empty");
        else
            out.name = it->get<std::string>();
    } else if (!from_template && out.name.empty()) {
        fail(where + ": object has no \"name\"");
    }
    // Built only after the name is settled, so later messages carry the final name, including one
    // that came from a template.
    const std::string at = where + " object '" + out.name + "'";

    for (auto it = j.begin(); it != j.end(); ++it)
        if (!allowed(it.key(), {"name", "tag", "active", "position", "rotation", "scale", "components", "children",
                                "template", "comment"}))
            fail(at + ": unknown key '" + it.key() + "'");
    if (merge && j.contains("template"))
        fail(at + ": a child that overrides a template's child cannot name a template");

    if (auto it = j.find("tag"); it != j.end()) {
        if (it->is_string())
            out.tag = it->get<std::string>();
        else
            fail(at + ": \"tag\" must be a text");
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (it->is_boolean())
            out.active = it->get<bool>();
        else
            fail(at + ": \"active\" must be true or false");
    }
    // Replaces an inherited position rather than adding to it. With only [x, y] given, z becomes 0
    // even if the template had another z.
    if (auto it = j.find("position"); it != j.end())
        if (!read_vec(*it, 0, out.position)) fail(at + ": \"position\" must be [x, y] or [x, y, z]" + range_note(*it));
    if (auto it = j.find("rotation"); it != j.end()) {
        if (finite_number(*it))
            out.rotation = it->get<float>();
        else
            fail(at + ": \"rotation\" must be a number (degrees)" + range_note(*it));
    }
    // A missing z becomes 1, so a two-number scale leaves depth unstretched.
    if (auto it = j.find("scale"); it != j.end())
        if (!read_vec(*it, 1, out.scale)) fail(at + ": \"scale\" must be [x, y] or [x, y, z]" + range_note(*it));
    if (auto it = j.find("components"); it != j.end()) parse_components(*it, at, out);
    if (auto it = j.find("children"); it != j.end()) parse_children(*it, where, at, out, depth);
}

void DescParser::parse_components(const json& j, const std::string& at, ObjectDesc& out) {
    if (!j.is_array()) {
        fail(at + ": \"components\" must be a list");
        return;
    }
    // Components of the same type as inherited ones override their fields, in order.
    std::size_t inherited = out.components.size();
    // Only the components present at this point can be overridden, each at most once. If a
    // template has two of one type, the first entry of that type changes the first and the second
    // entry the second; a third is added as new.
    std::vector<bool> matched(inherited, false);
    for (const json& c : j) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            fail(at + ": a component is {\"type\": name, \"fields\": {...}}");
            continue;
        }
        std::string type = c["type"].get<std::string>();
        bool shape_ok = true;
        for (auto it = c.begin(); it != c.end(); ++it)
            if (!allowed(it.key(), {"type", "fields", "comment"})) {
                fail(at + ", " + type + ": unknown key '" + it.key() + "'");
                shape_ok = false;
            }
        // The type must be known before its fields can be checked by name.
        const TypeInfo* info = registry().find(type);
        if (!info) {
            fail(at + ": unknown component type '" + type + "'");
            continue;
        }
        json fields = json::object();
        if (auto f = c.find("fields"); f != c.end()) {
            if (!f->is_object()) {
                fail(at + ", " + type + ": \"fields\" must be a JSON object");
                continue;
            }
            fields = *f;
        }
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (!info->field(it.key())) {
                fail(at + ", " + type + "." + it.key() + ": no such field");
                shape_ok = false;
            }
        // An entry with an unknown key or field is dropped whole, after all its bad names have
        // been reported.
        if (!shape_ok) continue;
        std::size_t k = 0;
        while (k < inherited && (matched[k] || out.components[k].type != type)) ++k;
        if (k < inherited) {
            matched[k] = true;
            // Merges field by field: fields not mentioned keep the template's value, while a
            // mentioned one is replaced whole, even if it is a list or an object.
            for (auto it = fields.begin(); it != fields.end(); ++it) out.components[k].fields[it.key()] = it.value();
        } else {
            out.components.push_back({type, std::move(fields)});
        }
    }
}

void DescParser::parse_children(const json& j, const std::string& where, const std::string& at, ObjectDesc& out,
                                int depth) {
    if (!j.is_array()) {
        fail(at + ": \"children\" must be a list");
        return;
    }
    // A child named like an inherited child (and naming no template) overrides it.
    std::size_t inherited = out.children.size();
    // As with components, each inherited child is overridden at most once, so repeated names pair
    // up in order and extra ones become new children.
    std::vector<bool> matched(inherited, false);
    for (std::size_t i = 0; i < j.size() && !over_budget_; ++i) {
        const json& c = j[i];
        std::string child_where = where + ".children[" + std::to_string(i) + "]";
        // Equal to `inherited` means no match, which is what a child that names a template, or has
        // no usable name, keeps.
        std::size_t k = inherited;
        if (c.is_object() && !c.contains("template") && c.contains("name") && c["name"].is_string()) {
            const std::string& name = c["name"].get_ref<const std::string&>();
            k = 0;
            while (k < inherited && (matched[k] || out.children[k].name != name)) ++k;
        }
        if (k < inherited) {
            matched[k] = true;
            parse_object(c, child_where, out.children[k], depth + 1, true);
        } else {
            ObjectDesc d;
            // A new child starts from defaults and is charged to the budget, even when its parent
            // is being merged.
            parse_object(c, child_where, d, depth + 1, false);
            out.children.push_back(std::move(d));
        }
    }
}

// Checks the whole block before placing anything. A bad origin or cell is reported and its default
// kept, while unusable rows end the work here.
void DescParser::parse_tiles(const json& j, const std::string& where, SceneDesc& out) {
    if (!j.is_object()) {
        fail(where + ": \"tiles\" must be {\"origin\", \"cell\", \"rows\", \"legend\"}");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!allowed(it.key(), {"origin", "cell", "rows", "legend", "comment"}))
            fail(where + ": unknown key '" + it.key() + "'");
    Vec3 origin;
    if (auto it = j.find("origin"); it != j.end() && !read_vec(*it, 0, origin))
        fail(where + ": \"origin\" must be [x, y] or [x, y, z]");
    float cell = 1;
    if (auto it = j.find("cell"); it != j.end()) {
        if (finite_number(*it) && it->get<double>() > 0)
            cell = it->get<float>();
        else
            fail(where + ": \"cell\" must be a number above 0");
    }
    auto rows = j.find("rows");
    if (rows == j.end() || !rows->is_array()) {
        fail(where + ": \"rows\" must be a list of texts");
        return;
    }
    // Every row is checked now because place_tiles takes each one by string reference, which
    // throws on any other type.
    for (const json& r : *rows)
        if (!r.is_string()) {
            fail(where + ": \"rows\" must be a list of texts");
            return;
        }
    // Stays empty when there is no legend, so each tile character other than ' ' and '.' is then
    // reported as unknown.
    std::map<char, TileEntry> legend;
    if (auto it = j.find("legend"); it != j.end()) legend = parse_legend(*it, where);
    place_tiles(*rows, legend, origin, cell, where, out);
}

// Builds one prototype per character, so a template is looked up once and not for every cell that
// uses it.
std::map<char, DescParser::TileEntry> DescParser::parse_legend(const json& j, const std::string& where) {
    std::map<char, TileEntry> legend;
    if (!j.is_object()) {
        fail(where + ": \"legend\" must map single characters to template names");
        return legend;
    }
    for (auto e = j.begin(); e != j.end(); ++e) {
        const std::string& key = e.key();
        std::string at = where + ".legend['" + key + "']";
        // The size is in bytes, so a character that takes several bytes in UTF-8 is refused as a
        // key. Space and '.' mean an empty cell and cannot be redefined.
        if (key.size() != 1 || key == " " || key == ".") {
            fail(at + ": a legend key is one character other than ' ' and '.'");
            continue;
        }
        TileEntry& entry = legend[key[0]];
        std::size_t errors_before = errors_.size();
        if (e.value().is_string()) {
            // This charges the budget for the prototype itself, on top of the charge for each cell
            // placed later.
            entry.ok = start_from_template(e.value(), at, entry.proto, 1);
            entry.prefix = e.value().get<std::string>();
        } else if (e.value().is_object()) {
            parse_object(e.value(), at, entry.proto, 1, false);
            entry.ok = errors_.size() == errors_before;
            entry.prefix = entry.proto.name;
        } else {
            fail(at + ": expected a template name or an object description");
        }
        // Counted once here so that each cell can be charged without walking the prototype again.
        entry.size = count_objects(entry.proto);
    }
    return legend;
}

void DescParser::place_tiles(const json& rows, const std::map<char, TileEntry>& legend, Vec3 origin, float cell,
                             const std::string& where, SceneDesc& out) {
    const std::size_t n = rows.size();
    for (std::size_t r = 0; r < n && !over_budget_; ++r) {
        const std::string& row = rows[r].get_ref<const std::string&>();
        for (std::size_t c = 0; c < row.size() && !over_budget_; ++c) {
            char ch = row[c];
            if (ch == ' ' || ch == '.') continue;
            std::string at = where + " row " + std::to_string(r) + " column " + std::to_string(c);
            auto e = legend.find(ch);
            if (e == legend.end()) {
                fail(at + ": " + quoted_char(ch) + " is not in the legend");
                continue;
            }
            // A legend entry that failed was already reported, so its cells are skipped silently.
            if (!e->second.ok || !take_budget(e->second.size, at)) continue;
            // Row 0 is the top row; the origin is the centre of the bottom-left cell.
            ObjectDesc d = e->second.proto;
            // Row and column make the names distinct within one prefix, for example "wall_r0c3"
            // for the fourth cell of the top row.
            d.name = e->second.prefix + "_r" + std::to_string(r) + "c" + std::to_string(c);
            // The prototype's own position acts as an offset from the cell centre. With 3 rows,
            // cell 2 and origin y 10, row 0 lands at 10 + 2 * 2 = 14 and row 2 at 10, before that
            // offset.
            d.position = {origin.x + float(c) * cell + d.position.x, origin.y + float(n - 1 - r) * cell + d.position.y,
                          origin.z + d.position.z};
            d.where = at;
            out.objects.push_back(std::move(d));
        }
    }
}

}  // namespace engine
