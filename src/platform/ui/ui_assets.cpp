/*
 * Makes and caches what the interface draws with SDL: sprite textures, sprites scaled and tinted
 * ahead of drawing, and rendered text, with one cache per renderer and fonts shared between them.
 * A lookup returns the cached entry or else loads or renders it, and remembers failures so that a
 * missing file isn't tried again at each draw. A destroyed label only queues its id;
 * purge_forgotten() later moves its texture to the spare list, where a label with the same look
 * can claim it. release_renderer_textures() must run while its renderer still exists, because SDL
 * frees a renderer's textures together with it.
 */
#include "platform/ui/ui_assets.hpp"

#include "platform/asset_dir.hpp"
#include "platform/render/render_shortcuts.hpp"
#include "platform/render/row_spans.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <cstring>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::ui {

namespace {
namespace fs = std::filesystem;

std::string g_asset_override;

struct LabelEntry {
    Texture tex;
    std::string text;
    int size = 0;
    bool bold = false;
    TextAlign align = TextAlign::Center;
};

// SDL textures belong to the renderer that made them, so nothing here may be shared between two
// renderers. The `scaled` and `asked` keys are name, width, height and tint.
struct RendererCache {
    std::map<std::string, Texture> sprites;  // an empty texture remembers a failure
    std::map<std::tuple<std::string, int, int, std::uint32_t>, Texture> scaled;
    std::map<std::tuple<std::string, int, int, std::uint32_t>, int> asked;  // not made yet
    std::map<std::uint64_t, LabelEntry> labels;
    // Rendered text no label shows any more, newest last: a label asking for the
    // same text takes it back instead of rendering it again (a level restart
    // brings new labels with the old texts; a counter goes back to a value).
    std::vector<LabelEntry> spare;
    int software = -1;  // -1: not asked yet
    std::uint64_t scaled_changes = 0;
};

constexpr std::size_t kMaxSpareLabels = 64;

void destroy(Texture& t);

// Moves the texture out of `e`: the copy in `spare` becomes its one owner, and `e.tex` is emptied
// so that it can't be destroyed twice. When the list is full, the oldest entry, at the front, is
// destroyed first.
void keep_spare(RendererCache& cache, LabelEntry& e) {
    if (!e.tex.texture) return;
    if (cache.spare.size() >= kMaxSpareLabels) {
        destroy(cache.spare.front().tex);
        cache.spare.erase(cache.spare.begin());
    }
    cache.spare.push_back(e);
    e.tex = {};
}

// Scaled sprites are few (each button at its size); past this many something
// keeps changing size, and the lot is dropped and made again as needed.
constexpr std::size_t kMaxScaled = 128;
// The first two asks return null and the third makes the copy, so a size seen only briefly costs
// no load.
constexpr int kScaledAfterAsks = 3;

std::map<SDL_Renderer*, RendererCache>& caches() {
    static std::map<SDL_Renderer*, RendererCache> c;
    return c;
}

// Fonts stay open for the run and close at exit (SDL_ttf keeps no C++ state,
// so closing during static destruction is safe).
struct FontCache {
    // A null font is kept as well: it marks a size and weight that failed to open.
    std::map<std::pair<int, bool>, TTF_Font*> open;
    ~FontCache() {
        for (auto& [key, f] : open)
            if (f) TTF_CloseFont(f);
        // Comes last, since fonts may not be closed after SDL_ttf has shut down.
        if (TTF_WasInit()) TTF_Quit();
    }
};

std::map<std::pair<int, bool>, TTF_Font*>& fonts() {
    static FontCache c;
    return c.open;
}

std::vector<std::uint64_t>& forgotten() {
    static std::vector<std::uint64_t> v;
    return v;
}

std::set<std::string>& reported() {
    static std::set<std::string> s;
    return s;
}

void report_once(const std::string& what) {
    if (reported().insert(what).second) std::fprintf(stderr, "ui: %s\n", what.c_str());
}

std::size_t g_text_renders = 0;
std::uint64_t g_next_label = 1;

// x * m / 255 per channel, as SDL's modulation does it at every copy.
void multiply(SDL_Surface* s, std::uint32_t tint) {  // ARGB8888
    if (tint == 0xffffffffu) return;
    // The tint is packed as RRGGBBAA while the pixels are ARGB. A red of 200 under a tint red of
    // 128 becomes 200 * 128 / 255 = 100.
    const Uint32 mr = tint >> 24, mg = (tint >> 16) & 0xff, mb = (tint >> 8) & 0xff, ma = tint & 0xff;
    for (int y = 0; y < s->h; ++y) {
        // `pitch` counts bytes and may exceed 4 * w, so rows are stepped on a byte pointer before
        // the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            row[x] = ((p >> 24) * ma / 255) << 24 | (((p >> 16) & 0xff) * mr / 255) << 16 |
                     (((p >> 8) & 0xff) * mg / 255) << 8 | ((p & 0xff) * mb / 255);
        }
    }
}

