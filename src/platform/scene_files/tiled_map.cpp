/*
 * Turns a map saved as JSON by the Tiled editor into a TiledMap in the game's terms: rows of
 * terrain characters, and objects placed by their centre, in tiles, with y pointing up.
 * read_tiled_map loads the bytes, parse_tiled_map parses them and a MapReader walks the tree:
 * header, map properties, tilesets, then layers. That order matters, since layers need the map's
 * size and the tilesets that explain their tile numbers. Problems are gathered in the caller's
 * list so that one run can report many, and a map with any problem is refused and handed back
 * empty.
 */
#include "platform/scene_files/tiled_map.hpp"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <system_error>

#include "platform/scene_files/json_file.hpp"
#include "platform/scene_files/tiled_fields.hpp"

namespace engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {
using namespace tiled_fields;

constexpr std::size_t kMaxErrors = 30;
// Tiled keeps flags in the top four bits of a gid, its map-wide tile number, so a gid is masked
// before it is looked up: 0x80000005 is tile 5 flipped left to right.
constexpr std::uint32_t kFlipX = 0x80000000u;
constexpr std::uint32_t kFlagBits = 0xF0000000u;  // flips and hexagonal turn
constexpr int kMaxGroupDepth = 16;
constexpr std::size_t kMaxProperties = 256;  // of one map, object or template

// 0 means no terrain and is false in a condition, which tilesets relies on to leave such tiles
// out.
char cell_of_class(const std::string& cls) {
    if (cls == "ground") return kCellGround;
    if (cls == "ledge") return kCellLedge;
    if (cls == "wall") return kCellWall;
    if (cls == "water") return kCellWater;
    return 0;
}

// Covers the gids from first to first + count - 1. With first 101 and count 20, gid 105 is local
// tile 4 and gid 121 lies outside.
struct Tileset {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    std::string name;
    std::map<std::uint32_t, char> cells;  // local tile id -> terrain cell
};

// Reads one map. The sizes, tilesets and templates it gathers belong to that map, so each map
// needs a fresh reader. The error list is the caller's and must be empty at the start, because an
// empty list is what counts as success.
class MapReader {
public:
    MapReader(std::string path, std::string display, std::string tiled_dir, std::vector<std::string>& errors)
        : path_(std::move(path)), display_(std::move(display)), tiled_dir_(std::move(tiled_dir)), errors_(errors) {}

    // A missing "type" is taken as a map. Past the header, reading goes on after a problem so that
    // later parts get reported too.
    bool read(const json& j, TiledMap& out) {
        if (!j.is_object() || text_at(j, "type", "map") != "map") {
            fail(display_ + ": not a Tiled map (a JSON object with \"type\": \"map\")");
            return false;
        }
        // Without sound sizes the rows cannot be laid out and positions cannot be divided by the
        // tile size, so nothing further is read.
        if (!header(j, out)) return false;
        if (auto it = j.find("properties"); it != j.end()) properties(*it, display_ + ": map", out.properties);
        if (auto it = j.find("tilesets"); it != j.end()) tilesets(*it);
        // Filled before the layers are read, because they write just the cells that hold a tile.
        out.rows.assign(std::size_t(out.height), std::string(std::size_t(out.width), kCellEmpty));
        if (auto it = j.find("layers"); it != j.end() && it->is_array())
            layers(*it, out, 0);
        else
            fail(display_ + ": \"layers\" must be a list");
        return errors_.empty();
    }

private:
    // The 31st problem becomes the closing note and later ones are dropped. The list stops growing
    // there but stays non-empty, which is all that read needs to refuse the map.
    void fail(std::string message) {
        if (errors_.size() < kMaxErrors)
            errors_.push_back(std::move(message));
        else if (errors_.size() == kMaxErrors)
            errors_.push_back("(further problems not listed)");
    }

