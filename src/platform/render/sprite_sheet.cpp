/*
 * Works out how a sheet's image is cut into frames and finds strips and frame rectangles in the
 * result. Parsing first lays down the one-frame layout, then lets the json replace parts of it,
 * and last checks the strips against the image. The first problem ends parsing and is returned as
 * text, with the sheet possibly half filled by then.
 */
#include "platform/render/sprite_sheet.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

const SpriteStrip* SpriteSheet::find_strip(std::string_view strip_name) const {
    for (const SpriteStrip& s : strips)
        if (s.name == strip_name) return &s;
    return nullptr;
}

const SpriteStrip& SpriteSheet::strip_or_first(std::string_view strip_name) const {
    // Static because the result is a reference that must outlive the call; it is used only when
    // the sheet has no strips.
    static const SpriteStrip none;
    if (const SpriteStrip* s = find_strip(strip_name)) return *s;
    return strips.empty() ? none : strips.front();
}

SDL_Rect SpriteSheet::frame_rect(const SpriteStrip& strip, int frame) const {
    int n = std::max(strip.frames, 1);
    // The second modulo handles negative frames, since % keeps the sign: with 4 frames, -1 gives
    // -1, then 3, and stays 3, while 5 gives 1. The floor of 1 on the count avoids dividing by
    // zero.
    int f = ((frame % n) + n) % n;
    return SDL_Rect{(strip.col + f) * frame_w, strip.row * frame_h, frame_w, frame_h};
}

void single_frame_layout(SpriteSheet& sheet) {
    sheet.frame_w = sheet.image ? sheet.image->w : 32;
    sheet.frame_h = sheet.image ? sheet.image->h : 32;
    sheet.ppu = 32;
    sheet.pivot = {0.5f, 0.5f};
    sheet.strips = {SpriteStrip{"default", 0, 0, 1, 8, true}};
}

namespace {
using ojson = nlohmann::ordered_json;

std::string read_int(const ojson& j, const char* key, int& out, int min) {
    // An absent key is not an error and leaves `out` alone, so the caller's default stands.
    if (!j.contains(key)) return "";
    const ojson& v = j[key];
    if (!v.is_number_integer() || v.get<int>() < min)
        return std::string("'") + key + "' must be a whole number of at least " + std::to_string(min);
    out = v.get<int>();
    return "";
}
}  // namespace

std::string parse_sheet_json(const std::string& text, SpriteSheet& sheet) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests.
    ojson j = ojson::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return "not a JSON object";
    // Must run before any key is read, because every key the json leaves out keeps the value set
    // here.
    single_frame_layout(sheet);
    std::string err;
    if (!(err = read_int(j, "frame_w", sheet.frame_w, 1)).empty()) return err;
    if (!(err = read_int(j, "frame_h", sheet.frame_h, 1)).empty()) return err;
    if (j.contains("ppu")) {
        if (!j["ppu"].is_number() || !(j["ppu"].get<float>() > 0)) return "'ppu' must be a number above 0";
        sheet.ppu = j["ppu"].get<float>();
    }
    if (j.contains("pivot")) {
        const ojson& p = j["pivot"];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
            return "'pivot' must be [x, y]";
        sheet.pivot = {p[0].get<float>(), p[1].get<float>()};
    }
    if (j.contains("strips")) {
        const ojson& strips = j["strips"];
        if (!strips.is_object() || strips.empty()) return "'strips' must be an object of named strips";
        // Drops the "default" strip; the ordered json type then keeps the strips in file order,
        // which decides which one counts as first.
        sheet.strips.clear();
        for (auto it = strips.begin(); it != strips.end(); ++it) {
            const ojson& s = it.value();
            if (!s.is_object()) return "strip '" + it.key() + "' must be an object";
            SpriteStrip strip;
            strip.name = it.key();
            if (!(err = read_int(s, "row", strip.row, 0)).empty() || !(err = read_int(s, "col", strip.col, 0)).empty() ||
                !(err = read_int(s, "frames", strip.frames, 1)).empty())
                return "strip '" + it.key() + "': " + err;
            if (s.contains("fps")) {
                if (!s["fps"].is_number() || s["fps"].get<float>() < 0)
                    return "strip '" + it.key() + "': 'fps' must be a number of at least 0";
                strip.fps = s["fps"].get<float>();
            }
            if (s.contains("loop")) {
                if (!s["loop"].is_boolean()) return "strip '" + it.key() + "': 'loop' must be true or false";
                strip.loop = s["loop"].get<bool>();
            }
            sheet.strips.push_back(std::move(strip));
        }
    }
    if (sheet.image) {
        for (const SpriteStrip& s : sheet.strips) {
            // Row and column count from 0, so a strip on row 1 with 48-pixel frames needs an image
            // at least 96 pixels high. The default strip is checked too, so a frame larger than
            // the image is refused even without "strips".
            if ((s.row + 1) * sheet.frame_h > sheet.image->h || (s.col + s.frames) * sheet.frame_w > sheet.image->w)
                return "strip '" + s.name + "' reaches past the image (" + std::to_string(sheet.image->w) + "x" +
                       std::to_string(sheet.image->h) + ")";
        }
    }
    return "";
}

}  // namespace engine
