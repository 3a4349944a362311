#include "app/autoplay.hpp"

#include "flow/upgrade_prices.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "flow/button_call.hpp"
#include "flow/history.hpp"
#include "flow/open_messages.hpp"
#include "flow/ui_management.hpp"
#include "platform/game_object.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/physics2d.hpp"
#include "player/bullet.hpp"
#include "player/hpbar.hpp"
#include "player/move2.hpp"

namespace game {

namespace {
constexpr int kShotEvery = 8;        // ticks between shot taps (7.5 a second)
constexpr int kShotHold = 2;         // ticks a tap holds the shot
constexpr int kPanelRead = 20;       // ticks a panel stays before OK is pressed
constexpr int kTargetTicks = 8 * 60; // longest stop for one enemy
constexpr float kShotRange = 10.f;

// Presses the button that carries `call` under `panel` (its OK), as a click would.
bool press_ok(engine::GameObject& panel, const char* call) {
    if (auto* b = panel.get<button_call>(); b && b->call == call) {
        b->run();
        return true;
    }
    for (engine::Obj c : panel.children())
        if (engine::GameObject* child = c.get(); child && press_ok(*child, call)) return true;
    return false;
}

// Far enough inside what it lands on (a narrow step allows less).
bool inside(const Outcome& o, float want) { return o.land_margin > std::min(want, o.land_width / 2 - 0.15f); }

bool good_landing(const Outcome& o) {
    return !o.fatal && !o.no_jump && o.hits == 0 && o.landed && o.land_kind == SeenKind::solid && inside(o, 0.4f);
}

bool safe(const Outcome& o) {
    return !o.fatal && o.hits == 0 && !o.clung && o.land_kind != SeenKind::wall;
}
}  // namespace

Autoplayer::Autoplayer() {
    const char* t = std::getenv("GAME_AUTOPLAY_TRACE");
    trace_ = t ? std::atoi(t) : 0;
}

void grant_upgrades(engine::ProgressStore& store, int cheapest) {
    int damage = upgrades::kNoUpgradeDamage;
    float atk = upgrades::kNoUpgradeAtk;
    for (int i = 0; i < cheapest && i < int(upgrades::kCheapestFirst.size()); ++i) {
        const upgrades::Upgrade& u = upgrades::kCheapestFirst[std::size_t(i)];
        damage -= u.less_damage;
        atk += u.more_atk;
        store.set_string(u.key, "true");
    }
    store.set_float("atk", atk);
    store.set_int("damage", damage);
}

bool level_finished(engine::World& world) {
    ui_management* ui = ui_management::inst.get();
    if (!ui) return false;
    engine::GameObject* panel = ui->complete.get();
    if (!panel || !panel->active()) return false;
    // A boss that falls after the hero does not win the level.
    engine::GameObject* hero = world.find("player").get();
    auto* bar = hero ? hero->get<hpbar>() : nullptr;
    return !bar || bar->hp > 0;
}

bool level_lost(engine::World& world) {
    if (level_finished(world)) return false;
    engine::GameObject* hero = world.find("player").get();
    if (auto* bar = hero ? hero->get<hpbar>() : nullptr; bar && bar->hp <= 0) return true;
    ui_management* ui = ui_management::inst.get();
    if (ui && ui->game_over) return true;
    engine::GameObject* panel = ui ? ui->fail.get() : nullptr;
    return panel && panel->active();
}

void Autoplayer::setup(engine::World& world) {
    set_up_ = true;
    auto& store = world.store();
    if (!store.has_key("atk")) store.set_float("atk", 1.5f);
    if (!store.has_key("damage")) store.set_int("damage", 25);
}

bool Autoplayer::close_panels(engine::World& world) {
    bool showing = false;
    world.for_each<open_messages>([&](open_messages& m) {
        engine::GameObject* panel = m.message.get();
        if (!panel || !panel->active()) return;
        showing = true;
        if (panel_ticks_ >= kPanelRead) press_ok(*panel, "exit_message");
    });
    world.for_each<history>([&](history& h) {
        engine::GameObject* panel = h.historyy.get();
        if (!panel || !panel->active()) return;
        showing = true;
        if (panel_ticks_ >= kPanelRead) press_ok(*panel, "close_history");
    });
    panel_ticks_ = showing ? panel_ticks_ + 1 : 0;
    return showing;
}

void Autoplayer::hold(int dir, move2& mover, bullet* gun) {
    if (dir == held_dir_) return;
    held_dir_ = dir;
    if (dir > 0) {
        mover.move_right();
        if (gun) gun->right();
    } else if (dir < 0) {
        mover.move_left();
        if (gun) gun->left();
    } else {
        mover.move_idle();
    }
}

void Autoplayer::tap_shot(move2& mover, bullet* gun, bool shoot) {
    if (shot_held_ > 0 && ++shot_held_ > kShotHold) {
        mover.move_shot_exit();
        if (gun) gun->shot_exit();
        shot_held_ = 0;
    } else if (shoot && shot_held_ == 0 && tick_ % kShotEvery == 0) {
        mover.move_shot();
        if (gun) gun->shot();
        shot_held_ = 1;
    }
}

Forecast Autoplayer::base_forecast(engine::GameObject& hero, move2& mover) const {
    Forecast f;
    const engine::Vec3 p = hero.position();
    f.pos = {p.x, p.y};
    auto* body = hero.get<engine::Body>();
    const float mass = body && body->mass > 0 ? body->mass : 1.f;
    if (body) f.vel = body->velocity();
    f.grounded = mover.jumpfree;
    f.run_speed = mover.speed;
    f.jump_speed = mover.jump_force / mass;
    f.spring_speed = 18.f / mass;
    f.clings = true;  // the side sensor grips walls even when the body slides
    // The lowest solid collider of the hero (its feet) gives where it stands.
    float lowest = 0.525f;
    auto bottom_of = [&](engine::GameObject& o) {
        const float oy = o.position().y, sy = std::fabs(o.lossy_scale().y);
        for (const auto& c : o.components())
            if (auto* box = dynamic_cast<engine::BoxCollider*>(c.get()); box && !box->overlap_only)
                lowest = std::max(lowest, p.y - (oy + box->offset.y * sy - box->size.y * sy / 2));
    };
    bottom_of(hero);
    for (engine::Obj c : hero.children())
        if (engine::GameObject* child = c.get()) bottom_of(*child);
    f.feet = lowest;
    if (auto* physics = engine::Physics2D::of(hero.world()))
        f.gravity = -physics->gravity().y * (body ? body->gravity_scale : 1.f);
    return f;
}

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
    Forecast base = base_forecast(hero, mover);
    // Resting on a corner with the feet over the edge: no jump from there, so
    // step back onto the ground.
    const bool resting = !base.grounded && std::fabs(base.pos.y - last_y_) < 0.005f;
    last_y_ = base.pos.y;
    teeter_ticks_ = resting ? teeter_ticks_ + 1 : 0;
    if (teeter_ticks_ > 10) {
        // Towards the middle of whatever the body rests on.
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
        return in;
    }
    if (!base.grounded) {
        Intent a = steer_in_air(base, w);
        last_action_ = a.dir > 0 ? "air>" : a.dir < 0 ? "air<" : "air.";
        return a;
    }
    const float x = base.pos.x, y = base.pos.y;