    bool header(const json& j, TiledMap& out) {
        if (text_at(j, "orientation") != "orthogonal") fail(display_ + ": the map must be orthogonal");
        if (flag_at(j, "infinite")) fail(display_ + ": the map must not be infinite (Map > Map Properties)");
        // The range is tested on a long long before the value is narrowed, so a number too big for
        // int is refused and not cut down to a different one.
        auto whole = [&](const char* key, int lo, int hi, int& v) {
            auto it = j.find(key);
            if (it == j.end() || !it->is_number_integer() || it->get<long long>() < lo || it->get<long long>() > hi) {
                fail(display_ + ": \"" + key + "\" must be a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi));
                return false;
            }
            v = it->get<int>();
            return true;
        };
        bool ok = whole("width", 1, kMaxMapColumns, out.width) && whole("height", 1, kMaxMapRows, out.height);
        // ok stands last so that a bad map size does not keep the tile size from being checked in
        // the same run.
        ok = whole("tilewidth", 1, 4096, tile_w_) && whole("tileheight", 1, 4096, tile_h_) && ok;
        if (ok && tile_w_ != tile_h_) fail(display_ + ": tiles must be square (one tile is one world unit)");
        // Kept for place, which measures y from the map's bottom edge.
        height_ = out.height;
        // The orthogonal, infinite and square checks do not touch ok, hence the look at the error
        // list as well.
        return ok && errors_.empty();
    }

    // Properties as a list of {name, type, value}, each value of its declared type.
    void properties(const json& j, const std::string& at, std::vector<TiledProperty>& out) {
        // An object with a template comes through here twice with the same out: first with the
        // template's list, then with its own.
        if (!j.is_array()) {
            fail(at + ": \"properties\" must be a list");
            return;
        }
        if (j.size() > kMaxProperties) {
            fail(at + ": more than " + std::to_string(kMaxProperties) + " properties");
            return;
        }
        for (const json& p : j) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                fail(at + ": a property is {\"name\", \"type\", \"value\"}");
                continue;
            }
            // "?" comes back for a type that is absent or not a string. An absent one becomes
            // "string" just below; the other stays "?" and value_fits refuses it. A missing value
            // becomes null, which fits no type.
            TiledProperty prop{p["name"].get<std::string>(), text_at(p, "type", "?"), p.contains("value") ? p["value"] : json()};
            if (!p.contains("type")) prop.type = "string";
            const std::string place = at + ", property '" + prop.name + "'";
            if (!value_fits(prop)) {
                fail(place + ": its value does not fit its type '" + prop.type + "'");
                continue;
            }
            // Matching is by name: a template's speed 2 followed by the object's speed 5 leaves
            // one property, 5, in the first one's position. This also keeps the names in out
            // unique.
            bool replaced = false;
            for (TiledProperty& earlier : out)
                if (earlier.name == prop.name) {
                    earlier = prop;  // a map object's own value replaces its template's
                    replaced = true;
                }
            if (!replaced) out.push_back(std::move(prop));
        }
    }

    // A property of type "object" refers to a map object by its id, hence the whole number. An
    // unknown type name fits nothing.
    static bool value_fits(const TiledProperty& p) {
        const json& v = p.value;
        if (p.type == "string" || p.type == "file" || p.type == "color") return v.is_string();
        if (p.type == "int" || p.type == "object") return v.is_number_integer();
        if (p.type == "float") return finite(v);
        if (p.type == "bool") return v.is_boolean();
        if (p.type == "class") return v.is_object();
        return false;
    }

    // A file named by the map, a tileset or a template: beside the one naming it,
    // else by its file name in the game's Tiled folder.
    std::string locate(const std::string& ref, const std::string& base, const char* folder) const {
        std::error_code ec;
        fs::path near = fs::path(base).parent_path() / ref;
        if (fs::is_regular_file(near, ec)) return near.string();
        // Just the file name is kept, so a map drawn with another folder layout still finds its
        // files: "../sets/cave.tsj" with folder "tilesets" is tried as tilesets/cave.tsj.
        fs::path own = fs::path(tiled_dir_) / folder / fs::path(ref).filename();
        if (fs::is_regular_file(own, ec)) return own.string();
        return "";
    }

    // ref doubles as the display name, so messages show the path as the map writes it and not
    // where the file was found.
    bool read_file(const std::string& ref, const std::string& base, const char* folder, const std::string& at,
                   json& out) {
        const std::string file = locate(ref, base, folder);
        if (file.empty()) {
            fail(at + ": '" + ref + "' is missing (looked beside the map and in the game's " + folder + " folder)");
            return false;
        }
        std::string error;
        if (read_json_file(file, ref, out, error) != ReadStatus::ok) {
            // read_json_file leaves error empty for a missing file, which can happen if the file
            // goes away after locate saw it.
            fail(at + ": " + (error.empty() ? ref + " cannot be read" : error));
            return false;
        }
        return true;
    }