// Resets `t` as well, so a second call on the same entry does nothing. Copies of a Texture share
// its pointers and are left dangling, so call this only on the entry that owns them.
void destroy(Texture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    delete t.pixels;
    t = {};
}
}  // namespace

std::string asset_dir() { return g_asset_override.empty() ? installed_asset_dir() : g_asset_override; }

void set_asset_dir(std::string dir) {
    g_asset_override = std::move(dir);
    // Sprite textures came from the old folder; fonts too.
    for (auto& [r, cache] : caches()) {
        for (auto& [name, t] : cache.sprites) destroy(t);
        cache.sprites.clear();
        for (auto& [key, t] : cache.scaled) destroy(t);
        cache.scaled.clear();
        for (auto& l : cache.spare) destroy(l.tex);  // made with the old fonts
        cache.spare.clear();
    }
    for (auto& [key, f] : fonts())
        if (f) TTF_CloseFont(f);
    fonts().clear();
    reported().clear();
}

TTF_Font* font(int size, bool bold) {
    if (size < 1) size = 1;
    auto key = std::make_pair(size, bold);
    auto it = fonts().find(key);
    if (it != fonts().end()) return it->second;
    TTF_Font* f = nullptr;
    if (TTF_WasInit() || TTF_Init() == 0) {
        std::string path = asset_dir() + (bold ? "/fonts/DejaVuSans-Bold.ttf" : "/fonts/DejaVuSans.ttf");
        f = TTF_OpenFont(path.c_str(), size);
        if (!f) report_once("cannot load the font " + path + ": " + TTF_GetError());
    } else {
        report_once(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    }
    fonts()[key] = f;
    return f;
}

Texture sprite_texture(SDL_Renderer* r, const std::string& name) {
    if (!r || name.empty()) return {};
    RendererCache& cache = caches()[r];
    auto it = cache.sprites.find(name);
    if (it != cache.sprites.end()) return it->second;
    fs::path p = fs::path(asset_dir()) / "sprites" / name;
    // "coin" becomes "coin.png" and "coin.jpg" is kept; whatever follows the last dot counts as an
    // extension, so "coin.v2" gets no ".png".
    if (!p.has_extension()) p += ".png";
    Texture t;
    t.texture = IMG_LoadTexture(r, p.string().c_str());
    if (t.texture) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_QueryTexture(t.texture, nullptr, nullptr, &t.w, &t.h);
    } else {
        report_once("cannot load the sprite '" + name + "' (" + p.string() + "): " + IMG_GetError());
    }
    cache.sprites[name] = t;
    return t;
}

bool stretches_slowly(SDL_Renderer* r) {
    if (!r) return false;
    RendererCache& cache = caches()[r];
    // A failed query counts as not software, and the answer is kept so the renderer is asked once.
    if (cache.software < 0) {
        SDL_RendererInfo info;
        cache.software = SDL_GetRendererInfo(r, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
    }
    return cache.software == 1;
}

namespace {
SDL_Texture* made_texture(SDL_Renderer* r, SDL_Surface* pixels) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, pixels);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}
}  // namespace

std::uint64_t scaled_changes(SDL_Renderer* r) { return r ? caches()[r].scaled_changes : 0; }

