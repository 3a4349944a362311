#pragma once
// The few rules every ordinary enemy applies in exactly the same way. What
// differs between enemies (which hook, the order of the tests, a death guard or
// none, an own-tag guard or none) stays in each enemy's own hooks.
//
// Every step here does nothing when its reference is missing or removed.
#include <cmath>
#include <string>
#include <string_view>

#include "audio/sfx.hpp"
#include "platform/game_object.hpp"
#include "platform/object_desc.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/animator.hpp"
#include "platform/world.hpp"
#include "player/hpbar.hpp"
#include "player/move2.hpp"

namespace game::enemy_rules {

/// @brief The hero, looked up by its object name.
inline engine::Obj find_player(const engine::World& w) { return w.find("player"); }

/// @brief What one shot of the hero costs: "atk" (read from the progress store
/// now, so a fresh upgrade counts at once) for a plain shot, "atk" + 4 for a
/// charged one, 0 for anything else.
inline float shot_loss(engine::World& w, std::string_view tag) {
    if (tag == "bullet") return w.store().get_float("atk");
    if (tag == "sbullet") return w.store().get_float("atk") + 4.f;
    return 0.f;
}

/// @brief Half the width of the object's first solid collider, as scaled (0 without one).
inline float solid_half_width(const engine::GameObject& o) {
    for (const auto& c : o.components())
        if (const auto* box = dynamic_cast<const engine::BoxCollider*>(c.get()); box && box->enabled && !box->overlap_only)
            return 0.5f * box->size.x * std::abs(o.local_scale().x);
    return 0;
}

/// @brief A hero blinking after a hit (tagged "enemies") is not walked into:
/// a walker touching him, or about to, waits rather than push him along.
inline bool pressing_blinking_hero(const engine::GameObject& self, const engine::GameObject& hero, float speed) {
    if (hero.tag != "enemies" || speed == 0) return false;
    const float dx = hero.position().x - self.position().x;
    if (dx * speed <= 0 || std::abs(hero.position().y - self.position().y) > 1.5f) return false;
    return std::abs(dx) < solid_half_width(self) + solid_half_width(hero) + 0.1f;
}

/// @brief The turn-and-walk step: turn towards a hero farther than `d` on
/// either side (a value exactly `d` away keeps the current way), then walk,
/// unless that would push a blinking hero.
inline void turn_and_walk(engine::GameObject& self, const engine::GameObject& hero, float d, float s, float m,
                          float& speed, float dt) {
    const float own_x = self.position().x, px = hero.position().x;
    const engine::Vec3 sc = self.local_scale();
    if (px + d < own_x) {
        speed = -s;
        self.set_local_scale({m, m, sc.z});
    } else if (px - d > own_x) {
        speed = s;
        self.set_local_scale({-m, m, sc.z});
    }
    if (pressing_blinking_hero(self, hero, speed)) return;
    self.translate({speed * dt, 0, 0});
}

/// @brief One hit on the hero through its life bar, knocking him away from
/// `from`; with `copy_life` the life bar's hp is then copied into the
/// controller's `life` as well.
inline void hurt(engine::Obj player, bool copy_life, const engine::GameObject* from = nullptr) {
    engine::GameObject* p = player.get();
    if (!p) return;
    hpbar* bar = p->get<hpbar>();
    if (!bar) return;
    bar->lifebardown(from);
    if (!copy_life) return;
    if (engine::GameObject* again = player.get())  // lifebardown may have ended the hero's object
        if (move2* m = again->get<move2>()) m->life = bar->hp;
}

inline void set_flag(const engine::Ref<engine::Animator>& anim, std::string_view flag, bool on) {
    if (engine::Animator* a = anim.get()) a->set_bool(flag, on);
}

/// @brief The authored controller, else the one on the enemy's own object: a
/// template cannot name its own root (spawned copies are renamed).
inline void adopt_own_animator(engine::Ref<engine::Animator>& anim, engine::GameObject& self) {
    if (!anim) anim = engine::Ref<engine::Animator>(self.handle());
}

/// @brief Spawns `t` at `where` with no rotation (nothing if `t` is empty).
inline engine::Obj spawn_at(engine::World& w, engine::TemplateRef t, engine::Vec3 where) {
    if (!t) return {};
    return w.spawn(t, where, 0);
}

/// @brief Spawns `t` at the muzzle's position; nothing without a muzzle.
inline engine::Obj spawn_at_muzzle(engine::World& w, engine::TemplateRef t, engine::Obj muzzle) {
    engine::GameObject* m = muzzle.get();
    if (!m) return {};
    return spawn_at(w, t, m->position());
}

/// @brief A clip through the sound-effect player (an empty clip plays nothing).
inline void play(const std::string& clip) {
    if (!clip.empty()) play_sfx(clip);
}

/// @brief The enemy stops blocking: every collider of its own object turns
/// overlap-only, so it still reports the hero's shots and touches.
inline void make_overlap_only(engine::GameObject& self) {
    for (auto& c : self.components())
        if (auto* box = dynamic_cast<engine::BoxCollider*>(c.get())) box->overlap_only = true;
}

inline void set_scale(engine::GameObject& self, float x, float y) {
    self.set_local_scale({x, y, self.local_scale().z});
}

}  // namespace game::enemy_rules