    // Fills sets_. A tileset with a problem is skipped and the next one read, so several can be
    // reported together.
    void tilesets(const json& j) {
        if (!j.is_array()) {
            fail(display_ + ": \"tilesets\" must be a list");
            return;
        }
        if (j.size() > kMaxMapTilesets) {
            fail(display_ + ": more than " + std::to_string(kMaxMapTilesets) + " tilesets");
            return;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            const json& ref = j[i];
            const std::string at = display_ + ": tileset " + std::to_string(i);
            // The upper bound keeps a first gid clear of the four flag bits, which are masked off
            // before a lookup.
            if (!ref.is_object() || !ref.contains("firstgid") || !ref["firstgid"].is_number_unsigned() ||
                ref["firstgid"].get<std::uint64_t>() < 1 || ref["firstgid"].get<std::uint64_t>() >= 0x10000000u) {
                fail(at + ": \"firstgid\" must be a whole number from 1");
                continue;
            }
            Tileset set;
            set.first = ref["firstgid"].get<std::uint32_t>();
            // Counted in advance so that each continue below leaves it counted; the success path
            // takes it back at the end. While the count is above zero, gids without a tileset are
            // not reported, since they may belong to a refused one.
            ++tilesets_refused_;  // until it is read
            // A tileset embedded in the map is its own description. One with a source is replaced
            // by that file's content, while its first gid still comes from the map.
            json data = ref;
            if (auto src = ref.find("source"); src != ref.end()) {
                if (!src->is_string()) {
                    fail(at + ": \"source\" must be a file name");
                    continue;
                }
                const std::string source = src->get<std::string>();
                if (fs::path(source).extension() != ".tsj" && fs::path(source).extension() != ".json") {
                    fail(at + ": '" + source + "' is not a JSON tileset: save tilesets as .tsj");
                    continue;
                }
                if (!read_file(source, path_, "tilesets", at, data)) continue;
            }
            if (!data.is_object()) {
                fail(at + ": a tileset is a JSON object");
                continue;
            }
            set.name = text_at(data, "name", "tileset " + std::to_string(i));
            auto count = data.find("tilecount");
            if (count == data.end() || !count->is_number_unsigned() || count->get<std::uint64_t>() > 65536) {
                fail(at + " '" + set.name + "': \"tilecount\" must be a whole number up to 65536");
                continue;
            }
            set.count = count->get<std::uint32_t>();
            if (auto tiles = data.find("tiles"); tiles != data.end() && tiles->is_array()) {
                for (const json& t : *tiles) {
                    if (!t.is_object() || !t.contains("id") || !t["id"].is_number_unsigned()) continue;
                    // Tiles without a terrain class are left out without a message, since they may
                    // serve as pictures of objects; tile_layer reports one that is used as
                    // terrain.
                    if (char c = cell_of_class(class_of(t))) set.cells[t["id"].get<std::uint32_t>()] = c;
                }
            }
            sets_.push_back(std::move(set));
            --tilesets_refused_;
        }
    }

    // The owner is the set with the greatest first not above gid, in whatever order the sets came;
    // its count then decides. With sets at 1 (10 tiles) and 101 (20 tiles), gid 50 picks the one
    // at 1, but 49 is not below 10, so the answer is null.
    const Tileset* tileset_of(std::uint32_t gid) const {
        const Tileset* best = nullptr;
        for (const Tileset& s : sets_)
            if (s.first <= gid && (!best || s.first > best->first)) best = &s;
        return best && gid - best->first < best->count ? best : nullptr;
    }

