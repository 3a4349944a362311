/*
 * Ties each boss, the eye boss's minion and two boss projectiles to a string name, and each listed
 * field name to a member pointer. The strings are what authored data refers to, so renaming a
 * member is free as long as its string stays, while changing a string also means changing the data
 * that uses it.
 */
#include "bosses/register_bosses.hpp"

#include "bosses/ball_shot.hpp"
#include "bosses/boss_tower.hpp"
#include "bosses/eye_son.hpp"
#include "bosses/eyeballs.hpp"
#include "bosses/nave_boss05.hpp"
#include "bosses/purple_beam.hpp"
#include "bosses/slime_boss.hpp"
#include "bosses/tank.hpp"
#include "bosses/yellow_shooter_boss.hpp"
#include "platform/registry.hpp"

namespace game {

// Only what a boss level authors is listed: hit points, speeds, gates, phases
// and the hero reference are set by code. The aimed orb `purple_bullet` and the
// falling `blue_beam` the bosses fire are enemy projectiles, registered with them.
void register_boss_types(engine::TypeRegistry& reg) {
    reg.add<tank>("tank")
        .field("origin", &tank::origin)
        .field("purple_bullet", &tank::purple_bullet)
        .field("anim", &tank::anim)
        .field("sfx_shot", &tank::sfx_shot)
        .field("explosion", &tank::explosion)
        .field("sfx_hit", &tank::sfx_hit);
    // The string "eye_son" serves twice: here as the field holding the template that on_update
    // spawns at origin, and below as the name of the minion's own type.
    reg.add<eyeballs>("eyeballs")
        .field("origin", &eyeballs::origin)
        .field("eye_son", &eyeballs::eye_son)
        .field("anim", &eyeballs::anim)
        .field("sfx_hit", &eyeballs::sfx_hit)
        .field("sfx_death", &eyeballs::sfx_death);
    reg.add<eye_son>("eye_son").field("anim", &eye_son::anim);
    // With hp not listed, the tower's 200 hit points can be changed only in code.
    reg.add<boss_tower>("boss_tower")
        .field("origin", &boss_tower::origin)
        .field("purple_bullet", &boss_tower::purple_bullet)
        .field("anim", &boss_tower::anim)
        .field("sfx_shot", &boss_tower::sfx_shot)
        .field("explosion", &boss_tower::explosion)
        .field("sfx_hit", &boss_tower::sfx_hit);
    // The ball_shot field is the template each volley spawns at origin; the behaviour type of the
    // same name is registered separately below, with its own tunable fields.
    reg.add<slime_boss>("slime_boss")
        .field("origin", &slime_boss::origin)
        .field("ball_shot", &slime_boss::ball_shot)
        .field("anim", &slime_boss::anim)
        .field("sfx_hit", &slime_boss::sfx_hit)
        .field("sfx_death", &slime_boss::sfx_death);
    // One origin serves both shots of a pair, since shot() spawns blue_beam there each time and
    // plays sfx_shot with it.
    reg.add<nave_boss05>("nave_boss05")
        .field("explosion", &nave_boss05::explosion)
        .field("sfx_shot", &nave_boss05::sfx_shot)
        .field("origin", &nave_boss05::origin)
        .field("blue_beam", &nave_boss05::blue_beam)
        .field("anim", &nave_boss05::anim)
        .field("sfx_hit", &nave_boss05::sfx_hit);
    reg.add<yellow_shooter_boss>("yellow_shooter_boss")
        .field("explosion", &yellow_shooter_boss::explosion)
        .field("sfx_shot", &yellow_shooter_boss::sfx_shot)
        .field("origin", &yellow_shooter_boss::origin)
        .field("blue_beam", &yellow_shooter_boss::blue_beam)
        .field("purple_beam", &yellow_shooter_boss::purple_beam)
        .field("anim", &yellow_shooter_boss::anim)
        .field("last", &yellow_shooter_boss::last)
        .field("shield", &yellow_shooter_boss::shield)
        .field("sfx_hit", &yellow_shooter_boss::sfx_hit);

    // The bosses' own projectiles.
    reg.add<ball_shot>("ball_shot")
        .field("flight_time", &ball_shot::flight_time)
        .field("gravity", &ball_shot::gravity)
        .field("max_speed", &ball_shot::max_speed)
        .field("life", &ball_shot::life);
    // The player field is left out because on_create and on_start look the hero up. The defaults
    // of 4 units per second and 5 s let a beam travel 20 units, so changing either value also
    // changes its reach.
    reg.add<purple_beam>("purple_beam").field("speed", &purple_beam::speed).field("life", &purple_beam::life);
}

}  // namespace game
