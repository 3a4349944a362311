/*
 * Enters the hero's behaviours in the type registry: each add() pairs a name string with a class,
 * and the chained field() calls pair name strings with members. The strings are separate from the
 * C++ identifiers, so renaming a member does not change the name it is registered under. Members
 * left out get their values from their initialisers or from code at run time.
 */
#include "player/register_player.hpp"

#include "platform/registry.hpp"
#include "player/btn.hpp"
#include "player/bullet.hpp"
#include "player/bullet_moviment.hpp"
#include "player/bullet_moviment_left.hpp"
#include "player/charge.hpp"
#include "player/hearth.hpp"
#include "player/hpbar.hpp"
#include "player/mola.hpp"
#include "player/move.hpp"
#include "player/move2.hpp"
#include "player/on_floor.hpp"
#include "player/on_wall.hpp"
#include "player/test_spikes.hpp"
#include "player/touch_binding.hpp"

namespace game {

void register_player_types(engine::TypeRegistry& reg) {
    // playerside, playerrb and anim are not listed: on_create() takes them from the hero's own
    // handle. It also resets life, dash_free and wall, so an authored value for those would not
    // last.
    reg.add<move2>("move2")
        .field("side", &move2::side)
        .field("speed", &move2::speed)
        .field("jump_force", &move2::jump_force)
        .field("jump_left", &move2::jump_left)
        .field("explosion", &move2::explosion)
        .field("charge_shot", &move2::charge_shot)
        .field("player", &move2::player)
        .field("sfx_impulse", &move2::sfx_impulse)
        .field("sfx_charge", &move2::sfx_charge);
    reg.add<on_floor>("on_floor")
        .field("player", &on_floor::player)
        .field("impulse_force", &on_floor::impulse_force);
    reg.add<on_wall>("on_wall").field("player", &on_wall::player);
    // on_create() fills anim only when it is unset, so an animator given here is kept.
    reg.add<mola>("mola").field("anim", &mola::anim);
    reg.add<move>("move")
        .field("side", &move::side)
        .field("speed", &move::speed)
        .field("jump_force", &move::jump_force)
        .used_by_no_scene();
    reg.add<bullet>("bullet")
        .field("bulletr", &bullet::bulletr)
        .field("bulletl", &bullet::bulletl)
        .field("sbulletr", &bullet::sbulletr)
        .field("sbulletl", &bullet::sbulletl)
        .field("bullets_origin", &bullet::bullets_origin)
        .field("player", &bullet::player)
        .field("sfx_shot", &bullet::sfx_shot)
        .field("sfx_special", &bullet::sfx_special);
    reg.add<bullet_moviment>("bullet_moviment");
    reg.add<bullet_moviment_left>("bullet_moviment_left");
    reg.add<charge>("charge").field("charge_shot", &charge::charge_shot);
    // energy is not a field, so a heart restores the initial 25 unless code changes it.
    reg.add<hpbar>("hpbar")
        .field("lifebar", &hpbar::lifebar)
        .field("hp", &hpbar::hp)
        .field("player", &hpbar::player)
        .field("enemies_damage", &hpbar::enemies_damage);
    reg.add<hearth>("hearth").field("sfx_hearth", &hearth::sfx_hearth);
    reg.add<btn>("btn").field("sensibility", &btn::sensibility);
    reg.add<touch_binding>("touch_binding")
        .field("target", &touch_binding::target)
        .field("press", &touch_binding::press)
        .field("release", &touch_binding::release);
    reg.add<test_spikes>("test_spikes").field("default_damage", &test_spikes::default_damage);
}

}  // namespace game