Texture* scaled_sprite_texture(SDL_Renderer* r, const std::string& name, int w, int h, std::uint32_t tint) {
    if (!r || name.empty() || w <= 0 || h <= 0) return nullptr;
    RendererCache& cache = caches()[r];
    auto key = std::make_tuple(name, w, h, tint);
    auto it = cache.scaled.find(key);
    if (it != cache.scaled.end()) return it->second.texture || it->second.pixels ? &it->second : nullptr;
    // Counts misses, including the early asks that return null below, not only the textures made.
    ++cache.scaled_changes;
    // Something that changes size on every frame would add a key each time; emptying the map
    // bounds it, at the price of starting the counts over.
    if (cache.asked.size() > 1024) cache.asked.clear();
    if (++cache.asked[key] < kScaledAfterAsks) return nullptr;
    cache.asked.erase(key);
    // Pointers returned earlier for this renderer die here, so callers must not hold one across
    // another call.
    if (cache.scaled.size() >= kMaxScaled) {
        for (auto& [k, t] : cache.scaled) destroy(t);
        cache.scaled.clear();
    }
    fs::path p = fs::path(asset_dir()) / "sprites" / name;
    if (!p.has_extension()) p += ".png";
    Texture t;
    if (SDL_Surface* img = IMG_Load(p.string().c_str())) {
        if (SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
            SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_NONE);  // copy the pixels, alpha and all
            if (SDL_BlitScaled(img, nullptr, out, nullptr) == 0) {
                multiply(out, tint);
                // With the shortcuts the screen gets these pixels straight; SDL's
                // texture is made only if it is asked for (see sdl_texture()).
                if (render_shortcuts())
                    t.pixels = new SpannedPixels(std::exchange(out, nullptr));
                else
                    t.texture = made_texture(r, out);
            }
            // Null when SpannedPixels took the surface over; SDL_FreeSurface() ignores null.
            SDL_FreeSurface(out);
        }
        SDL_FreeSurface(img);
    }
    if (t.texture || t.pixels) {
        t.w = w;
        t.h = h;
    }
    Texture& kept = cache.scaled[key] = t;  // a failure too: the caller falls back to stretching
    return t.texture || t.pixels ? &kept : nullptr;
}

// Stores the texture it makes in `t`, so pass the cached entry itself: with a copy the entry would
// stay without one and the work would be repeated.
SDL_Texture* sdl_texture(SDL_Renderer* r, Texture& t) {
    if (!t.texture && t.pixels) t.texture = made_texture(r, t.pixels->surface);
    return t.texture;
}

Texture label_texture(SDL_Renderer* r, std::uint64_t label_id, const std::string& text, int size, bool bold,
                      TextAlign align) {
    if (!r) return {};
    RendererCache& cache = caches()[r];
    LabelEntry& e = cache.labels[label_id];
    if (e.text == text && e.size == size && e.bold == bold && e.align == align) return e.tex;
    keep_spare(cache, e);
    // Recorded before rendering, so after a failure the empty texture matches this text and the
    // label isn't rendered again until something about it changes.
    e.text = text;
    e.size = size;
    e.bold = bold;
    e.align = align;
    if (text.empty()) return {};
    for (auto it = cache.spare.end(); it != cache.spare.begin();) {
        --it;
        if (it->text == text && it->size == size && it->bold == bold && it->align == align) {
            // Ownership passes to `e`, so the spare entry is erased without destroying its
            // texture.
            e.tex = it->tex;
            cache.spare.erase(it);
            return e.tex;
        }
    }
    TTF_Font* f = font(size, bold);
    if (!f) return {};
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    // White, so that colour and alpha are texture modulation at draw time; a
    // wrap length of 0 breaks lines only at "\n".
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    // Counts attempts, failed ones included; texts taken back from `spare` don't get this far.
    ++g_text_renders;
    if (!s) {
        report_once("cannot render the text '" + text + "': " + TTF_GetError());
        return {};
    }
    e.tex.texture = SDL_CreateTextureFromSurface(r, s);
    e.tex.w = s->w;
    e.tex.h = s->h;
    SDL_FreeSurface(s);
    if (!e.tex.texture) {
        e.tex = {};
        return {};
    }
    SDL_SetTextureBlendMode(e.tex.texture, SDL_BLENDMODE_BLEND);
    return e.tex;
}

// Ids count up from 1 and aren't handed out again, so a queued id can't match a newer label.
std::uint64_t new_label_id() { return g_next_label++; }

// Runs from component destructors, which have no renderer at hand, so the id is only queued. While
// no cache exists there is no texture to give back, and nothing is queued.
void forget_label(std::uint64_t label_id) {
    if (!caches().empty()) forgotten().push_back(label_id);
}

void purge_forgotten(SDL_Renderer* r) {
    if (forgotten().empty()) return;
    // Using find() instead of [] keeps a purge from creating an empty cache for a renderer that
    // has none.
    auto it = caches().find(r);
    if (it != caches().end())
        for (std::uint64_t id : forgotten()) {
            auto l = it->second.labels.find(id);
            if (l == it->second.labels.end()) continue;
            keep_spare(it->second, l->second);
            it->second.labels.erase(l);
        }
    forgotten().clear();
}

std::size_t label_render_count() { return g_text_renders; }

void release_renderer_textures(SDL_Renderer* r) {
    auto it = caches().find(r);
    if (it == caches().end()) return;
    for (auto& [name, t] : it->second.sprites) destroy(t);
    for (auto& [key, t] : it->second.scaled) destroy(t);
    for (auto& [id, l] : it->second.labels) destroy(l.tex);
    for (auto& l : it->second.spare) destroy(l.tex);
    caches().erase(it);
}

}  // namespace engine::ui
