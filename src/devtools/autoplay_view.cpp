#include "devtools/autoplay_view.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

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
constexpr float kHalfW = 0.3f;    // the hero's box: 0.6 x 1.05
constexpr float kSideW = 0.36f;   // with the side sensor sticking out in front
constexpr float kHalfH = 0.525f;  // from the centre to the head
constexpr float kFeetHalfW = 0.13f;  // the foot sensor, a little inside its 0.15
constexpr float kStep = 1.f / 60.f;

bool is_hero_part(const engine::GameObject* o, const engine::GameObject* hero) {
    for (; o; o = o->parent())
        if (o == hero) return true;
    return false;
}

// Things the hero may touch freely (or wants to).
bool harmless(const engine::GameObject& o) {
    const std::string& t = o.tag;
    if (t == "sbullet" && o.get<tnt>()) return false;  // a barrel going off
    if (t == "bullet" || t == "sbullet" || t == "Player" || t == "null" || t == "water" || t == "on_floor" ||
        t == "Finish" || t == "destroy" || t == "destroyl")
        return true;
    return o.get<coin>() || o.get<hearth>() || o.get<portal>() || o.get<open_messages>() ||
           o.get<trigger_unlocked_zone>();
}

bool overlaps(float ax0, float ay0, float ax1, float ay1, const SeenBox& b, float dx, float dy) {
    return ax0 < b.x1 + dx && ax1 > b.x0 + dx && ay0 < b.y1 + dy && ay1 > b.y0 + dy;
}

bool blocks(SeenKind k) { return k == SeenKind::solid || k == SeenKind::wall || k == SeenKind::spring || k == SeenKind::spikes; }
}  // namespace

void AutoplayView::observe(engine::World& world, engine::GameObject& hero) {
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
        if (moving && last != last_pos_.end()) v = {(p.x - last->second.x) / kStep, (p.y - last->second.y) / kStep};
        if (std::fabs(v.x) > 40 || std::fabs(v.y) > 40) v = {0, 0};  // a jump, not a motion
        seen_pos[handle.serial()] = {p.x, p.y};
        float ay = 0;
        if (auto lv = last_vel_.find(handle.serial()); moving && lv != last_vel_.end()) {
            ay = (v.y - lv->second.y) / kStep;
            if (std::fabs(ay) > 60) ay = 0;
        }
        seen_vel[handle.serial()] = v;
        const bool enemy = o->tag == "enemies";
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
    last_pos_ = std::move(seen_pos);
    last_vel_ = std::move(seen_vel);
}

