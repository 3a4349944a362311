// The built-in player's forecast: a small model of the hero stepped at 1/60 s
// against the boxes it sees, each moved on at its last speed.
#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "devtools/autoplay_view.hpp"

namespace game {

namespace {
constexpr float kHalfW = 0.3f;    // the hero's box: 0.6 x 1.05
constexpr float kSideW = 0.36f;   // with the side sensor sticking out in front
constexpr float kHalfH = 0.525f;  // from the centre to the head
constexpr float kFeetHalfW = 0.13f;  // the foot sensor, a little inside its 0.15
constexpr float kStep = 1.f / 60.f;

bool overlaps(float ax0, float ay0, float ax1, float ay1, const SeenBox& b, float dx, float dy) {
    return ax0 < b.x1 + dx && ax1 > b.x0 + dx && ay0 < b.y1 + dy && ay1 > b.y0 + dy;
}

bool blocks(SeenKind k) { return k == SeenKind::solid || k == SeenKind::wall || k == SeenKind::spring || k == SeenKind::spikes; }

// The hero model along one plan: each step moves it sideways, then up or down,
// then looks at what it touches.
class HeroModel {
public:
    HeroModel(const std::vector<SeenBox>& boxes, const Forecast& f)
        : boxes_(boxes), f_(f), x_(f.pos.x), y_(f.pos.y), vx_(f.vel.x), vy_(f.vel.y), grounded_(f.grounded),
          airborne_once_(!f.grounded), jump_due_(f.jump) {
        if (grounded_) {
            carrier_ = find_support();
            if (!carrier_) grounded_ = false;
        }
        if (f_.jump_after <= 0) try_jump();
    }

    /// @brief One step of 1/60 s; false once the plan's end is reached.
    bool step(float kill_y) {
        t_ += kStep;
        if (jump_due_ && t_ >= f_.jump_after) try_jump();
        const bool clinging = move_sideways();
        if (grounded_ && carrier_) ride_carrier();
        if (!grounded_ && !clinging) fall();
        touch_dangers();
        if (y_ < kill_y || y_ < f_.pos.y - 40) out_.fatal = true;
        if (out_.fatal) return false;
        if (f_.until_landing && out_.landed) return false;
        if (!f_.until_landing && grounded_ && t_ >= f_.horizon) return false;
        return true;
    }

    Outcome finish() {
        out_.grounded = grounded_;
        out_.end_x = x_;
        out_.end_y = y_;
        out_.time = t_;
        return out_;
    }

private:
    // The jump needs the foot sensor (0.3 wide, under the centre) on the ground:
    // the body can rest on a corner that the feet no longer touch.
    bool feet_on(const SeenBox* b) const {
        return !b || (x_ + kFeetHalfW > b->x0 + b->vx * t_ && x_ - kFeetHalfW < b->x1 + b->vx * t_);
    }

    void try_jump() {
        if (jump_due_ && grounded_ && feet_on(carrier_)) {
            vy_ = f_.jump_speed;
            grounded_ = false;
            carrier_ = nullptr;
            airborne_once_ = true;
        } else if (jump_due_) {
            out_.no_jump = true;
        }
        jump_due_ = false;
    }

    const SeenBox* find_support() const {
        for (const SeenBox& b : boxes_) {
            if (!blocks(b.kind)) continue;
            if (x_ + kHalfW > b.x0 && x_ - kHalfW < b.x1 && std::fabs(y_ - f_.feet - b.y1) < 0.12f) return &b;
        }
        return nullptr;
    }

    // Sideways: the run, plus the carrier's own motion. True while the hero,
    // pressed against a side in the air, clings to it (friction).
    bool move_sideways() {
        const int dir = t_ >= f_.switch_after ? f_.dir2 : f_.dir;
        float dx = (dir * f_.run_speed + vx_) * kStep;
        if (grounded_ && carrier_) dx += carrier_->vx * kStep;
        float nx = x_ + dx;
        for (const SeenBox& b : boxes_) {
            if (!blocks(b.kind)) continue;
            const float ox = b.vx * t_, oy = b.vy * t_;
            if (!overlaps(nx - kSideW, y_ - f_.feet + 0.02f, nx + kSideW, y_ + kHalfH - 0.02f, b, ox, oy)) continue;
            if (dx > 0)
                nx = std::min(nx, b.x0 + ox - kSideW - 0.001f);
            else if (dx < 0)
                nx = std::max(nx, b.x1 + ox + kSideW + 0.001f);
            out_.blocked = true;
        }
        if (nx != x_ + dx) vx_ = 0;  // a side stops the slide
        if (grounded_) vx_ *= 0.9f;  // the ground's friction (a guess: the body itself has none)
        const bool clinging = f_.clings && nx != x_ + dx && !grounded_ && dir != 0;
        if (clinging) {
            vy_ = 0;
            out_.clung = true;
        }
        x_ = nx;
        return clinging;
    }

