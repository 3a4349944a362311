/*
 * Turns touches and shots reported by behaviours into losses, tints, spawned copies and removals.
 * No state is kept here: hit points come in by reference and handles are looked up at the moment
 * of use. take_shot chains is_shot, shot_loss, play and flash, while projectile_hit passes through
 * hurt to the hero's life bar.
 */
#include "enemies/hit_rules.hpp"

#include "audio/sfx.hpp"
#include "platform/render/color.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "player/hpbar.hpp"
#include "player/move2.hpp"

namespace game::hit_rules {

// The object name is "player" in lower case, while projectile_hit tests the tag "Player"; the two
// strings are not interchangeable.
engine::Obj find_player(const engine::World& w) { return w.find("player"); }

bool is_shot(const engine::GameObject& other) { return other.tag == "bullet" || other.tag == "sbullet"; }

// With a stored "atk" of 2, a "bullet" costs 2 and an "sbullet" 6 at the default bonus.
float shot_loss(const engine::ProgressStore& store, std::string_view tag, float charged_bonus) {
    if (tag == "bullet") return store.get_float("atk");
    if (tag == "sbullet") return store.get_float("atk") + charged_bonus;
    return 0.f;
}

void hurt(engine::Obj player, bool copy_life, const engine::GameObject* from) {
    engine::GameObject* p = player.get();
    if (!p) return;
    hpbar* bar = p->get<hpbar>();
    if (!bar) return;
    bar->lifebardown(from);
    if (!copy_life) return;
    // bar sits on the same object, so bar->hp may be read only after this second lookup succeeds.
    if (engine::GameObject* again = player.get())  // lifebardown may have ended the hero's object
        if (move2* m = again->get<move2>()) m->life = bar->hp;
}

void set_flag(const engine::Ref<engine::Animator>& anim, std::string_view flag, bool on) {
    if (engine::Animator* a = anim.get()) a->set_bool(flag, on);
}

void adopt_own_animator(engine::Ref<engine::Animator>& anim, engine::GameObject& self) {
    if (!anim) anim = engine::Ref<engine::Animator>(self.handle());
}

void tint(engine::GameObject& self, bool red) {
    if (auto* r = self.get<engine::SpriteRenderer>()) r->color = red ? engine::Color::red() : engine::Color::white();
}

engine::Sequence flash(engine::GameObject& self) {
    tint(self, true);
    co_await engine::Wait{engine::World::to_units(kFlashTime)};
    tint(self, false);
}

engine::Obj spawn_at(engine::World& w, engine::TemplateRef t, engine::Vec3 where, float rotation) {
    if (!t) return {};
    return w.spawn(t, where, rotation);
}

engine::Obj spawn_at_muzzle(engine::World& w, engine::TemplateRef t, engine::Obj muzzle, bool with_rotation) {
    engine::GameObject* m = muzzle.get();
    if (!m) return {};
    return spawn_at(w, t, m->position(), with_rotation ? m->rotation() : 0.f);
}

void play(const std::string& clip) {
    if (!clip.empty()) play_sfx(clip);
}

void projectile_hit(engine::GameObject& projectile, const engine::GameObject& other, engine::Obj player) {
    if (other.tag == "Player") {
        hurt(player);
        projectile.world().remove(projectile.handle());
    } else if (other.tag == "floor" || other.tag == "wall") {
        projectile.world().remove(projectile.handle());
    }
}

// hp also drops while the boss is dying and can fall below zero, so callers must test for hp <= 0,
// not equality. Only the sound depends on dying; the flash starts on every shot.
void take_shot(engine::GameObject& boss, const engine::GameObject& other, float& hp, bool dying,
               const std::string& sfx_hit, float charged_bonus) {
    if (!is_shot(other)) return;
    hp -= shot_loss(boss.world().store(), other.tag, charged_bonus);
    if (!dying) play(sfx_hit);
    boss.world().start_sequence(flash(boss), boss.handle());
}

}  // namespace game::hit_rules
