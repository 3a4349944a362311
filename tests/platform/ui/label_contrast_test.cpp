// Every authored button drawn with the wide button art labels itself in a
// colour that reads on it: a contrast ratio of at least 4.5:1 (the WCAG one)
// against every opaque pixel of the middle half of the button's face.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

// Compares label colours with the button art by arithmetic, without drawing a scene. face_range
// first boils the sprite down to the luminances of its lightest and darkest opaque pixels.
// each_button then walks the JSON files of the template and scene folders and hands over the
// fields of each button it meets, however deeply nested. label_luminance puts the authored colour
// on the same 0 to 1 scale, and the lower of its two contrasts has to reach the limit.
double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(int r, int g, int b) { return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b); }
// Ordering the pair makes the arguments interchangeable, and the 0.05 keeps black from dividing by
// zero. White on black gives 1.05 / 0.05 = 21, equal colours give 1.
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The lightest and darkest opaque pixel of the middle half of a sprite.
std::pair<double, double> face_range(const fs::path& png) {
    SDL_Surface* raw = IMG_Load(png.string().c_str());
    EXPECT_TRUE(raw) << png;
    if (!raw) return {0, 1};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    // The bounds start crossed so that the first opaque pixel sets both.
    double lo = 1, hi = 0;
    const auto* px = static_cast<const Uint8*>(s->pixels);
    for (int y = s->h / 4; y < 3 * s->h / 4; ++y)
        for (int x = s->w / 4; x < 3 * s->w / 4; ++x) {
            // Rows are pitch bytes apart, which can be more than 4 * width, so the row step must
            // not be worked out from the width.
            const Uint8* p = px + y * s->pitch + 4 * x;
            if (p[3] < 200) continue;
            const double l = luminance(p[0], p[1], p[2]);
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    SDL_FreeSurface(s);
    return {lo, hi};
}

// "#rrggbb" or [r, g, b(, a)].
double label_luminance(const nlohmann::json& c) {
    if (c.is_string()) {
        // "#ff8000" loses its # and reads as 0xff8000, which the shifts split into 255, 128 and 0.
        const unsigned v = std::stoul(c.get<std::string>().substr(1, 6), nullptr, 16);
        return luminance(int(v >> 16) & 255, int(v >> 8) & 255, int(v) & 255);
    }
    return luminance(c[0].get<int>(), c[1].get<int>(), c[2].get<int>());
}

void each_button(const nlohmann::json& j, const std::function<void(const nlohmann::json&)>& fn) {
    if (j.is_object()) {
        if (j.value("type", "") == "Button" && j.contains("fields")) fn(j["fields"]);
        for (const auto& [k, v] : j.items()) each_button(v, fn);
    } else if (j.is_array()) {
        for (const auto& v : j) each_button(v, fn);
    }
}

TEST(LabelContrast, WideButtonLabelsReadOnTheirButton) {
    const fs::path assets = GAME_ASSET_DIR;
    const auto [lo, hi] = face_range(assets / "sprites" / "button_wide.png");
    int checked = 0;
    for (const char* folder : {"templates", "scenes"})
        for (const auto& e : fs::directory_iterator(assets / folder)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            each_button(j, [&](const nlohmann::json& f) {
                if (f.value("sprite", "") != "button_wide" || !f.contains("label_color")) return;
                const double l = label_luminance(f["label_color"]);
                EXPECT_GE(std::min(contrast(l, lo), contrast(l, hi)), 4.5)
                    << e.path().filename() << ": label " << f["label_color"].dump() << " on " << f.value("label", "");
                ++checked;
            });
        }
    // Keeps the test from passing with nothing compared, as would happen if no button named this
    // sprite.
    EXPECT_GT(checked, 10) << "the level interface's buttons were found";
}

}  // namespace
