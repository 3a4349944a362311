/*
 * Drives the hero for one tick at a time by calling the same move and shot operations a player's
 * buttons reach, and decides whether a level is won or lost. Each tick first deals with open
 * panels, then refreshes the view of nearby boxes, takes an intent from the boss tactics or else
 * from exploring, optionally delays it to human reaction time, and turns it into calls on the
 * mover and the gun. The held direction, shot and jump counters persist between ticks, so
 * before_tick must run exactly once before each world tick. The win and loss checks keep no state
 * of their own.
 */
#include "devtools/autoplay.hpp"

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

// Presses the button that carries `call` under `panel` (its OK), as a click would.
bool press_ok(engine::GameObject& panel, const char* call) {
    // Searches depth first and stops at the first button whose call matches; a button with another
    // call does not end the search, its children are still tried.
    if (auto* b = panel.get<button_call>(); b && b->call == call) {
        b->run();
        return true;
    }
    for (engine::Obj c : panel.children())
        if (engine::GameObject* child = c.get(); child && press_ok(*child, call)) return true;
    return false;
}

}  // namespace

Autoplayer::Autoplayer() {
    // An unset variable or text that is not a number gives 0, which turns tracing off.
    const char* t = std::getenv("GAME_AUTOPLAY_TRACE");
    trace_ = t ? std::atoi(t) : 0;
}

// Delegates first so the trace level is read here too; human_ stays empty in the default
// constructor, and intents then act without delay.
Autoplayer::Autoplayer(const HumanLimits& limits) : Autoplayer() {
    human_.emplace(limits.reaction_ticks, limits.jitter_ticks, limits.seed);
}

bool level_finished(engine::World& world) {
    ui_management* ui = ui_management::inst.get();
    if (!ui) return false;
    engine::GameObject* panel = ui->complete.get();
    if (!panel || !panel->active()) return false;
    // A boss that falls after the hero does not win the level.
    engine::GameObject* hero = world.find("player").get();
    auto* bar = hero ? hero->get<hpbar>() : nullptr;
    // A hero that is missing or has no health bar counts as alive, so the panel alone decides.
    return !bar || bar->hp > 0;
}

bool level_lost(engine::World& world) {
    // A win takes precedence, so the two checks are never both true for the same state of the
    // world.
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
        // The count starts at 0 on the first tick a panel shows, so the press comes on the 21st
        // tick, and repeats each tick while the panel stays active.
        if (panel_ticks_ >= kPanelRead) press_ok(*panel, "exit_message");
    });
    world.for_each<history>([&](history& h) {
        engine::GameObject* panel = h.historyy.get();
        if (!panel || !panel->active()) return;
        showing = true;
        if (panel_ticks_ >= kPanelRead) press_ok(*panel, "close_history");
    });
    // Both kinds of panel share this count, and it restarts only after a tick with neither
    // showing.
    panel_ticks_ = showing ? panel_ticks_ + 1 : 0;
    return showing;
}

void Autoplayer::hold(int dir, move2& mover, bullet* gun) {
    // Calls go out only when the direction changes. held_dir_ starts at 2, which matches no
    // direction, so even a first 0 reaches move_idle.
    if (dir == held_dir_) return;
    held_dir_ = dir;
    if (dir > 0) {
        mover.move_right();
        if (gun) gun->right();
    } else if (dir < 0) {
        mover.move_left();
        if (gun) gun->left();
    } else {
        // The gun is not told about idling and keeps its last side, so standing shots go on the
        // same way.
        mover.move_idle();
    }
}

void Autoplayer::tap_shot(move2& mover, bullet* gun, bool shoot) {
    // A tap begun on tick 8 sets the count to 1, tick 9 makes it 2, and tick 10 makes it 3 and
    // releases. The release ignores `shoot`, so a tap always ends even if the intent changes
    // midway.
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
    // A missing body or a mass of 0 falls back to 1, which keeps the divisions below finite.
    const float mass = body && body->mass > 0 ? body->mass : 1.f;
    if (body) f.vel = body->velocity();
    f.grounded = mover.jumpfree;
    f.run_speed = mover.speed;
    f.jump_speed = mover.jump_force / mass;
    f.spring_speed = 18.f / mass;
    // Distance from the hero's position down to its feet, positive downwards, and never less than
    // this start value.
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
    // The sign is flipped: forecasts take gravity as a positive downward pull.
    if (auto* physics = engine::Physics2D::of(hero.world()))
        f.gravity = -physics->gravity().y * (body ? body->gravity_scale : 1.f);
    return f;
}

// A danger within a screen's half-width that was not in view before.
bool Autoplayer::sees_new_danger(float hero_x) {
    bool fresh = false;
    // The distance test comes before the insert, so a danger far off is not marked as seen until
    // it comes near. The loop runs on after a hit so that dangers arriving together are all
    // recorded in one tick.
    for (const SeenBox& b : view_.boxes())
        if (b.kind == SeenKind::danger && std::fabs(b.cx() - hero_x) < 9.f && seen_dangers_.insert(b.object.serial()).second)
            fresh = true;
    return fresh;
}

void Autoplayer::before_tick(engine::World& world) {
    ++tick_;
    if (!set_up_) setup(world);
    engine::GameObject* hero = world.find("player").get();
    move2* mover = hero ? hero->get<move2>() : nullptr;
    if (!mover || mover->life < 1) return;
    bullet* gun = hero->get<bullet>();
    // Panels come before the time scale check; the other way round, a panel showing while time is
    // stopped would never get its OK pressed.
    if (close_panels(world)) return;
    if (world.time_scale() <= 0) return;

    const engine::Vec3 p = hero->position();
    // Progress is measured from the last recorded best, so slow creeping still counts: from 10.0,
    // x = 10.2 changes nothing, but 10.3 becomes the new best.
    if (p.x > best_x_ + 0.25f) {
        best_x_ = p.x;
        since_progress_ = 0;
    } else {
        ++since_progress_;
    }

    // Both the tactics and sees_new_danger read this view, so it has to be refreshed before either
    // runs.
    view_.observe(world, *hero);
    Intent in;
    // When no boss tactic takes charge, explore replaces the whole intent, including anything a
    // tactic had already written to it.
    if (!boss_intent(world, *hero, *mover, in)) in = explore(world, *hero, *mover, 1);
    if (human_) in = human_->pass(in, sees_new_danger(p.x));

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
        // Counted down before the test above, so a jump on tick 100 allows the next on tick 112 at
        // the earliest, provided no tick between returns early.
        jump_cooldown_ = 12;
    }
    // A dash goes the way the hero faces: only once he has turned to the held side.
    if (in.dash && in.dir != 0 && (in.dir > 0) == mover->side && !mover->dash_active) mover->dash();
    // Runs after hold, so a turn made this tick reaches the gun before the shot does.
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
