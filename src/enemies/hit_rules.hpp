#pragma once
// The hit rules every enemy and every boss applies in the same way: which of
// the hero's shots they take and how much each costs, a hit on the hero, the
// animator flags, what a hit leaves behind (an explosion, a sound), and a
// boss's hit with its red flash. Which hook runs them,
// in what order and behind which guards stays in each behaviour: those orders
// are part of how each one plays.
//
// Every step does nothing when its reference is missing or removed.
#include <string>
#include <string_view>

#include "platform/game_object.hpp"
#include "platform/object_desc.hpp"
#include "platform/render/animator.hpp"
#include "platform/sequence.hpp"
#include "platform/store/progress_store.hpp"
#include "platform/world.hpp"

namespace game::hit_rules {

/// @brief The hero, looked up by its object name.
engine::Obj find_player(const engine::World& w);

/// @brief Whether `other` is one of the hero's shots: "bullet", or a charged "sbullet".
bool is_shot(const engine::GameObject& other);
/// @brief What one of the hero's shots tagged `tag` takes off: the stored "atk"
/// (read now, so a fresh upgrade counts at once) for a "bullet", "atk" +
/// `charged_bonus` for an "sbullet", 0 for any other tag.
float shot_loss(const engine::ProgressStore& store, std::string_view tag, float charged_bonus = 4.f);

/// @brief One hit on the hero through its life bar, knocking him away from
/// `from` (without one, the way he faces decides); with `copy_life` the life
/// bar's hp is then copied into the controller's `life` as well.
void hurt(engine::Obj player, bool copy_life = false, const engine::GameObject* from = nullptr);

void set_flag(const engine::Ref<engine::Animator>& anim, std::string_view flag, bool on);
/// @brief The authored controller, else the one on the behaviour's own object:
/// a template cannot name its own root (spawned and placed copies are renamed).
void adopt_own_animator(engine::Ref<engine::Animator>& anim, engine::GameObject& self);

/// @brief Seconds the sprite stays red after a hit.
constexpr float kFlashTime = 0.07f;
/// @brief Opaque red or opaque white on the renderer of the object itself.
void tint(engine::GameObject& self, bool red);
/// @brief Red for kFlashTime, then white. Start it with `self` as the owner:
/// the sequence then ends before the object goes, so the reference stays good.
/// Two flashes that overlap end at the first one's white.
engine::Sequence flash(engine::GameObject& self);

/// @brief A copy of `t` at `where` (nothing if `t` is empty).
engine::Obj spawn_at(engine::World& w, engine::TemplateRef t, engine::Vec3 where, float rotation = 0);
/// @brief A copy of `t` at the muzzle's position, with no rotation or with the
/// muzzle's own; nothing without a muzzle.
engine::Obj spawn_at_muzzle(engine::World& w, engine::TemplateRef t, engine::Obj muzzle, bool with_rotation = false);
/// @brief A clip through the sound-effect player (an empty clip plays nothing).
void play(const std::string& clip);

/// @brief A projectile meets `other`: on the hero it lands a hit and goes; a
/// floor or a wall only stops it; anything else it passes.
void projectile_hit(engine::GameObject& projectile, const engine::GameObject& other, engine::Obj player);

/// @brief A boss's hit prologue: one of the hero's shots (`other`) takes its
/// loss off `hp`, plays the hit sound unless the boss is already `dying`, then
/// flashes the boss. Anything else is no hit.
void take_shot(engine::GameObject& boss, const engine::GameObject& other, float& hp, bool dying,
               const std::string& sfx_hit, float charged_bonus = 4.f);

}  // namespace game::hit_rules