    // Layers inside a group write to the same out as those outside it. The top list has depth 0,
    // so 16 groups inside each other pass and a 17th is refused.
    void layers(const json& list, TiledMap& out, int depth) {
        if (depth > kMaxGroupDepth) {
            fail(display_ + ": layer groups nested deeper than " + std::to_string(kMaxGroupDepth));
            return;
        }
        for (const json& layer : list) {
            if (!layer.is_object()) {
                fail(display_ + ": a layer is a JSON object");
                continue;
            }
            const std::string type = text_at(layer, "type");
            const std::string at = display_ + ": layer '" + text_at(layer, "name") + "'";
            if (type == "tilelayer")
                tile_layer(layer, at, out);
            else if (type == "objectgroup")
                object_layer(layer, at, out);
            else if (type == "group" && layer.contains("layers") && layer["layers"].is_array())
                layers(layer["layers"], out, depth + 1);
            else if (type != "imagelayer")  // a picture behind the level for the designer; the game has its backdrop
                fail(at + ": unknown layer type '" + type + "'");
        }
    }

    void tile_layer(const json& layer, const std::string& at, TiledMap& out) {
        if (layer.contains("encoding") && layer["encoding"] != "csv") {
            fail(at + ": tile layers must be saved as CSV (Map > Map Properties > Tile Layer Format)");
            return;
        }
        auto data = layer.find("data");
        // -1 equals no map size, so a layer without a width or height fails here. The length of
        // the list has to match too, because the loop below derives each row and column from the
        // position in it.
        if (data == layer.end() || !data->is_array() || whole_at(layer, "width", -1) != out.width ||
            whole_at(layer, "height", -1) != out.height ||
            data->size() != std::size_t(out.width) * std::size_t(out.height)) {
            fail(at + ": the layer must hold the map's " + std::to_string(out.width) + " x " +
                 std::to_string(out.height) + " tiles");
            return;
        }
        for (std::size_t i = 0; i < data->size(); ++i) {
            const json& v = (*data)[i];
            // In a map 20 wide, entry 45 is row 2, column 5. Row 0 is the top one.
            const std::size_t row = i / std::size_t(out.width), col = i % std::size_t(out.width);
            const std::string place = at + " row " + std::to_string(row) + " column " + std::to_string(col);
            // Bounded before the cast to 32 bits, which would otherwise drop high bits and yield a
            // different tile.
            if (!v.is_number_unsigned() || v.get<std::uint64_t>() > 0xFFFFFFFFu) {
                fail(place + ": a tile is a whole number (its gid)");
                continue;
            }
            // Terrain ignores flips, so a flipped ground tile is still ground. A gid of 0 is an
            // empty cell and leaves whatever an earlier layer put there.
            const std::uint32_t gid = v.get<std::uint32_t>() & ~kFlagBits;
            if (gid == 0) continue;
            const Tileset* set = tileset_of(gid);
            if (!set) {
                if (tilesets_refused_ > 0) continue;  // told already: its tileset could not be had
                fail(place + ": gid " + std::to_string(gid) + " is in no tileset of the map");
                continue;
            }
            auto cell = set->cells.find(gid - set->first);
            if (cell == set->cells.end()) {
                fail(place + ": tile " + std::to_string(gid - set->first) + " of tileset '" + set->name +
                     "' is no terrain (its class must be ground, ledge, wall or water)");
                continue;
            }
            // Layers are read in file order, so where two of them have terrain in a cell the later
            // one wins.
            out.rows[row][col] = cell->second;
        }
    }

    // out.objects gathers the objects of all layers, so the limit holds for the whole map. An
    // object with a problem is left out and the next one is read.
    void object_layer(const json& layer, const std::string& at, TiledMap& out) {
        auto objects = layer.find("objects");
        if (objects == layer.end() || !objects->is_array()) {
            fail(at + ": \"objects\" must be a list");
            return;
        }
        for (const json& o : *objects) {
            if (out.objects.size() >= kMaxMapObjects) {
                fail(display_ + ": more than " + std::to_string(kMaxMapObjects) + " objects");
                return;
            }
            TiledObject obj;
            if (read_object(o, at, obj)) out.objects.push_back(std::move(obj));
        }
    }

