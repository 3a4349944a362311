/*
 * Drives a walker whose distance to the hero decides both its walking speed and the drop speed of
 * the balls it fires. Update picks the distance band, writes the drop speed into the bullet
 * template, moves, and then starts a volley if unlocked_shot allows it. Overlaps only lower hp;
 * death itself is carried out by update, which sees hp at 0 or less on a later pass.
 */
#include "enemies/enemy_ball_shot.hpp"

#include "enemies/enemy_rules.hpp"

namespace game {

namespace rules = enemy_rules;

void enemy_ball_shot::on_create() {
    player = rules::find_player(world());
    rules::adopt_own_animator(anim, self());
}

void enemy_ball_shot::on_start() {
    player = rules::find_player(world());
    speed = -4;
    unlocked_shot = true;
    sound = true;
}

void enemy_ball_shot::write_template_speedy(engine::TemplateRef t, float speedy) {
    if (!t) return;
    // Templates are loaded once and kept for the run; the world hands them out
    // read-only, but this walker's whole point is to change its template.
    auto& root = const_cast<engine::ObjectDesc&>(t.get()->root);
    // Stops at the first red_bullet component; a second one on the same template would keep its
    // value.
    for (engine::ComponentDesc& c : root.components)
        if (c.type == "red_bullet") {
            c.fields["speedy"] = speedy;
            return;
        }
}

void enemy_ball_shot::on_update() {
    engine::GameObject* p = player.get();
    if (!p) return;
    const float px = p->position().x;
    const float own_x = self().position().x;
    if (own_x < px + 12 && hp > 0) {
        // With the hero at x 0: at x 8 it walks at -4 with drop -0.6; at x 4, or exactly 5, it
        // stands with drop -1.2; at x 2, or exactly 3, no branch matches and both earlier values
        // stay. The template is written before the volley below starts, so its balls get the new
        // drop.
        if (px + 5 < own_x) {
            speed = -4;
            write_template_speedy(bullet_red, -0.6f);
        } else if (px - 5 > own_x) {
            speed = 4;
            write_template_speedy(bullet_red, -0.6f);
        } else if (px + 3 < own_x || px - 3 > own_x) {
            speed = 0;
            write_template_speedy(bullet_red, -1.2f);
        }
        if (px + 0.01f < own_x) rules::set_scale(self(), 2.5f, 2.5f);
        else if (px - 0.02f > own_x) rules::set_scale(self(), -2.5f, 2.5f);
        self().translate({speed * dt(), 0, 0});
        if (unlocked_shot) {
            start(shot_interval());
            unlocked_shot = false;
        }
    } else if (hp <= 0) {
        self().tag = "null";
        speed = 0;
        rules::set_flag(anim, "idle", false);
        rules::set_flag(anim, "destroy", true);
        // This branch repeats each frame until removal; sound, cleared in sfx_explosion, keeps it
        // to one explosion.
        if (sound) sfx_explosion();
        remove_self(0.6f);
    }
    if (self().position().x < px - 13 && hp > 0) remove_self();
}

void enemy_ball_shot::sfx_explosion() {
    rules::spawn_at(world(), explosion, self().position());
    sound = false;
}

void enemy_ball_shot::shot() {
    start(shot_interval());
    unlocked_shot = false;
}

engine::Sequence enemy_ball_shot::shot_interval() {
    rules::play(sfx_shot);
    rules::spawn_at_muzzle(world(), bullet_red, origin1);
    rules::spawn_at_muzzle(world(), bullet_red, origin2);
    co_await wait(1.8f);
    unlocked_shot = true;
}

void enemy_ball_shot::on_contact_begin(engine::GameObject& other) {
    if (other.tag == "Player") rules::hurt(player, false, &self());
}

void enemy_ball_shot::on_overlap_begin(engine::GameObject& other) {
    hp -= rules::shot_loss(store(), other.tag);
}

}  // namespace game
