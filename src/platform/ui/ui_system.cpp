/*
 * Draws the interface over the world and routes pointer and text input to it. Drawing and hit
 * testing both start from a flat list built afresh from the object tree, back to front, so what is
 * seen on top is also what is hit first. A signature pass hashes that list so a caller can tell
 * when a kept picture has gone stale. Button presses and field focus live in the components, and
 * only the overlay pointer is kept here between calls. Overlay, when set, is drawn last and asked
 * first.
 */
#include "platform/ui/ui_system.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/fnv_hash.hpp"
#include "platform/game_object.hpp"
#include "platform/render/blend_fill.hpp"
#include "platform/render/render_shortcuts.hpp"
#include "platform/screen_shape.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_assets.hpp"
#include "platform/world.hpp"

namespace engine::ui {

namespace {

// An object with its resolved rectangle in interface pixels. The pointer is not owned, so a list
// of these must not outlive a change to the world's objects.
struct Element {
    GameObject* object;
    Rect rect;
};

bool has_ui(const GameObject& o) {
    return o.get<Button>() || o.get<Image>() || o.get<Text>() || o.get<InputField>();
}

// Walks depth first, parent before children, which gives the drawing order. An inactive object
// cuts off its whole subtree. An object without a RectTransform hands its parent's rectangle on
// unchanged, and one with nothing to show still positions its children.
void collect(GameObject& o, const Rect& parent, std::vector<Element>& out) {
    if (!o.active_self()) return;
    const RectTransform* rt = o.get<RectTransform>();
    Rect r = rt ? place(parent, *rt) : parent;
    if (has_ui(o)) out.push_back({&o, r});
    for (Obj h : o.children())
        if (GameObject* c = h.get()) collect(*c, r, out);
}

/// Every shown element in drawing order (the last one is on top).
std::vector<Element> elements(World& world) {
    std::vector<Element> out;
    for (Obj h : world.objects()) {
        GameObject* o = h.get();
        // Only roots start a walk: children are reached through them and would otherwise be listed
        // twice.
        if (o && !o->parent()) collect(*o, screen_rect(), out);
    }
    return out;
}

// How far `p` lies outside `r` (0 inside), along the farther axis.
float outside(const Rect& r, Vec2 p) {
    // At most one of the two differences is positive, so the max with 0 gives the gap on that
    // axis. For x = 100, w = 50, a point at 160 gives 10 and one at 120 gives 0.
    const float dx = std::max({r.x - p.x, 0.f, p.x - (r.x + r.w)});
    const float dy = std::max({r.y - p.y, 0.f, p.y - (r.y + r.h)});
    return std::max(dx, dy);
}

// What a pointer at `p` lands on: the topmost interactable button or input
// field, unless a blocking image lies above it. A button's hit margin widens it
// beyond its drawing (thumbs are wider than the art): a drawn button under the
// pointer still wins, and of two margins the one of the nearer button.
GameObject* hit(const std::vector<Element>& els, Vec2 p) {
    GameObject* near = nullptr;
    float near_d = 0;
    // Runs from the topmost element down, so the first direct hit wins.
    for (auto it = els.rbegin(); it != els.rend(); ++it) {
        GameObject& o = *it->object;
        if (!it->rect.contains(p)) {
            const Button* b = o.get<Button>();
            if (b && b->interactable && b->hit_margin > 0) {
                const float d = outside(it->rect, p);
                // The strict comparison keeps the upper element when two margins are equally near.
                if (d <= b->hit_margin && (!near || d < near_d)) {
                    near = &o;
                    near_d = d;
                }
            }
            continue;
        }
        if (Button* b = o.get<Button>(); b && b->interactable) return &o;
        if (InputField* f = o.get<InputField>(); f && f->interactable) return &o;
        // A blocking image ends the search, yet a margin match found above it still counts. Button
        // and field are tested first, so an image on the same object does not block its own
        // button.
        if (Image* i = o.get<Image>(); i && i->visible && i->block_pointer) return near;
    }
    return near;
}

Button* held_by(World& world, int pointer) {
    Button* found = nullptr;
    // Hidden buttons let go when hidden, so the active ones are all there is.
    world.for_each<Button>([&](Button& b) {
        if (!found && b.held_by(pointer)) found = &b;
    });
    return found;
}

// Null clears the focus everywhere; otherwise the visited fields other than this one lose it, so
// two are not focused together.
void set_focus(World& world, InputField* field) {
    world.for_each<InputField>([&](InputField& f) { f.set_focused(&f == field); });
}

// -- drawing -----------------------------------------------------------------

SDL_FRect to_sdl(const Rect& r) { return {r.x, r.y, r.w, r.h}; }

void fill(SDL_Renderer* ren, const Rect& r, Color c) {
    if (c.a == 0 || r.w <= 0 || r.h <= 0) return;
    SDL_SetRenderDrawColor(ren, c.r, c.g, c.b, c.a);
    SDL_FRect fr = to_sdl(r);
    // Blending at full alpha gives the fill colour itself: no need to read the screen.
    const bool opaque = c.a == 255 && render_shortcuts();
    // On success the shortcut has already drawn the rectangle; on false the ordinary SDL fill
    // below does it.
    if (!opaque && render_shortcuts() && direct_blend_fill(ren, fr, c.r, c.g, c.b, c.a)) return;
    if (opaque) SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(ren, &fr);
    // Goes back to blending because with_ui_state() set that mode for the whole pass and later
    // fills rely on it.
    if (opaque) SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
}

// A sprite stretched over `r`, tinted, showing the left `fraction` of it.
void blit(SDL_Renderer* ren, const Texture& t, const Rect& r, Color c, float fraction = 1) {
    if (fraction <= 0 || c.a == 0) return;
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    // Rounds to the nearest source column: 10 wide at 0.25 gives 3. At least one column is kept so
    // that a tiny fraction still shows something.
    int src_w = int(float(t.w) * fraction + 0.5f);
    if (src_w < 1) src_w = 1;
    SDL_Rect src{0, 0, src_w, t.h};
    SDL_FRect dst{r.x, r.y, r.w * fraction, r.h};
    SDL_RenderCopyF(ren, t.texture, &src, &dst);
}

// On a renderer that stretches and tints slowly, at SDL scale 1, a sprite is
// copied 1:1 from a copy scaled to its size and tinted once.
bool unstretched_blit(SDL_Renderer* ren, const std::string& sprite, const Texture& t, const Rect& r, Color c,
                      float fraction) {
    if (!stretches_slowly(ren)) return false;
    float sx = 1, sy = 1;
    SDL_RenderGetScale(ren, &sx, &sy);
    const int w = int(std::lround(r.w)), h = int(std::lround(r.h));
    const bool tinted = c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255;
    // True from this function means the sprite is dealt with, false sends picture() to the
    // stretching blit(). An untinted sprite already at its own size gains nothing from a copy.
    if (sx != 1 || sy != 1 || (w == t.w && h == t.h && !tinted) || w <= 0 || h <= 0 || w > 4096 || h > 4096)
        return false;
    // Nothing would be visible, so it counts as done and no scaled copy is asked for.
    if (fraction <= 0 || c.a == 0) return true;
    // Packs as 0xRRGGBBAA: {255, 128, 0, 255} becomes 0xff8000ff.
    const std::uint32_t tint = std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
    Texture* s = scaled_sprite_texture(ren, sprite, w, h, tint);
    const bool baked = s != nullptr;
    if (!baked && tinted) s = scaled_sprite_texture(ren, sprite, w, h, 0xffffffffu);  // modulated below
    if (!s) return false;
    // Source and target share this width, so the copy stays 1:1: w = 200 at fraction 0.25 shows
    // the left 50 pixels.
    const int shown = std::max(1, int(std::lround(float(w) * std::min(fraction, 1.f))));
    const SDL_Rect src{0, 0, shown, h};
    const SDL_Rect dst{int(std::lround(r.x)), int(std::lround(r.y)), shown, h};
    // Only a copy with the tint already in its pixels can go this way, since no colour is passed
    // along.
    if (baked && s->pixels && direct_blend_copy(ren, *s->pixels, src, {dst.x, dst.y})) return true;
    SDL_Texture* tex = sdl_texture(ren, *s);
    if (!tex) return false;
    // Modulation stays set on an SDL texture between draws, so a baked copy is reset to 255 or it
    // would be tinted a second time.
    SDL_SetTextureColorMod(tex, baked ? 255 : c.r, baked ? 255 : c.g, baked ? 255 : c.b);
    SDL_SetTextureAlphaMod(tex, baked ? 255 : c.a);
    SDL_RenderCopy(ren, tex, &src, &dst);
    return true;
}

// Without a texture the rectangle is filled with the plain colour, cut to the same fraction.
void picture(SDL_Renderer* ren, const std::string& sprite, const Rect& r, Color c, float fraction = 1) {
    Texture t = sprite_texture(ren, sprite);
    if (t.texture) {
        if (!unstretched_blit(ren, sprite, t, r, c, fraction)) blit(ren, t, r, c, fraction);
    } else {
        Rect part = r;
        part.w *= fraction;
        fill(ren, part, c);
    }
}

// The exact float comparisons hold because anchor_fraction() yields just 0, 0.5 or 1.
TextAlign line_align(Anchor a) {
    Vec2 f = anchor_fraction(a);
    return f.x == 0 ? TextAlign::Left : f.x == 1 ? TextAlign::Right : TextAlign::Center;
}

void label(SDL_Renderer* ren, std::uint64_t id, const std::string& text, int size, bool bold, Color c,
           const Rect& r, Anchor where, float pad = 0, Color shadow = {0, 0, 0, 0}) {
    Texture t = label_texture(ren, id, text, size, bold, line_align(where));
    if (!t.texture || c.a == 0) return;
    Vec2 f = anchor_fraction(where);
    // The fraction shares out the free space left by the text: in a box at x = 100, w = 200, a
    // centred 60-pixel label starts at 100 + 0.5 * 140 = 170. Padding narrows the box on both
    // sides.
    float inner_w = r.w - 2 * pad;
    // Whole pixels keep glyphs crisp.
    SDL_FRect dst{float(int(r.x + pad + f.x * (inner_w - float(t.w)))), float(int(r.y + f.y * (r.h - float(t.h)))),
                  float(t.w), float(t.h)};
    if (shadow.a > 0) {
        const float off = float(std::max(2, size / 16));
        SDL_FRect behind{dst.x + off, dst.y + off, dst.w, dst.h};
        SDL_SetTextureColorMod(t.texture, shadow.r, shadow.g, shadow.b);
        // The shadow fades with its text: alpha 128 under text at 128 gives 64. It is the same
        // texture, so the text's own modulation has to be set again afterwards.
        SDL_SetTextureAlphaMod(t.texture, std::uint8_t(shadow.a * c.a / 255));
        SDL_RenderCopyF(ren, t.texture, nullptr, &behind);
    }
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    SDL_RenderCopyF(ren, t.texture, nullptr, &dst);
}

// Components sharing an object are layered in this order: image, button with its label, input
// field, text. What is read here must also go into hash_element().
void draw_element(SDL_Renderer* ren, const Element& e) {
    GameObject& o = *e.object;
    if (const Image* img = o.get<Image>(); img && img->visible)
        picture(ren, img->sprite, e.rect, img->color, img->fill());
    if (const Button* b = o.get<Button>()) {
        picture(ren, b->look_sprite(), e.rect, b->look_color());
        if (!b->label.empty())
            label(ren, b->label_id(), b->label, b->label_size, false, b->label_color, e.rect, Anchor::Center);
    }
    if (const InputField* f = o.get<InputField>()) {
        constexpr float kPad = 8;
        fill(ren, e.rect, f->color);
        bool empty = f->text.empty();
        Color c = f->text_color;
        if (empty) c.a = std::uint8_t(c.a / 2);
        label(ren, f->label_id(), empty ? f->placeholder : f->text, f->font_size, false, c, e.rect, Anchor::Left,
              kPad);
        if (f->focused()) {
            // These arguments match what label() just passed for this id, so the cached texture
            // comes back and only its width is used. An empty field takes width 0, putting the
            // caret at the left padding instead of after the placeholder.
            Texture t = empty ? Texture{} : label_texture(ren, f->label_id(), f->text, f->font_size, false,
                                                          TextAlign::Left);
            float h = float(f->font_size) * 1.2f;
            fill(ren, {e.rect.x + kPad + float(t.w) + 1, e.rect.y + (e.rect.h - h) / 2, 2, h}, f->text_color);
        }
    }
    if (const Text* t = o.get<Text>(); t && t->visible)
        label(ren, t->label_id(), t->text, t->font_size, t->bold, t->color, e.rect, t->alignment, 0, t->shadow);
}

// Not owned: whoever sets it must keep it alive until it is replaced or cleared with null.
Overlay* overlay = nullptr;

}  // namespace

void set_overlay(Overlay* o) { overlay = o; }

bool overlay_quiet() { return !overlay || overlay->shows_nothing(); }

Vec2 screen_size() { return {screen::ui_width(), screen::ui_height()}; }

namespace {
// The index of the dim in `els`, or -1.
long dim_index(const std::vector<Element>& els) {
    // Counts down so the topmost dim wins. An image qualifies only if translucent, blocking, fully
    // filled and covering the screen on all four sides.
    for (std::size_t i = els.size(); i-- > 0;) {
        const Image* img = els[i].object->get<Image>();
        const Rect& r = els[i].rect;
        if (img && img->visible && img->sprite.empty() && img->block_pointer && img->color.a > 0 &&
            img->color.a < 255 && img->fill() >= 1 && r.x <= 0 && r.y <= 0 && r.x + r.w >= screen::ui_width() &&
            r.y + r.h >= screen::ui_height())
            return long(i);
    }
    return -1;
}

// Everything draw_element() shows of an element.
void hash_element(Fnv& h, const Element& e) {
    const GameObject& o = *e.object;
    h.add(&o);
    h.add(e.rect.x), h.add(e.rect.y), h.add(e.rect.w), h.add(e.rect.h);
    if (const Image* img = o.get<Image>()) {
        h.add(img->visible), h.add(img->sprite), h.add(img->color), h.add(img->fill());
    }
    if (const Button* b = o.get<Button>()) {
        h.add(b->look_sprite()), h.add(b->look_color()), h.add(b->label), h.add(b->label_size), h.add(b->label_color);
    }
    if (const InputField* f = o.get<InputField>()) {
        h.add(f->text), h.add(f->placeholder), h.add(f->font_size), h.add(f->text_color), h.add(f->color);
        h.add(f->focused());
    }
    if (const Text* t = o.get<Text>()) {
        h.add(t->visible), h.add(t->text), h.add(t->font_size), h.add(t->color), h.add(t->alignment);
        h.add(t->bold), h.add(t->shadow);
    }
}

// Draws elements [from, to) with the renderer as the interface wants it, and
// leaves it as the world's drawing had it.
template <class Fn>
void with_ui_state(SDL_Renderer* renderer, Fn&& fn) {
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &mode);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    fn();
    SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
}
}  // namespace

