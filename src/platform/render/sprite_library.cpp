/*
 * Loads sprite sheets on first request and keeps them by name until the directory changes. get()
 * hands out a sheet even when files are bad: load() puts in a checked placeholder for an
 * unreadable image, and treats the image as one frame when the JSON beside it is absent or does
 * not parse. Those fallbacks are kept like any other sheet, so a problem is printed once and a
 * repaired file is not noticed until set_directory() is called.
 */
#include "platform/render/sprite_library.hpp"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ui/ui_assets.hpp"

namespace engine {

namespace {
// Shared by all libraries and not reset by set_directory(), so a sheet loaded again under its old
// name gets a new serial.
std::uint64_t g_next_serial = 1;
}  // namespace

SpriteLibrary& sprite_library() {
    // The same assets folder the interface finds (source tree, or installed).
    static SpriteLibrary library(ui::asset_dir() + "/sprites");
    return library;
}

SurfacePtr make_placeholder_image(int size) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return s;
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    // At size 32 a check is 8 pixels, so x 8, y 0 gives an odd sum and black. Under 8 each pixel
    // is its own check, which also keeps the divisor from being 0.
    const int check = size >= 8 ? size / 4 : 1;
    for (int y = 0; y < size; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < size; ++x) row[x] = ((x / check + y / check) % 2 == 0) ? magenta : black;
    }
    return s;
}

SpriteLibrary::SpriteLibrary(std::string directory) : directory_(std::move(directory)) {}

void SpriteLibrary::set_directory(std::string directory) {
    directory_ = std::move(directory);
    // Destroys the sheets, so references from earlier get() calls must not be used after this.
    sheets_.clear();
    ++generation_;
}

const SpriteSheet& SpriteLibrary::get(std::string_view name) {
    auto it = sheets_.find(name);
    if (it != sheets_.end()) return *it->second;
    std::string key(name);
    auto sheet = load(key);
    sheet->serial = g_next_serial++;
    // The map holds pointers, so the sheet itself stays where it is when others are added later.
    return *sheets_.emplace(std::move(key), std::move(sheet)).first->second;
}

std::unique_ptr<SpriteSheet> SpriteLibrary::load(const std::string& name) const {
    auto sheet = std::make_unique<SpriteSheet>();
    sheet->name = name;
    const std::string base = directory_ + "/" + name;
    const std::string png = base + ".png";
    sheet->image.reset(IMG_Load(png.c_str()));
    if (!sheet->image) {
        std::error_code ec;
        // Only picks the message. With `ec` passed, a failing check does not throw and reads as a
        // missing file.
        if (!std::filesystem::exists(png, ec))
            std::fprintf(stderr, "sprite '%s': no file %s; drawing a placeholder\n", name.c_str(), png.c_str());
        else
            std::fprintf(stderr, "sprite '%s': cannot read %s (%s); drawing a placeholder\n", name.c_str(),
                         png.c_str(), IMG_GetError());
        sheet->image = make_placeholder_image();
        sheet->placeholder = true;
        single_frame_layout(*sheet);
        return sheet;
    }
    std::ifstream in(base + ".json");
    // A sheet without JSON is a normal case and prints nothing.
    if (!in) {
        single_frame_layout(*sheet);
        return sheet;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string err = parse_sheet_json(text.str(), *sheet);
    if (!err.empty()) {
        std::fprintf(stderr, "sprite '%s': %s.json: %s; using the whole image as one frame\n", name.c_str(),
                     base.c_str(), err.c_str());
        // The image itself was read, so it is kept and only its layout is replaced.
        single_frame_layout(*sheet);
    }
    return sheet;
}

}  // namespace engine
