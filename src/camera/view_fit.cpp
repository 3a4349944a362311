#include "camera/view_fit.hpp"

#include <algorithm>
#include <cmath>

#include "camera/view_width.hpp"
#include "platform/game_object.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/screen_shape.hpp"
#include "platform/world.hpp"

namespace game {

namespace {
// A layer narrower than the view it was laid out for by more than this was
// meant to be narrow (a sign, a strip): it keeps its width.
constexpr float kSpanSlack = 0.05f;

bool is_marker(const engine::GameObject& o) { return o.tag == "destroy" || o.tag == "destroyl"; }
}  // namespace

void view_fit::on_create() {
    world().on_scene_loaded(self_handle(), [this](int) {
        seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [](const auto& s) { return !s.first.get(); }),
                    seen_.end());
        apply();  // before the scene's first frame: the markers stand right from the start
    });
}

void view_fit::on_update() {
    if (pending_ || applied_ != engine::screen::revision()) apply();
}

view_fit::Authored& view_fit::authored(engine::GameObject& o) {
    for (auto& [obj, a] : seen_)
        if (obj == o.handle()) return a;
    Authored a;
    a.x = o.local_position().x;
    if (const auto* r = o.get<engine::SpriteRenderer>()) a.width = r->size.x;
    seen_.push_back({o.handle(), a});
    return seen_.back().second;
}

void view_fit::fit(engine::GameObject& o, float extra, float authored_width) {
    if (is_marker(o)) {
        const Authored& a = authored(o);
        const engine::Vec3 p = o.local_position();
        // Never in from where they were authored: on a narrow screen a shot
        // still flies as far as at 16:9 (a boss beyond the view is still hit).
        const float out = std::max(extra, 0.f);
        o.set_local_position({a.x + (a.x >= 0 ? out : -out), p.y, p.z});
    }
    auto* r = o.get<engine::SpriteRenderer>();
    if (r && r->tiled) {
        const Authored& a = authored(o);
        if (a.width >= authored_width - kSpanSlack) r->size.x = a.width + 2 * extra;
    }
    for (engine::Obj c : o.children())
        if (engine::GameObject* child = c.get()) fit(*child, extra, authored_width);
}

void view_fit::apply() {
    applied_ = engine::screen::revision();
    pending_ = false;
    engine::GameObject* camera = world().get(world().find_tag("MainCamera"));
    if (!camera) return;
    const engine::Camera* c = camera->get<engine::Camera>();
    const float height = c && c->height > 0 ? c->height : 10.f;
    const float extra = extra_half_width(*camera);
    if (extra == 0 && seen_.empty()) return;  // 16:9 and nothing moved yet: all stays as authored
    for (engine::Obj ch : camera->children())
        if (engine::GameObject* child = ch.get()) fit(*child, extra, engine::screen::authored_view_width(height));
}

}  // namespace game