void draw(World& world, SDL_Renderer* renderer) {
    if (!renderer) return;
    purge_forgotten(renderer);
    with_ui_state(renderer, [&] {
        for (const Element& e : elements(world)) draw_element(renderer, e);
        if (overlay) overlay->draw(renderer);
    });
}

Dim find_dim(World& world) {
    Dim d;
    const std::vector<Element> els = elements(world);
    const long at = dim_index(els);
    if (at < 0) return d;
    d.found = true;
    Fnv h;
    for (std::size_t i = 0; i < els.size(); ++i) {
        hash_element(h, els[i]);
        // The hash runs on through the list, so the signature is its value just after the dim.
        // With five elements and the dim at index 2, it covers 0 to 2 and all_elements covers 0 to
        // 4.
        if (i == std::size_t(at)) d.signature = h.h;
    }
    d.all_elements = h.h;
    return d;
}

void draw_part(World& world, SDL_Renderer* renderer, bool below) {
    if (!renderer) return;
    purge_forgotten(renderer);
    const std::vector<Element> els = elements(world);
    const long at = dim_index(els);
    with_ui_state(renderer, [&] {
        // With no dim, `at` is -1: the lower part is then empty and the upper part draws every
        // element.
        const std::size_t from = below ? 0 : std::size_t(at + 1);
        const std::size_t to = below ? std::size_t(at + 1) : els.size();
        for (std::size_t i = from; i < to; ++i) draw_element(renderer, els[i]);
        if (!below && overlay) overlay->draw(renderer);
    });
}

