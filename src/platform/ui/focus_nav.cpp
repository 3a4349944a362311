#include "platform/ui/focus_nav.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"
#include "platform/world.hpp"

namespace engine::ui {

namespace {
Vec2 centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

bool contains(const std::vector<Obj>& list, const GameObject* o) {
    return std::any_of(list.begin(), list.end(), [&](const Obj& h) { return h.get() == o; });
}

// The main action of a screen: the largest button, the earliest made among equals.
GameObject* largest(const std::vector<GameObject*>& all) {
    GameObject* best = nullptr;
    float best_area = 0;
    for (GameObject* o : all) {
        const Rect r = rect_of(*o);
        if (!best || r.w * r.h > best_area + 0.5f) {
            best = o;
            best_area = r.w * r.h;
        }
    }
    return best;
}

bool is_close_control(std::string_view name) {
    const auto ends = [&](std::string_view s) { return name.size() >= s.size() && name.substr(name.size() - s.size()) == s; };
    return ends("_ok") || name == "ok" || name.find("close") != std::string_view::npos || name == "back" ||
           name == "continue";
}

// The panel a button lies in: its nearest ancestor named "panel_…" or "…_panel".
const GameObject* panel_of(const GameObject& o) {
    for (const GameObject* a = o.parent(); a; a = a->parent()) {
        const std::string_view n = a->name;
        if (n.substr(0, 6) == "panel_" || (n.size() >= 6 && n.substr(n.size() - 6) == "_panel")) return a;
    }
    return nullptr;
}
}  // namespace

bool FocusNav::focusable(GameObject& o) {
    const Button* b = o.get<Button>();
    if (!b || !b->interactable || !o.active()) return false;
    return hit_object(world_, centre(rect_of(o))) == &o;
}

std::vector<GameObject*> FocusNav::reachable() {
    std::vector<GameObject*> all;
    world_.for_each<Button>([&](Button& b) {
        if (focusable(b.object())) all.push_back(&b.object());
    });
    return all;
}

GameObject* FocusNav::focused() {
    GameObject* o = focus_.get();
    return o && focusable(*o) ? o : nullptr;
}

GameObject* FocusNav::pick_new(const std::vector<GameObject*>& now) {
    // Back to where the focus was before the panel that just closed.
    while (!returns_.empty()) {
        GameObject* back = returns_.back().get();
        if (back && std::find(now.begin(), now.end(), back) != now.end()) {
            returns_.pop_back();
            return back;
        }
        if (back && back->active()) break;  // still under a panel: keep it for later
        returns_.pop_back();
    }
    std::vector<GameObject*> fresh;
    for (GameObject* o : now)
        if (!contains(before_, o)) fresh.push_back(o);
    const bool new_screen = std::none_of(before_.begin(), before_.end(), [](const Obj& h) { return h.alive(); });
    if (new_screen || fresh.empty()) return largest(now);
    return fresh.front();  // a panel opened: its first button
}

void FocusNav::follow() {
    const std::vector<GameObject*> now = reachable();
    // Buttons that came up beside the focused one (a panel that leaves it
    // uncovered): the first of them takes the focus all the same.
    // A screen still putting itself together in its first frames is no panel opening.
    GameObject* first_fresh = nullptr;
    const bool screen_before = std::any_of(before_.begin(), before_.end(), [](const Obj& h) { return h.alive(); });
    screen_frames_ = screen_before ? screen_frames_ + 1 : 0;
    for (GameObject* o : now)
        if (screen_frames_ > kSettlingFrames && !first_fresh && !contains(before_, o)) first_fresh = o;
    if (GameObject* cur = focused(); cur && first_fresh) {
        if (!contains(returns_, cur)) returns_.push_back(cur->handle());
        focus_ = first_fresh->handle();
    } else if (!focused() && !now.empty()) {
        GameObject* old = focus_.get();
        GameObject* next = pick_new(now);
        // The old focus is only covered (its panel is under the new one): come back to it.
        if (old && old->active() && !contains(returns_, old) && std::find(now.begin(), now.end(), old) == now.end())
            returns_.push_back(old->handle());
        if (next) focus_ = next->handle();
    }
    before_.clear();
    for (GameObject* o : now) before_.push_back(o->handle());
}

void FocusNav::move(int dx, int dy) {
    GameObject* from = focused();
    const std::vector<GameObject*> all = reachable();
    if (!from) {
        if (GameObject* first = largest(all)) focus_ = first->handle();
        return;
    }
    const Vec2 c = centre(rect_of(*from));
    // A step from a panel's button stays in the panel: a panel that leaves the
    // buttons around it uncovered (a story, a tip) would otherwise lose the
    // focus to them, and Enter would press what lies behind it.
    const GameObject* panel = panel_of(*from);
    GameObject* best = nullptr;
    float best_score = 0;
    for (GameObject* o : all) {
        if (o == from || (panel && panel_of(*o) != panel)) continue;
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
    if (best) focus_ = best->handle();
}

bool FocusNav::press() {
    if (!focused()) follow();
    GameObject* o = focused();
    if (!o) return false;
    Button* b = o->get<Button>();
    b->press(Button::kScriptPointer);
    b->release(Button::kScriptPointer, true);
    return true;
}

bool FocusNav::press_close() {
    for (GameObject* o : reachable()) {
        if (!is_close_control(o->name)) continue;
        Button* b = o->get<Button>();
        b->press(Button::kScriptPointer);
        b->release(Button::kScriptPointer, true);
        return true;
    }
    return false;
}

}  // namespace engine::ui
