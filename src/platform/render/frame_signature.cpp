/*
 * Hashes what decides a frame's look into one 64-bit value. The output size and the view go in
 * first, then each draw entry's sheet, frame, colour and placement in list order, so the order of
 * drawing counts too.
 */
#include "platform/render/frame_signature.hpp"

#include "platform/fnv_hash.hpp"

#include "platform/render/frame_renderer.hpp"
#include "platform/render/sprite_sheet.hpp"

namespace engine {

namespace {
void add(Fnv& f, Vec2 v) { f.add(v.x), f.add(v.y); }
void add(Fnv& f, const Color& c) { f.add(c.r), f.add(c.g), f.add(c.b), f.add(c.a); }


// Takes the sheet's serial, not its name, so a sheet loaded again counts as a change. Both
// e.sprite and e.sheet must be non-null.
void add_look(Fnv& f, const DrawEntry& e) {
    const SpriteRenderer& s = *e.sprite;
    const SpriteQuad q = s.quad();
    f.add(&s), f.add(e.sheet->serial), f.add(s.strip), f.add(s.frame), add(f, s.color);
    add(f, q.origin), add(f, q.min), add(f, q.size), f.add(q.rotation), f.add(q.flip_x), f.add(q.flip_y);
    add(f, q.repeats), add(f, s.texture_offset);
}
}  // namespace

std::uint64_t view_signature(const View& view, int out_w, int out_h) {
    Fnv f;
    f.add(out_w), f.add(out_h);
    add(f, view.center), f.add(view.height), add(f, view.background);
    return f.h;
}

std::uint64_t sprite_signature(const DrawEntry& e) {
    Fnv f;
    add_look(f, e);
    return f.h;
}

std::uint64_t frame_signature(const std::vector<DrawEntry>& list, const View& view, int out_w, int out_h) {
    Fnv f;
    f.add(view_signature(view, out_w, out_h));
    for (const DrawEntry& e : list) add_look(f, e);
    return f.h;
}

}  // namespace engine