void pointer(World& world, int finger, Vec2 logical, PointerPhase phase) {
    if (finger < 0 || finger >= Button::kMaxFingers) return;
    const Vec2 screen{logical.x * screen::ui_scale(), logical.y * screen::ui_scale()};
    if (overlay && overlay->pointer(finger, screen, phase)) {
        // The overlay took the event, so the button lets go with the click flag false.
        if (Button* held = held_by(world, finger)) held->release(finger, false);
        return;
    }
    std::vector<Element> els = elements(world);
    GameObject* target = hit(els, screen);
    Button* under = target ? target->get<Button>() : nullptr;
    Button* held = held_by(world, finger);
    switch (phase) {
        case PointerPhase::Down:
            if (held) held->release(finger, false);  // a lost Up: never leave a button stuck
            // A press anywhere but on an input field, buttons included, drops the focus.
            set_focus(world, target && !under ? target->get<InputField>() : nullptr);
            if (under) under->press(finger);
            break;
        case PointerPhase::Move:
            // Also covers both being null, a finger sliding over empty space.
            if (held == under) break;
            if (held) held->release(finger, false);
            if (under) under->press(finger);
            break;
        case PointerPhase::Up:
            // Clicks only if the finger ends on the button it holds, whose hit margin counts as
            // part of it.
            if (held) held->release(finger, held == under);
            break;
    }
}

// Takes interface points, so no scaling is applied, and the overlay is not asked.
GameObject* hit_object(World& world, Vec2 screen) { return hit(elements(world), screen); }

// Goes straight to the button by name, with no hit test and no overlay. Its own pointer number
// keeps it apart from the fingers.
bool press_button(World& world, std::string_view name, bool down) {
    GameObject* o = world.find(name).get();
    Button* b = o ? o->get<Button>() : nullptr;
    if (!b) return false;
    if (down)
        b->press(Button::kScriptPointer);
    else
        b->release(Button::kScriptPointer, true);
    return true;
}

InputField* focused_field(World& world) {
    InputField* found = nullptr;
    world.for_each<InputField>([&](InputField& f) {
        if (!found && f.focused()) found = &f;
    });
    return found;
}

// Without a focused field the text is dropped.
void text_input(World& world, std::string_view utf8) {
    if (InputField* f = focused_field(world)) f->insert(utf8);
}

void backspace(World& world) {
    if (InputField* f = focused_field(world)) f->erase_last();
}

void release_renderer(SDL_Renderer* renderer) { ui::release_renderer_textures(renderer); }

std::size_t text_render_count() { return ui::label_render_count(); }

}  // namespace engine::ui