    // An enemy in the line of fire, ahead or close behind.
    const SeenBox* ahead = nullptr;
    const SeenBox* behind = nullptr;
    for (const SeenBox& b : view_.boxes()) {
        if (!b.enemy) continue;
        if (b.y0 > y + 0.15f || b.y1 < y - 0.15f) continue;
        const float fx = (b.cx() - x) * float(w);  // distance along the way on
        if (fx > 0.3f && fx < kShotRange && (!ahead || fx < (ahead->cx() - x) * float(w))) ahead = &b;
        if (fx < -0.3f && fx > -6.f && (!behind || fx > (behind->cx() - x) * float(w))) behind = &b;
    }

    auto run = [&](int dir) {
        Forecast f = base;
        f.dir = dir;
        f.horizon = 0.5f;
        return view_.forecast(f);
    };
    auto jump = [&](int dir) {
        Forecast f = base;
        f.dir = dir;
        f.jump = true;
        f.until_landing = true;
        return view_.forecast(f);
    };
    const Outcome R = run(w), S = run(0), J = jump(w);
    if (trace_ > 3) {
        const Outcome JS0 = jump(0);
        for (auto [n, o] : {std::pair<const char*, const Outcome*>{"R", &R}, {"S", &S}, {"J", &J}, {"JS", &JS0}})
            std::fprintf(stderr, "  %s: fatal %d hits %d first %.2f landed %d margin %.2f end %.2f,%.2f blocked %d\n", n,
                         o->fatal, o->hits, o->first_hit, o->landed, o->land_margin, o->end_x, o->end_y, o->blocked);
        if (ahead) std::fprintf(stderr, "  ahead at %.2f\n", ahead->cx());
    }
    const bool run_ok = safe(R) && R.grounded && !R.clung &&
                        (R.landed ? R.land_kind == SeenKind::solid && inside(R, 0.4f) : true) &&
                        (R.end_x - x) * float(w) > 1.2f;
    bool jump_ok = good_landing(J) && (J.end_x - x) * float(w) > 0.5f;
    // Straight up first, then over: for a step right in front.
    for (float d : {0.15f, 0.3f, 0.45f}) {
        if (jump_ok) break;
        Forecast f = base;
        f.dir = 0;
        f.dir2 = w;
        f.switch_after = d;
        f.jump = true;
        f.until_landing = true;
        const Outcome o = view_.forecast(f);
        jump_ok = good_landing(o) && (o.end_x - x) * float(w) > 0.5f;
    }

