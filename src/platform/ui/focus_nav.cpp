#include "platform/ui/focus_nav.hpp"

#include <cmath>
#include <vector>

#include "platform/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/world.hpp"

namespace engine::ui {

namespace {
Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
}  // namespace

bool FocusNav::focusable(GameObject& o) {
    const Button* b = o.get<Button>();
    if (!b || !b->interactable || !o.active()) return false;
    return hit_object(world_, centre(rect_of(o))) == &o;
}

GameObject* FocusNav::focused() {
    GameObject* o = focus_.get();
    return o && focusable(*o) ? o : nullptr;
}

void FocusNav::move(int dx, int dy) {
    std::vector<GameObject*> all;
    world_.for_each<Button>([&](Button& b) {
        if (focusable(b.object())) all.push_back(&b.object());
    });
    GameObject* from = focused();
    GameObject* best = nullptr;
    float best_score = 0;
    if (!from) {
        for (GameObject* o : all) {
            const Rect r = rect_of(*o);
            const float area = r.w * r.h;
            if (!best || area > best_score + 0.5f) {
                best = o;
                best_score = area;
            }
        }
    } else {
        const Vec2 c = centre(rect_of(*from));
        for (GameObject* o : all) {
            if (o == from) continue;
            const Vec2 p = centre(rect_of(*o));
            const float vx = p.x - c.x, vy = p.y - c.y;
            const float along = vx * float(dx) + vy * float(dy);
            if (along < 1) continue;  // not that way
            const float across = std::abs(vx * float(dy) - vy * float(dx));
            const float score = along + 2 * across;
            if (!best || score < best_score) {
                best = o;
                best_score = score;
            }
        }
    }
    if (best) focus_ = best->handle();
}

bool FocusNav::press() {
    GameObject* o = focused();
    if (!o) return false;
    Button* b = o->get<Button>();
    b->press(Button::kScriptPointer);
    b->release(Button::kScriptPointer, true);
    return true;
}

}  // namespace engine::ui
