// The built-in player's way through a level: each tick it weighs a run, a jump
// and standing still, shoots what stands in its line of fire, and steers in the
// air to the best landing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "devtools/autoplay.hpp"
#include "player/move2.hpp"

namespace game {

namespace {
constexpr int kTargetTicks = 8 * 60; // longest stop for one enemy
constexpr float kShotRange = 10.f;

// Far enough inside what it lands on (a narrow step allows less).
bool inside(const Outcome& o, float want) { return o.land_margin > std::min(want, o.land_width / 2 - 0.15f); }

bool good_landing(const Outcome& o) {
    return !o.fatal && !o.no_jump && o.hits == 0 && o.landed && o.land_kind == SeenKind::solid && inside(o, 0.4f);
}

bool safe(const Outcome& o) {
    return !o.fatal && o.hits == 0 && !o.clung && o.land_kind != SeenKind::wall;
}

Outcome run_for(const AutoplayView& view, const Forecast& base, int dir) {
    Forecast f = base;
    f.dir = dir;
    f.horizon = 0.5f;
    return view.forecast(f);
}

Outcome jump_for(const AutoplayView& view, const Forecast& base, int dir) {
    Forecast f = base;
    f.dir = dir;
    f.jump = true;
    f.until_landing = true;
    return view.forecast(f);
}
}  // namespace

Autoplayer::Intent Autoplayer::steer_in_air(const Forecast& base, int want) {
    // Plans for the rest of the flight: hold a direction, or hold one and turn
    // to another a little later (rise clear of a ledge, then move over it).
    struct Plan {
        int dir, dir2;
        float after;
    };
    std::vector<Plan> plans = {{air_dir_, air_dir_, 1e9f}, {1, 1, 1e9f}, {0, 0, 1e9f}, {-1, -1, 1e9f}};
    for (float d : {0.1f, 0.2f, 0.3f, 0.45f, 0.6f, 0.8f})
        for (int first : {0, -want}) plans.push_back({first, want, d});
    Intent best;
    int best_score = -1000000;
    for (const Plan& p : plans) {
        Forecast f = base;
        f.dir = p.dir;
        f.dir2 = p.dir2;
        f.switch_after = p.after;
        f.until_landing = true;
        Outcome o = view_.forecast(f);
        int score = 0;
        if (o.fatal) score -= 100000;
        score -= o.hits * 1000;
        if (o.landed && o.land_kind == SeenKind::wall) score -= 500;
        if (o.landed && !inside(o, 0.2f)) score -= 200;  // the feet would miss the edge
        if (!o.landed && !o.fatal) score -= 300;  // clinging, or still bouncing
        score += int(o.end_x * 4 * float(want));
        if (p.dir == air_dir_ && p.after > 100) score += 2;  // no dithering
        if (trace_ > 3)
            std::fprintf(stderr, "  plan %d>%d@%.2f: score %d fatal %d hits %d landed %d kind %d margin %.2f end %.2f,%.2f clung %d\n",
                         p.dir, p.dir2, p.after, score, o.fatal, o.hits, o.landed, int(o.land_kind), o.land_margin,
                         o.end_x, o.end_y, o.clung);
        if (score > best_score) {
            best_score = score;
            best.dir = p.dir;
        }
    }
    air_dir_ = best.dir;
    return best;
}

Autoplayer::Intent Autoplayer::explore(engine::World&, engine::GameObject& hero, move2& mover, int want) {
    const int w = want < 0 ? -1 : 1;  // the way on
    Intent in;
    in.dir = w;
    const Forecast base = base_forecast(hero, mover);
    if (teeter_off(base, in)) return in;
    if (!base.grounded) {
        Intent a = steer_in_air(base, w);
        last_action_ = a.dir > 0 ? "air>" : a.dir < 0 ? "air<" : "air.";
        return a;
    }
    const InLine line = enemies_in_line(base, w);
    const Trials tr = weigh_moves(base, w, line);
    if (fight_in_line(base, line, tr.stand, w, in)) return in;
    if (move_on(base, tr, w, in)) return in;
    return least_bad(base, tr, w);
}

// Resting on a corner with the feet over the edge: no jump from there, so
// step back onto the ground, towards the middle of whatever the body rests on.
bool Autoplayer::teeter_off(const Forecast& base, Intent& in) {
    const bool resting = !base.grounded && std::fabs(base.pos.y - last_y_) < 0.005f;
    last_y_ = base.pos.y;
    teeter_ticks_ = resting ? teeter_ticks_ + 1 : 0;
    if (teeter_ticks_ <= 10) return false;
    in.dir = teeter_ticks_ % 60 < 30 ? -1 : 1;
    for (const SeenBox& b : view_.boxes()) {
        const float feet = base.pos.y - base.feet;
        if (b.kind == SeenKind::danger || b.kind == SeenKind::kill) continue;
        if (std::fabs(feet - b.y1) < 0.1f && base.pos.x + 0.32f > b.x0 && base.pos.x - 0.32f < b.x1) {
            in.dir = (b.x0 + b.x1) / 2 > base.pos.x ? 1 : -1;
            break;
        }
    }
    last_action_ = "teeter";
    return true;
}

// An enemy in the line of fire, ahead or close behind.
Autoplayer::InLine Autoplayer::enemies_in_line(const Forecast& base, int w) const {
    const float x = base.pos.x, y = base.pos.y;
    InLine line;
    for (const SeenBox& b : view_.boxes()) {
        if (!b.enemy) continue;
        if (b.y0 > y + 0.15f || b.y1 < y - 0.15f) continue;
        const float fx = (b.cx() - x) * float(w);  // distance along the way on
        if (fx > 0.3f && fx < kShotRange && (!line.ahead || fx < (line.ahead->cx() - x) * float(w))) line.ahead = &b;
        if (fx < -0.3f && fx > -6.f && (!line.behind || fx > (line.behind->cx() - x) * float(w))) line.behind = &b;
    }
    return line;
}

// A run, standing still and a jump on, and whether the run or a jump lands well.
Autoplayer::Trials Autoplayer::weigh_moves(const Forecast& base, int w, const InLine& line) const {
    const float x = base.pos.x;
    Trials tr;
    tr.run = run_for(view_, base, w);
    tr.stand = run_for(view_, base, 0);
    tr.jump = jump_for(view_, base, w);
    const Outcome& R = tr.run;
    if (trace_ > 3) {
        const Outcome JS0 = jump_for(view_, base, 0);
        for (auto [n, o] : {std::pair<const char*, const Outcome*>{"R", &R}, {"S", &tr.stand}, {"J", &tr.jump},
                            {"JS", &JS0}})
            std::fprintf(stderr, "  %s: fatal %d hits %d first %.2f landed %d margin %.2f end %.2f,%.2f blocked %d\n", n,
                         o->fatal, o->hits, o->first_hit, o->landed, o->land_margin, o->end_x, o->end_y, o->blocked);
        if (line.ahead) std::fprintf(stderr, "  ahead at %.2f\n", line.ahead->cx());
    }
    tr.run_ok = safe(R) && R.grounded && !R.clung &&
                (R.landed ? R.land_kind == SeenKind::solid && inside(R, 0.4f) : true) && (R.end_x - x) * float(w) > 1.2f;
    tr.jump_ok = good_landing(tr.jump) && (tr.jump.end_x - x) * float(w) > 0.5f;
    // Straight up first, then over: for a step right in front.
    for (float d : {0.15f, 0.3f, 0.45f}) {
        if (tr.jump_ok) break;
        Forecast f = base;
        f.dir = 0;
        f.dir2 = w;
        f.switch_after = d;
        f.jump = true;
        f.until_landing = true;
        const Outcome o = view_.forecast(f);
        tr.jump_ok = good_landing(o) && (o.end_x - x) * float(w) > 0.5f;
    }
    return tr;
}

// Hop the shots of an enemy ahead, stop and shoot it, or turn and shoot one
// coming from behind.
bool Autoplayer::fight_in_line(const Forecast& base, const InLine& line, const Outcome& S, int w, Intent& in) {
    const float x = base.pos.x;
    // Shots coming at a hero who stands and shoots: hop them in place, at the
    // last moment so that the hop is over before the next one.
    if (line.ahead && !safe(S) && hop_over_danger(base, 0.3f)) {
        in.dir = 0;
        in.face = w;
        in.jump = true;
        air_dir_ = 0;
        last_action_ = "hop!";
        return true;
    }
    // Stop and shoot at an enemy in front while standing is safe for a while.
    const bool stand_ok = !S.fatal && (S.hits == 0 || S.first_hit > 0.3f);
    if (line.ahead && stand_ok) {
        if (line.ahead->object == target_) {
            ++target_ticks_;
        } else {
            target_ = line.ahead->object;
            target_ticks_ = 0;
        }
        if (target_ticks_ < kTargetTicks) {
            in.dir = 0;
            in.face = w;
            last_action_ = "shoot>";
            return true;
        }
    }
    // One coming from behind: turn and shoot it, and keep at it for a while
    // (its speed as seen from tick to tick is noisy).
    // Too close to stand: run on, and do not turn back for a while.
    if (line.behind && !stand_ok) {
        turn_ticks_ = 0;
        no_turn_ticks_ = 45;
    }
    if (no_turn_ticks_ > 0) --no_turn_ticks_;
    if (line.behind && !line.ahead && stand_ok && no_turn_ticks_ == 0 && turn_ticks_ == 0 &&
        (line.behind->vx * float(w) > 0.3f || std::fabs(line.behind->cx() - x) < 3.f))
        turn_ticks_ = 40;
    if (turn_ticks_ > 0 && line.behind && !line.ahead && stand_ok) {
        --turn_ticks_;
        in.dir = 0;
        in.face = -w;
        last_action_ = "shoot<";
        return true;
    }
    turn_ticks_ = 0;
    return false;
}

// On by a run or a jump, walking up to a jump a few steps on, or waiting.
bool Autoplayer::move_on(const Forecast& base, const Trials& tr, int w, Intent& in) {
    const float x = base.pos.x;
    if (tr.run_ok) {
        last_action_ = "run";
        return true;
    }
    if (tr.jump_ok) {
        in.jump = true;
        air_dir_ = w;
        last_action_ = "jump";
        return true;
    }
    // A jump a few steps further on works: walk up to it.
    for (float d : {0.1f, 0.2f, 0.3f, 0.45f}) {
        Forecast f = base;
        f.jump = true;
        f.jump_after = d;
        f.until_landing = true;
        const Outcome o = view_.forecast(f);
        if (good_landing(o) && (o.end_x - x) * float(w) > 0.5f) {
            last_action_ = "approach";
            return true;
        }
    }
    // Long stand-stills (no platform comes, a step too high): try a jump anyway.
    if (since_progress_ > 12 * 60 && !tr.jump.fatal) {
        in.jump = true;
        air_dir_ = w;
        last_action_ = "jump!";
        return true;
    }
    if (safe(tr.stand)) {
        in.dir = 0;
        last_action_ = "wait";
        return true;
    }
    return false;
}

// A hop in place, else (everything hurts) the least bad, backing off included.
Autoplayer::Intent Autoplayer::least_bad(const Forecast& base, const Trials& tr, int w) {
    Intent in;
    in.dir = w;
    const Outcome JS = jump_for(view_, base, 0);
    if (good_landing(JS)) {
        in.dir = 0;
        in.jump = true;
        air_dir_ = 0;
        last_action_ = "hop";
        return in;
    }
    const Outcome L = run_for(view_, base, -w), JL = jump_for(view_, base, -w);
    struct Option {
        const Outcome* o;
        int dir;
        bool jump;
    };
    const Option options[] = {{&tr.run, w, false}, {&tr.jump, w, true}, {&tr.stand, 0, false},
                              {&JS, 0, true},      {&L, -w, false},     {&JL, -w, true}};
    const Option* best = nullptr;
    int best_score = -1000000;
    for (const Option& op : options) {
        int score = op.o->fatal ? -100000 : 0;
        score -= op.o->hits * 1000;
        score += int(std::min(op.o->first_hit, 3.f) * 100);
        score += op.dir * w * 5;
        if (score > best_score) {
            best_score = score;
            best = &op;
        }
    }
    in.dir = best->dir;
    in.jump = best->jump;
    if (in.jump) air_dir_ = in.dir;
    last_action_ = "dodge";
    return in;
}

}  // namespace game