    // Shots coming at a hero who stands and shoots: hop them in place, at the
    // last moment so that the hop is over before the next one.
    if (ahead && !safe(S) && hop_over_danger(base, 0.3f)) {
        in.dir = 0;
        in.face = w;
        in.jump = true;
        air_dir_ = 0;
        last_action_ = "hop!";
        return in;
    }
    // Stop and shoot at an enemy in front while standing is safe for a while.
    const bool stand_ok = !S.fatal && (S.hits == 0 || S.first_hit > 0.3f);
    if (ahead && stand_ok) {
        if (ahead->object == target_) {
            ++target_ticks_;
        } else {
            target_ = ahead->object;
            target_ticks_ = 0;
        }
        if (target_ticks_ < kTargetTicks) {
            in.dir = 0;
            in.face = w;
            last_action_ = "shoot>";
            return in;
        }
    }
    // One coming from behind: turn and shoot it, and keep at it for a while
    // (its speed as seen from tick to tick is noisy).
    // Too close to stand: run on, and do not turn back for a while.
    if (behind && !stand_ok) {
        turn_ticks_ = 0;
        no_turn_ticks_ = 45;
    }
    if (no_turn_ticks_ > 0) --no_turn_ticks_;
    if (behind && !ahead && stand_ok && no_turn_ticks_ == 0 && turn_ticks_ == 0 &&
        (behind->vx * float(w) > 0.3f || std::fabs(behind->cx() - x) < 3.f))
        turn_ticks_ = 40;
    if (turn_ticks_ > 0 && behind && !ahead && stand_ok) {
        --turn_ticks_;
        in.dir = 0;
        in.face = -w;
        last_action_ = "shoot<";
        return in;
    }
    turn_ticks_ = 0;
    if (run_ok) {
        last_action_ = "run";
        return in;
    }
    if (jump_ok) {
        in.jump = true;
        air_dir_ = w;
        last_action_ = "jump";
        return in;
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
            return in;
        }
    }
    // Long stand-stills (no platform comes, a step too high): try a jump anyway.
    if (since_progress_ > 12 * 60 && !J.fatal) {
        in.jump = true;
        air_dir_ = w;
        last_action_ = "jump!";
        return in;
    }
    if (safe(S)) {
        in.dir = 0;
        last_action_ = "wait";
        return in;
    }
    const Outcome JS = jump(0);
    if (good_landing(JS)) {
        in.dir = 0;
        in.jump = true;
        air_dir_ = 0;
        last_action_ = "hop";
        return in;
    }
    // Everything hurts: take the least bad, backing off included.
    const Outcome L = run(-w), JL = jump(-w);
    struct Option {
        const Outcome* o;
        int dir;
        bool jump;
    };
    const Option options[] = {{&R, w, false}, {&J, w, true}, {&S, 0, false}, {&JS, 0, true}, {&L, -w, false},
                              {&JL, -w, true}};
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

