/*
 * Answers JSON requests about a running world, and can change it by spawning an object or loading
 * a scene. probe reads the op and hands the request to one answer function, which builds the whole
 * reply. Rectangles pass through output_fraction, so callers get them as fractions of the output
 * size rather than interface pixels. An unknown op or a thrown standard exception comes back as a
 * reply with an error key.
 */
#include "platform/web/page_probe.hpp"

#include <string>

#include "platform/game_object.hpp"
#include "platform/render/letterbox.hpp"
#include "platform/scene_files/desc_parser.hpp"
#include "platform/screen_shape.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/world.hpp"

namespace engine::web {
namespace {

using nlohmann::json;

json rect_json(const ui::Rect& r) { return json::array({r.x, r.y, r.w, r.h}); }

bool on_screen(const GameObject& o) {
    return o.get<ui::RectTransform>() || o.get<ui::Button>() || o.get<ui::Text>() || o.get<ui::Image>();
}

// The caption a player reads on a button: its own label, else the first text in it.
std::string caption(const GameObject& o) {
    if (const auto* b = o.get<ui::Button>(); b && !b->label.empty()) return b->label;
    // A Text on the object itself ends the search here, even when its text is empty. For a child,
    // that empty result makes the loop below go on to the next sibling, so the search runs depth
    // first in child order.
    if (const auto* t = o.get<ui::Text>()) return t->text;
    for (Obj child : o.children())
        if (const GameObject* c = child.get()) {
            std::string text = caption(*c);
            if (!text.empty()) return text;
        }
    return {};
}

// A missing key and a value that isn't a string both read as empty, so callers need no type checks
// of their own.
std::string text_of(const json& request, const char* key) {
    auto it = request.find(key);
    return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
}

json object_answer(World& world, const json& request, int out_w, int out_h) {
    const GameObject* o = world.find_any(text_of(request, "name")).get();
    if (!o) return {{"found", false}};
    const Vec3 p = o->position();
    json answer = {{"found", true}, {"name", o->name}, {"tag", o->tag}, {"active", o->active()},
                   {"x", p.x},      {"y", p.y}};
    if (on_screen(*o)) answer["rect"] = rect_json(output_fraction(ui::rect_of(*o), out_w, out_h));
    if (const auto* t = o->get<ui::Text>()) answer["text"] = t->text;
    return answer;
}

json buttons_answer(World& world, int out_w, int out_h) {
    json list = json::array();
    world.for_each<ui::Button>([&](ui::Button& b) {
        const GameObject& o = b.object();
        list.push_back({{"name", o.name},
                        {"label", caption(o)},
                        {"interactable", b.interactable},
                        {"pressed", b.pressed()},
                        {"rect", rect_json(output_fraction(ui::rect_of(o), out_w, out_h))}});
    });
    return {{"buttons", list}};
}

json store_answer(World& world, const json& request) {
    const std::string key = text_of(request, "key");
    ProgressStore& s = world.store();
    // The request doesn't say which type the key holds, so it is read as all three; has tells a
    // stored value from a missing key.
    return {{"has", s.has_key(key)}, {"int", s.get_int(key)}, {"float", s.get_float(key)},
            {"string", s.get_string(key)}};
}

json spawn_answer(World& world, const json& request) {
    auto desc_json = request.find("object");
    if (desc_json == request.end() || !desc_json->is_object()) return {{"ok", false}, {"error", "no object"}};
    // Stays at the origin when the request has no usable at, which makes the description's own
    // position absolute.
    Vec3 at;
    const auto where = request.find("at");
    if (where != request.end() && where->is_string()) {
        const GameObject* anchor = world.find(where->get<std::string>()).get();
        if (!anchor) return {{"ok", false}, {"error", "no active object '" + where->get<std::string>() + "'"}};
        at = anchor->position();
    } else if (where != request.end() && where->is_array() && where->size() == 2 && (*where)[0].is_number() &&
               (*where)[1].is_number()) {
        at = {(*where)[0].get<float>(), (*where)[1].get<float>(), 0};
    }
    DescParser parser([&world](std::string_view name, std::string& error) -> const Template* {
        const Template* t = world.find_template(name);
        if (!t) error = "no template '" + std::string(name) + "'";
        return t;
    });
    ObjectDesc desc;
    if (!parser.parse_template(*desc_json, "page request", "page_object", desc)) {
        std::string errors;
        for (const std::string& e : parser.errors()) errors += (errors.empty() ? "" : "; ") + e;
        return {{"ok", false}, {"error", errors}};
    }
    // The description's x and y are offsets from at, while z is kept as given: an anchor at (3, 2)
    // and a position of (1, 0, 5) give (4, 2, 5).
    desc.position = {at.x + desc.position.x, at.y + desc.position.y, desc.position.z};
    std::vector<std::string> errors;
    GameObject& made = world.instantiate(desc, nullptr, &errors);
    // The object has been made even when ok is false, so its name is returned either way; only the
    // first error is passed on.
    json answer = {{"ok", errors.empty()}, {"name", made.name}};
    if (!errors.empty()) answer["error"] = errors.front();
    return answer;
}

json load_answer(World& world, const json& request) {
    const std::string scene = text_of(request, "scene");
    const int index = world.scene_index(scene);
    if (index < 0) return {{"ok", false}, {"error", "no scene '" + scene + "'"}};
    world.load_scene(index);
    return {{"ok", true}, {"index", index}};
}

}  // namespace

ui::Rect output_fraction(const ui::Rect& logical, int out_w, int out_h) {
    // An output without size would divide by zero below, so it yields an empty rect.
    if (out_w <= 0 || out_h <= 0) return {};
    const Letterbox box = letterbox(out_w, out_h);
    const float k = screen::ui_scale();  // interface pixels per logical pixel
    // Dividing by k turns interface pixels into logical ones, and by the output size into
    // fractions. With scale 1, k 2, width 1000 and logical_x 100, an x of 300 gives (300 + 200) *
    // 0.0005 = 0.25.
    const float sx = box.scale / float(out_w) / k, sy = box.scale / float(out_h) / k;
    return {(logical.x + float(box.logical_x) * k) * sx, (logical.y + float(box.logical_y) * k) * sy, logical.w * sx,
            logical.h * sy};
}

json probe(World& world, const json& request, int out_w, int out_h) {
    try {
        // A request that isn't an object, such as text that failed to parse, gets an empty op and
        // ends at the unknown op reply.
        const std::string op = request.is_object() ? text_of(request, "op") : std::string();
        if (op == "scene")
            return {{"scene", world.active_scene_name()}, {"index", world.active_scene()},
                    {"ticks", world.tick_count()},        {"time_scale", world.time_scale()}};
        if (op == "object") return object_answer(world, request, out_w, out_h);
        if (op == "buttons") return buttons_answer(world, out_w, out_h);
        if (op == "store") return store_answer(world, request);
        if (op == "spawn") return spawn_answer(world, request);
        if (op == "load") return load_answer(world, request);
        return {{"error", "unknown op '" + op + "'"}};
    } catch (const std::exception& e) {
        return {{"error", e.what()}};
    }
}

}  // namespace engine::web
