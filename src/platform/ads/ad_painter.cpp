#include "platform/ads/ad_painter.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "platform/ui/ui_assets.hpp"

namespace engine::ads {

namespace {

using ui::Color;
using ui::Rect;

constexpr Color kGold{255, 216, 74, 255};
constexpr Color kInk{12, 22, 52, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kGreen{84, 196, 92, 255};
constexpr Color kTestRed{220, 48, 48, 255};

void fill(SDL_Renderer* r, const Rect& rect, Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    const SDL_FRect f{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(r, &f);
}

void outline(SDL_Renderer* r, const Rect& rect, Color c, float t) {
    fill(r, {rect.x, rect.y, rect.w, t}, c);
    fill(r, {rect.x, rect.y + rect.h - t, rect.w, t}, c);
    fill(r, {rect.x, rect.y, t, rect.h}, c);
    fill(r, {rect.x + rect.w - t, rect.y, t, rect.h}, c);
}

// The sprite as large as fits in `box`, centred, keeping its proportions; the
// rectangle it took.
Rect picture(SDL_Renderer* r, const std::string& sprite, const Rect& box, float grow = 1) {
    ui::Texture t = ui::sprite_texture(r, sprite);
    if (!t.texture || t.w <= 0 || t.h <= 0) {
        fill(r, box, {60, 80, 120, 255});
        return box;
    }
    const float s = std::min(box.w / float(t.w), box.h / float(t.h)) * grow;
    const Rect at{box.x + (box.w - float(t.w) * s) / 2, box.y + (box.h - float(t.h) * s) / 2, float(t.w) * s,
                  float(t.h) * s};
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.texture, 255);
    const SDL_FRect dst{at.x, at.y, at.w, at.h};
    SDL_RenderCopyF(r, t.texture, nullptr, &dst);
    return at;
}

enum class Align { Left, Center, Right };

bool fits(const std::string& s, int size, bool bold, float width) {
    TTF_Font* f = ui::font(size, bold);
    int w = 0, h = 0;
    return !f || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0 || float(w) <= width;
}

// The line at the largest size up to `size` (not below a readable one) at which
// it fits `width`, measured rather than rendered; cut short with "…" where even
// that is too wide.
std::string fitted(std::string s, int& size, bool bold, float width) {
    constexpr int kSmallest = 9;
    while (size > kSmallest && !fits(s, size, bold, width)) --size;
    if (fits(s, size, bold, width)) return s;
    while (!s.empty()) {
        // One whole UTF-8 character off the end: its continuation bytes, then its first.
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
        if (!s.empty()) s.pop_back();
        if (fits(s + "\u2026", size, bold, width)) return s + "\u2026";
    }
    return s;
}

// fitted() for the same line, size and width as before: an ad shows for many
// frames, and measuring its lines with the font each frame cost more than drawing them.
std::string fitted_once(const std::string& s, int& size, bool bold, float width) {
    using Key = std::tuple<std::string, int, bool, float>;
    static std::map<Key, std::pair<std::string, int>> known;
    Key key{s, size, bold, width};
    if (auto it = known.find(key); it != known.end()) {
        size = it->second.second;
        return it->second.first;
    }
    if (known.size() >= 64) known.clear();  // ads come and go; keep only the recent lines
    std::string line = fitted(s, size, bold, width);
    known.emplace(std::move(key), std::make_pair(line, size));
    return line;
}

// One line of text, vertically centred in `box`, made smaller where it would not fit across.
void text(SDL_Renderer* r, std::uint64_t id, const std::string& s, int size, bool bold, Color c, const Rect& box,
          Align align = Align::Center) {
    if (s.empty()) return;
    const std::string line = fitted_once(s, size, bold, box.w);
    const ui::TextAlign lines = align == Align::Left    ? ui::TextAlign::Left
                                : align == Align::Right ? ui::TextAlign::Right
                                                        : ui::TextAlign::Center;
    ui::Texture t = ui::label_texture(r, id, line, size, bold, lines);
    if (!t.texture) return;
    SDL_SetTextureColorMod(t.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t.texture, c.a);
    float x = box.x;
    if (align == Align::Center) x = box.x + (box.w - float(t.w)) / 2;
    if (align == Align::Right) x = box.x + box.w - float(t.w);
    // Whole pixels keep glyphs crisp.
    const SDL_FRect dst{std::floor(x), std::floor(box.y + (box.h - float(t.h)) / 2), float(t.w), float(t.h)};
    SDL_RenderCopyF(r, t.texture, nullptr, &dst);
}

// The small "AD" mark every ad carries, "TEST AD" in test mode.
void badge(SDL_Renderer* r, std::uint64_t id, bool test, float x, float y, int size) {
    const std::string s = test ? "TEST AD" : "AD";
    const float h = float(size) * 1.5f, w = float(size) * (test ? 5.2f : 2.2f);
    fill(r, {x, y, w, h}, test ? kTestRed : kGold);
    text(r, id, s, size, true, test ? kWhite : Color{20, 20, 20, 255}, {x, y, w, h});
}

void pill(SDL_Renderer* r, std::uint64_t id, const std::string& s, const Rect& box, int size, Color c) {
    fill(r, box, c);
    outline(r, box, {255, 255, 255, 120}, 2);
    text(r, id, s, size, true, kWhite, box);
}

std::string whole_seconds(double s) { return std::to_string(int(std::ceil(std::max(0.0, s)))); }

enum Label { kTitle, kText, kAction, kBadge, kButton, kCount, kExtra };

}  // namespace

void paint_strip(SDL_Renderer* r, const Strip& s, const AdLabels& l) {
    const Rect& b = s.rect;
    fill(r, b, kInk);
    outline(r, b, kGold, 2);
    const float pad = 4, inner = b.h - 2 * pad;
    // The creative's picture at the left, its call to action at the right, the words between.
    const Rect pic = picture(r, s.ad.sprite, {b.x + pad, b.y + pad, inner * 1.6f, inner});
    const float action_w = std::min(96.f, b.w * 0.22f);
    const Rect action{b.x + b.w - action_w - pad - (s.closable ? 24 : 0), b.y + b.h * 0.22f, action_w, b.h * 0.56f};
    pill(r, l.ids[kAction], s.ad.action, action, int(b.h * 0.26f), kGreen);
    const float words_x = pic.x + pic.w + 8;
    const Rect words{words_x, b.y + pad, action.x - 6 - words_x, inner};
    // A strip too low for two readable lines shows the title alone.
    if (b.h < 56) {
        text(r, l.ids[kTitle], s.ad.title, int(b.h * 0.34f), true, kGold, words, Align::Left);
    } else {
        text(r, l.ids[kTitle], s.ad.title, int(b.h * 0.30f), true, kGold, {words.x, words.y, words.w, words.h * 0.5f},
             Align::Left);
        text(r, l.ids[kText], s.ad.tagline, int(b.h * 0.22f), false, kWhite,
             {words.x, words.y + words.h * 0.5f, words.w, words.h * 0.5f}, Align::Left);
    }
    badge(r, l.ids[kBadge], s.test, b.x + 2, b.y + 2, 9);
    if (s.closable) {
        const Rect x = close_box(b);
        fill(r, x, {0, 0, 0, 200});
        text(r, l.ids[kButton], "\u00d7", 18, true, kWhite, x);
    }
}

void paint_interstitial(SDL_Renderer* r, const FullScreen& f, double shown_for, bool button, const Rect& br,
                        const AdLabels& l) {
    const float w = ui::screen_size().x, h = ui::screen_size().y;
    fill(r, {0, 0, w, h}, {4, 8, 24, 245});
    const Rect card{180, 56, 920, 608};
    fill(r, card, {14, 26, 60, 255});
    outline(r, card, kGold, 4);
    picture(r, f.ad.sprite, {card.x + 40, card.y + 36, card.w - 80, 330});
    text(r, l.ids[kTitle], f.ad.title, 46, true, kGold, {card.x, card.y + 380, card.w, 60});
    text(r, l.ids[kText], f.ad.text, 28, false, kWhite, {card.x, card.y + 440, card.w, 44});
    pill(r, l.ids[kAction], f.ad.action == "SHOP" ? "OPEN THE SHOP" : "PLAY NOW", {card.x + 300, card.y + 508, 320, 68},
         32, kGreen);
    badge(r, l.ids[kBadge], f.test, 24, 24, 16);
    // The close button shows after its wait; until then its place counts down.
    fill(r, br, {0, 0, 0, 220});
    outline(r, br, button ? kWhite : Color{120, 120, 120, 255}, 3);
    if (button)
        text(r, l.ids[kButton], "\u00d7", 52, true, kWhite, br);
    else
        text(r, l.ids[kButton], whole_seconds(f.button_after - shown_for), 34, true, {160, 160, 160, 255}, br);
}

void paint_video(SDL_Renderer* r, const FullScreen& f, double shown_for, bool button, const Rect& br,
                 const AdLabels& l) {
    const float w = ui::screen_size().x, h = ui::screen_size().y;
    const float progress = f.length > 0 ? float(std::clamp(shown_for / f.length, 0.0, 1.0)) : 1.f;
    fill(r, {0, 0, w, h}, {0, 0, 0, 255});
    // The "footage": the creative slowly closing in, over a backdrop that brightens.
    const Rect frame{90, 104, w - 180, 470};
    fill(r, frame, {Uint8(10 + 30 * progress), Uint8(20 + 40 * progress), Uint8(50 + 50 * progress), 255});
    picture(r, f.ad.sprite, {frame.x + 20, frame.y + 20, frame.w - 40, frame.h - 40}, 0.82f + 0.18f * progress);
    fill(r, {frame.x, frame.y + frame.h - 64, frame.w, 64}, {0, 0, 0, 170});
    text(r, l.ids[kTitle], f.ad.title, 34, true, kGold, {frame.x + 24, frame.y + frame.h - 64, frame.w - 48, 64},
         Align::Left);
    text(r, l.ids[kText], f.ad.text, 28, false, kWhite, {0, frame.y + frame.h + 16, w, 44});
    const double left = f.length - shown_for;
    text(r, l.ids[kCount], (f.rewarded ? "Reward in " : "Video ends in ") + whole_seconds(left) + " s", 30, true,
         kWhite, {96, 24, 600, 64}, Align::Left);
    badge(r, l.ids[kBadge], f.test, 24, 40, 16);
    // Skip gives the reward up; before its wait it says how long until it may.
    fill(r, br, {0, 0, 0, 200});
    outline(r, br, button ? kWhite : Color{110, 110, 110, 255}, 3);
    text(r, l.ids[kButton], button ? "SKIP \u25b6\u25b6" : "Skip in " + whole_seconds(f.button_after - shown_for),
         30, true, button ? kWhite : Color{150, 150, 150, 255}, br);
    fill(r, {40, h - 40, w - 80, 10}, {70, 70, 70, 255});
    fill(r, {40, h - 40, (w - 80) * progress, 10}, kGold);
    text(r, l.ids[kExtra], f.ad.action == "SHOP" ? "OPEN THE SHOP" : "PLAY NOW", 24, true, kGreen,
         {w - 340, h - 96, 300, 40}, Align::Right);
}

}  // namespace engine::ads