    // A template's object, read once per map load.
    const json* template_object(const std::string& ref, const std::string& at) {
        // A null entry means the template was refused before: later objects that name it are
        // dropped without repeating the message.
        if (auto it = templates_.find(ref); it != templates_.end()) return it->second.get();
        if (templates_.size() >= 512) {
            fail(at + ": more than 512 templates");
            return nullptr;
        }
        // The empty slot is made before the checks, so each failing return below leaves the null
        // that marks the template as refused.
        std::unique_ptr<json>& slot = templates_[ref];
        if (fs::path(ref).extension() != ".tj" && fs::path(ref).extension() != ".json") {
            fail(at + ": template '" + ref + "' is not a JSON template: save templates as .tj");
            return nullptr;
        }
        json t;
        if (!read_file(ref, path_, "templates", at, t)) return nullptr;
        if (!t.is_object() || !t.contains("object") || !t["object"].is_object()) {
            fail(at + ": template '" + ref + "' holds no object");
            return nullptr;
        }
        slot = std::make_unique<json>(t["object"]);
        return slot.get();
    }

    // Lays the object over its template in merged and passes the result to place. Messages name
    // the object by layer and id until the merge has settled its name.
    bool read_object(const json& o, const std::string& layer_at, TiledObject& obj) {
        if (!o.is_object()) {
            fail(layer_at + ": an object is a JSON object");
            return false;
        }
        obj.id = o.contains("id") && o["id"].is_number_integer() ? o["id"].get<int>() : 0;
        json merged = json::object();
        std::vector<TiledProperty> props;
        std::string at = layer_at + " object " + std::to_string(obj.id);
        if (auto t = o.find("template"); t != o.end()) {
            const json* base = t->is_string() ? template_object(t->get<std::string>(), at) : nullptr;
            if (!t->is_string()) fail(at + ": \"template\" must be a file name");
            if (!base) return false;
            merged = *base;
            // The template's properties go in first so that the object's own, added further down,
            // can replace them by name.
            if (auto p = base->find("properties"); p != base->end()) properties(*p, at, props);
        }
        // The object's keys win over the template's, except an empty string where the template has
        // that key: a template's name "slime" survives an object's name "". Properties are left
        // out here because replacing the whole list would lose those the object does not repeat.
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.key() != "properties" && !(it.value().is_string() && it.value() == "" && merged.contains(it.key())))
                merged[it.key()] = it.value();
        obj.name = text_at(merged, "name");
        obj.cls = class_of(merged);
        obj.where = at + (obj.name.empty() ? "" : " '" + obj.name + "'");
        if (auto p = o.find("properties"); p != o.end()) properties(*p, obj.where, props);
        obj.properties = std::move(props);
        // A gid of the map's own (a template's refers to the template's tileset).
        if (auto g = o.find("gid"); g != o.end() && g->is_number_unsigned() && tilesets_refused_ == 0) {
            const std::uint32_t gid = g->get<std::uint32_t>() & ~kFlagBits;
            // A gid of 0 passes here and is refused by place, which wants a tile number from each
            // object that has a gid.
            if (gid != 0 && !tileset_of(gid)) {
                fail(obj.where + ": gid " + std::to_string(gid) + " is in no tileset of the map");
                return false;
            }
        }
        return place(merged, obj);
    }

    // Tiled places a tile object by its bottom-left corner, a box by its top-left
    // corner and a point by itself, all turned about that corner: the game places
    // an object by its centre.
    bool place(const json& m, TiledObject& obj) {
        // An absent key counts as 0 in the reads below. One of the wrong kind has to be caught
        // here, since number_at would quietly turn it into 0 as well.
        for (const char* key : {"x", "y", "width", "height", "rotation"})
            if (m.contains(key) && !finite(m[key])) {
                fail(obj.where + ": \"" + key + "\" must be a number");
                return false;
            }
        const double x = number_at(m, "x"), y = number_at(m, "y");
        const double w = number_at(m, "width"), h = number_at(m, "height");
        if (w < 0 || h < 0) {
            fail(obj.where + ": the size must not be negative");
            return false;
        }
        // The gid may be the template's, so its number is not looked up in the map's tilesets.
        // Having one is what makes this a tile object, with its corner at the bottom.
        if (auto g = m.find("gid"); g != m.end()) {
            if (!g->is_number_unsigned() || g->get<std::uint64_t>() > 0xFFFFFFFFu ||
                (g->get<std::uint32_t>() & ~kFlagBits) == 0) {
                fail(obj.where + ": \"gid\" must be a tile's gid");
                return false;
            }
            obj.tile = true;
            obj.flip_x = (g->get<std::uint32_t>() & kFlipX) != 0;
        }
        const bool point = flag_at(m, "point");
        // The way from corner to centre, in pixels with y pointing down. For a 16 x 16 tile object
        // the centre is 8 right and 8 up, so dx is 8 and dy is -8; a box of that size gets dy 8.
        double dx = point ? 0 : w / 2, dy = point ? 0 : (obj.tile ? -h / 2 : h / 2);
        const double turn = number_at(m, "rotation") * 3.14159265358979323846 / 180.0;
        // Turns the offset about the corner. A 32 x 16 box at (32, 16) turned by 90 has the offset
        // (16, 8), which becomes (-8, 16) and puts the centre at (24, 32). Unturned objects skip
        // the sine and cosine and so pick up no rounding from them.
        const double cx = turn == 0 ? x + dx : x + dx * std::cos(turn) - dy * std::sin(turn);
        const double cy = turn == 0 ? y + dy : y + dx * std::sin(turn) + dy * std::cos(turn);
        obj.x = cx / tile_w_;
        // y is counted up from the bottom edge: in a map 20 tiles high with 16-pixel tiles, cy 152
        // is 9.5 tiles down, so y is 10.5.
        obj.y = double(height_) - cy / tile_h_;
        obj.width = point ? 0 : w / tile_w_;
        obj.height = point ? 0 : h / tile_h_;
        // Turning the y axis over reverses the sense of a turn, so 90 in Tiled is -90 here.
        obj.rotation = -number_at(m, "rotation");
        // Finite numbers can still be huge. Sizes need no test on the low side, as negative ones
        // were refused above.
        if (std::fabs(obj.x) > 1e6 || std::fabs(obj.y) > 1e6 || obj.width > 1e6 || obj.height > 1e6) {
            fail(obj.where + ": it lies too far outside the map");
            return false;
        }
        return true;
    }

    std::string path_, display_, tiled_dir_;
    std::vector<std::string>& errors_;
    // header sets all three before a layer is read, so the divisions in place use the map's own
    // tile size.
    int tile_w_ = 1, tile_h_ = 1, height_ = 0;
    int tilesets_refused_ = 0;
    std::vector<Tileset> sets_;
    std::map<std::string, std::unique_ptr<json>> templates_;
};

}  // namespace