void Autoplayer::before_tick(engine::World& world) {
    ++tick_;
    if (!set_up_) setup(world);
    engine::GameObject* hero = world.find("player").get();
    move2* mover = hero ? hero->get<move2>() : nullptr;
    if (!mover || mover->life < 1) return;
    bullet* gun = hero->get<bullet>();
    if (close_panels(world)) return;
    if (world.time_scale() <= 0) return;

    const engine::Vec3 p = hero->position();
    if (p.x > best_x_ + 0.25f) {
        best_x_ = p.x;
        since_progress_ = 0;
    } else {
        ++since_progress_;
    }

    view_.observe(world, *hero);
    Intent in;
    if (!boss_intent(world, *hero, *mover, in)) in = explore(world, *hero, *mover, 1);

    // Facing for a standing shot: a one-tick press of that direction turns the hero.
    const bool facing_right = gun ? gun->side != "left" : mover->side;
    if (in.dir == 0 && in.face != 0 && (in.face > 0) != facing_right) {
        hold(in.face, *mover, gun);
    } else {
        hold(in.dir, *mover, gun);
    }
    // One press per jump: the feet still touch the ground for a tick or two after
    // the impulse, and a second press would add a second impulse.
    if (jump_cooldown_ > 0) --jump_cooldown_;
    if (in.jump && mover->jumpfree && jump_cooldown_ == 0) {
        mover->move_jump();
        jump_cooldown_ = 12;
    }
    // A dash goes the way the hero faces: only once he has turned to the held side.
    if (in.dash && in.dir != 0 && (in.dir > 0) == mover->side && !mover->dash_active) mover->dash();
    tap_shot(*mover, gun, in.shoot);

    if (trace_ > 0 && (trace_ > 1 || tick_ % 30 == 0)) {
        auto* bar = hero->get<hpbar>();
        auto* body = hero->get<engine::Body>();
        const engine::Vec2 v = body ? body->velocity() : engine::Vec2{};
        std::fprintf(stderr, "autoplay t=%d x=%.2f y=%.2f v=(%.2f,%.2f) hp=%d ground=%d state=%s/%s %s\n", tick_,
                     p.x, p.y, v.x, v.y, bar ? bar->hp : -1, int(mover->jumpfree), mover->player_state.c_str(),
                     mover->player_state_x.c_str(), last_action_.c_str());
        if (trace_ > 2)
            if (auto* physics = engine::Physics2D::of(world))
                for (engine::Obj o : physics->overlap_box({p.x, p.y - 0.525f}, {0.4f, 0.12f}, true))
                    if (o.get() && o.get() != hero && o.get()->parent() != hero)
                        std::fprintf(stderr, "   feet touch %s (%s)\n", o.get()->name.c_str(), o.get()->tag.c_str());
    }
}

}  // namespace game
