#pragma once
// The six bosses, each built into a test arena far to the right of the hero
// (so that neither touches the other) with stand-in templates, together with
// what the table of boss deaths says about it.
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bosses/boss_tower.hpp"
#include "bosses/eyeballs.hpp"
#include "bosses/nave_boss05.hpp"
#include "bosses/slime_boss.hpp"
#include "bosses/tank.hpp"
#include "bosses/yellow_shooter_boss.hpp"
#include "boss_scene.hpp"

namespace boss_test {

struct BossKind {
    std::string name;
    std::function<GameObject&(Arena&)> make;
    std::function<float&(GameObject&)> hp;
    std::string mark;       // the zone mark written at death
    int mark_value;
    float complete_wait;    // seconds from the death to the mission-complete panel
    float removal;          // seconds from the death to the removal of its object
    bool explosion;         // spawns its explosion on death
    bool writes_level_key;  // its panel also opens the next level
};

inline void PrintTo(const BossKind& k, std::ostream* os) { *os << k.name; }

inline const std::vector<BossKind>& boss_kinds() {
    static const std::vector<BossKind> kinds = {
        {"tank",
         [](Arena& a) -> GameObject& {
             auto& b = a.boss<game::tank>("tank", {30, 2}, {0.8f, 0.6f});
             b.origin = a.muzzle(b.object(), "tank_muzzle", {0.4f, 0.1f});
             b.purple_bullet = a.tmpl("orb");
             b.explosion = a.tmpl("boom");
             return b.object();
         },
         [](GameObject& o) -> float& { return o.get<game::tank>()->hp; }, "complete1", 1, 1.9f, 3, true, true},
        {"eyeballs",
         [](Arena& a) -> GameObject& {
             auto& b = a.boss<game::eyeballs>("eyeballs", {30, 4}, {3, 3});
             b.origin = a.muzzle(b.object(), "eye_origin", {0, -1});
             b.eye_son = a.tmpl("orb");
             return b.object();
         },
         [](GameObject& o) -> float& { return o.get<game::eyeballs>()->hp; }, "complete2", 2, 1.5f, 2.5f, false,
         true},
        {"boss_tower",
         [](Arena& a) -> GameObject& {
             auto& b = a.boss<game::boss_tower>("boss_tower", {30, 2}, {3, 4}, true);
             b.origin = a.muzzle(b.object(), "tower_muzzle", {-1.5f, 1});
             b.purple_bullet = a.tmpl("orb");
             b.explosion = a.tmpl("boom");
             return b.object();
         },
         [](GameObject& o) -> float& { return o.get<game::boss_tower>()->hp; }, "complete3", 3, 1.7f, 3, true,
         false},
        {"slime_boss",
         [](Arena& a) -> GameObject& {
             auto& b = a.boss<game::slime_boss>("slime_boss", {30, 1.5f}, {4, 3});
             b.origin = a.muzzle(b.object(), "slime_mouth", {-1, 0});
             b.ball_shot = a.tmpl("orb");
             return b.object();
         },
         [](GameObject& o) -> float& { return o.get<game::slime_boss>()->hp; }, "complete4", 4, 3, 4, false, false},
        {"nave_boss05",
         [](Arena& a) -> GameObject& {
             auto& b = a.boss<game::nave_boss05>("nave_boss05", {30, 6}, {3, 1.5f});
             b.origin = a.muzzle(b.object(), "bomb_bay", {0, -1});
             b.blue_beam = a.tmpl("orb");
             b.explosion = a.tmpl("boom");
             return b.object();
         },
         [](GameObject& o) -> float& { return o.get<game::nave_boss05>()->hp; }, "complete5", 5, 1.8f, 2.8f, true,
         false},
        {"yellow_shooter_boss",
         [](Arena& a) -> GameObject& {
             auto& b = a.boss<game::yellow_shooter_boss>("yellow_shooter_boss", {30, 3}, {3, 3});
             b.origin = a.muzzle(b.object(), "barrel", {-1.5f, 0});
             b.blue_beam = a.tmpl("orb");
             b.purple_beam = a.tmpl("orb");
             b.explosion = a.tmpl("boom");
             b.shield = a.h.object("shield", {30, 3}).handle();
             b.last = true;
             return b.object();
         },
         [](GameObject& o) -> float& { return o.get<game::yellow_shooter_boss>()->hp; }, "complete6", 6, 2, 3, true,
         false},
    };
    return kinds;
}

inline const BossKind& kind_named(const std::string& name) {
    for (const BossKind& k : boss_kinds())
        if (k.name == name) return k;
    throw std::runtime_error("no boss kind " + name);
}

/// @brief Builds the boss, lets it start, and kills it with one plain shot
/// (its hp set so that the shot takes it to exactly 0, which counts as dead).
/// The death falls in the first of the two ticks the shot takes.
inline engine::Obj build_and_kill(Arena& a, const BossKind& k) {
    GameObject& boss = k.make(a);
    a.tick();
    k.hp(boss) = kAtk;
    a.hit(boss);
    return boss.handle();
}

}  // namespace boss_test