// path is not opened here; it is the place from which the map's tilesets and templates are looked
// up. errors is emptied because MapReader takes an empty list as success.
bool parse_tiled_map(const std::string& text, const std::string& path, const std::string& display,
                     const std::string& tiled_dir, TiledMap& out, std::vector<std::string>& errors) {
    out = TiledMap{};
    errors.clear();
    json j;
    std::string error;
    if (!parse_json_text(text, display, j, error)) {
        errors.push_back(error);
        return false;
    }
    MapReader reader(path, display, tiled_dir, errors);
    if (!reader.read(j, out)) {
        // Rows and objects read before the problem are thrown away, so the caller does not get
        // half a map.
        out = TiledMap{};
        return false;
    }
    return true;
}

bool read_tiled_map(const std::string& path, const std::string& display, const std::string& tiled_dir,
                    TiledMap& out, std::vector<std::string>& errors) {
    out = TiledMap{};
    errors.clear();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        errors.push_back("map file " + display + " is missing");
        return false;
    }
    // Asked before the buffer is allocated, so an oversized file costs no memory. A failed query
    // returns the largest possible size, which is why ec is looked at first to choose the message.
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxDataFileBytes) {
        errors.push_back(display + (ec ? ": cannot be read" : ": larger than 8 MB"));
        return false;
    }
    // Binary mode leaves line ends as they are, so the bytes read match the size asked for above.
    // A file that has become shorter makes the read fail and is reported.
    std::ifstream in(path, std::ios::binary);
    std::string text(std::size_t(size), '\0');
    if (!in.read(text.data(), std::streamsize(size))) {
        errors.push_back(display + ": cannot be read");
        return false;
    }
    return parse_tiled_map(text, path, display, tiled_dir, out, errors);
}

}  // namespace engine
