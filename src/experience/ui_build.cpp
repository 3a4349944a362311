/*
 * Creates interface objects in two steps: node makes and places an object, then fill, label or
 * button adds the visible component and returns it for further changes. ring combines these into a
 * frame that place can move later. The world creates the objects; the builders return plain
 * references.
 */
#include "experience/ui_build.hpp"

#include "platform/ui/rect_transform.hpp"
#include "platform/world.hpp"

namespace game::ui_build {

using namespace engine;

GameObject& node(World& world, GameObject* parent, std::string name, ui::Anchor anchor, Vec2 offset, Vec2 size) {
    GameObject& o = world.create(std::move(name));
    if (parent) o.set_parent(parent);
    // With no size and no offset the anchor is ignored too, since there is no RectTransform to
    // hold it.
    if (size.x != 0 || size.y != 0 || offset.x != 0 || offset.y != 0) {
        auto& rt = o.add<ui::RectTransform>();
        rt.anchor = anchor;
        rt.offset = offset;
        rt.size = size;
    }
    return o;
}

ui::Image& fill(GameObject& o, ui::Color color, bool block_pointer) {
    auto& img = o.add<ui::Image>();
    img.color = color;
    img.block_pointer = block_pointer;
    return img;
}

ui::Text& label(GameObject& o, std::string text, int size, ui::Anchor align, ui::Color color) {
    auto& t = o.add<ui::Text>();
    t.text = std::move(text);
    t.font_size = size;
    t.alignment = align;
    t.color = color;
    return t;
}

ui::Button& button(GameObject& o, std::string caption, int caption_size) {
    auto& b = o.add<ui::Button>();
    b.sprite = "button_wide";
    b.pressed_sprite = "button_wide_pressed";
    b.label = std::move(caption);
    b.label_size = caption_size;
    b.label_color = {16, 48, 26, 255};
    b.disabled_color = {150, 150, 150, 200};
    return b;
}

// The 1 by 1 size is only a start value, but it makes node add the RectTransform that place later
// overwrites. The bars are children, so they follow the frame.
GameObject& ring(World& world, GameObject* parent, std::string name, ui::Color color, float t) {
    GameObject& r = node(world, parent, name, ui::Anchor::TopLeft, {0, 0}, {1, 1});
    using A = ui::Anchor;
    // Each bar gives only its thickness and leaves the long side at 0: with t = 3 the top is (0,
    // 3) and the left (3, 0). A t of 0 would leave the bars without a RectTransform. They do not
    // block the pointer, so clicks reach what the ring surrounds.
    fill(node(world, &r, name + "_top", A::Top, {0, 0}, {0, t}), color, false);
    fill(node(world, &r, name + "_bottom", A::Bottom, {0, 0}, {0, t}), color, false);
    fill(node(world, &r, name + "_left", A::Left, {0, 0}, {t, 0}), color, false);
    fill(node(world, &r, name + "_right", A::Right, {0, 0}, {t, 0}), color, false);
    return r;
}

void place(GameObject& o, float x, float y, float w, float h) {
    auto* rt = o.get<ui::RectTransform>();
    if (!rt) rt = &o.add<ui::RectTransform>();
    // Any earlier anchor is replaced, because x and y count from the top left.
    rt->anchor = ui::Anchor::TopLeft;
    rt->offset = {x, y};
    rt->size = {w, h};
}

}  // namespace game::ui_build