Outcome AutoplayView::forecast(const Forecast& f) const {
    Outcome out;
    float x = f.pos.x, y = f.pos.y, vx = f.vel.x, vy = f.vel.y;  // vx: a knockback's slide
    bool grounded = f.grounded;
    bool airborne_once = !grounded;
    const SeenBox* carrier = nullptr;  // the box the hero stands on
    std::unordered_set<std::uint32_t> hit;
    bool jump_due = f.jump;
    float t = 0;
    // The jump needs the foot sensor (0.3 wide, under the centre) on the ground:
    // the body can rest on a corner that the feet no longer touch.
    auto feet_on = [&](const SeenBox* b) {
        return !b || (x + kFeetHalfW > b->x0 + b->vx * t && x - kFeetHalfW < b->x1 + b->vx * t);
    };
    auto try_jump = [&] {
        if (jump_due && grounded && feet_on(carrier)) {
            vy = f.jump_speed;
            grounded = false;
            carrier = nullptr;
            airborne_once = true;
        } else if (jump_due) {
            out.no_jump = true;
        }
        jump_due = false;
    };
    auto find_support = [&] {
        for (const SeenBox& b : boxes_) {
            if (!blocks(b.kind)) continue;
            if (x + kHalfW > b.x0 && x - kHalfW < b.x1 && std::fabs(y - f.feet - b.y1) < 0.12f) return &b;
        }
        return static_cast<const SeenBox*>(nullptr);
    };
    if (grounded) {
        carrier = find_support();
        if (!carrier) grounded = false;
    }
    if (f.jump_after <= 0) try_jump();
    // A run that leaves the ground is followed down to where it lands.
    const int max_steps = int(3.5f / kStep);
    for (int i = 0; i < max_steps; ++i) {
        t += kStep;
        if (jump_due && t >= f.jump_after) try_jump();
        // Sideways: the run, plus the carrier's own motion.
        const int dir = t >= f.switch_after ? f.dir2 : f.dir;
        float dx = (dir * f.run_speed + vx) * kStep;
        if (grounded && carrier) dx += carrier->vx * kStep;
        float nx = x + dx;
        for (const SeenBox& b : boxes_) {
            if (!blocks(b.kind)) continue;
            const float ox = b.vx * t, oy = b.vy * t;
            if (!overlaps(nx - kSideW, y - f.feet + 0.02f, nx + kSideW, y + kHalfH - 0.02f, b, ox, oy)) continue;
            if (dx > 0)
                nx = std::min(nx, b.x0 + ox - kSideW - 0.001f);
            else if (dx < 0)
                nx = std::max(nx, b.x1 + ox + kSideW + 0.001f);
            out.blocked = true;
        }
        // The hero pressed against a side in the air clings to it (friction).
        if (nx != x + dx) vx = 0;  // a side stops the slide
        if (grounded) vx *= 0.9f;  // the ground's friction (a guess: the body itself has none)
        const bool clinging = f.clings && nx != x + dx && !grounded && dir != 0;
        if (clinging) {
            vy = 0;
            out.clung = true;
        }
        x = nx;
        // Up and down.
        if (grounded && carrier) {
            y = carrier->y1 + carrier->vy * t + f.feet;
            // Walked off the carrier's edge?
            const float ox = carrier->vx * t;
            if (x - kHalfW >= carrier->x1 + ox || x + kHalfW <= carrier->x0 + ox) {
                grounded = false;
                carrier = nullptr;
                vy = 0;
            }
        }
        if (!grounded && !clinging) {
            vy -= f.gravity * kStep;
            float ny = y + vy * kStep;
            for (const SeenBox& b : boxes_) {
                if (!blocks(b.kind)) continue;
                const float ox = b.vx * t, oy = b.vy * t;
                // The bodies' skins touch a little beyond their boxes: a hero a
                // hundredth past a corner still rests on it.
                if (!overlaps(x - kHalfW - 0.015f, ny - f.feet, x + kHalfW + 0.015f, ny + kHalfH, b, ox, oy)) continue;
                if (vy <= 0 && y - f.feet >= b.y1 + oy - 0.03f) {
                    ny = b.y1 + oy + f.feet;
                    grounded = true;
                    carrier = &b;
                } else if (vy > 0) {
                    ny = std::min(ny, b.y0 + oy - kHalfH);
                    vy = 0;
                }
            }
            y = ny;
            if (grounded) {
                vy = 0;
                if (carrier->kind == SeenKind::spring) {
                    vy = f.spring_speed;
                    grounded = false;
                    carrier = nullptr;
                } else {
                    if (carrier->kind == SeenKind::spikes && hit.insert(carrier->object.serial()).second) {
                        ++out.hits;
                        out.first_hit = std::min(out.first_hit, t);
                    }
                    if (airborne_once) {
                        out.landed = true;
                        out.land_kind = carrier->kind;
                        out.land_on = carrier->object;
                        const float ox = carrier->vx * t;
                        out.land_margin = std::min(x - (carrier->x0 + ox), carrier->x1 + ox - x);
                        out.land_width = carrier->x1 - carrier->x0;
                    }
                }
            } else {
                airborne_once = true;
            }
        }
        // Dangers and the pit.
        for (const SeenBox& b : boxes_) {
            if (b.kind == SeenKind::kill) {
                if (overlaps(x - kHalfW, y - f.feet, x + kHalfW, y + kHalfH, b, 0, 0)) out.fatal = true;
                continue;
            }
            if (b.kind != SeenKind::danger) continue;
            if (overlaps(x - kHalfW - 0.05f, y - f.feet - 0.05f, x + kHalfW + 0.05f, y + kHalfH + 0.05f, b, b.vx * t,
                         b.vy * t + 0.5f * b.ay * t * t) &&
                hit.insert(b.object.serial()).second) {
                ++out.hits;
                out.first_hit = std::min(out.first_hit, t);
            }
        }
        if (y < kill_y_ || y < f.pos.y - 40) out.fatal = true;
        if (out.fatal) break;
        if (f.until_landing && out.landed) break;
        if (!f.until_landing && grounded && t >= f.horizon) break;
    }
    out.grounded = grounded;
    out.end_x = x;
    out.end_y = y;
    out.time = t;
    return out;
}

}  // namespace game