    // Carried up and down with what it stands on, until it walks off its edge.
    void ride_carrier() {
        y_ = carrier_->y1 + carrier_->vy * t_ + f_.feet;
        const float ox = carrier_->vx * t_;
        if (x_ - kHalfW >= carrier_->x1 + ox || x_ + kHalfW <= carrier_->x0 + ox) {
            grounded_ = false;
            carrier_ = nullptr;
            vy_ = 0;
        }
    }

    void fall() {
        vy_ -= f_.gravity * kStep;
        float ny = y_ + vy_ * kStep;
        for (const SeenBox& b : boxes_) {
            if (!blocks(b.kind)) continue;
            const float ox = b.vx * t_, oy = b.vy * t_;
            // The bodies' skins touch a little beyond their boxes: a hero a
            // hundredth past a corner still rests on it.
            if (!overlaps(x_ - kHalfW - 0.015f, ny - f_.feet, x_ + kHalfW + 0.015f, ny + kHalfH, b, ox, oy)) continue;
            if (vy_ <= 0 && y_ - f_.feet >= b.y1 + oy - 0.03f) {
                ny = b.y1 + oy + f_.feet;
                grounded_ = true;
                carrier_ = &b;
            } else if (vy_ > 0) {
                ny = std::min(ny, b.y0 + oy - kHalfH);
                vy_ = 0;
            }
        }
        y_ = ny;
        if (grounded_)
            land();
        else
            airborne_once_ = true;
    }

    // Down on the carrier: a spring throws the hero up again, spikes hurt.
    void land() {
        vy_ = 0;
        if (carrier_->kind == SeenKind::spring) {
            vy_ = f_.spring_speed;
            grounded_ = false;
            carrier_ = nullptr;
            return;
        }
        if (carrier_->kind == SeenKind::spikes) count_hit(carrier_->object);
        if (!airborne_once_) return;
        out_.landed = true;
        out_.land_kind = carrier_->kind;
        out_.land_on = carrier_->object;
        const float ox = carrier_->vx * t_;
        out_.land_margin = std::min(x_ - (carrier_->x0 + ox), carrier_->x1 + ox - x_);
        out_.land_width = carrier_->x1 - carrier_->x0;
    }

    void count_hit(const engine::Obj& what) {
        if (!hit_.insert(what.serial()).second) return;
        ++out_.hits;
        out_.first_hit = std::min(out_.first_hit, t_);
    }

    // Dangers and the pit.
    void touch_dangers() {
        for (const SeenBox& b : boxes_) {
            if (b.kind == SeenKind::kill) {
                if (overlaps(x_ - kHalfW, y_ - f_.feet, x_ + kHalfW, y_ + kHalfH, b, 0, 0)) out_.fatal = true;
                continue;
            }
            if (b.kind != SeenKind::danger) continue;
            if (overlaps(x_ - kHalfW - 0.05f, y_ - f_.feet - 0.05f, x_ + kHalfW + 0.05f, y_ + kHalfH + 0.05f, b,
                         b.vx * t_, b.vy * t_ + 0.5f * b.ay * t_ * t_))
                count_hit(b.object);
        }
    }

    const std::vector<SeenBox>& boxes_;
    const Forecast& f_;
    Outcome out_;
    float x_, y_, vx_, vy_;  // vx: a knockback's slide
    bool grounded_;
    bool airborne_once_;
    const SeenBox* carrier_ = nullptr;  // the box the hero stands on
    std::unordered_set<std::uint32_t> hit_;
    bool jump_due_;
    float t_ = 0;
};
}  // namespace

Outcome AutoplayView::forecast(const Forecast& f) const {
    HeroModel hero(boxes_, f);
    // A run that leaves the ground is followed down to where it lands.
    const int max_steps = int(3.5f / kStep);
    for (int i = 0; i < max_steps && hero.step(kill_y_); ++i) {
    }
    return hero.finish();
}

}  // namespace game
