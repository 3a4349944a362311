// The built-in player's boss fights: one tactic per zone boss, each the plan a
// careful player would follow, using only what the screen shows.
#include <cmath>
#include <vector>

#include "bosses/boss_tower.hpp"
#include "bosses/eyeballs.hpp"
#include "bosses/nave_boss05.hpp"
#include "bosses/slime_boss.hpp"
#include "bosses/tank.hpp"
#include "bosses/yellow_shooter_boss.hpp"
#include "devtools/autoplay.hpp"
#include "platform/game_object.hpp"
#include "player/move2.hpp"

namespace game {

namespace {
constexpr float kBossReach = 32.f;  // a boss this near takes over from exploring
constexpr float kShipHeroHeight = 1.05f;  // the hero's box, feet to head
constexpr float kShipClearGap = 7.f;      // how far the hero dashes clear of the low ship
constexpr int kShipOver = 1, kShipClear = 2;  // boss_phase_ in the ship fight

template <class T>
T* live_boss(engine::World& world, float hero_x) {
    T* found = nullptr;
    world.for_each<T>([&](T& b) {
        if (!found && b.hp > 0 && std::fabs(b.object().position().x - hero_x) < kBossReach) found = &b;
    });
    return found;
}

// The boss's box as the view sees it (its first collider), or its position.
struct Span {
    float x0, x1, y0, y1;
    float cx() const { return (x0 + x1) / 2; }
};
Span span_of(const AutoplayView& view, const engine::GameObject& o) {
    for (const SeenBox& b : view.boxes())
        if (b.object.get() == &o) return {b.x0, b.x1, b.y0, b.y1};
    const engine::Vec3 p = o.position();
    return {p.x - 1, p.x + 1, p.y - 1, p.y + 1};
}

// A narrow dip in the ground, lower than the ground on both sides: a place to
// let something pass overhead.
struct Trench {
    bool found = false;
    float x0 = 0, x1 = 0, bottom = 0;
    float cx() const { return (x0 + x1) / 2; }
};
std::vector<Trench> find_trenches(const AutoplayView& view, float x);

Trench find_trench(const AutoplayView& view, float x) {
    Trench best;
    for (const Trench& t : find_trenches(view, x))
        if (!best.found || std::fabs(t.cx() - x) < std::fabs(best.cx() - x)) best = t;
    return best;
}

std::vector<Trench> find_trenches(const AutoplayView& view, float x) {
    std::vector<Trench> out;
    for (const SeenBox& b : view.boxes()) {
        if (b.kind != SeenKind::solid || b.x1 - b.x0 > 3.2f || std::fabs(b.cx() - x) > 20) continue;
        bool left = false, right = false;
        for (const SeenBox& n : view.boxes()) {
            if (n.kind != SeenKind::solid || n.y1 < b.y1 + 1.5f) continue;
            if (std::fabs(n.x1 - b.x0) < 0.05f) left = true;
            if (std::fabs(n.x0 - b.x1) < 0.05f) right = true;
        }
        if (left && right) {
            Trench t;
            t.found = true;
            t.x0 = b.x0, t.x1 = b.x1, t.bottom = b.y1;
            out.push_back(t);
        }
    }
    return out;
}
}  // namespace

// Standing still would be hit soon and a jump straight up is not: hop.
bool Autoplayer::hop_over_danger(const Forecast& base, float within) const {
    if (!base.grounded) return false;
    Forecast stand = base;
    stand.dir = 0;
    stand.horizon = within + 0.2f;
    const Outcome s = view_.forecast(stand);
    if (s.hits == 0 || s.first_hit > within) return false;
    Forecast hop = stand;
    hop.jump = true;
    hop.until_landing = true;
    const Outcome j = view_.forecast(hop);
    return !j.fatal && j.hits == 0;
}

bool Autoplayer::boss_intent(engine::World& world, engine::GameObject& hero, move2& mover, Intent& out) {
    const engine::Vec3 p = hero.position();
    const Forecast base = base_forecast(hero, mover);
    if (tank* t = live_boss<tank>(world, p.x)) return fight_tank(*t, base, out);
    if (eyeballs* e = live_boss<eyeballs>(world, p.x))
        return hold_high_ground(world, hero, mover, e->object(), base, out, "eye");
    if (boss_tower* t = live_boss<boss_tower>(world, p.x))
        return behind_cover(world, hero, mover, t->object(), base, out, "tower");
    if (nave_boss05* n = live_boss<nave_boss05>(world, p.x)) return fight_ship(*n, base, out);
    if (slime_boss* s = live_boss<slime_boss>(world, p.x))
        return dodge_and_shoot(world, hero, mover, s->object(), base, out, "slime", 6.5f);
    if (yellow_shooter_boss* y = live_boss<yellow_shooter_boss>(world, p.x))
        return dodge_and_shoot(world, hero, mover, y->object(), base, out, "turret", 7.f);
    return false;
}

// The highest ground near a boss: from there the hero is level with a flyer.
// The hero makes its way there, then holds the middle, facing the boss.
bool Autoplayer::hold_high_ground(engine::World& world, engine::GameObject& hero, move2& mover,
                                  engine::GameObject& boss, const Forecast& base, Intent& out, const char* name) {
    const float bx = boss.position().x;
    const SeenBox* best = nullptr;
    for (const SeenBox& b : view_.boxes())
        if (b.kind == SeenKind::solid && std::fabs(b.cx() - bx) < 24 && (!best || b.y1 > best->y1)) best = &b;
    if (!best) return false;
    const float x = base.pos.x, feet = base.pos.y - base.feet;
    const float spot = best->cx();
    const int toward = spot > x ? 1 : -1;
    const bool on_top = std::fabs(feet - best->y1) < 0.2f && x > best->x0 && x < best->x1;
    if (!base.grounded && feet > best->y1 - 0.5f) {
        out.dir = steer_in_air(base, toward).dir;
        last_action_ = std::string(name) + ":air";
        return true;
    }
    if (!on_top) {
        out = explore(world, hero, mover, toward);
        last_action_ = std::string(name) + ":climb/" + last_action_;
        return true;
    }
    out.face = bx > x ? 1 : -1;
    out.dir = std::fabs(x - spot) > 0.3f ? toward : 0;
    if (hop_over_danger(base, 0.4f)) out.jump = true;
    last_action_ = std::string(name) + ":hold";
    return true;
}

// The battleship chases the hero, dropping beams while high and sinking to
// ram while low; it is level with the hero's shots only while low, and it turns
// only once it is 3 units past him, so it always comes back at him. While it is
// high the hero stands under it and steps out of its beams. Once it sinks he
// dashes clear of it, turns and shoots it as it comes, jumps as it arrives and
// dashes over its hull, and dashes clear again on the far side.
bool Autoplayer::fight_ship(nave_boss05& boss, const Forecast& base, Intent& out) {
    const Span s = span_of(view_, boss.object());
    const float head = base.pos.y - base.feet + kShipHeroHeight;
    const bool low = boss.speedy < 0 || s.y0 < head + 0.3f;  // low, or on its way down
    const int toward = s.cx() > base.pos.x ? 1 : -1;
    out.face = toward;
    out.dir = 0;
    if (!base.grounded && boss_phase_ == kShipOver) {
        // Over the hull: on along the jump, dashing once the feet are above it.
        const float feet = base.pos.y - base.feet;
        const bool passed = boss_want_ > 0 ? base.pos.x - 0.3f > s.x1 : base.pos.x + 0.3f < s.x0;
        out.dir = boss_want_;
        out.dash = !passed && feet > s.y1 + 0.02f;
        last_action_ = "ship:over";
        return true;
    }
    if (!base.grounded) {
        out.dir = steer_in_air(base, -toward).dir;
        last_action_ = "ship:air";
        return true;
    }
    if (boss_phase_ == kShipOver && jump_cooldown_ > 0) {  // still taking off
        out.dir = boss_want_;
        last_action_ = "ship:takeoff";
        return true;
    }
    if (boss_phase_ == kShipOver) boss_phase_ = kShipClear;  // landed beyond it
    if (low)
        ship_low(boss, base, out);
    else
        ship_high(base, toward, out);
    last_action_ += " hp=" + std::to_string(int(boss.hp));
    return true;
}

void Autoplayer::ship_low(nave_boss05& boss, const Forecast& base, Intent& out) {
    const Span s = span_of(view_, boss.object());
    const float x = base.pos.x, feet = base.pos.y - base.feet;
    const int toward = s.cx() > x ? 1 : -1;
    const float gap = toward > 0 ? s.x0 - (x + 0.3f) : (x - 0.3f) - s.x1;
    const bool coming = boss.speed != 0 && (boss.speed < 0) == (toward > 0);
    // How soon the feet are above its hull after a jump, and how near it is by then.
    const float rise = s.y1 + 0.1f - feet;
    const float v = base.jump_speed, disc = v * v - 2 * base.gravity * rise;
    const float up_time = disc > 0 ? (v - std::sqrt(disc)) / base.gravity : 1e9f;
    const float lead = (base.run_speed + std::fabs(boss.speed)) * up_time + 0.15f;
    if (boss_phase_ == kShipClear && gap >= kShipClearGap) boss_phase_ = 0;
    if (boss_phase_ != kShipClear && gap < lead - 0.6f) boss_phase_ = kShipClear;  // too near to jump it
    if (boss_phase_ == kShipClear) {
        Forecast f = base;
        f.dir = -toward;
        f.horizon = 0.3f;
        if (!view_.forecast(f).blocked) {
            out.dir = -toward;
            out.dash = true;
            last_action_ = "ship:clear";
            return;
        }
        boss_phase_ = 0;  // against the wall: over it is the way out
    }
    if (coming && gap < lead && up_time < 1e8f) {
        out.dir = toward;
        out.jump = true;
        boss_want_ = toward;
        boss_phase_ = kShipOver;
        last_action_ = "ship:jump";
        return;
    }
    last_action_ = "ship:shoot";
}

void Autoplayer::ship_high(const Forecast& base, int toward, Intent& out) {
    // Its beams fall from under it: step out of any that would hit.
    boss_phase_ = 0;
    Forecast stay = base;
    stay.dir = 0;
    stay.horizon = 0.8f;
    const Outcome o = view_.forecast(stay);
    if (o.hits > 0 && o.first_hit < 0.8f) {
        for (int dir : {-toward, toward}) {
            Forecast f = base;
            f.dir = dir;
            f.horizon = 0.6f;
            const Outcome a2 = view_.forecast(f);
            if (!a2.fatal && a2.hits == 0) {
                out.dir = dir;
                break;
            }
        }
    }
    last_action_ = "ship:wait";
}

// A boss that stands still and fires at where the hero is: keep at a distance
// in front of it, shooting, and step aside whenever standing would be hit.
bool Autoplayer::dodge_and_shoot(engine::World& world, engine::GameObject& hero, move2& mover,
                                 engine::GameObject& boss, const Forecast& base, Intent& out, const char* name,
                                 float distance) {
    const Span b = span_of(view_, boss);
    const float x = base.pos.x;
    const float spot = b.cx() > x ? b.x0 - distance : b.x1 + distance;
    const int toward = spot > x ? 1 : -1;
    if (!base.grounded) {
        out.dir = steer_in_air(base, toward).dir;
        last_action_ = std::string(name) + ":air";
        return true;
    }
    if (std::fabs(x - spot) > 2.5f) {
        out = explore(world, hero, mover, toward);
        last_action_ = std::string(name) + ":go/" + last_action_;
        return true;
    }
    auto trial = [&](int dir, float horizon) {
        Forecast f = base;
        f.dir = dir;
        f.horizon = horizon;
        return view_.forecast(f);
    };
    const Outcome stay = trial(0, 0.8f);
    out.face = b.cx() > x ? 1 : -1;
    out.dir = std::fabs(x - spot) > 0.3f ? toward : 0;
    if (stay.hits > 0 && stay.first_hit < 0.8f) {
        // Aside, whichever way stays clear (towards the spot first).
        for (int dir : {toward, -toward}) {
            const Outcome o = trial(dir, 0.6f);
            if (!o.fatal && o.hits == 0 && !o.blocked) {
                out.dir = dir;
                last_action_ = std::string(name) + ":aside";
                return true;
            }
        }
        if (hop_over_danger(base, 0.5f)) out.jump = true;
    }
    last_action_ = std::string(name) + ":shoot";
    return true;
}

// A low block between the hero and a boss that fires at the hero: the boss's
// shots end on it while the hero's fly on. The hero stands right behind it.
bool Autoplayer::behind_cover(engine::World& world, engine::GameObject& hero, move2& mover,
                              engine::GameObject& boss, const Forecast& base, Intent& out, const char* name) {
    const Span b = span_of(view_, boss);
    const float x = base.pos.x, feet = base.pos.y - base.feet;
    const SeenBox* cover = nullptr;
    for (const SeenBox& c : view_.boxes()) {
        if (c.kind != SeenKind::solid || c.x1 - c.x0 > 2.5f || c.x1 > b.x0 || b.x0 - c.x1 > 12) continue;
        bool on_ground = false;  // it stands on a floor that reaches its left side
        for (const SeenBox& f : view_.boxes())
            if (f.kind == SeenKind::solid && f.x0 < c.x0 - 1 && f.x1 >= c.x0 - 0.05f && c.y1 - f.y1 > 1.f &&
                c.y1 - f.y1 < 2.6f)
                on_ground = true;
        if (on_ground && (!cover || c.x1 > cover->x1)) cover = &c;
    }
    if (!cover) return false;
    const float spot = cover->x0 - 0.45f;
    const int toward = spot > x ? 1 : -1;
    if (!base.grounded) {
        out.dir = steer_in_air(base, toward).dir;
        last_action_ = std::string(name) + ":air";
        return true;
    }
    if (std::fabs(x - spot) > 1.5f || feet > cover->y1) {
        out = explore(world, hero, mover, toward);
        last_action_ = std::string(name) + ":go/" + last_action_;
        return true;
    }
    out.face = 1;
    out.dir = std::fabs(x - spot) > 0.15f ? toward : 0;
    last_action_ = std::string(name) + ":cover";
    return true;
}

// The tank drives over everything and fires only ahead of itself, so the hero
// shoots it from beside a trench, drops in when the tank or one of its orbs is
// about to arrive (orbs hit the trench's edge), lets the tank pass overhead,
// then climbs out and shoots its back as it drives away.
bool Autoplayer::fight_tank(tank& boss, const Forecast& base, Intent& out) {
    const Trench trench = find_trench(view_, base.pos.x);
    if (!trench.found) return false;
    const Span t = span_of(view_, boss.object());
    const float x = base.pos.x, y = base.pos.y, feet = y - base.feet;
    const bool in_trench = x > trench.x0 && x < trench.x1 && feet < trench.bottom + 0.6f;
    const float heading = float(boss.speed);  // its signed speed
    const float gap = t.cx() > x ? t.x0 - x : x - t.x1;
    const bool coming = heading != 0 && ((t.cx() > x) == (heading < 0));
    const bool over_trench = t.x1 > trench.x0 - 1.2f && t.x0 < trench.x1 + 1.2f;
    bool orb = false;  // one of its shots closing in
    for (const SeenBox& b : view_.boxes()) {
        if (b.kind != SeenKind::danger || b.object.get() == &boss.object()) continue;
        const float dx = b.cx() - x, dy = (b.y0 + b.y1) / 2 - y;
        if (std::fabs(dx) < 9 && std::fabs(dy) < 6 && dx * b.vx + dy * b.vy < 0) orb = true;
    }
    out.face = t.cx() > x ? 1 : -1;
    out.dir = 0;
    trench_ticks_ = in_trench ? trench_ticks_ + 1 : 0;
    const bool hide = (coming && (gap < 6.f || orb)) || over_trench;
    if (!base.grounded && !in_trench) {
        // On the way down into the trench keep going; else come down well.
        out.dir = hide ? (trench.cx() > x ? 1 : -1) : steer_in_air(base, boss_want_).dir;
        last_action_ = "tank:air";
        return true;
    }
    if (in_trench) {
        const bool out_now = (!coming && !over_trench) || (coming && gap > 11.f && !orb && trench_ticks_ > 30);
        if (out_now) {
            // Straight up first: a sideways start would cling to the trench's wall.
            // Out on the side away from the tank (or from where it is coming).
            boss_want_ = t.cx() > trench.cx() ? -1 : 1;
            if (coming) boss_want_ = -boss_want_;
            out.jump = true;
            air_dir_ = 0;
        }
        last_action_ = "tank:trench";
        return true;
    }
    if (hide) {
        out.dir = trench.cx() > x ? 1 : -1;
        last_action_ = "tank:hide";
        return true;
    }
    // Wait at the trench's edge on this side, shooting; hop over stray orbs.
    const float spot = x < trench.cx() ? trench.x0 - 0.7f : trench.x1 + 0.7f;
    if (std::fabs(x - spot) > 0.25f) out.dir = spot > x ? 1 : -1;
    if (!coming && hop_over_danger(base, 0.4f)) out.jump = true;
    last_action_ = "tank:shoot";
    return true;
}

}  // namespace game
