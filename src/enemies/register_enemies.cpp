/*
 * Gives the type registry a name for each enemy, projectile and effect class below, and chains
 * onto it the member pointers that can be filled in by name. The strings are separate from the C++
 * identifiers, so renaming a class or member leaves the authored name as it was, while changing a
 * string breaks level data that uses the old one. A member without a field() entry keeps its class
 * default until the behaviour's own code sets it.
 */
#include "enemies/register_enemies.hpp"

#include "enemies/alien.hpp"
#include "enemies/bird.hpp"
#include "enemies/blue_beam.hpp"
#include "enemies/blue_shoter.hpp"
#include "enemies/bot_enemy.hpp"
#include "enemies/bullet_red.hpp"
#include "enemies/bullet_vertical.hpp"
#include "enemies/enemy_ball_shot.hpp"
#include "enemies/eyeball.hpp"
#include "enemies/fish_bot.hpp"
#include "enemies/frog.hpp"
#include "enemies/helmet_deitado.hpp"
#include "enemies/kamikaze.hpp"
#include "enemies/kamikaze2.hpp"
#include "enemies/machine_beam.hpp"
#include "enemies/orange_shoter.hpp"
#include "enemies/purple_bullet.hpp"
#include "enemies/rabbit.hpp"
#include "enemies/red_bullet.hpp"
#include "enemies/red_rect_bullet.hpp"
#include "enemies/red_shoter.hpp"
#include "enemies/timed_effect.hpp"
#include "enemies/tower.hpp"
#include "enemies/wolf.hpp"
#include "enemies/zig.hpp"
#include "platform/registry.hpp"

namespace game {

// Only what a level authors is listed: hit points, speeds, gates and the hero
// reference are set by code.
void register_enemy_types(engine::TypeRegistry& reg) {
    // Ground enemies.
    reg.add<alien>("alien").field("anim", &alien::anim).field("destroy_sound", &alien::destroy_sound);
    // The wolf's hp stays at the 16 from its class, and on_start() sets speed to -3, so neither is
    // offered as a field.
    reg.add<wolf>("wolf").field("anim", &wolf::anim).field("explosion", &wolf::explosion);
    reg.add<rabbit>("rabbit").field("anim", &rabbit::anim).field("explosion", &rabbit::explosion);
    // Only the animator can be authored here; there is no explosion field as on the wolf.
    reg.add<fish_bot>("fish_bot").field("anim", &fish_bot::anim);
    // Like the alien, this type takes a destroy_sound where the wolf and frog take an explosion
    // template.
    reg.add<eyeball>("eyeball").field("anim", &eyeball::anim).field("destroy_sound", &eyeball::destroy_sound);
    reg.add<frog>("frog").field("anim", &frog::anim).field("explosion", &frog::explosion);

    // Walking shooters.
    reg.add<bot_enemy>("bot_enemy")
        .field("anim", &bot_enemy::anim)
        .field("explosion", &bot_enemy::explosion)
        .field("bullet", &bot_enemy::bullet)
        .field("sfx_shot", &bot_enemy::sfx_shot)
        .field("origin", &bot_enemy::origin);
    // The projectile field is bullet_red_down here but bullet on bot_enemy, so authored values
    // cannot be moved between the two without renaming.
    reg.add<red_shoter>("red_shoter")
        .field("explosion", &red_shoter::explosion)
        .field("anim", &red_shoter::anim)
        .field("sfx_shot", &red_shoter::sfx_shot)
        .field("origin", &red_shoter::origin)
        .field("bullet_red_down", &red_shoter::bullet_red_down);
    // The two muzzles are origin1 and origin2, whereas orange_shoter calls its pair origin and
    // origin2.
    reg.add<enemy_ball_shot>("enemy_ball_shot")
        .field("anim", &enemy_ball_shot::anim)
        .field("explosion", &enemy_ball_shot::explosion)
        .field("bullet_red", &enemy_ball_shot::bullet_red)
        .field("origin1", &enemy_ball_shot::origin1)
        .field("origin2", &enemy_ball_shot::origin2)
        .field("sfx_shot", &enemy_ball_shot::sfx_shot);

    // Turrets.
    reg.add<blue_shoter>("blue_shoter")
        .field("explosion", &blue_shoter::explosion)
        .field("anim", &blue_shoter::anim)
        .field("sfx_shot", &blue_shoter::sfx_shot)
        .field("origin", &blue_shoter::origin)
        .field("blue_beam", &blue_shoter::blue_beam);
    // Takes the same five field names as bot_enemy.
    reg.add<helmet_deitado>("helmet_deitado")
        .field("anim", &helmet_deitado::anim)
        .field("explosion", &helmet_deitado::explosion)
        .field("bullet", &helmet_deitado::bullet)
        .field("sfx_shot", &helmet_deitado::sfx_shot)
        .field("origin", &helmet_deitado::origin);
    reg.add<orange_shoter>("orange_shoter")
        .field("origin", &orange_shoter::origin)
        .field("origin2", &orange_shoter::origin2)
        .field("red_bullet", &orange_shoter::red_bullet)
        .field("anim", &orange_shoter::anim)
        .field("sfx_shot", &orange_shoter::sfx_shot);
    // The tower's fire() spawns purple_bullet at origin. Its shot_free and destroy flags are left
    // out because on_start() resets both.
    reg.add<tower>("tower")
        .field("origin", &tower::origin)
        .field("purple_bullet", &tower::purple_bullet)
        .field("anim", &tower::anim)
        .field("sfx_shot", &tower::sfx_shot)
        .field("explosion", &tower::explosion);

    // Projectiles (also fired by bosses).
    reg.add<red_bullet>("red_bullet").field("speedy", &red_bullet::speedy);
    // This type and the four after it have no authored fields, so the name alone registers them.
    reg.add<red_rect_bullet>("red_rect_bullet");
    reg.add<bullet_red>("bullet_red");
    // The type name "blue_beam" is also a field name on blue_shoter and machine_beam; the two uses
    // are independent.
    reg.add<blue_beam>("blue_beam");
    reg.add<bullet_vertical>("bullet_vertical");
    reg.add<purple_bullet>("purple_bullet");

    // Flyers.
    reg.add<bird>("bird").field("anim", &bird::anim).field("explosion", &bird::explosion);
    reg.add<kamikaze>("kamikaze").field("explosion", &kamikaze::explosion).field("anim", &kamikaze::anim);
    reg.add<kamikaze2>("kamikaze2").field("explosion", &kamikaze2::explosion).field("anim", &kamikaze2::anim);
    // An authored speed would not last: on_start() sets it to -4, and on_update() works out speedy
    // again each active frame.
    reg.add<zig>("zig").field("anim", &zig::anim).field("explosion", &zig::explosion);
    // The active flag is a field, so its starting value can be authored per object.
    reg.add<machine_beam>("machine_beam")
        .field("sfx_shot", &machine_beam::sfx_shot)
        .field("origin", &machine_beam::origin)
        .field("blue_beam", &machine_beam::blue_beam)
        .field("active", &machine_beam::active);

    // The self-removing effect the enemies' explosion templates carry.
    reg.add<timed_effect>("timed_effect").field("life", &timed_effect::life).field("sound", &timed_effect::sound);
}

}  // namespace game
