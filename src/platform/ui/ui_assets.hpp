#pragma once
// What the interface loads: fonts, sprite textures and rendered text labels.
//
// Textures belong to one renderer; they are cached per renderer until
// `release_renderer_textures()` (call it before destroying a renderer, or when the device
// resets). A label is rendered with SDL_ttf only when its text, size or weight
// changes; colour and transparency are applied when it is drawn.
#include <cstddef>
#include <cstdint>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
struct SpannedPixels;
}
typedef struct _TTF_Font TTF_Font;

namespace engine::ui {

/// @brief The assets folder: set_asset_dir(), else GAME_ASSET_DIR, else next to the executable.
std::string asset_dir();
/// @brief Overrides the assets folder ("" restores the default). Clears the caches of files.
void set_asset_dir(std::string dir);

/// @brief DejaVu Sans (or Bold) at a pixel size; null (reported once) if it cannot be loaded.
TTF_Font* font(int size, bool bold);

struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    // A scaled copy's pixels (kept with the drawing shortcuts on): the
    // software renderer's screen gets them through blend_copy().
    const SpannedPixels* pixels = nullptr;
};

/// @brief A sprite from assets/sprites ("name" or "name.png", subfolders allowed);
/// an empty texture (reported once) if it cannot be loaded.
Texture sprite_texture(SDL_Renderer* r, const std::string& name);

/// @brief The same sprite scaled once to `w` x `h` pixels with a tint multiplied
/// in (`tint` is 0xRRGGBBAA, as SDL's colour and alpha modulation would apply
/// it) and kept: for renderers that stretch and modulate slowly (see
/// stretches_slowly()). Empty if it cannot be had, and until the same size and
/// tint were asked for a few times (a fade or a growing sprite is not copied
/// at every frame). Kept by the cache until the next call.
Texture* scaled_sprite_texture(SDL_Renderer* r, const std::string& name, int w, int h, std::uint32_t tint);
/// @brief A kept scaled copy's SDL texture, made now if it was kept as pixels only.
SDL_Texture* sdl_texture(SDL_Renderer* r, Texture& t);

/// @brief True for SDL's software renderer, which blends a stretched copy pixel
/// by pixel, several times slower than a copy at 1:1.
bool stretches_slowly(SDL_Renderer* r);
/// @brief Goes up whenever a scaled copy was asked for and not there (asked
/// again or made): the same elements may then come out a shade different (a
/// tint multiplied in instead of modulated), so a kept picture is stale.
std::uint64_t scaled_changes(SDL_Renderer* r);

enum class TextAlign { Left, Center, Right };

/// @brief A label's text rendered in white; re-rendered only when text, size,
/// weight or line alignment differ from the last call for this label id, and
/// then only if no recently dropped label had that same look (a restarted
/// level's labels take their predecessors' textures).
Texture label_texture(SDL_Renderer* r, std::uint64_t label_id, const std::string& text, int size, bool bold,
                      TextAlign align);

/// @brief A fresh id for a label's cached texture.
std::uint64_t new_label_id();
/// @brief The label is gone: its textures are freed at the next draw.
void forget_label(std::uint64_t label_id);
/// @brief Frees what was forgotten (the draw calls it with a live renderer).
void purge_forgotten(SDL_Renderer* r);

/// @brief How many times text was rendered with SDL_ttf so far.
std::size_t label_render_count();

/// @brief Frees every texture made for `r` and forgets them.
void release_renderer_textures(SDL_Renderer* r);

}  // namespace engine::ui
