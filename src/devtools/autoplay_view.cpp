/*
 * Turns the colliders around the hero into the list of boxes that the forecast steps its model
 * against and the explorer searches for targets. Nothing here asks a body for its speed: observe
 * compares each object's position with the one it stored on the previous call, so it has to run
 * once per tick for the speeds to be right. Tags and components then decide whether a box is
 * footing, a wall, a danger or the pit, and harmless things never enter the list.
 */
#include "devtools/autoplay_view.hpp"

#include <algorithm>
#include <cmath>

#include "flow/open_messages.hpp"
#include "flow/portal.hpp"
#include "flow/trigger_unlocked_zone.hpp"
#include "level_objects/coin.hpp"
#include "level_objects/espinho.hpp"
#include "level_objects/tnt.hpp"
#include "platform/game_object.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "platform/world.hpp"
#include "player/hearth.hpp"
#include "player/test_spikes.hpp"

namespace game {

namespace {
constexpr float kStep = 1.f / 60.f;  // a tick: the speeds seen are per second

bool is_hero_part(const engine::GameObject* o, const engine::GameObject* hero) {
    for (; o; o = o->parent())
        if (o == hero) return true;
    return false;
}

// Things the hero may touch freely (or wants to).
bool harmless(const engine::GameObject& o) {
    const std::string& t = o.tag;
    // Has to come before the tag list below, which would pass every "sbullet" as harmless, the
    // barrel included.
    if (t == "sbullet" && o.get<tnt>()) return false;  // a barrel going off
    if (t == "bullet" || t == "sbullet" || t == "Player" || t == "null" || t == "water" || t == "on_floor" ||
        t == "Finish" || t == "destroy" || t == "destroyl")
        return true;
    return o.get<coin>() || o.get<hearth>() || o.get<portal>() || o.get<open_messages>() ||
           o.get<trigger_unlocked_zone>();
}

}  // namespace

void AutoplayView::observe(engine::World& world, engine::GameObject& hero) {
    // Pointers into boxes() from an earlier tick die here, so a target kept across ticks must be
    // held by its object handle.
    boxes_.clear();
    kill_y_ = -1e9f;
    auto* physics = engine::Physics2D::of(world);
    if (!physics) return;
    const engine::Vec3 h = hero.position();
    const bool moving = world.frame_time() > 0;
    std::unordered_map<std::uint32_t, engine::Vec2> seen_pos, seen_vel;
    for (engine::Obj handle : physics->overlap_box({h.x + 4, h.y - 2}, {44, 34}, true)) {
        engine::GameObject* o = handle.get();
        if (!o || is_hero_part(o, &hero) || harmless(*o)) continue;
        const engine::Vec3 p = o->position();
        const engine::Vec3 s = o->lossy_scale();
        engine::Vec2 v{0, 0};
        auto last = last_pos_.find(handle.serial());
        // An object that moved 0.05 units since the last tick gets 3 units per second. One seen
        // for the first time, or any while the frame time is zero, counts as still.
        if (moving && last != last_pos_.end()) v = {(p.x - last->second.x) / kStep, (p.y - last->second.y) / kStep};
        if (std::fabs(v.x) > 40 || std::fabs(v.y) > 40) v = {0, 0};  // a jump, not a motion
        seen_pos[handle.serial()] = {p.x, p.y};
        float ay = 0;
        if (auto lv = last_vel_.find(handle.serial()); moving && lv != last_vel_.end()) {
            ay = (v.y - lv->second.y) / kStep;
            // The limit equals a change of 1 unit per second within one tick; a sharper one is a
            // start, stop or turn, and carrying it forward would bend the predicted path far off.
            if (std::fabs(ay) > 60) ay = 0;
        }
        seen_vel[handle.serial()] = v;
        const bool enemy = o->tag == "enemies";
        // An object with several colliders gives several boxes with one speed and one handle; the
        // forecast counts hits by the handle's serial, so touching two of them is one hit.
        for (const auto& c : o->components()) {
            auto* box = dynamic_cast<engine::BoxCollider*>(c.get());
            if (!box || !box->enabled) continue;
            SeenBox b;
            const float cx = p.x + box->offset.x * s.x, cy = p.y + box->offset.y * s.y;
            const float hw = std::fabs(box->size.x * s.x) / 2, hh = std::fabs(box->size.y * s.y) / 2;
            b.x0 = cx - hw, b.x1 = cx + hw, b.y0 = cy - hh, b.y1 = cy + hh;
            b.vx = v.x, b.vy = v.y, b.ay = ay;
            b.object = handle;
            b.enemy = enemy;
            // The order matters: the pit and enemies are settled by tag first, so an enemy whose
            // collider is overlap-only keeps its true size instead of being grown.
            if (o->tag == "life0") {
                b.kind = SeenKind::kill;
                kill_y_ = std::max(kill_y_, b.y1);
            } else if (enemy) {
                b.kind = SeenKind::danger;
            } else if (box->overlap_only) {
                b.kind = SeenKind::danger;  // saws, barrels, shots
                // A barrel's blast is five times its size; a shot is small and
                // fast, so it gets a margin for the guess of its speed.
                const float grow = o->get<tnt>() ? 2.f : 0.12f;
                b.x0 -= grow, b.x1 += grow, b.y0 -= grow, b.y1 += grow;
            } else if (o->get<espinho>() || o->get<test_spikes>()) {
                b.kind = SeenKind::spikes;
            } else if (o->tag == "mola") {
                b.kind = SeenKind::spring;
            } else if (o->tag == "floor" || o->tag == "caixa" || o->tag == "static_enemies") {
                b.kind = SeenKind::solid;
            } else {
                b.kind = SeenKind::wall;
            }
            boxes_.push_back(b);
        }
    }
    // Replacing the maps whole forgets objects that left the area, so one that returns starts
    // again at zero speed.
    last_pos_ = std::move(seen_pos);
    last_vel_ = std::move(seen_vel);
}

}  // namespace game
